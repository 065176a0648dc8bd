// The narrator's tutorials: scripted sequences that say lines, point at interface objects and
// wait for the player to do one thing before handing over to the next line. The player's level
// and the boss's knock-outs start them; each hook on a button only notes the press, and the
// sequences notice it at their next poll. A sequence that misses an object it looks for logs an
// error and ends, so the player is never left behind a lock.
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIButton.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemWeaponPartScript.h"
#include "game/progression/WorkshopHandler.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/Localization.h"
#include "game/ui/HUD.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStageScript.h"
#include "game/ui/Narrator.h"
#include "game/ui/WeaponMenuItemScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;
using ID = NarratorMessageID;

namespace {
constexpr float kPoll = 0.1f;
constexpr float kSlowPoll = 0.5f;
// The weapon list easing back after the intro brought the plank's row into its window.
constexpr float kListScrollBack = 0.3f;
// Lookups that wait for an object to appear (the map comes a frame after its button) give up
// after this many polls.
constexpr int kFindPolls = 50;
// The intro's plank row is lit a little over grey.
const engine::Color kTint{0.7f, 0.7f, 0.7f, 1.2f};
// Around the multiplier's value in its line.
constexpr const char* kValueSeparator = " ";
constexpr const char* kValueSuffix = "%";

GameModel* Model() { return GameModel::instance.Get(); }
WeaponID CurrentWeapon() {
    const PlayScene* play = PlayScene::instance.Get();
    return play != nullptr ? play->GetCurrentWeaponID() : WeaponID::NoWeapon;
}
GameObject* ObjectOf(const engine::Ref<engine::UIButton>& button) { return button ? &button->gameObject() : nullptr; }
// Finds a named object under ROOT, or anywhere when there is no root.
GameObject* FindUnder(GameObject* root, const std::string& name) {
    if (root == nullptr) return GameObject::Find(name);
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
        if (t->gameObject().name() == name) return &t->gameObject();
    }
    return nullptr;
}
void Tint(GameObject* object) {
    if (object == nullptr) return;
    if (auto* sprite = object->GetComponentInChildren<engine::SpriteRenderer>()) sprite->color = kTint;
}
// Null while there is no map panel, while the icon is not under it yet, or when the icon has no
// MapStageScript. The playground sequence therefore calls this repeatedly instead of once.
MapStageScript* PlaygroundIcon() {
    MapPanel* map = MapPanel::current.Get();
    GameObject* icon = map != nullptr ? FindUnder(&map->gameObject(), Narrator::playgroundIconName) : nullptr;
    return icon != nullptr ? icon->GetComponent<MapStageScript>() : nullptr;
}
}  // namespace

// The gate in front of the workshop, objectives, chest-game and revive sequences. A missing model
// or a line absent from the catalogue counts as "do not show", so those tutorials then do not
// start.
bool Narrator::CanShowLine(ID id) {
    const GameModel* model = Model();
    const NarratorMessageInfo* line = model != nullptr ? model->catalogues.GetNarratorMessageInfo(id) : nullptr;
    return line != nullptr && line->canShow();
}

// Moves a sequence on by one step. The next line is queued and held before the old one is removed,
// so the removal happens with the new hold already in place.
void Narrator::HandOver(TapHold who, ID from, ID to) {
    PlayTableLine(to);
    HoldLine(who, to);
    RemoveMessage(from);
}

// Adds an action to a button without losing what the button did before: the earlier handler is
// copied into the new one and runs first. Nothing here takes a hook off again, so the menu button
// can carry the intro's, playground's and multiplier's actions at once, and an action must be
// harmless when it runs long after its sequence ended. The narrator is looked up through a Ref at
// each press, so a press after it is gone runs only the earlier handler.
void Narrator::Hook(engine::UIButton* button, void (Narrator::*action)()) {
    if (button == nullptr) return;
    const engine::Ref<Narrator> self(this);
    auto previous = button->onPressed;
    button->onPressed = [self, action, previous](engine::UIButton& pressed) {
        if (previous) previous(pressed);
        if (Narrator* narrator = self.Get()) (narrator->*action)();
    };
}

// Every press of the open-menu button clears the highlight (the intro's hook stays on it), so a
// player who closes the menu mid-step and opens it again would find nothing pointed at.
bool Narrator::PointAgainInMenu(GameObject* target, bool withOverlay, bool withArrow) {
    // True only when the highlight was really put back. An existing highlight is left alone, so
    // polling this does not restart it or take it from another tutorial.
    if (target == nullptr || highlightedObject || !HUD::IsMenuOpen()) return false;
    HighlightObject(target, withOverlay, withArrow);
    return true;
}

// Reached only at the end of a sequence. The early exits, such as a missing map icon or workshop
// row, leave without it, so those runs are not listed in tutorialsCompleted.
void Narrator::Finished(const char* tutorial) {
    tutorialsCompleted.emplace_back(tutorial);
    engine::Log::Info(std::string("narrator: the ") + tutorial + " tutorial is done");
}

// --- button hooks --------------------------------------------------------------------------------

void Narrator::introTutorialHudOpenButtonDelegate() {
    unhighlightAll();
    isHudOpenPressed = true;
    // This line is said at the very end of the intro, when the sequence no longer polls. The hook
    // that stays on the menu button is what takes it down, at the next press.
    RemoveMessage(ID::IntroMoreWeapons);
}
void Narrator::introTutorialMapOpenButtonDelegate() { isMenuOpenPressed = true; }
void Narrator::introTutorialMapMapButtonDelegate() { isMapButtonPressed = true; }
// Sets the same flag as the playground's map hook, which is why the chest-game sequence clears the
// flag before it waits on it.
void Narrator::pirateSequenceMapButtonDelegate() { isMapButtonPressed = true; }
void Narrator::introTutorialMapStageButtonDelegate() {
    // The playground sequence says this line as its last act and does not wait for it. A later tap
    // on the icon, whose hook is still there, removes it.
    RemoveMessage(ID::PlaygroundReady);
    isStageIconPressed = true;
}
void Narrator::introTutorialMapBuildStageButtonDelegate() { isBuildPressed = true; }
void Narrator::pirateSequencePirateShipButtonDelegate() { RemoveMessage(ID::ChestGameTapShip); }
void Narrator::ObjectiveButtonPressDelegate() { isObjectiveButtonPressed = true; }
void Narrator::introMultiplierOpenButtonDelegate() { isMultiplierMenuOpened = true; }

// --- triggers --------------------------------------------------------------------------------------

void Narrator::updateXPDelegate(float, std::string, bool levelledUp, bool) {
    const GameModel* model = Model();
    if (model == nullptr) return;
    const int level = model->playerInfo().level;
    if (level >= workshopTutorialLevel && !workshopTutorialStarted) {
        // The first call at or above the level only arms the trigger; a later call that brings no
        // level-up starts the tutorial. If the gain that reaches the level arms it and the next
        // gain levels up again, the start waits for the gain after that.
        if (!workshopTriggerArmed) {
            workshopTriggerArmed = true;
        } else if (!levelledUp) {
            DoWorkshopTutorial();
        }
    }
    // Not tied to a level-up, so a player already past the level gets it on the next XP change.
    // DoRandomWeaponButton sets the flag at once, which keeps this from firing again on each later
    // gain.
    if (!randomWeaponTutorialDone && level >= randomWeaponTutorialLevel) DoRandomWeaponButton();
    if (level == chestGameTutorialLevel) DoChestGameTutorialSequence();
    // From here on only level-ups count. The playground and multiplier tutorials need the level to
    // match exactly, while the objectives accept any level from theirs upwards and leave it to
    // CanShowLine to stop repeats.
    if (!levelledUp) return;
    if (level == playgroundTutorialLevel) DoUnlockPlaygroundTutorialSequence();
    if (level >= objectiveTutorialLevel) DoObjectiveTutorial();
    if (level == multiplierTutorialLevel) DoMultiplierTutorialSequence();
}

void Narrator::BossDeathTutorialHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) { DoReviveTutorial(); }

void Narrator::DoUnlockPlaygroundTutorialSequence() {
    const GameModel* model = Model();
    const StageInfo* stage = model != nullptr ? model->catalogues.GetStageInfo(StageID::Playground) : nullptr;
    // State 1 is construction in progress, which the sequence itself waits out, and 2 is past it.
    // Without a model or a stage entry this check is passed over and the tutorial still starts.
    if (stage != nullptr && (stage->stageState == 1 || stage->stageState == 2)) {
        engine::Log::Info("narrator: the playground is built or building already");
        return;
    }
    if (!hud) {
        engine::Log::Warning("narrator: no HUD for the playground tutorial");
        return;
    }
    StartCoroutine(introUnlockPlaygroundSequenceHelper());
}

void Narrator::DoWorkshopTutorial() {
    // Both flags are needed: started is set before the helper's first wait, running only after its
    // short opening delay.
    if (workshopTutorialStarted || workshopTutorialRunning || !CanShowLine(ID::WorkshopPartDropped)) return;
    StartCoroutine(introWorkshopHelper());
}

void Narrator::DoObjectiveTutorial() {
    if (CanShowLine(ID::ObjectivesTutorial)) StartCoroutine(introObjectiveHelper());
}

void Narrator::DoChestGameTutorialSequence() {
    if (CanShowLine(ID::ChestGameTapShip)) StartCoroutine(intoChestGameSequenceHelper());
}

void Narrator::DoMultiplierTutorialSequence() {
    if (!hud) {
        engine::Log::Warning("narrator: no HUD for the multiplier tutorial");
        return;
    }
    StartCoroutine(introMultiplierSequenceHelper());
}

void Narrator::DoReviveTutorial() {
    if (CanShowLine(ID::ReviveTutorial)) StartCoroutine(introReviveHelper());
}

void Narrator::DoRandomWeaponButton() {
    // Set before anything else and even without a HUD, because updateXPDelegate tests only this
    // flag and the level. The helper coroutine also runs without a HUD, so the boss is revived
    // either way.
    randomWeaponTutorialDone = true;
    if (hud) {
        HighlightObject(ObjectOf(hud->randomWeaponButton), false, true);
        PlayTableLine(ID::RandomWeaponTutorial);
        hud->NarratorUseOnlyShowRandomWeaponButton();
    }
    StartCoroutine(DoRandomWeaponButtonHelper());
}

// --- intro ---------------------------------------------------------------------------------------

engine::Coroutine Narrator::introTutorialSequenceHelper() {
    co_await engine::WaitForSeconds(0.5f);
    if (hud) Hook(hud->menuButton.Get(), &Narrator::introTutorialHudOpenButtonDelegate);
    PlayTableLine(ID::IntroDragBoss);
    HoldLine(TapHold::Intro, ID::IntroDragBoss);
    // Taken once for the whole wait. The wait ends when the boss is dragged, when the player opens
    // the menu first, or when this boss no longer exists, so a missing boss cannot hold the intro
    // up.
    const engine::Ref<BossScript> boss = PlayScene::CurrentBoss();
    while (boss && !boss->IsBeingDragged() && !isHudOpenPressed) co_await engine::WaitForSeconds(kPoll);
    Release(TapHold::Intro);
    RemoveMessage(ID::IntroDragBoss);
    // Up to 25 polls of 0.1 s, so about 2.5 seconds of free play before the menu button is pointed
    // at; pressing that button cuts it short.
    for (int i = 0; i < 25 && !isHudOpenPressed; ++i) co_await engine::WaitForSeconds(kPoll);
    if (hud) HighlightObject(ObjectOf(hud->menuButton), false, true);
    HoldLine(TapHold::Intro, ID::IntroOpenMenu);
    PlayTableLine(ID::IntroOpenMenu);
    while (!isHudOpenPressed) co_await engine::WaitForSeconds(kPoll);
    IntroOpenMenuLineFollowsMenu();

    // The plank's row, lifted out of its list, which stays still meanwhile. On a short window
    // the row may sit below it (neither drawn nor touchable), so the list first brings it in
    // and goes back to where it was once the plank is taken.
    engine::Ref<WeaponMenuItemScript> row = hud ? hud->MenuItem(introWeapon) : nullptr;
    engine::Ref<engine::ScrollList> list;
    float scrollBefore = 0.0f;
    if (row) {
        // The list's entry is the row's parent, and the ScrollList sits on the entry's own parent.
        // The index is therefore asked for the entry, not for the row; either level may be
        // missing, in which case the list is left alone.
        engine::Transform* item = row->transform().parent();
        if (engine::Transform* holder = item ? item->parent() : nullptr) {
            list = holder->gameObject().GetComponent<engine::ScrollList>();
        }
        if (list) {
            list->SetTouchScroll(false);
            scrollBefore = list->scrollPosition();
            list->ScrollIntoView(list->IndexOf(item->gameObject()), 0.0f, true);
        }
        Tint(FindUnder(&row->gameObject(), "Back"));
    } else {
        engine::Log::Error("narrator: the intro finds no row for the plank");
    }
    co_await engine::WaitForSeconds(kPoll);
    if (row) {
        HighlightObject(&row->gameObject());
        // The arrow points at the plank's picture, leaving its name to read.
        PointArrowAt(FindUnder(&row->gameObject(), "Icon"));
    }
    // Done when the plank is in hand; a player who takes another weapon from the menu is let go too.
    const WeaponID first = CurrentWeapon();
    // The second way out needs both halves. A choice from the menu may already be recorded while
    // the weapon in hand is still the first one, and a weapon that changes without a menu choice
    // is not the player's doing in the menu. With the plank already in hand the loop is skipped
    // altogether.
    while (CurrentWeapon() != introWeapon && !(hud && hud->weaponSelectedFromMenu != WeaponID::NoWeapon &&
                                               CurrentWeapon() != first)) {
        co_await engine::WaitForSeconds(kPoll);
        IntroOpenMenuLineFollowsMenu();
        // Highlighting the row again aims at the whole row, so the arrow has to be moved back to
        // the picture, but only when the highlight was in fact renewed.
        if (row && PointAgainInMenu(&row->gameObject(), true, true)) PointArrowAt(FindUnder(&row->gameObject(), "Icon"));
    }
    unhighlightAll();
    // Undoes what was done to the list before the wait: touch scrolling comes back and the list
    // eases to the position saved in scrollBefore. Without this the weapon list would stay locked
    // after the intro.
    if (list) {
        list->SetTouchScroll(true);
        list->ScrollTo(scrollBefore, kListScrollBack);
    }
    Release(TapHold::Intro);
    PlayTableLine(ID::IntroWeaponChosen);
    RemoveMessage(ID::IntroOpenMenu);
    RemoveMessage(ID::TapToFire);
    co_await engine::WaitForSeconds(12.5f);
    PlayTableLine(ID::IntroMoreWeapons);
    Finished("intro");
}

// Keeps the "open the menu" line in step with the menu while the intro polls: an open menu takes
// the line and its hold away, a closed one brings both back. It can run on every poll because it
// does nothing when the line is already showing or queued.
void Narrator::IntroOpenMenuLineFollowsMenu() {
    const bool lineUp = lineOnShow_ && currentMessage.narratorMessageID == ID::IntroOpenMenu;
    if (HUD::IsMenuOpen()) {
        // A line that is still queued when the menu opens is left there; a later poll removes it
        // once it is on show, if the menu is still open.
        if (!lineUp) return;
        Release(TapHold::Intro);
        RemoveMessage(ID::IntroOpenMenu);
        return;
    }
    if (lineUp || messageAlreadyInQueue(ID::IntroOpenMenu)) return;
    // Said once already, so the table's count would refuse it: queued as the line it is.
    const GameModel* model = Model();
    const NarratorMessageInfo* line = model != nullptr ? model->catalogues.GetNarratorMessageInfo(ID::IntroOpenMenu) : nullptr;
    if (line == nullptr) return;
    HoldLine(TapHold::Intro, ID::IntroOpenMenu);
    AddMessageToQueue(line->GetMessage(), true, ID::IntroOpenMenu);
}

// --- playground ----------------------------------------------------------------------------------

engine::Coroutine Narrator::introUnlockPlaygroundSequenceHelper() {
    if (!hud) engine::Log::Error("narrator: no HUD for the playground tutorial");
    co_await engine::WaitForSeconds(1.1f);
    PlayTableLine(ID::PlaygroundOpenMenu);
    HoldLine(TapHold::Playground, ID::PlaygroundOpenMenu);
    if (hud) HighlightObject(ObjectOf(hud->menuButton), false, true);
    // With the menu already open there is no press to wait for, so the hook and the wait are
    // skipped. The wait also checks the menu itself, so opening it some other way moves the
    // tutorial on.
    if (!HUD::IsMenuOpen() && hud) {
        Hook(hud->menuButton.Get(), &Narrator::introTutorialMapOpenButtonDelegate);
        while (!isMenuOpenPressed && !HUD::IsMenuOpen()) co_await engine::WaitForSeconds(kPoll);
    }
    co_await engine::WaitForSeconds(0.15f);
    if (hud) {
        hud->ShowMapButton();
        HighlightObject(ObjectOf(hud->mapButton));
        Hook(hud->mapButton.Get(), &Narrator::introTutorialMapMapButtonDelegate);
    }
    while (!isMapButtonPressed) {
        co_await engine::WaitForSeconds(kPoll);
        // Closing and reopening the menu during this step can clear the highlight, so each poll
        // points at the map button again if nothing else is highlighted.
        if (hud) PointAgainInMenu(ObjectOf(hud->mapButton), true, true);
    }
    HandOver(TapHold::Playground, ID::PlaygroundOpenMenu, ID::PlaygroundTapIcon);
    co_await engine::WaitForSeconds(kPoll);

    engine::Ref<MapStageScript> icon;
    // Looks at once, then every 0.1 s, so a map that never shows the icon is given up after about
    // 5 seconds.
    for (int i = 0; i < kFindPolls && !icon; ++i) {
        icon = PlaygroundIcon();
        if (!icon) co_await engine::WaitForSeconds(kPoll);
    }
    if (!icon) {
        engine::Log::Error("narrator: the playground tutorial finds no playground on the map");
        unhighlightAll();
        Release(TapHold::Playground);
        co_return;
    }
    HighlightObject(&icon->gameObject());
    Hook(icon->gameObject().GetComponent<engine::UIButton>(), &Narrator::introTutorialMapStageButtonDelegate);
    Tint(&icon->gameObject());
    while (!isStageIconPressed) co_await engine::WaitForSeconds(kPoll);

    HandOver(TapHold::Playground, ID::PlaygroundTapIcon, ID::PlaygroundBuild);
    // Gives the player the full coin price of the stage before the build button is looked for,
    // whatever the balance is. Coins need not be the only requirement, so the result is still
    // checked after the press.
    if (GameModel* model = Model()) {
        if (const StageInfo* stage = model->catalogues.GetStageInfo(StageID::Playground)) {
            model->AddCoins(stage->costCoins, IncomeType::Gameplay);
        }
    }
    engine::Ref<GameObject> build;
    // Waits before each look, giving the panel time to react to the icon's tap, and asks for the
    // current map every time instead of keeping a pointer across the waits.
    for (int i = 0; i < kFindPolls && !build; ++i) {
        co_await engine::WaitForSeconds(kPoll);
        if (MapPanel* map = MapPanel::current.Get()) build = FindUnder(&map->gameObject(), buildButtonName);
    }
    if (!build) {
        engine::Log::Error("narrator: the playground tutorial finds no build button");
    } else {
        HighlightObject(build.Get());
        Hook(build->GetComponent<engine::UIButton>(), &Narrator::introTutorialMapBuildStageButtonDelegate);
        while (!isBuildPressed && build) co_await engine::WaitForSeconds(kPoll);
    }
    // Reached after a press, after the button vanished and when it was never found. All three
    // clear the highlight and the hold, and the stage's state below decides whether anything was
    // built.
    unhighlightAll();
    Release(TapHold::Playground);
    RemoveMessage(ID::PlaygroundBuild);
    // The icon turns to building on its next update; the stage's own state says so at once.
    const auto yardState = []() {
        const GameModel* model = Model();
        const StageInfo* yard = model != nullptr ? model->catalogues.GetStageInfo(StageID::Playground) : nullptr;
        return yard != nullptr ? yard->stageState : -1;
    };
    co_await engine::WaitForSeconds(kPoll);
    // The helper returns -1 when the model or the stage is missing, so that case stops here
    // together with an unbuilt stage. State 1 goes on to the wait below, and a stage already past
    // it falls through once the icon no longer reports construction.
    if (yardState() < 1) {
        engine::Log::Info("narrator: the playground was not built (its requirements are not met)");
        co_return;
    }
    while (icon && (icon->getIsConstructing() || yardState() == 1)) co_await engine::WaitForSeconds(kPoll);
    PlayTableLine(ID::PlaygroundReady);
    Finished("playground");
}

// --- workshop --------------------------------------------------------------------------------------

void Narrator::SpawnItemsDelegateHandler(GameObject* oldItem, GameObject* newItem) {
    // Follows the part from the pickup to the object that replaces it, so the workshop sequence
    // keeps waiting until that second object is gone too. Events about other parts are ignored, as
    // trackedItem holds only the tutorial's own drop.
    if (oldItem == nullptr || trackedItem.Get() != oldItem) return;
    trackedItem = newItem;
    engine::Log::Info("narrator: the workshop part is on its way to the player");
}

engine::Coroutine Narrator::introWorkshopHelper() {
    if (workshopTutorialStarted) {
        engine::Log::Info("narrator: the workshop tutorial started already");
        co_await engine::WaitForSeconds(kPoll);
        co_return;
    }
    // Set before the first wait so that further XP changes during the opening delay do not start a
    // second run.
    workshopTutorialStarted = true;
    engine::Log::Info("narrator: the workshop tutorial starts");
    co_await engine::WaitForSeconds(0.2f);
    co_await engine::WaitForSeconds(kPoll);
    if (workshopTutorialRunning) {
        engine::Log::Info("narrator: the workshop tutorial is running already");
        co_await engine::WaitForSeconds(kPoll);
        co_return;
    }
    workshopTutorialRunning = true;
    clearAllMessages();
    co_await engine::WaitForSeconds(kPoll);

    PlayTableLine(ID::WorkshopPartDropped);
    // Counted only once the part is collected: an interrupted tutorial comes back next launch.
    if (NarratorMessageInfo* line = Model() != nullptr ? Model()->catalogues.GetNarratorMessageInfo(ID::WorkshopPartDropped) : nullptr) {
        line->timesHasShown = 0;
    }
    HoldLine(TapHold::Workshop, ID::WorkshopPartDropped);

    GameModel* model = Model();
    const WeaponInfo* weapon = model != nullptr ? model->catalogues.GetWeaponInfo(workshopWeapon) : nullptr;
    PlayScene* play = PlayScene::instance.Get();
    if (!workshopDropSpawned && weapon != nullptr && play != nullptr && play->weaponPartDropPrefab) {
        workshopDropSpawned = true;
        const engine::Transform* head = play->GetBossHeadTransform();
        const Vector3 base = head != nullptr ? head->position() : Vector3::zero;
        // The 0.4 offset turned by -25 degrees comes to about 0.17 in x and 0.36 in y, so the part
        // appears above the boss's head and a little to the side. Without a head the same offset
        // is taken from the world origin.
        const Vector3 at = base + engine::Quaternion::Euler(0.0f, 0.0f, -25.0f) * Vector3(0.0f, 0.4f, 0.0f);
        GameObject* pickup = engine::Object::Instantiate(play->weaponPartDropPrefab.Get(), at, engine::Quaternion::identity);
        trackedItem = pickup;
        if (auto* part = pickup != nullptr ? pickup->GetComponent<StageDropItemWeaponPartScript>() : nullptr) {
            // Only the weapon's first part is dropped for the player to pick up; the second and
            // third are handed out after the wait below.
            part->SetContents(weapon->weaponParts[0]);
            StageDropItemWeaponPartScript::onPartCollected.Subscribe(this, &Narrator::SpawnItemsDelegateHandler);
            // The pickup must not time out. The sequence reads an empty trackedItem as
            // "collected", so an expired part would move the tutorial on without the player having
            // taken it.
            if (auto* expiry = pickup->GetComponent<AutoDestroyObject>()) expiry->SetEnabled(false);
            PlayScene::AddDropItemToArray(part);
        }
    }
    while (trackedItem) co_await engine::WaitForSeconds(kSlowPoll);

    // The wait above lasts as long as the player takes, so the model and the weapon are looked up
    // afresh instead of reusing the pointers from before it.
    model = Model();
    if (model == nullptr) co_return;
    weapon = model->catalogues.GetWeaponInfo(workshopWeapon);
    // Tops up the two remaining parts without doubling them: with counts of 0 and 3, one of the
    // second part is added and the third is left as it is.
    for (int k = 1; k < 3 && weapon != nullptr; ++k) {
        const WeaponPartInfo* part = model->GetWeaponPartInfo(weapon->weaponParts[static_cast<std::size_t>(k)]);
        if (part != nullptr && part->count < 1) model->AddWeaponPart(weapon->weaponParts[static_cast<std::size_t>(k)]);
    }
    // Listeners run before workshopUnlocked is set, so during the call they still see its earlier
    // value. The save comes after both the parts and the flag, so that it holds them together.
    if (UnlockedWorkshopTutorialDelegate.HasListeners()) UnlockedWorkshopTutorialDelegate.Invoke();
    model->playerInfo().workshopUnlocked = true;
    model->SaveGame();
    if (NarratorMessageInfo* line = model->catalogues.GetNarratorMessageInfo(ID::WorkshopPartDropped)) line->timesHasShown += 1;
    engine::Log::Info("narrator: the workshop's first weapon has its parts");
    HandOver(TapHold::Workshop, ID::WorkshopPartDropped, ID::WorkshopOpen);

    engine::Ref<WorkshopHandler> workshop;
    // No limit on the polls here, unlike the map lookups: the player may open the workshop at any
    // time. The handler is taken only while the workshop is showing, since the next step scrolls
    // it.
    while (!workshop) {
        if (hud && hud->workshop && HUD::IsCurrentlyShowingWorkshop()) workshop = hud->workshop->GetComponent<WorkshopHandler>();
        if (!workshop) co_await engine::WaitForSeconds(kSlowPoll);
    }
    workshop->ScrollToWeapon(workshopWeapon);
    HandOver(TapHold::Workshop, ID::WorkshopOpen, ID::WorkshopAssemble);
    const engine::Ref<WorkshopItemScript> row = workshop->Row(workshopWeapon);
    if (!row) {
        engine::Log::Error("narrator: the workshop tutorial finds no row for its weapon");
        unhighlightAll();
        Release(TapHold::Workshop);
        co_return;
    }
    HighlightObject(&row->gameObject(), true, false);
    engine::Ref<engine::ScrollList> list;
    if (engine::Transform* item = row->transform().parent(); item != nullptr && item->parent() != nullptr) {
        list = item->parent()->gameObject().GetComponent<engine::ScrollList>();
    }
    if (list) list->SetTouchScroll(false);
    // Adds the weapon's coin cost, so that the assembly the held line asks for can be paid.
    if (weapon != nullptr) model->AddCoins(weapon->costCoin, IncomeType::Gameplay);
    // The weapon's level drives the rest of the tutorial: below -2 it waits to be assembled, -2 is
    // assembling, -1 is ready to collect and 0 or more is collected. A run might go -3, -2, -1, 0,
    // one line for each step before the last. A missing row or weapon reads as 0, which ends all
    // three waits and lets the clean-up run.
    const auto level = [&row]() {
        const WeaponInfo* info = row ? row->weaponInfo() : nullptr;
        return info != nullptr ? info->weaponLevel : 0;
    };
    while (row && level() < -2) co_await engine::WaitForSeconds(kPoll);
    HandOver(TapHold::Workshop, ID::WorkshopAssemble, ID::WorkshopAssembling);
    // While it assembles the assemble button takes no taps.
    while (row && level() == -2) {
        if (row->assembleButton) row->assembleButton->controlIsEnabled = false;
        co_await engine::WaitForSeconds(kPoll);
    }
    // The loop above switched the button off, and nothing else in this sequence switches it on
    // again, so it is given back before the collect line.
    if (row && row->assembleButton) row->assembleButton->controlIsEnabled = true;
    HandOver(TapHold::Workshop, ID::WorkshopAssembling, ID::WorkshopCollect);
    while (row && level() < 0) co_await engine::WaitForSeconds(kPoll);
    Release(TapHold::Workshop);
    RemoveMessage(ID::WorkshopCollect);
    unhighlightAll();
    if (list) list->SetTouchScroll(true);
    Finished("workshop");
}

// --- objectives, chest game, revive, multiplier, random weapon --------------------------------------

engine::Coroutine Narrator::introObjectiveHelper() {
    // Empties the whole queue, other tutorials' lines included, so the objectives line does not
    // have to wait behind them.
    clearAllMessages();
    PlayTableLine(ID::ObjectivesTutorial);
    // The button is shown ahead of the short wait and only then hooked and highlighted.
    if (hud) hud->ShowObjectiveButton();
    HoldLine(TapHold::Objectives, ID::ObjectivesTutorial);
    co_await engine::WaitForSeconds(0.2f);
    if (hud) {
        Hook(hud->objectiveButton.Get(), &Narrator::ObjectiveButtonPressDelegate);
        HighlightObject(ObjectOf(hud->objectiveButton), false, true);
    }
    while (!isObjectiveButtonPressed) co_await engine::WaitForSeconds(kSlowPoll);
    unhighlightAll();
    Release(TapHold::Objectives);
    RemoveMessage(ID::ObjectivesTutorial);
    Finished("objectives");
}

engine::Coroutine Narrator::intoChestGameSequenceHelper() {
    PlayTableLine(ID::ChestGameOpenMap);
    // The playground tutorial may have left this flag set; without the reset the wait below would
    // end at once and the ship line would come before the map was opened.
    isMapButtonPressed = false;
    if (hud) Hook(hud->mapButton.Get(), &Narrator::pirateSequenceMapButtonDelegate);
    while (!isMapButtonPressed) co_await engine::WaitForSeconds(kPoll);
    co_await engine::WaitForSeconds(kPoll);
    PlayTableLine(ID::ChestGameTapShip);
    RemoveMessage(ID::ChestGameOpenMap);
    engine::Ref<MapPanel> map = MapPanel::current;
    for (int i = 0; i < kFindPolls && !map; ++i) {
        co_await engine::WaitForSeconds(kPoll);
        map = MapPanel::current;
    }
    if (!map) {
        engine::Log::Error("narrator: the chest-game tutorial finds no world map");
        co_return;
    }
    // The last thing the sequence waits for is the map. It counts as finished once the ship is
    // called in, and the tap on the ship only removes the line through its hook.
    map->MovePirateShipIn(3.0f);
    if (map->pirateShip) Hook(map->pirateShip->GetComponent<engine::UIButton>(), &Narrator::pirateSequencePirateShipButtonDelegate);
    Finished("chest game");
}

engine::Coroutine Narrator::introReviveHelper() {
    PlayTableLine(ID::ReviveTutorial);
    // What is ahead of the line goes, but not a line another tutorial holds up.
    Release(TapHold::Revive);
    AdvanceTo(ID::ReviveTutorial);
    HoldLine(TapHold::Revive, ID::ReviveTutorial);
    co_await engine::WaitForSeconds(0.2f);
    // Another tutorial's arrow, given back when the boss is up again.
    const engine::Ref<GameObject> before = highlightedObject;
    const bool beforeOverlay = highlightWithOverlay, beforeArrow = highlightWithArrow;
    const engine::Ref<GameObject> control = hud ? FindUnder(&hud->gameObject(), reviveControlName) : nullptr;
    HighlightObject(control.Get(), false, true);
    while (true) {
        // Asked again on every poll, so a boss that is replaced while the line is up is noticed.
        // No boss at all ends the wait like a living one.
        const BossScript* boss = PlayScene::CurrentBoss();
        if (boss == nullptr || !boss->IsBossDead()) break;
        co_await engine::WaitForSeconds(kSlowPoll);
    }
    // A tutorial that pointed at something else meanwhile keeps its arrow.
    if (!highlightedObject || highlightedObject == control) {
        unhighlightAll();
        // Skipped when the earlier highlight was the revive control itself, as happens when two
        // runs overlap; restoring it would leave the arrow up with the boss already revived. An
        // object destroyed in the meantime is not restored either.
        if (before && before != control) HighlightObject(before.Get(), beforeOverlay, beforeArrow);
    }
    Release(TapHold::Revive);
    RemoveMessage(ID::ReviveTutorial);
    Finished("revive");
}

engine::Coroutine Narrator::introMultiplierSequenceHelper() {
    if (!hud) engine::Log::Error("narrator: no HUD for the multiplier tutorial");
    co_await engine::WaitForSeconds(1.1f);
    if (!HUD::IsMenuOpen() && hud) {
        Hook(hud->menuButton.Get(), &Narrator::introMultiplierOpenButtonDelegate);
        while (!isMultiplierMenuOpened && !HUD::IsMenuOpen()) co_await engine::WaitForSeconds(kPoll);
    }
    co_await engine::WaitForSeconds(0.15f);
    if (hud) HighlightObject(hud->multiplierBar.Get(), false, true);
    PlayTableLine(ID::MultiplierTutorial);
    if (const GameModel* model = Model()) {
        if (const NarratorMessageInfo* line = model->catalogues.GetNarratorMessageInfo(ID::MultiplierValue)) {
            // The value is joined to the catalogue text here, so it goes out as a free message and
            // not through PlayTableLine. A multiplier of 150 ends the message with " 150%".
            PlayMessage(line->GetMessage() + kValueSeparator + std::to_string(model->playerInfo().GetMultiplierAsInt()) + kValueSuffix,
                        true);
        }
    }
    while (HUD::IsMenuOpen()) co_await engine::WaitForSeconds(0.25f);
    unhighlightAll();
    Finished("multiplier");
}

engine::Coroutine Narrator::DoRandomWeaponButtonHelper() {
    co_await engine::WaitForSeconds(0.6f);
    // Runs 0.6 s after the weapon button is pointed at; the line and the arrow then stay for
    // another 3 seconds, whether or not the player presses the button.
    if (PlayScene* play = PlayScene::instance.Get()) play->ReviveBoss();
    co_await engine::WaitForSeconds(3.0f);
    // Timed, not driven by a press, and it drops all waiting lines, not just this tutorial's.
    clearAllMessages();
    if (arrowInstance) engine::Object::Destroy(arrowInstance.Get());
    arrowInstance = nullptr;
    Finished("random weapon");
}

}  // namespace game
