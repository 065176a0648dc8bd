/*
 * Takes a dropped pickup from its appearance to its payout. Start arms an expiry timer, and a
 * touch close enough or that timer leads to CollectItem, which acts only once. Coins, diamonds,
 * hearts and experience then fly to the interface's coin counter while fading, and are paid on
 * arrival just before the object is destroyed. The steps are chained coroutines on the pickup
 * itself, so destroying it early also loses the reward.
 */
#include "game/play/StageDropItemScript.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

void StageDropItemScript::Reflect(engine::TypeBuilder<StageDropItemScript>& type) {
    type.Field("collectSound", &StageDropItemScript::collectSound)
        .Field("collectRadiusSqr", &StageDropItemScript::collectRadiusSqr)
        .Field("itemType", &StageDropItemScript::itemType)
        .Field("expireTime", &StageDropItemScript::expireTime)
        .Field("destroyOnExpire", &StageDropItemScript::destroyOnExpire)
        .Field("amount", &StageDropItemScript::amount);
}

void StageDropItemScript::Start() { StartCoroutine(StartAutoCollectSoon(expireTime)); }

engine::Coroutine StageDropItemScript::StartAutoCollectSoon(float delay) {
    co_await engine::WaitForSeconds(delay);
    // A pickup already on its way to the counter is neither counted as expired nor destroyed in
    // mid-flight.
    if (isCollected) co_return;
    PlayCounters::RecordExpired();
    // Depending on this flag an untouched pickup is lost or collects itself with full pay.
    if (destroyOnExpire) {
        Destroy(&gameObject());
    } else {
        CollectItem();
    }
}

void StageDropItemScript::TouchBegan(const engine::Vector3& world) {
    if (gameObject().IsMarkedForDestroy()) return;
    // Squared lengths are compared, so a collectRadiusSqr of 0.25 means a reach of 0.5. Depth
    // counts towards the distance too.
    if ((transform().position() - world).sqrMagnitude() < collectRadiusSqr) CollectItem();
}

void StageDropItemScript::Selected() { engine::Log::Info("Pickup selected", gameObject().name()); }

void StageDropItemScript::CollectItem() {
    if (isCollected) return;
    // Set before anything else, so a second tap or the expiry timer during the flight cannot pay
    // again.
    isCollected = true;
    if (collectSound) OrloTool::PlaySound(collectSound.shared(), 0.5f);
    if (itemType == kCoin || itemType == kDiamond || itemType == kHeart || itemType == kExperience) {
        StartCoroutine(CollectSoon());
    }
}

engine::Coroutine StageDropItemScript::CollectSoon() {
    // The random delay of up to half a second spreads out pickups that were collected together.
    co_await engine::WaitForSeconds(engine::Random::value() * 0.5f);
    for (auto* collider : GetComponents<engine::Collider>()) Destroy(collider);
    const engine::Vector2 counter = HUD::GetMenuCoinPositionInPlayScene();
    OrloTool::MoveTo(gameObject(), {counter.x, counter.y, PlayScene::kDropDepth}, collectTime);
    OrloTool::FadeTo(&gameObject(), 0.0f, collectTime);
    // The flight is a tween: the body leaves the physics at once, so that nothing in the fight
    // depends on where the counter is drawn.
    if (auto* body = GetComponent<engine::Rigidbody>()) Destroy(body);
    // This waits the same collectTime as the tweens above, so the payout falls at the end of the
    // flight.
    StartCoroutine(DestroyAndRewardSoon());
}

engine::Coroutine StageDropItemScript::DestroyAndRewardSoon() {
    co_await engine::WaitForSeconds(collectTime);
    Pay();
    if (collectSound) OrloTool::PlaySound(collectSound.shared(), 0.5f);
    Destroy(&gameObject());
}

// The pickup is counted before the model is looked up, so the counters also work without a game
// state.
void StageDropItemScript::Pay() const {
    PlayCounters::RecordPickup(itemType, amount);
    GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    switch (itemType) {
        case kCoin: model->AddCoins(amount, IncomeType::Gameplay); break;
        case kDiamond: model->AddDiamonds(amount, IncomeType::Gameplay); break;
        // Hearts are whole numbers and the cast drops the fraction: an amount of 2.9 pays 2.
        case kHeart: model->AddHearts(static_cast<int>(amount), IncomeType::Gameplay); break;
        case kExperience: model->AddXP(amount); break;
        default: break;
    }
}

}  // namespace game
