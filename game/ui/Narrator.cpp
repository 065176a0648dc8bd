/*
 * Queues the narrator's lines, types the one on show into a speech bubble and places bubble,
 * portrait, overlay and arrow around the menu, the panels and the boss. The play methods check a
 * line, AddMessageToQueue orders it, and setTextToNextMessage copies the queue's head into
 * currentMessage but leaves it queued. speechBubbleButtonDelegate takes it out, then shows the
 * next line or starts the fade. Update runs the timers and the placement. A hold on the line on
 * show blocks the advance until it is released. Highlighting keeps its own state and moves a scene
 * object toward the viewer and back.
 */
#include "game/ui/Narrator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/state/PlayerInfo.h"
#include "game/state/GameModel.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/NarratorMessageType.h"
#include "game/state/WeaponInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/SpriteBox.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Hidden parts are moved here, not deactivated. MeasureReach recognises a parked part by an x
// beyond half of this one.
constexpr Vector3 kParked{1000.0f, 1000.0f, 0.0f};
// Marks a free text in the queue and also an empty hold slot, so code that looks up holds must
// treat it apart (see IsHeld).
constexpr NarratorMessageID kNoLine = static_cast<NarratorMessageID>(-1);

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters for UTF-8 text: isspace is undefined for negative values.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
std::string Id(NarratorMessageID id) { return std::to_string(engine::ToInt(id)); }
NarratorMessageInfo* Record(NarratorMessageID id) {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->catalogues.GetNarratorMessageInfo(id) : nullptr;
}
// Relies on the weapon lines having consecutive ids, as does PlayWeaponCollectedLine, which adds
// its pick to the first of them.
bool IsWeaponCollectedLine(NarratorMessageID id) {
    const int value = engine::ToInt(id);
    return value >= engine::ToInt(NarratorMessageID::WeaponCollected0) &&
           value <= engine::ToInt(NarratorMessageID::WeaponCollected2);
}
int TypeOf(const NarratorMessageInfo& line) { return engine::ToInt(line.narratorMessageType); }
bool IsFourByThree() { return GameModel::screenRatio == 2; }
// The narrator's reach from its origin: the portrait's left edge and the bubble's right edge.
constexpr float kLeftReach = 0.98f;
constexpr float kRightReach = 0.75f;
constexpr float kMenuHalfWidth = 0.68f;
constexpr float kEdgeMargin = 0.03f;
constexpr float kSmallestScale = 0.6f;
constexpr float kMapButtonHalfWidth = 0.15f;
// The bubble's half height (its art is 0.44 tall) and the options board's (1.1 tall), with a gap
// between them.
constexpr float kBubbleHalfHeight = 0.22f;
constexpr float kOptionBoardHalfHeight = 0.55f;
constexpr float kPanelGap = 0.02f;
}  // namespace

void Narrator::Reflect(engine::TypeBuilder<Narrator>& type) {
    type.Field("hud", &Narrator::hud)
        .Field("bubbleButton", &Narrator::bubbleButton)
        .Field("bubbleText", &Narrator::bubbleText)
        .Field("iconSprite", &Narrator::iconSprite)
        .Field("iconButton", &Narrator::iconButton)
        .Field("bubbleObject", &Narrator::bubbleObject)
        .Field("iconObject", &Narrator::iconObject)
        .Field("talkAnimation", &Narrator::talkAnimation)
        .Field("highlightPrefab", &Narrator::highlightPrefab)
        .Field("arrowPrefab", &Narrator::arrowPrefab)
        .Field("bottomMessageIDs", &Narrator::bottomMessageIDs)
        .Field("fadeTime", &Narrator::fadeTime)
        .Field("hideFadeTime", &Narrator::hideFadeTime)
        .Field("autoAdvanceTime", &Narrator::autoAdvanceTime)
        .Coroutine("UseArrowSoon", &Narrator::UseArrowSoon);
}

// --- static entry points ------------------------------------------------------------------------

void Narrator::PlayMessage(NarratorMessageID id) {
    if (Narrator* narrator = instance.Get()) narrator->PlayTableLine(id);
}

void Narrator::PlayWeaponCollectedMessage(WeaponID weapon) {
    if (Narrator* narrator = instance.Get()) narrator->PlayWeaponCollectedLine(weapon);
}

// A new game calls this while the scene loads: the intro starts once the narrator has.
void Narrator::DoIntroTutroialSequence() {
    introPending_ = true;
    // Awake sets the instance before Start has run, so an instance alone is not enough. Until
    // started_ is true the flag stays raised and Start launches the intro itself.
    if (Narrator* narrator = instance.Get(); narrator != nullptr && narrator->started_) {
        narrator->StartCoroutine(narrator->introTutorialSequenceHelper());
        introPending_ = false;
    }
}

// --- lifecycle ----------------------------------------------------------------------------------

void Narrator::Awake() {
    instance = this;
    currentMessage = NarratorMessage{};
}

void Narrator::Start() {
    if (!hud) hud = HUD::Find();
    const engine::Transform* parent = transform().parent();
    const float parentZ = parent != nullptr ? parent->position().z : transform().position().z;
    // Depths hang on the parent's. With the parent at z 0, a highlighted object goes to -7, the
    // overlay just behind it at -6.7 (-6.8 on 4:3), the arrow to -7.1 and the narrator itself to
    // -8, in front of them.
    narratorZ = parentZ - 7.0f;
    if (IsFourByThree()) {
        bubbleX = -0.495f;
        bubbleBottomY = -0.95f;
        bubbleTopY = 0.62f;
    }
    // Replaces bubbleX with one computed from the menu and the camera. Without a play scene or HUD
    // camera it returns early and the values set above stay in force.
    FitBesideMenu();
    Vector3 at = transform().position();
    transform().SetPosition({at.x, at.y, parentZ - 8.0f});
    if (bubbleButton) bubbleButton->onPressed = [this](engine::UIButton&) { speechBubbleButtonDelegate(); };
    if (iconButton) iconButton->onPressed = [this](engine::UIButton&) { iconButtonDelegate(); };
    if (const PlayScene* play = PlayScene::instance.Get(); play != nullptr && play->hudCamera) {
        if (bubbleButton) bubbleButton->viewCamera = play->hudCamera;
        if (iconButton) iconButton->viewCamera = play->hudCamera;
    }
    // These spots have to be read before the HideThis below leads Update to park both parts; read
    // later, they would be the parked position and the bubble would never come back into view.
    if (bubbleObject) bubbleLocalPosition = bubbleObject->transform().localPosition();
    if (iconObject) iconLocalPosition = iconObject->transform().localPosition();
    HideThis(0.0f);
    if (hud && hud->menuButton) {
        // The button's earlier handler is kept and called first, so the menu still reacts as
        // before and the narrator only adds its own step.
        auto previous = hud->menuButton->onPressed;
        hud->menuButton->onPressed = [this, previous](engine::UIButton& button) {
            if (previous) previous(button);
            hudMenuOpenedDelegate();
        };
    }
    GameModel::ChangedLanguageDelegate.Subscribe(this, &Narrator::ChangedLanguageHandler);
    SetFont();
    const GameModel* model = GameModel::instance.Get();
    // In a game that is not new, whatever was queued before this point is dropped and the bubble
    // fades.
    if (model != nullptr && !model->isNewGame()) clearAllMessages();
    PlayerInfo::UpdateXPDelegate.Subscribe(this, &Narrator::updateXPDelegate);
    BossScript::onBossDeath.Subscribe(this, &Narrator::BossDeathTutorialHandler);
    if (model != nullptr && model->playerInfo().level >= randomWeaponTutorialLevel) randomWeaponTutorialDone = true;
    if (introPending_) {
        introPending_ = false;
        StartCoroutine(introTutorialSequenceHelper());
    }
    started_ = true;
}

void Narrator::OnDestroy() {
    // Cleared only while it still points here, so a narrator that has already taken over the
    // instance is not wiped out by the old one's end.
    if (instance.Get() == this) instance = nullptr;
}

void Narrator::Update() {
    // A held line cannot be tapped away, so its bubble takes no touches: the stage under it stays
    // playable (the intro asks for a drag of the boss, who may stand behind the bubble).
    // The portrait too: the heart button the revive tutorial points at sits just above it.
    // A bubble fading away takes no touches either: the tap was meant for the stage behind it.
    const bool locked = isTapLocked() || isHiding;
    // enabled() equal to locked means the button is in the wrong state, so SetEnabled is called on
    // a change and not each frame.
    if (bubbleButton && bubbleButton->enabled() == locked) bubbleButton->SetEnabled(!locked);
    if (iconButton && iconButton->enabled() == locked) iconButton->SetEnabled(!locked);
    // A line belongs to the screen it came on show on: once that screen is left (the map opened
    // or closed, the chest game gone, a panel shut) a line nobody holds goes with it.
    // The screen is read a frame after the line came on show, once the screens opened or closed
    // by the same tap (the chest game's close says its farewell as it goes) are in place.
    if (lineOnShow_ && screenPending_) {
        lineScreen_ = ScreenOnTop();
        screenPending_ = false;
    } else if (lineOnShow_ && !isTapLocked() && ScreenOnTop() != lineScreen_) {
        engine::Log::Info("narrator: line " + Id(currentMessage.narratorMessageID) + " goes with its screen");
        // Leaves by the same way as a tap: the line counts as shown, and the next queued line, if
        // there is one, follows on the new screen.
        speechBubbleButtonDelegate();
    }
    // The map button hangs left of the open menu once the map is there: the bubble steps aside
    // so a finger on the button reaches it (and the player sees it).
    const bool mapButtonOnShow = hud && hud->mapButton && hud->mapButton->controlIsEnabled && HUD::IsMenuOpen();
    if (mapButtonOnShow != besideMapButton_) {
        // FitBesideMenu reads this flag, so it has to change first. Only x is applied below; the
        // height stays with whatever placed the line last.
        besideMapButton_ = mapButtonOnShow;
        FitBesideMenu();
        const Vector3 local = transform().localPosition();
        transform().SetLocalPosition({bubbleX, local.y, local.z});
    }
    // The options panel opens in the middle of the screen, behind the narrator: the line moves
    // above the panel's board while it is open, so no button or flag lies under the bubble.
    const bool panelOpen = hud && hud->optionPanel;
    if (panelOpen != abovePanel_) {
        abovePanel_ = panelOpen;
        Vector3 local = transform().localPosition();
        // Saved on opening and used on closing. If the line changes while the panel is open,
        // setTextToNextMessage puts the new line's height here, so closing leads to the right
        // edge.
        if (panelOpen) yBeforePanel_ = local.y;
        local.y = panelOpen ? AbovePanelY() : yBeforePanel_;
        transform().SetLocalPosition(local);
    }
    // What the narrator points at steps aside while the options panel is open, and a row of the
    // menu goes with the menu while it is closed (its reset and close buttons close it mid-step):
    // the overlay no longer dims the stage and the arrow no longer points into the room. Both come
    // back when the panel closes or the menu opens again.
    const bool aside = HighlightStepsAside();
    if (aside != highlightAside_) {
        highlightAside_ = aside;
        ShowHighlight(!aside);
    }
    // A row of the menu slides in and out with it: the arrow follows.
    if (!aside && arrowInstance && HighlightInMenu()) UseArrowNow();
    const float dt = engine::Time::deltaTime();
    if (isBubbleShown) {
        messageTimer += dt;
        // While the line is held the delegate returns before resetting the timer. The timer
        // therefore stays past its limit, and the line goes on the first Update after the hold is
        // released.
        if (messageTimer >= autoAdvanceTime) speechBubbleButtonDelegate();
    }
    if (isHiding) {
        hideTimer += dt;
        // The shown flags and positions change only when the fade has run out, so showSpeechBubble
        // can still call the hiding off by clearing isHiding. With a duration of 0 the parts are
        // parked on the first Update whose time step is above zero.
        if (hideTimer > hideDuration) {
            isBubbleShown = false;
            isIconShown = false;
            if (bubbleObject) bubbleObject->transform().SetLocalPosition(kParked);
            if (iconObject) iconObject->transform().SetLocalPosition(kParked);
            engine::Log::Info("narrator hidden");
            isHiding = false;
        }
    }
    // Comes last so that it judges the position left by the menu and panel moves above.
    KeepOffBoss();
}

// --- queue --------------------------------------------------------------------------------------

NarratorMessageInfo* Narrator::CheckLine(NarratorMessageID id, std::string& text) const {
    // Returns the record only if the line exists, is not queued, may be shown and has text. The
    // text argument may be filled even when null comes back, so callers use it only with a record.
    NarratorMessageInfo* line = Record(id);
    if (line == nullptr) {
        engine::Log::Warning("narrator: no line " + Id(id));
        return nullptr;
    }
    if (messageAlreadyInQueue(id)) {
        engine::Log::Info("narrator: line " + Id(id) + " is queued already");
        return nullptr;
    }
    if (!line->canShow()) return nullptr;
    text = line->GetMessage();
    if (Blank(text)) {
        engine::Log::Warning("narrator: line " + Id(id) + " has no text");
        return nullptr;
    }
    return line;
}

void Narrator::PlayTableLine(NarratorMessageID id) {
    if (id == kNoLine) return;
    std::string text;
    const NarratorMessageInfo* line = CheckLine(id, text);
    if (line == nullptr) return;
    // Types 0 and 1 go in with high priority; other table lines wait behind them.
    AddMessageToQueue(text, TypeOf(*line) == 0 || TypeOf(*line) == 1, id);
}

void Narrator::PlayMessage(const std::string& text, bool highPriority) {
    if (Blank(text)) {
        engine::Log::Warning("narrator: empty free text");
        return;
    }
    AddMessageToQueue(text, highPriority, kNoLine);
}

void Narrator::PlayWeaponCollectedLine(WeaponID weapon) {
    const int pick = engine::Random::Range(0, 3);
    const auto id = static_cast<NarratorMessageID>(engine::ToInt(NarratorMessageID::WeaponCollected0) + pick);
    std::string text;
    // If the picked line cannot be shown, nothing plays; the other two are not tried.
    if (CheckLine(id, text) == nullptr) return;
    std::string name;
    if (const GameModel* model = GameModel::instance.Get()) {
        if (const WeaponInfo* info = model->catalogues.GetWeaponInfo(weapon)) {
            const auto language = static_cast<std::size_t>(engine::ToInt(GameModel::language));
            // A language beyond the table, or an empty entry, falls back to the first name. With
            // no names at all the line is shown without one.
            if (language < info->weaponName.size()) name = info->weaponName[language];
            if (name.empty() && !info->weaponName.empty()) name = info->weaponName[0];
        }
    }
    AddMessageToQueue(text + name, false, id);
}

void Narrator::AddMessageToQueue(const std::string& text, bool high, NarratorMessageID id) {
    NarratorMessage entry{text, high ? NarratorMessage::highPriority : NarratorMessage::normalPriority, id};
    // Worked out before the insertion, after which the queue is no longer empty.
    const bool startNow = messageQueue.empty() || !isBubbleShown;
    if (high) {
        // High entries go behind earlier high ones and before the first normal one: H1, N1 plus H2
        // becomes H1, H2, N1. Each group thus keeps its order of arrival. The new entry can land
        // ahead of a normal line that is on show.
        const auto firstNormal = std::find_if(messageQueue.begin(), messageQueue.end(),
                                              [](const NarratorMessage& m) { return m.priority != NarratorMessage::highPriority; });
        messageQueue.insert(firstNormal, std::move(entry));
    } else {
        messageQueue.push_back(std::move(entry));
    }
    // Brings the bubble back from its parked spot and cancels a running fade before text is set.
    // When the bubble is already up it does nothing.
    showSpeechBubble();
    if (startNow) {
        setTextToNextMessage();
        return;
    }
    // A plain line on show gives way at once; a tutorial line or a free text stays up.
    if (currentMessage.IsTableLine()) {
        const NarratorMessageInfo* showing = Record(currentMessage.narratorMessageID);
        if (showing != nullptr && TypeOf(*showing) != 0 && TypeOf(*showing) != 1) speechBubbleButtonDelegate();
    }
}

bool Narrator::messageAlreadyInQueue(NarratorMessageID id) const {
    return std::any_of(messageQueue.begin(), messageQueue.end(),
                       [id](const NarratorMessage& m) { return m.narratorMessageID == id; });
}

void Narrator::FitBesideMenu() {
    const PlayScene* play = PlayScene::instance.Get();
    if (play == nullptr || !play->hudCamera) return;
    const float halfWidth = play->hudCamera->orthographicSize * play->hudCamera->aspect();
    const HUDPositions& positions = HUD::PositionsForScreen();
    // Where the menu opens on a 16:9 screen: wider screens open it further right, at their edge,
    // and the narrator stays where it was rather than moving out over the stage.
    const float menuX = positions.menuShownPosition.x - positions.rightEdgeShift;
    float right = menuX - kMenuHalfWidth;
    if (besideMapButton_) {
        right = std::min(right, menuX + positions.mapButtonPosition.x - kMapButtonHalfWidth);
    }
    const float menuLeft = right - kEdgeMargin;
    const float room = menuLeft - (kEdgeMargin - halfWidth);
    // With a half width of 1.6 and menuLeft at 0, the room is 1.57 and the scale 1.57 / 1.73,
    // about 0.91. bubbleX is then about -0.68, and the portrait's left edge falls at -1.57, which
    // is 0.03 inside the screen's edge. More room than 1.73 does not enlarge the narrator beyond
    // 1.
    const float scale = std::clamp(room / (kLeftReach + kRightReach), kSmallestScale, 1.0f);
    bubbleX = menuLeft - kRightReach * scale;
    homeScale_ = scale;
    // KeepOffBoss uses this as the right limit of its search, and homeScale_ as the size to return
    // to, so both must be refreshed whenever the menu side changes.
    roomRight_ = menuLeft;
    transform().SetLocalScale({scale, scale, 1.0f});
}

std::vector<NarratorPlacement::Box> Narrator::BossBoxes() const {
    std::vector<NarratorPlacement::Box> boxes;
    const PlayScene* play = PlayScene::instance.Get();
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* parent = transform().parent();
    // With no current boss the list stays empty, pickups included, and the narrator then counts
    // its home as free.
    if (play == nullptr || boss == nullptr || parent == nullptr || !play->mainCamera || !play->hudCamera) return boxes;
    // From the stage's camera to the interface's, then into the narrator's parent.
    const auto toHere = [&](const Vector3& world) {
        const Vector3 screen = play->mainCamera->WorldToScreenPoint(world);
        return parent->InverseTransformPoint(play->hudCamera->ScreenToWorldPoint(screen));
    };
    // Boxes are given in the parent's space, the same space as the narrator's localPosition, so
    // KeepOffBoss can compare them directly.
    const auto add = [&](const engine::SpriteRenderer& sprite) { boxes.push_back(SpriteBox(sprite, toHere)); };
    for (const engine::Ref<BodyPart>& part : boss->bodyParts) {
        const engine::SpriteRenderer* sprite = part ? part->GetBodyPartSprite() : nullptr;
        if (sprite != nullptr && sprite->enabled && sprite->gameObject().activeInHierarchy()) add(*sprite);
    }
    if (const GameObject* bubble = boss->speechBubble.Get(); bubble != nullptr && bubble->activeInHierarchy()) {
        const auto* balloon = bubble->GetComponent<engine::SpriteRenderer>();
        if (balloon != nullptr && balloon->enabled && balloon->GetColor().a > 0.05f) add(*balloon);
    }
    // The coins and pickups waiting for a tap: a line moved over one would take the tap.
    for (const auto& item : PlayScene::dropItems) {
        const auto* sprite = item ? item->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
        if (sprite != nullptr && sprite->enabled && sprite->gameObject().activeInHierarchy()) add(*sprite);
    }
    return boxes;
}

// Replaces the constant reaches with ones measured from the visible sprites. Dividing by the
// present scale gives values for scale 1, which the placement can then apply to other scales. If
// nothing is visible the caller's defaults stay.
void Narrator::MeasureReach(NarratorPlacement& placement) const {
    const engine::Transform* parent = transform().parent();
    const Vector3 origin = transform().localPosition();
    const float scale = transform().localScale().x;
    if (parent == nullptr || scale <= 0.0f) return;
    // All four start at the origin, so a reach cannot come out negative even if the sprites lie
    // entirely to one side.
    float left = origin.x, right = origin.x, bottom = origin.y, top = origin.y;
    bool measured = false;
    for (const GameObject* object : {bubbleObject.Get(), iconObject.Get()}) {
        const auto* sprite = object != nullptr ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (sprite == nullptr || !sprite->enabled || !object->activeInHierarchy()) continue;
        // A parked part would stretch the reach to about a thousand units, so it is left out.
        if (object->transform().localPosition().x > kParked.x * 0.5f) continue;
        const engine::Bounds b = sprite->GetBounds();
        // Each of the four corners goes through the transforms on its own, which keeps the box
        // right when a sprite is turned or scaled.
        for (const float x : {b.min().x, b.max().x}) {
            for (const float y : {b.min().y, b.max().y}) {
                const Vector3 p = parent->InverseTransformPoint(sprite->transform().TransformPoint({x, y, 0.0f}));
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                bottom = std::min(bottom, p.y);
                top = std::max(top, p.y);
                measured = true;
            }
        }
    }
    if (!measured) return;
    placement.leftReach = (origin.x - left) / scale;
    placement.rightReach = (right - origin.x) / scale;
    // The placement takes one height for both directions, so the larger of the two distances is
    // used.
    placement.halfHeight = std::max(origin.y - bottom, top - origin.y) / scale;
}

void Narrator::KeepOffBoss() {
    // Runs only for a line on show over the bare stage. With the options panel open, AbovePanelY
    // decides the height and this must not pull the line away from it.
    if (!lineOnShow_ || isHiding || abovePanel_ || ScreenOnTop() != Screen::Stage) return;
    NarratorPlacement placement;
    placement.leftReach = kLeftReach;
    placement.rightReach = kRightReach;
    placement.halfHeight = kBubbleHalfHeight;
    MeasureReach(placement);
    // The screen's left edge as the interface camera frames it now.
    const PlayScene* play = PlayScene::instance.Get();
    if (play == nullptr || !play->hudCamera) return;
    placement.roomLeft = kEdgeMargin - play->hudCamera->orthographicSize * play->hudCamera->aspect();
    placement.roomRight = roomRight_;
    placement.smallestScale = kSmallestScale;
    std::vector<NarratorPlacement::Box> obstacles = BossBoxes();
    const Vector3 local = transform().localPosition();
    const NarratorPlacement::Spot now{local.x, local.y, transform().localScale().x};
    // Home is the spot and size the current line would have with nothing in the way: the x and
    // scale from FitBesideMenu, the height from setTextToNextMessage.
    const NarratorPlacement::Spot home{bubbleX, homeY_, homeScale_};
    // The line leaves a spot the boss comes within a hair of and takes one a little clear of him;
    // it comes back home only with more room, so a boss moving along its edge does not send it to
    // and fro.
    constexpr float kHair = 0.01f, kClearance = 0.03f, kHomeClearance = 0.12f;
    const auto clear = [&](const NarratorPlacement::Spot& spot, float by) {
        const NarratorPlacement::Box at = placement.BoxAt(spot).Grown(by);
        return std::none_of(obstacles.begin(), obstacles.end(), [&](const auto& box) { return box.Overlaps(at); });
    };
    NarratorPlacement::Spot goal = now;
    // Home is tried first, even if the present spot is free, so the line does not stay displaced
    // longer than needed. A gap of 0.05 around home is enough to stay there but not to return,
    // since returning asks for 0.12.
    if (!(now == home) && clear(home, kHomeClearance)) {
        goal = home;
    } else if (!clear(now, kHair)) {
        // The obstacles are grown only for the search, after both clear() tests have used their
        // true size. The new spot therefore starts 0.03 clear, more than the 0.01 that would make
        // the line move again.
        for (auto& box : obstacles) box = box.Grown(kClearance);
        // The exact float comparison works because setTextToNextMessage copies homeY_ from one of
        // these two values without arithmetic.
        const float otherY = homeY_ == bubbleTopY ? bubbleBottomY : bubbleTopY;
        goal = placement.ClearOf(home, otherY, obstacles);
    }
    if (goal == now) return;
    transform().SetLocalPosition({goal.x, goal.y, local.z});
    transform().SetLocalScale({goal.scale, goal.scale, 1.0f});
}

// With the panel at y 0 and scale 1, the board's top is 0.55 and the bubble's centre 0.55 + 0.02 +
// 0.22 = 0.79. On a camera with orthographic size 0.9 the limit is 0.9 - 0.22 = 0.68, and the
// lower value wins.
float Narrator::AbovePanelY() const {
    const float boardTop = (hud ? hud->positions.optionPanelPosition.y : 0.0f) + kOptionBoardHalfHeight;
    const float half = kBubbleHalfHeight * transform().localScale().y;
    float y = boardTop + kPanelGap + half;
    // Kept on the screen where the room above the board is short.
    const PlayScene* play = PlayScene::instance.Get();
    if (play != nullptr && play->hudCamera) y = std::min(y, play->hudCamera->orthographicSize - half);
    return y;
}

void Narrator::setTextToNextMessage() {
    messageTimer = 0.0f;
    if (messageQueue.empty()) {
        engine::Log::Error("narrator: nothing queued to show");
        return;
    }
    // The head stays in the queue while it is on show, which is how messageAlreadyInQueue also
    // catches a repeat of the visible line. speechBubbleButtonDelegate takes it out.
    const NarratorMessage& head = messageQueue.front();
    // Only table lines are placed anew. A free text has no record to say where it belongs and
    // appears where the narrator already stands.
    if (head.IsTableLine() && Record(head.narratorMessageID) != nullptr) {
        // Starting halfway leaves a weapon line half the usual time before it advances by itself.
        if (IsWeaponCollectedLine(head.narratorMessageID)) messageTimer = autoAdvanceTime / 2.0f;
        Vector3 world = transform().position();
        transform().SetPosition({world.x, world.y, narratorZ - 1.0f});
        // Read after the depth was set in world space, so local.z carries that depth into the
        // local position written below.
        const Vector3 local = transform().localPosition();
        float y = doesMessageAppearAtBottomOfScreen(head.narratorMessageID) ? bubbleBottomY : bubbleTopY;
        homeY_ = y;
        transform().SetLocalScale({homeScale_, homeScale_, 1.0f});
        if (abovePanel_) {
            yBeforePanel_ = y;
            y = AbovePanelY();
        }
        transform().SetLocalPosition({bubbleX, y, local.z});
    }
    currentMessage = head;
    lineOnShow_ = true;
    // Makes the next Update note which screen this line belongs to; until then the line is not
    // compared with any screen.
    screenPending_ = true;
    if (head.IsTableLine()) linesStarted.push_back(head.narratorMessageID);
    if (head.text.empty()) engine::Log::Error("narrator: line " + Id(head.narratorMessageID) + " is empty");
    // SetTextsEnum takes its text by value, so typing goes on unharmed when the head is erased
    // from the queue in the meantime.
    StartCoroutine(SetTextsEnum(head.text));
}

Narrator::Screen Narrator::ScreenOnTop() const {
    // The order decides when several are open: a chest game over the map counts as the chest game,
    // and the stage is the answer when nothing else is up.
    if (const PlayScene* play = PlayScene::instance.Get()) {
        if (play->playSceneCovers[static_cast<std::size_t>(PlaySceneCover::ChestGame)]) return Screen::ChestGame;
        if (play->playSceneCovers[static_cast<std::size_t>(PlaySceneCover::WorldMap)]) return Screen::Map;
    }
    // The objectives panel lives under the HUD, parked far off while closed.
    if (hud && hud->objectivePanel && std::abs(hud->objectivePanel->transform().position().x) < 100.0f) {
        return Screen::Objectives;
    }
    if (HUD::IsCurrentlyShowingWorkshop()) return Screen::Workshop;
    return Screen::Stage;
}

bool Narrator::doesMessageAppearAtBottomOfScreen(NarratorMessageID id) const {
    return std::find(bottomMessageIDs.begin(), bottomMessageIDs.end(), id) != bottomMessageIDs.end();
}

// A line counts as said when it goes away while on show. An advance that finds nothing on show
// (the line was removed or cleared already) counts nothing.
void Narrator::speechBubbleButtonDelegate() {
    // A held line leaves here before the queue, the timer or the shown count is touched, so taps,
    // time-outs and screen changes all have no effect on it.
    if (isTapLocked()) return;
    // Searched for instead of taken from the front, because a high-priority line may have been
    // inserted ahead of the one on show.
    const auto shown = std::find(messageQueue.begin(), messageQueue.end(), currentMessage);
    if (shown != messageQueue.end()) messageQueue.erase(shown);
    messageTimer = 0.0f;
    if (lineOnShow_ && currentMessage.IsTableLine()) {
        if (NarratorMessageInfo* line = Record(currentMessage.narratorMessageID)) line->timesHasShown += 1;
    }
    // currentMessage keeps the old line after the queue runs dry. This flag is what stops that
    // line from being counted again or locking taps.
    lineOnShow_ = false;
    if (!messageQueue.empty()) {
        setTextToNextMessage();
    } else {
        HideThis(hideFadeTime);
    }
}

void Narrator::iconButtonDelegate() {
    showSpeechBubble();
    // Types the queue's head again from the start and resets its timer.
    if (!messageQueue.empty()) setTextToNextMessage();
}

void Narrator::hudMenuOpenedDelegate() {
    if (!currentMessage.IsTableLine()) return;
    const NarratorMessageInfo* line = Record(currentMessage.narratorMessageID);
    // Only a line of type 1 is finished by pressing the menu button.
    if (line != nullptr && TypeOf(*line) == 1) speechBubbleButtonDelegate();
}

void Narrator::RemoveMessage(NarratorMessageID id) {
    // The current line goes the way of a tap, which brings up the next one; a hold on it has to be
    // released first. A line still waiting is simply erased and does not count as shown.
    if (id == currentMessage.narratorMessageID) {
        speechBubbleButtonDelegate();
        engine::Log::Info("narrator: line " + Id(id) + " dismissed");
        return;
    }
    const auto queued = std::find_if(messageQueue.begin(), messageQueue.end(),
                                     [id](const NarratorMessage& m) { return m.narratorMessageID == id; });
    if (queued != messageQueue.end()) {
        messageQueue.erase(queued);
        engine::Log::Info("narrator: line " + Id(id) + " removed");
    } else {
        engine::Log::Info("narrator: line " + Id(id) + " was not queued");
    }
}

// --- tap lock -----------------------------------------------------------------------------------

void Narrator::HoldLine(TapHold who, NarratorMessageID line) { holds_[static_cast<std::size_t>(who)] = line; }
// Each holder has one slot, so a new HoldLine replaces that holder's earlier line. Two holders may
// hold the same line, which then stays locked until both have let go.
void Narrator::Release(TapHold who) { holds_[static_cast<std::size_t>(who)] = kNoLine; }
void Narrator::ReleaseAll() { holds_ = NoHolds(); }
bool Narrator::Holds(TapHold who) const { return holds_[static_cast<std::size_t>(who)] != kNoLine; }
bool Narrator::HoldsAny() const {
    return std::any_of(holds_.begin(), holds_.end(), [](NarratorMessageID line) { return line != kNoLine; });
}
bool Narrator::IsHeld(NarratorMessageID line) const {
    // The first test is needed because empty slots contain kNoLine too. Without it a free text,
    // whose id is kNoLine, would count as held whenever any slot is empty.
    return line != kNoLine && std::find(holds_.begin(), holds_.end(), line) != holds_.end();
}
bool Narrator::isTapLocked() const { return lineOnShow_ && IsHeld(currentMessage.narratorMessageID); }

// Each pass removes the current line or, if it is no longer queued, shows the head for the next
// pass to remove, so the loop ends. Lines passed on the way count as shown. If the id is not
// queued the queue runs empty and the bubble fades; a held line stops the loop early.
void Narrator::AdvanceTo(NarratorMessageID id) {
    while (!messageQueue.empty() && currentMessage.narratorMessageID != id && !isTapLocked()) speechBubbleButtonDelegate();
}

void Narrator::clearAllMessages() {
    // Emptied first, so the delegate finds no next line and fades the bubble. A held line stays on
    // show until its hold is released.
    messageQueue.clear();
    speechBubbleButtonDelegate();
}

// --- typing -------------------------------------------------------------------------------------

engine::Coroutine Narrator::SetTextsEnum(std::string text) {
    if (text.empty() || !bubbleText) co_return;
    bubbleText->Text("");
    bubbleText->SetMaxWidth(wrapWidth);
    if (talkAnimation) talkAnimation->SetActive(true);
    bubbleText->color = engine::Color(1.0f, 1.0f, 1.0f, bubbleText->color.a);
    std::size_t i = 0;
    while (true) {
        // Tested again after every wait, since the text object may have been destroyed while the
        // coroutine slept.
        if (!bubbleText) co_return;
        bubbleText->Text(std::string(textPrefix) + text.substr(0, i));
        if (i >= text.size()) break;
        // Jumps over a bracketed tag in one step so that half a tag is never displayed: for
        // "a[b]c" the text grows from "a" to "a[b]" and then "a[b]c". A bracket that is not closed
        // is typed like any other character.
        if (text[i] == '[') {
            if (const std::size_t close = text.find(']', i); close != std::string::npos) i = close;
        }
        ++i;
        // Never stop inside a character of several bytes.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        co_await engine::WaitForSeconds(typeStepSeconds);
    }
    if (talkAnimation) {
        co_await engine::WaitForSeconds(0.5f);
        if (talkAnimation) talkAnimation->SetActive(false);
    }
}

// --- showing and hiding -------------------------------------------------------------------------

void Narrator::FadeTree(GameObject* root, float alpha, float seconds) {
    if (root == nullptr) return;
    // Fades only objects that carry a sprite or text themselves, but goes on into the children
    // either way, so a plain grouping object does not cut off what lies below it.
    if (root->GetComponent<engine::SpriteRenderer>() != nullptr || root->GetComponent<engine::SpriteText>() != nullptr) {
        OrloTool::FadeTo(root, alpha, seconds);
    }
    for (engine::Transform* child : root->transform().children()) FadeTree(&child->gameObject(), alpha, seconds);
}

void Narrator::showSpeechBubble() {
    if (isBubbleShown && !isHiding) return;
    // Must come before isHiding is cleared below: showIcon returns at once for an icon that counts
    // as shown and is not hiding, and a half-faded portrait would then keep fading.
    if (!isIconShown || isHiding) showIcon();
    if (bubbleObject) bubbleObject->transform().SetLocalPosition(bubbleLocalPosition);
    FadeTree(bubbleObject.Get(), 1.0f, fadeTime);
    isHiding = false;
    StartCoroutine(showBubbleHelper(fadeTime));
}

void Narrator::showIcon() {
    if (isIconShown && !isHiding) return;
    if (iconObject) iconObject->transform().SetLocalPosition(iconLocalPosition);
    FadeTree(iconObject.Get(), 1.0f, fadeTime);
    StartCoroutine(showIconHelper(fadeTime));
}

engine::Coroutine Narrator::showIconHelper(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isIconShown = true;
}

engine::Coroutine Narrator::showBubbleHelper(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Update counts messageTimer only while this is true, so a line's reading time starts after
    // the bubble has faded in.
    isBubbleShown = true;
}

// Only starts the fade. The parts stay where they are and count as shown until Update sees the
// time run out.
void Narrator::HideThis(float seconds) {
    FadeTree(bubbleObject.Get(), 0.0f, seconds);
    FadeTree(iconObject.Get(), 0.0f, seconds);
    hideDuration = seconds;
    hideTimer = 0.0f;
    isHiding = true;
}

void Narrator::SetFont() {
    GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->fontModel && bubbleText) model->fontModel->SetNarratorFont(bubbleText.Get());
}

void Narrator::ChangedLanguageHandler(Language) { SetFont(); }

// --- highlighting -------------------------------------------------------------------------------

void Narrator::HighlightObject(GameObject* target, bool withOverlay, bool withArrow) {
    if (target == nullptr) {
        engine::Log::Warning("narrator: nothing to highlight");
        return;
    }
    // The previous target is put back before the new position is read. When the same object is
    // highlighted twice, this makes sure its original place is saved and not the lifted one.
    if (highlightedObject) highlightedObject->transform().SetLocalPosition(highlightedLocalPosition);
    highlightedObject = target;
    highlightWithOverlay = withOverlay;
    highlightWithArrow = withArrow;
    arrowTarget = nullptr;
    highlightedLocalPosition = target->transform().localPosition();
    const Vector3 world = target->transform().position();
    // Only the depth changes, so the target stays at the same x and y but comes in front of the
    // overlay.
    target->transform().SetPosition({world.x, world.y, narratorZ});
    if (withOverlay) {
        if (!highlightInstance && highlightPrefab) {
            const Vector3 at = IsFourByThree() ? Vector3(0.0f, 0.0f, narratorZ + 0.2f) : Vector3(0.0f, 0.0f, narratorZ + 0.3f);
            const Vector3 centre = hud ? hud->transform().position() : Vector3::zero;
            highlightInstance = engine::Object::Instantiate(highlightPrefab.Get(), {centre.x, centre.y, at.z},
                                                            engine::Quaternion::identity);
        }
    } else if (highlightInstance) {
        engine::Object::Destroy(highlightInstance.Get());
        highlightInstance = nullptr;
    }
    if (withArrow) {
        // Stopped and started by the name registered in Reflect, so the two must match. Stopping
        // first keeps a second highlight from leaving two delayed placements running.
        StopCoroutine("UseArrowSoon");
        StartCoroutine("UseArrowSoon");
    } else if (arrowInstance) {
        engine::Object::Destroy(arrowInstance.Get());
        arrowInstance = nullptr;
    }
    // Update reacts only to a change of this state, so a highlight made while the options panel is
    // open, or on a row of a closed menu, has to be hidden here.
    highlightAside_ = HighlightStepsAside();
    if (highlightAside_) ShowHighlight(false);
}

bool Narrator::HighlightInMenu() const {
    const GameObject* target = highlightedObject.Get();
    return target != nullptr && hud && hud->menuPanel && target->transform().IsChildOf(hud->menuPanel->transform());
}

bool Narrator::HighlightStepsAside() const { return abovePanel_ || (HighlightInMenu() && !HUD::IsMenuOpen()); }

void Narrator::ShowHighlight(bool shown) {
    if (GameObject* target = highlightedObject.Get()) {
        if (shown) {
            // x and y are read afresh, so a menu row that has moved with its menu is raised where
            // it is now and not where it was first highlighted.
            const Vector3 world = target->transform().position();
            target->transform().SetPosition({world.x, world.y, narratorZ});
        } else {
            target->transform().SetLocalPosition(highlightedLocalPosition);
        }
    }
    if (highlightInstance) highlightInstance->SetActive(shown);
    if (arrowInstance) arrowInstance->SetActive(shown);
}

void Narrator::PointArrowAt(GameObject* part) {
    if (!highlightedObject) return;
    arrowTarget = part;
    if (arrowInstance) UseArrowNow();  // an arrow still to come takes the part when it is placed
}

engine::Coroutine Narrator::UseArrowSoon() {
    // Placed at once and again 0.2 seconds later, which picks up a target that was still moving at
    // the first call.
    UseArrowNow();
    co_await engine::WaitForSeconds(0.2f);
    UseArrowNow();
}

// The arrow turns in the screen plane toward the target and sits just off it.
void Narrator::UseArrowNow() {
    // The delayed call may come after unhighlightAll has cleared the target.
    if (!highlightedObject) return;
    const GameObject* aim = arrowTarget ? arrowTarget.Get() : highlightedObject.Get();
    const Vector3 target = aim->transform().position();
    const Vector3 centre = hud ? hud->transform().position() : Vector3::zero;
    Vector3 forward = target - Vector3(centre.x, centre.y, target.z);
    // A target right at the HUD's centre gives no direction, so the arrow is made to point up.
    if (forward.sqrMagnitude() < 1e-6f) forward = Vector3(0.0f, 1.0f, 0.0f);
    engine::Quaternion turn = engine::Quaternion::LookRotation({forward.x, forward.y, 0.0f}, {0.0f, 0.0f, -1.0f});
    // Dropping x and y leaves a turn about the z axis alone, which keeps the arrow flat on the
    // screen; normalizing makes it a valid rotation again.
    turn.x = 0.0f;
    turn.y = 0.0f;
    turn = turn.normalized();
    // The offset turns with the arrow and puts it on the side facing the HUD's centre: a target
    // straight above is pointed at from 0.1 below, one straight to the right from 0.1 to its left.
    Vector3 at = target + turn * Vector3(0.0f, -0.1f, 0.0f);
    at.z = narratorZ - 0.1f;
    if (!arrowInstance) {
        if (arrowPrefab) arrowInstance = engine::Object::Instantiate(arrowPrefab.Get(), at, turn);
        // An arrow first created while the highlight stands aside starts inactive; ShowHighlight
        // turns it on later.
        if (arrowInstance && highlightAside_) arrowInstance->SetActive(false);
        return;
    }
    arrowInstance->transform().SetPosition(at);
    arrowInstance->transform().SetRotation(turn);
}

void Narrator::unhighlightAll() {
    // The saved position belongs to this target, so it has to be restored before the reference is
    // cleared.
    if (highlightedObject) highlightedObject->transform().SetLocalPosition(highlightedLocalPosition);
    highlightedObject = nullptr;
    arrowTarget = nullptr;
    if (highlightInstance) engine::Object::Destroy(highlightInstance.Get());
    if (arrowInstance) engine::Object::Destroy(arrowInstance.Get());
    highlightInstance = nullptr;
    arrowInstance = nullptr;
}

}  // namespace game
