/*
 * Runs one stage icon on the world map, from its first look to the moment the stage lights up.
 * Start promotes the stage if it can and draws its state, and Update follows a construction while
 * isConstructing is set. There are three ways to the unlocked look: the clock runs out in Update,
 * a panel calls updateStageState after a speed-up, or doInstantBuyAnimation fades the icon after a
 * purchase. The marker and isConstructing are cleared together, so that a construction is finished
 * on the icon only once.
 */
#include "game/ui/MapStageScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/state/GameModel.h"
#include "game/state/Sound.h"
#include "game/state/StageInfo.h"
#include "game/state/StageState.h"
#include "game/toolkit/FadeScript.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/ConstructionIconScript.h"
#include "game/ui/MapStageIcon.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr int kStageBuildText = 98;
constexpr int kUnlockSteps = 50;
constexpr float kUnlockSeconds = 1.0f;
constexpr float kBurstSeconds = 0.8f;

// Each of the three components is optional, so one call suits any kind of stage object. Switching
// off tints the sprite and stops new particles, and switching on also restarts the particle
// system.
void Light(GameObject& object, bool on, const engine::Color& dim) {
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color = on ? engine::Color::white : dim;
    if (auto* fade = object.GetComponent<FadeScript>()) fade->SetEnabled(on);
    if (auto* particles = object.GetComponent<engine::ParticleSystem>()) {
        particles->enableEmission = on;
        if (on) particles->Play();
    }
}
}  // namespace

void MapStageScript::Reflect(engine::TypeBuilder<MapStageScript>& type) {
    type.Field("constructionIconPrefab", &MapStageScript::constructionIconPrefab)
        .Field("unlockEffectPrefab", &MapStageScript::unlockEffectPrefab)
        .Field("buildNowSign", &MapStageScript::buildNowSign)
        .Field("pulsatingBuildNowText", &MapStageScript::pulsatingBuildNowText)
        .Field("stageObjects", &MapStageScript::stageObjects)
        .Field("stageID", &MapStageScript::stageID)
        .Field("lockedColor", &MapStageScript::lockedColor)
        .Field("isConstructing", &MapStageScript::isConstructing)
        .Coroutine("instantBuyAnimationHelper", &MapStageScript::instantBuyAnimationHelper);
}

StageInfo* MapStageScript::Record() const {
    const GameModel* model = GameModel::instance.Get();
    // A negative stageID stands for no stage; callers then leave the icon as it is.
    if (model == nullptr || stageID < 0) return nullptr;
    return model->catalogues.GetStageInfo(static_cast<StageID>(stageID));
}

engine::SpriteRenderer* MapStageScript::IconSprite() { return gameObject().GetComponentInChildren<engine::SpriteRenderer>(true); }

void MapStageScript::SetIconColor(const engine::Color& color) {
    if (engine::SpriteRenderer* sprite = IconSprite()) sprite->color = color;
}

GameObject* MapStageScript::ConstructionMarker() { return marker_.Get(); }

void MapStageScript::Start() {
    SetFont();
    StageInfo* stage = Record();
    GameModel* model = GameModel::instance.Get();
    if (stage == nullptr || model == nullptr) return;
    // Promotion has to come before the look is worked out, or a stage that has just become
    // available would be drawn as unavailable until the next opening.
    MapStageIcon::PromoteAtOpen(*stage, model->catalogues);
    const MapIconLook look = MapStageIcon::LookFor(*stage, model->playerInfo().level, model->GetCurrentDateTime());
    switch (static_cast<StageState>(stage->stageState)) {
        case StageState::Unavailable:
            SetIconColor(look.tint);
            DisableObjects();
            break;
        case StageState::Available:
            SetIconColor(look.tint);
            if (look.buildNowLit) {
                engine::Log::Info("stage ready to build: " + std::string(engine::EnumName(stage->stageID)));
                // The sign and its text are lit only if both are set, so a half-assigned icon
                // shows neither.
                if (buildNowSign && pulsatingBuildNowText) {
                    if (auto* sign = buildNowSign->GetComponent<engine::SpriteRenderer>()) sign->color = engine::Color::white;
                    pulsatingBuildNowText->color = engine::Color::white;
                    pulsatingBuildNowText->Text(Localization::GetLocalizedString(kStageBuildText));
                }
            }
            DisableObjects();
            break;
        case StageState::UnderConstruction:
            // The construction look is applied by the same function that updateStageState uses, so
            // both routes create the marker and start the counting in Update.
            ShowConstruction(*stage);
            DisableObjects();
            break;
        // An unlocked stage keeps the colours and objects it was placed with, so nothing is
        // touched.
        default:
            break;
    }
}

// Called from Start and again from updateStageState once a build begins. Both have a record by
// then, which implies that the model exists.
void MapStageScript::ShowConstruction(const StageInfo& stage) {
    const GameModel* model = GameModel::instance.Get();
    const float progress = MapStageIcon::ConstructionProgress(stage, model->GetCurrentDateTime());
    SetIconColor(MapStageIcon::ConstructionTint(progress));
    // The marker is created only while there is none, so a repeated call refreshes the tint
    // without stacking a second marker on the icon.
    if (constructionIconPrefab && !marker_) {
        GameObject* made = Instantiate(constructionIconPrefab.Get());
        if (made != nullptr) {
            made->transform().SetParent(&transform(), false);
            // The small negative z puts the marker just in front of the icon.
            made->transform().SetLocalPosition({0.0f, 0.0f, -0.01f});
            if (auto* marker = made->GetComponent<ConstructionIconScript>()) marker->SetProgress(progress);
            marker_ = made;
        }
    }
    // Set even when no marker prefab is assigned, so the tint still advances and the construction
    // still completes.
    isConstructing = true;
}

void MapStageScript::Update() {
    if (!isConstructing) return;
    StageInfo* stage = Record();
    const GameModel* model = GameModel::instance.Get();
    if (stage == nullptr || model == nullptr) return;
    const float progress = MapStageIcon::ConstructionProgress(*stage, model->GetCurrentDateTime());
    SetIconColor(MapStageIcon::ConstructionTint(progress));
    if (marker_) {
        if (auto* marker = marker_->GetComponent<ConstructionIconScript>()) marker->SetProgress(progress);
    }
    // Completion is judged by the clock and not by the stored state, so this is reached even if
    // the stage was unlocked elsewhere in the meantime.
    if (progress >= 1.0f) FinishConstructionOnIcon(*stage);
}

// The model's one-second timer may have unlocked the stage first: the unlock then only warns,
// and the icon still finishes its own display once.
void MapStageScript::FinishConstructionOnIcon(StageInfo& stage) {
    // Cleared first, so that the next Update returns early and the effect and sound are not
    // repeated.
    isConstructing = false;
    if (marker_) Destroy(marker_.Get());
    marker_ = nullptr;
    // The check avoids unlocking a stage a second time; the display steps below run in either
    // case.
    if (stage.stageState == static_cast<int>(StageState::UnderConstruction)) {
        stage.UnlockAfterConstruction(GameModel::instance->GetCurrentDateTime());
    }
    SetIconColor(engine::Color::white);
    SpawnUnlockEffect();
    EnableObjects();
}

void MapStageScript::SpawnUnlockEffect() {
    if (!unlockEffectPrefab) return;
    GameObject* effect = Instantiate(unlockEffectPrefab.Get());
    if (effect != nullptr) {
        // The effect is attached to the icon's parent at the icon's own position, so it does not
        // inherit the icon's scale. The z offset of -0.02 puts it in front of the icon.
        effect->transform().SetParent(transform().parent(), false);
        effect->transform().SetLocalPosition(transform().localPosition() + Vector3(0.0f, 0.0f, -0.02f));
        effect->transform().SetLocalScale({0.3f, 0.3f, 1.0f});
        // The burst grows from 0.3 to 1.2, four times its size, while it fades out. The object is
        // destroyed after the same 0.8 seconds, when it has become invisible.
        OrloTool::ScaleTo(*effect, {1.2f, 1.2f, 1.0f}, kBurstSeconds);
        OrloTool::FadeTo(effect, 0.0f, kBurstSeconds);
        Destroy(effect, kBurstSeconds);
    }
    OrloTool::PlaySound(Sound::Fanfare);
}

// Redraws the icon after a panel has changed the stage, so the state must be changed before this
// call. It plays no unlock effect.
void MapStageScript::updateStageState() {
    StageInfo* stage = Record();
    if (stage == nullptr) return;
    switch (static_cast<StageState>(stage->stageState)) {
        case StageState::Available:
            SetIconColor(lockedColor);
            break;
        case StageState::UnderConstruction:
            if (buildNowSign) Destroy(buildNowSign.Get());
            // The reference is cleared along with the sign, so later calls do not try to destroy
            // it again.
            buildNowSign = nullptr;
            ShowConstruction(*stage);
            break;
        case StageState::Unavailable:
            SetIconColor(engine::Color::clear);
            break;
        case StageState::Unlocked:
            if (isConstructing) {
                // Without this, Update would keep tinting the icon by the clock and would later
                // run the finish with its burst and sound on a stage that is already unlocked.
                isConstructing = false;
                if (marker_) Destroy(marker_.Get());
                marker_ = nullptr;
            }
            SetIconColor(engine::Color::white);
            EnableObjects();
            break;
    }
}

void MapStageScript::doInstantBuyAnimation() {
    // The fade takes one second and the burst 0.8 seconds, and they start together. The stage
    // objects stay dark until the fade ends.
    StartCoroutine(instantBuyAnimationHelper(kUnlockSeconds));
    SpawnUnlockEffect();
    if (buildNowSign) Destroy(buildNowSign.Get());
    buildNowSign = nullptr;
}

// Fifty steps toward white; the last one stops at 49/50 of the way, then the stage lights up.
engine::Coroutine MapStageScript::instantBuyAnimationHelper(float duration) {
    engine::SpriteRenderer* sprite = IconSprite();
    // The starting colour is taken once and every step is computed from it, which keeps the fade
    // even. From a red of 0.3, step 25 gives t = 0.5 and a red of 0.65. Without a sprite the
    // colour steps do nothing, but the wait and the lighting still happen.
    const engine::Color from = sprite != nullptr ? sprite->color : engine::Color::white;
    for (int i = 0; i < kUnlockSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kUnlockSteps);
        SetIconColor({from.r + (1.0f - from.r) * t, from.g + (1.0f - from.g) * t, from.b + (1.0f - from.b) * t,
                      from.a + (1.0f - from.a) * t});
        // One second over 50 steps makes each wait 0.02 seconds.
        co_await engine::WaitForSeconds(duration / static_cast<float>(kUnlockSteps));
    }
    EnableObjects();
}

void MapStageScript::DisableObjects() {
    for (auto& object : stageObjects) {
        // Empty entries in the list are skipped, here and in EnableObjects.
        if (object) Light(*object, false, lockedColor);
    }
}

void MapStageScript::EnableObjects() {
    for (auto& object : stageObjects) {
        if (object) Light(*object, true, lockedColor);
    }
}

void MapStageScript::SetFont() {
    GameModel* model = GameModel::instance.Get();
    if (pulsatingBuildNowText && model != nullptr && model->fontModel) model->fontModel->SetMapPulsateBuildNowFont(pulsatingBuildNowText.Get());
}

}  // namespace game
