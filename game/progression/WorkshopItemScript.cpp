/*
 * Drives one weapon's row in the workshop list, and takes everything it shows from that weapon's
 * level: -3 shows the coin price and an assemble or missing-parts button, -2 a running countdown,
 * -1 a collect button, 0 and 1 the got-it text. InitScript ties the row to a weapon and must come
 * before the other updates, because they look the record up by weaponID. UpdateAssembleButton is
 * the one place that switches the look; at -2 it also starts a once-a-second timer that moves the
 * bar and repaints the row when the level reaches -1. The row reads the level but does not change
 * it: taps go out through two events to whoever subscribed in InitScript. isTimerRunning is shared
 * by the countdown and the label's bounce loop, so clearing it ends both.
 */
#include "game/progression/WorkshopItemScript.h"
#include "game/progression/ProgressionTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

using engine::Vector3;

namespace {
// Keys passed to Localization::GetLocalizedString; they must match the entries of the text table.
constexpr int kGotItText = 84;
constexpr int kCollectText = 85;
constexpr int kAssembleText = 86;
constexpr int kMissingPartsText = 87;
constexpr int kAssemblingText = 88;
constexpr int kSpeedUpText = 78;
constexpr const char* kAssemblingSuffix = "...";
constexpr float kTick = 1.0f;
constexpr float kBounceEvery = 3.0f;
// Pause after each bounce of the weapon icon. It stands in for the last step's own 0.1 seconds, so
// it has to be longer than that for the move to finish.
constexpr float kShakeBounceWait = 2.0f;
// Floor for the countdown, which also keeps the total above zero: an assembleTime of 0 still
// counts down from 3 seconds.
constexpr double kMinimumAssemblySeconds = 3.0;
constexpr int kQuinticOut = 14;
constexpr int kQuinticIn = 13;

void Tint(engine::SpriteRenderer* sprite, const engine::Color& color) {
    if (sprite != nullptr) sprite->color = color;
}
// Texts keep their own ink: only the alpha of the white, half or clear tint applies.
void Tint(engine::SpriteText* text, const engine::Color& color) {
    if (text != nullptr) text->color.a = color.a;
}
// Null when there is no model or it has no font model; Start then leaves the labels with the fonts
// they have.
FontModel* ItemFonts() {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->fontModel.Get() : nullptr;
}
}  // namespace

// The coroutine names must match the strings given to StartCoroutine and StopCoroutine below.
// Bounce takes arguments and is started directly, so it has no entry here.
void WorkshopItemScript::Reflect(engine::TypeBuilder<WorkshopItemScript>& type) {
    type.Field("rowButton", &WorkshopItemScript::rowButton)
        .Field("weaponIcon", &WorkshopItemScript::weaponIcon)
        .Field("weaponNameLabel", &WorkshopItemScript::weaponNameLabel)
        .Field("assembleButton", &WorkshopItemScript::assembleButton)
        .Field("timerLabel", &WorkshopItemScript::timerLabel)
        .Field("progressBar", &WorkshopItemScript::progressBar)
        .Field("assembleLabel", &WorkshopItemScript::assembleLabel)
        .Field("assembleButtonSprite", &WorkshopItemScript::assembleButtonSprite)
        .Field("gotItLabel", &WorkshopItemScript::gotItLabel)
        .Field("coinIcon", &WorkshopItemScript::coinIcon)
        .Field("coinPriceLabel", &WorkshopItemScript::coinPriceLabel)
        .Field("partSlot1", &WorkshopItemScript::partSlot1)
        .Field("partSlot2", &WorkshopItemScript::partSlot2)
        .Field("partSlot3", &WorkshopItemScript::partSlot3)
        .Field("justStartedDelay", &WorkshopItemScript::justStartedDelay)
        .Coroutine("RunAssemblingTimer", &WorkshopItemScript::RunAssemblingTimer)
        .Coroutine("RunSpeedUpAnimation", &WorkshopItemScript::RunSpeedUpAnimation)
        .Coroutine("RunUpdateSpeedUpButtonAgain", &WorkshopItemScript::RunUpdateSpeedUpButtonAgain)
        .Coroutine("ShakeWeaponIconEnum", &WorkshopItemScript::ShakeWeaponIconEnum);
}

// Gathers the three slots into the array that InitScript and UpdateCount walk, so this has to run
// before either of them.
void WorkshopItemScript::Awake() { partSlots = {partSlot1, partSlot2, partSlot3}; }

void WorkshopItemScript::Start() {
    if (FontModel* fonts = ItemFonts()) {
        fonts->SetWorkshopItemWeaponNameFont(weaponNameLabel.Get());
        fonts->SetWorkshopItemAssembleLabelFont(assembleLabel.Get());
        fonts->SetWorkshopItemGotItLabelFont(gotItLabel.Get());
    }
}

// Looked up on each call instead of being kept, so callers see the current level. Null without a
// model or a record, and callers test for that.
WeaponInfo* WorkshopItemScript::weaponInfo() const {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->catalogues.GetWeaponInfo(weaponID) : nullptr;
}

engine::Transform* WorkshopItemScript::GetAssembleButtonTransform() const {
    return assembleButtonSprite ? &assembleButtonSprite->transform() : nullptr;
}

void WorkshopItemScript::InitScript(WeaponID weapon, const RowHandler& onAssemble, const PartHandler& onPart,
                                    const RowHandler& onRow, int index) {
    // Rejected before any field changes, so a bad call leaves the row as it was.
    if (engine::ToInt(weapon) == -1) {
        engine::Log::Error("workshop row: no weapon given");
        return;
    }
    indexInScrollList = index;
    weaponID = weapon;
    const WeaponInfo* info = weaponInfo();
    if (info == nullptr) {
        engine::Log::Error("workshop row: weapon " + std::to_string(engine::ToInt(weapon)) + " has no record");
        return;
    }
    // Done on the first call only: a later call could come in the middle of a shake and would
    // store a shifted position as the rest position.
    if (!isInitialised && weaponIcon) {
        OrloTool::ChangeSprite(weaponIcon.Get(), HUD::weaponIconPrefix + std::string(engine::EnumName(weapon)));
        weaponIconRestPosition = weaponIcon->transform().localPosition();
    }
    if (weaponNameLabel) {
        weaponNameLabel->Text(ProgressionTexts::WeaponName(*info));
    }
    if (timerLabel) timerLabel->Text("");
    if (coinPriceLabel) coinPriceLabel->Text(std::to_string(static_cast<int>(info->costCoin)));
    if (onAssemble) assembleButtonDelegate.Subscribe(*this, onAssemble);
    if (onRow) weaponBarClickedDelegate.Subscribe(*this, onRow);
    // Needs no null test: info was found through this same model.
    const GameModel* model = GameModel::instance.Get();
    for (std::size_t i = 0; i < partSlots.size(); ++i) {
        const WeaponPartID part = info->weaponParts[i];
        // Slot i shows part i of the weapon. A part without a record leaves its slot untouched,
        // and EveryPartOwned does not hold such a part against the weapon.
        if (model->GetWeaponPartInfo(part) != nullptr && partSlots[i]) partSlots[i]->InitScript(part, onPart);
    }
    UpdateAssembleButton();
    if (assembleButton) assembleButton->SetInputDelegate([this](const engine::PointerInfo& p) { AssembleButtonHandler(p); });
    if (rowButton) rowButton->SetInputDelegate([this](const engine::PointerInfo& p) { BarClicked(p); });
    if (gotItLabel) gotItLabel->Text(Localization::GetLocalizedString(kGotItText));
    fastAssembleTime = model->getFastAssembleTime(weapon);
    isInitialised = true;
}

// True when each part that has a record is held at least once. Counts of 1 and 2 plus a part
// without a record give true; a single count of 0 gives false.
bool WorkshopItemScript::EveryPartOwned() const {
    const WeaponInfo* info = weaponInfo();
    const GameModel* model = GameModel::instance.Get();
    if (info == nullptr || model == nullptr) return false;
    return std::all_of(info->weaponParts.begin(), info->weaponParts.end(), [model](WeaponPartID part) {
        const WeaponPartInfo* partInfo = model->GetWeaponPartInfo(part);
        return partInfo == nullptr || partInfo->count >= 1;
    });
}

void WorkshopItemScript::UpdateAssembleButton() {
    const WeaponInfo* info = weaponInfo();
    if (info == nullptr) return;
    const int level = info->weaponLevel;
    // Once FlyCoinAway has run, the coin and price belong to its fade, and a tint here would bring
    // them back or cut the fade short.
    const auto coinPrice = [this](const engine::Color& color) {
        if (isCoinFlownAway) return;
        Tint(coinIcon.Get(), color);
        Tint(coinPriceLabel.Get(), color);
    };
    const auto show = [this](bool enabled, const engine::Color& sprite, const engine::Color& label,
                             const engine::Color& bar, const engine::Color& gotIt) {
        if (assembleButton) assembleButton->controlIsEnabled = enabled;
        Tint(assembleButtonSprite.Get(), sprite);
        Tint(assembleLabel.Get(), label);
        Tint(progressBar.Get(), bar);
        Tint(gotItLabel.Get(), gotIt);
    };
    const engine::Color& white = OrloConst::white;
    const engine::Color& clear = OrloConst::transparentWhite;
    switch (level) {
        // The button stays enabled even when parts are missing, so a tap still reaches the
        // subscriber, which decides what to do.
        case -3: {
            const bool owned = EveryPartOwned();
            show(true, white, white, clear, clear);
            OrloTool::ChangeSprite(assembleButtonSprite.Get(), owned ? readySprite : missingPartsSprite);
            if (assembleLabel) assembleLabel->Text(Localization::GetLocalizedString(owned ? kAssembleText : kMissingPartsText));
            coinPrice(white);
            isTimerRunning = false;
            break;
        }
        case -2:
            show(true, white, white, white, clear);
            OrloTool::ChangeSprite(assembleButtonSprite.Get(), readySprite);
            coinPrice(clear);
            // Read here as well because InitScript calls this method before it sets
            // fastAssembleTime itself.
            if (const GameModel* model = GameModel::instance.Get()) fastAssembleTime = model->getFastAssembleTime(weaponID);
            // Repeated refreshes during assembly must not start a second countdown. The flag is
            // set before the two starts because both loops test it before their first pass.
            if (!isTimerRunning) {
                isTimerRunning = true;
                UpdateSpeedUpButton();
                StartCoroutine("RunAssemblingTimer");
            }
            break;
        case -1:
            show(true, white, white, white, clear);
            OrloTool::ChangeSprite(assembleButtonSprite.Get(), readySprite);
            if (assembleLabel) assembleLabel->Text(Localization::GetLocalizedString(kCollectText));
            // The last tick may have left the bar short of full.
            SetSpeedUpSlider(fullBarScale);
            if (timerLabel) timerLabel->Text("");
            coinPrice(clear);
            isTimerRunning = false;
            break;
        case 0:
        case 1:
            show(false, clear, clear, clear, white);
            if (timerLabel) timerLabel->Text("");
            coinPrice(clear);
            isTimerRunning = false;
            break;
        default:
            isTimerRunning = false;
            break;
    }
}

void WorkshopItemScript::UpdateCount() {
    for (const auto& slot : partSlots) {
        if (slot) slot->UpdateIconCount();
    }
}

// Share of the bar to fill, measured against the fast time unless that is -1, which means the full
// time. One second is taken off the remainder, so the bar is full with a second to go. With total
// 60, remaining 31 and fast -1 it is (60 - 30) / 60, half of fullBarScale. With fast 10 and
// remaining 40 the fraction is negative and the clamp gives minimumBarScale; past the end it
// exceeds 1 and the clamp gives fullBarScale.
float WorkshopItemScript::BarScale(double total, double remaining, float fast) {
    const double span = fast != -1.0f ? static_cast<double>(fast) : total;
    const double fraction = span > 0.0 ? (span - (remaining - 1.0)) / span : 1.0;
    return std::clamp(static_cast<float>(static_cast<double>(fullBarScale) * fraction), minimumBarScale, fullBarScale);
}

void WorkshopItemScript::SetSpeedUpSlider(float scale) {
    if (progressBar) progressBar->scale = Vector3(scale, 1.0f, 1.0f);
}

void WorkshopItemScript::UpdateTimer() {
    const WeaponInfo* info = weaponInfo();
    const GameModel* model = GameModel::instance.Get();
    if (info == nullptr || model == nullptr) return;
    if (info->weaponLevel == -2) {
        // assembleTime is in minutes: 2 gives 120 seconds, while 0.01 gives 0.6 and is raised to
        // 3.
        const double total = std::max(static_cast<double>(info->assembleTime) * 60.0, kMinimumAssemblySeconds);
        const double remaining = total - (model->GetCurrentDateTime() - info->assembleStartTime).TotalSeconds();
        if (timerLabel) {
            // The formatter is given units of 100 nanoseconds, ten million to the second, so 90
            // seconds become 900000000.
            timerLabel->Text(OrloTool::GetTimeSpanInString(static_cast<std::int64_t>(remaining * 1.0e7)));
        }
        SetSpeedUpSlider(BarScale(total, remaining, fastAssembleTime));
    } else if (info->weaponLevel == -1) {
        // Assembly ended since the last tick. Clearing the flag ends RunAssemblingTimer, and the
        // repaint switches the row to its collect look.
        isTimerRunning = false;
        UpdateAssembleButton();
    } else {
        isTimerRunning = false;
        Tint(progressBar.Get(), OrloConst::transparentWhite);
    }
}

// Waits before the first update, so the time text appears one second after the start. UpdateTimer
// ends the loop by clearing the flag once the level is no longer -2.
engine::Coroutine WorkshopItemScript::RunAssemblingTimer() {
    while (isTimerRunning) {
        co_await engine::WaitForSeconds(kTick);
        UpdateTimer();
    }
}

void WorkshopItemScript::UpdateSpeedUpButton() {
    const WeaponInfo* info = weaponInfo();
    if (info == nullptr || info->weaponLevel != -2) return;
    // While isJustStarted holds, the label reads as assembling and this method is tried again
    // after justStartedDelay. The level test above ends the retries if assembly finishes in
    // between.
    if (isJustStarted) {
        if (assembleLabel) assembleLabel->Text(Localization::GetLocalizedString(kAssemblingText) + kAssemblingSuffix);
        StartCoroutine("RunUpdateSpeedUpButtonAgain");
        return;
    }
    // Stopped first so that two loops never bounce the label at once, which would add their moves
    // together.
    StopCoroutine("RunSpeedUpAnimation");
    StartCoroutine("RunSpeedUpAnimation");
    if (assembleLabel) assembleLabel->Text(Localization::GetLocalizedString(kSpeedUpText));
}

engine::Coroutine WorkshopItemScript::RunUpdateSpeedUpButtonAgain() {
    co_await engine::WaitForSeconds(justStartedDelay);
    UpdateSpeedUpButton();
}

engine::Coroutine WorkshopItemScript::RunSpeedUpAnimation() {
    while (isTimerRunning) {
        // Started without being awaited, so the three seconds run from bounce to bounce. One
        // bounce takes about half a second and is over well before the next.
        if (assembleLabel) StartCoroutine(Bounce(&assembleLabel->gameObject(), 0.0f));
        co_await engine::WaitForSeconds(kBounceEvery);
    }
}

// Two hops, a high one and a low one, made of relative moves that add up to zero, so the object
// ends where it began only if all four run. lastWait replaces the wait after the fourth move; with
// 0 the coroutine ends while that move is still playing.
engine::Coroutine WorkshopItemScript::Bounce(engine::Ref<engine::GameObject> object, float lastWait) {
    struct Step {
        float dy, seconds;
        int easing;
    };
    static constexpr std::array<Step, 4> kSteps{{{0.07f, 0.15f, kQuinticOut},
                                                 {-0.07f, 0.15f, kQuinticIn},
                                                 {0.03f, 0.1f, kQuinticIn},
                                                 {-0.03f, 0.1f, kQuinticIn}}};
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        // Tested again on each step, since the object may have gone during the wait.
        if (!object) co_return;
        OrloTool::MoveBy(*object, Vector3(0.0f, kSteps[i].dy, 0.0f), kSteps[i].seconds, 0.0f, kSteps[i].easing);
        const float wait = i + 1 < kSteps.size() ? kSteps[i].seconds : lastWait;
        if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    }
}

void WorkshopItemScript::ShakeWeaponIcon() {
    StopCoroutine("ShakeWeaponIconEnum");
    StartCoroutine("ShakeWeaponIconEnum");
}

engine::Coroutine WorkshopItemScript::ShakeWeaponIconEnum() {
    if (!weaponIcon) co_return;
    engine::Ref<engine::GameObject> icon = &weaponIcon->gameObject();
    // An interrupted bounce leaves the icon off its place. The running move is stopped before the
    // position is reset, or it would carry the icon away again.
    OrloTool::StopAnimation(*icon);
    icon->transform().SetLocalPosition(weaponIconRestPosition);
    co_await engine::WaitForSeconds(0.5f);
    // Each bounce lasts 0.15 + 0.15 + 0.1 + 2 = 2.4 seconds, so the whole shake takes about 10
    // seconds with the opening half second.
    for (int i = 0; i < 4; ++i) co_await Bounce(icon, kShakeBounceWait);
}

void WorkshopItemScript::FlyCoinAway() {
    // Set before the fades start, so a refresh of the button from here on leaves the coin and
    // price alone.
    isCoinFlownAway = true;
    if (coinIcon) {
        OrloTool::MoveBy(coinIcon->gameObject(), Vector3(0.0f, 0.1f, 0.0f), 1.0f);
        OrloTool::FadeTo(&coinIcon->gameObject(), 0.0f, 0.55f);
    }
    if (coinPriceLabel) {
        OrloTool::MoveBy(coinPriceLabel->gameObject(), Vector3(0.0f, 0.1f, 0.0f), 1.0f);
        OrloTool::FadeText(coinPriceLabel.Get(), 0.0f, 1.0f);
    }
}

void WorkshopItemScript::AssembleButtonHandler(const engine::PointerInfo& info) {
    // Other pointer events on the button are ignored; only a completed tap is passed on, with this
    // row as the argument.
    if (info.evt != engine::PointerEvent::Tap) return;
    if (assembleButtonDelegate.HasListeners()) assembleButtonDelegate.Invoke(this);
}

void WorkshopItemScript::BarClicked(const engine::PointerInfo& info) {
    if (info.evt != engine::PointerEvent::Tap) return;
    if (weaponBarClickedDelegate.HasListeners()) weaponBarClickedDelegate.Invoke(this);
}

}  // namespace game
