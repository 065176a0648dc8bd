// PlayScene: dropping reward pickups and the pickup ring.
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void PlayScene::DropCoinsOnGround(float amount) { DropCoinsOnGround(amount, Vector3::zero); }

// The fraction is cut off: 2.9 drops 2, and 0.7 drops nothing. A zero position means none was
// given, so the coins come from the boss's head.
void PlayScene::DropCoinsOnGround(float amount, const Vector3& position) {
    const int count = static_cast<int>(amount);
    if (count <= 0) return;
    StartCoroutine(DropRewardOnGroundEnum(coinDropPrefab, static_cast<float>(count), position));
}

void PlayScene::DropDiamondsOnGround(float amount) {
    const int count = static_cast<int>(amount);
    if (count <= 0) return;
    StartCoroutine(DropRewardOnGroundEnum(diamondDropPrefab, static_cast<float>(count), Vector3::zero));
}

void PlayScene::DropHeartsOnGround(int count) {
    if (count > 0) StartCoroutine(DropRewardOnGroundEnum(heartDropPrefab, static_cast<float>(count), Vector3::zero));
}

void PlayScene::DropXPOnGround(int count) {
    if (count > 0) StartCoroutine(DropRewardOnGroundEnum(xpDropPrefab, static_cast<float>(count), Vector3::zero));
}

void PlayScene::DropRandomBossItem(int count) {
    if (count > 0) StartCoroutine(DropRewardOnGroundEnum(weaponPartDropPrefab, static_cast<float>(count), Vector3::zero));
}

// The count is a total to be paid out, not a number of pickups: each one takes its own amount off.
// A count of 12 with pickups of 5 runs 12, 7, 2, -3 and makes three. The prefab and position are
// held by value because the coroutine outlives the call that started it.
engine::Coroutine PlayScene::DropRewardOnGroundEnum(engine::Ref<GameObject> prefab, float count, Vector3 position) {
    float remaining = count;
    float step = 1.0f;
    const BossScript* boss = GetCurrentBoss();
    // Looked up once, before the first wait. The head is kept as a Ref and tested each round,
    // since the boss may be gone by then; the raw boss pointer is not used after a wait.
    const engine::Ref<engine::Transform> head = boss != nullptr ? boss->headTransform() : nullptr;
    const bool hasBoss = boss != nullptr;
    while (remaining > 0.0f) {
        // Tested every round, as the prefab can disappear during a wait.
        if (!prefab) {
            engine::Log::Warning("A reward pickup prefab is missing; the rest of the drop is skipped");
            co_return;
        }
        if (prefab == coinDropPrefab) {
            OrloTool::PlaySound(Sound::CoinDrop);
        } else if (prefab == diamondDropPrefab) {
            OrloTool::PlaySound(Sound::DiamondDrop);
        }
        Vector3 p{0.0f, 0.0f, kDropDepth};
        if (hasBoss && head) p = head->position();
        // A given position beats the head, and the head beats the origin. Both can bring their own
        // z, so the depth is set again below: (1, 0, 3) becomes (1, 0.2, -0.54).
        if (position != Vector3::zero) p = position;
        p.y += 0.2f;
        p.z = kDropDepth;
        GameObject* made = Instantiate(prefab.Get(), p, engine::Quaternion::identity);
        auto* item = made != nullptr ? made->GetComponent<StageDropItemScript>() : nullptr;
        if (item == nullptr) {
            engine::Log::Warning("A reward pickup prefab carries no StageDropItemScript");
            if (made != nullptr) Destroy(made);
            co_return;
        }
        // True only in the first round, so the first pickup's amount sets the step for the whole
        // drop. An amount of zero or less becomes 1; otherwise remaining would never reach zero.
        if (remaining == count) step = item->amount > 0.0f ? item->amount : 1.0f;
        AddDropItemToArray(item);
        PlayCounters::RecordDrop();
        // Done before the push, so the pickup does not strike the boss on its way out.
        PassThroughBoss(*made);
        if (auto* body = made->GetComponent<engine::Rigidbody>()) {
            // With a random value from 0 to 1 the force lies between 200 and 400, which scatters
            // the pickups unevenly.
            body->AddExplosionForce(400.0f * (0.5f + 0.5f * engine::Random::value()), p, 2.0f, 2.0f);
        }
        remaining -= step;
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(0.1f);
}

void PlayScene::PassThroughBoss(GameObject& pickup) {
    // Thrown out of the boss's head, pickups fly through its parts: a pile of coins would
    // otherwise shove a knocked-out boss about, and a standing one would be stoned by its own
    // rewards.
    const BossScript* boss = CurrentBoss();
    if (boss == nullptr) return;
    // Collected once, then paired with each of the pickup's colliders: 2 on the pickup and 15 on
    // the boss make 30 calls. Only the boss present now is covered; one spawned later still
    // collides with this pickup.
    const auto parts = boss->GetComponentsInChildren<engine::Collider>();
    for (const engine::Collider* own : pickup.GetComponentsInChildren<engine::Collider>()) {
        for (const engine::Collider* part : parts) engine::Physics::IgnoreCollision(*own, *part);
    }
}

void PlayScene::AddDropItemToArray(StageDropItemScript* item) {
    auto& slot = dropItems[static_cast<std::size_t>(dropItemsIndex)];
    // The 51st drop meets the first one here and collects it before its slot is reused. A pickup
    // already marked for destruction is passed over, so it is not collected again.
    if (slot && !slot->gameObject().IsMarkedForDestroy()) slot->CollectNow();
    slot = item;
    dropItemsIndex = (dropItemsIndex + 1) % dropItemsLimit;
}

// Pickups still lying in the scene stay there, but later drops no longer force them to be
// collected.
void PlayScene::ClearDropRing() {
    dropItems = {};
    dropItemsIndex = 0;
}

}  // namespace game
