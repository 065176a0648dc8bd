/*
 * Covers the boss's head for a set lifetime and then hands the head back. Start asks the stage
 * whether its burning window is open and calls OnFire if so; Update counts the lifetime down and
 * performs the fall once. The hasFallen flag and the colour of the boss's hair sprite are shared
 * state: ShowsOwnHair in the can script reads both to decide whether another octopus may come.
 */
#include "game/stages/fishmarket/FishMarketOctopusHairScript.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketStageScript.h"
#include "game/toolkit/effects/destroyThisTimed.h"

namespace game {

namespace {

// Lists AT itself first and then everything below it, parents before children.
void Collect(engine::Transform& at, std::vector<engine::Transform*>& out) {
    out.push_back(&at);
    for (engine::Transform* child : at.children()) Collect(*child, out);
}

}  // namespace

void FishMarketOctopusHairScript::Reflect(engine::TypeBuilder<FishMarketOctopusHairScript>& type) {
    type.Field("flamePrefab", &FishMarketOctopusHairScript::flamePrefab)
        .Field("lifetime", &FishMarketOctopusHairScript::lifetime)
        .Field("burntColor", &FishMarketOctopusHairScript::burntColor);
}

void FishMarketOctopusHairScript::Start() {
    const PlayScene* play = PlayScene::instance.Get();
    StageScript* current = play != nullptr ? play->GetCurrentStage() : nullptr;
    stage = current != nullptr ? current->GetComponent<FishMarketStageScript>() : nullptr;
    // Asked once only: a window that opens after this wig has started does not set it alight.
    if (stage && stage->addFlames()) OnFire();
}

void FishMarketOctopusHairScript::Update() {
    if (lifetime > 0.0f) lifetime -= engine::Time::deltaTime();
    if (lifetime > 0.0f || hasFallen) return;
    // Lets the fall run a single time, and from here on ShowsOwnHair no longer counts this wig.
    hasFallen = true;
    const PlayScene* play = PlayScene::instance.Get();
    engine::Transform* head = play != nullptr ? play->GetBossHeadTransform() : nullptr;
    engine::Transform* hair = head != nullptr ? head->Find(fishmarket::kHairName) : nullptr;
    if (auto* sprite = hair != nullptr ? hair->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr) {
        // Undoes the zero colour that the octopus gave the hair when it landed. Without this the
        // hair would stay invisible, and ShowsOwnHair would go on reporting a wig.
        sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    // Detached before the body is added, so the wig falls on its own and no longer follows the
    // head.
    transform().SetParent(nullptr);
    // The timer goes on before the body, so the wig is still removed if no body can be added.
    gameObject().AddComponent<destroyThisTimed>()->destroyTime = kFallLife;
    auto* body = gameObject().AddComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    body->constraints = static_cast<engine::RigidbodyConstraints>(kFreezeZAndTilt);
    body->AddForce({engine::Random::Range(-kFallSide, kFallSide), kFallLift, 0.0f}, engine::ForceMode::Acceleration);
}

// The colour, the flag and the tally change even without a flame prefab; only the flames depend on
// it.
void FishMarketOctopusHairScript::OnFire() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = burntColor;
    isBurning = true;
    ++fishmarket::tally.wigsBurnt;
    // The transforms are listed before the first flame goes under one of them.
    std::vector<engine::Transform*> places;
    Collect(transform(), places);
    if (!flamePrefab) return;
    for (engine::Transform* at : places) {
        if (engine::GameObject* flame = PlayScene::InstantiateManaged(flamePrefab.Get(), at->position(), engine::Quaternion::identity)) {
            // Parented so that the flames move with the wig, on the head and during the fall.
            flame->transform().SetParent(at);
        }
    }
}

}  // namespace game
