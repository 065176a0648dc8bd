/*
 * All the work happens in the first contact: the cup scatters its shards, plays its sound, attacks
 * the boss if it struck one of his parts, and destroys itself. Shards and sound come whatever was
 * hit; only the attack depends on the other object.
 */
#include "game/stages/fishmarket/FishMarketCoffeeCupScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/fishmarket/FishMarketNames.h"


namespace game {

void FishMarketCoffeeCupScript::Reflect(engine::TypeBuilder<FishMarketCoffeeCupScript>& type) {
    type.Field("piecePrefabs", &FishMarketCoffeeCupScript::piecePrefabs)
        .Field("breakSound", &FishMarketCoffeeCupScript::breakSound)
        .Field("isBroken", &FishMarketCoffeeCupScript::isBroken);
}

void FishMarketCoffeeCupScript::OnCollisionEnter(const engine::Collision& collision) {
    if (isBroken) return;
    // Set before anything else, so another contact reported before the cup is gone makes no second
    // set of shards and no second attack.
    isBroken = true;
    const engine::Vector3 at = transform().position();
    PlayScene* play = PlayScene::instance.Get();
    StageScript* stage = play != nullptr ? play->GetCurrentStage() : nullptr;
    for (const auto& prefab : piecePrefabs) {
        if (!prefab) continue;
        engine::GameObject* shard = Instantiate(prefab.Get(), at, engine::Quaternion::identity);
        if (shard == nullptr) continue;
        if (stage != nullptr) shard->transform().SetParent(&stage->transform());
        // The blast is centred on the point where the shards were just made. A shard without a
        // rigid body stays unpushed.
        if (auto* body = shard->GetComponent<engine::Rigidbody>()) body->AddExplosionForce(kShardPush, at, kShardRadius);
    }
    stages::PlayAt(breakSound, engine::Vector3::zero);
    const engine::GameObject* other = collision.gameObject.Get();
    BossScript* boss = PlayScene::CurrentBoss();
    // The struck part alone is not enough: there must also be a current boss who is not dead, or
    // the hit is neither counted nor paid.
    if (other != nullptr && stages::IsBossPart(*other) && boss != nullptr && !boss->IsBossDead()) {
        ++fishmarket::tally.cupHits;
        boss->AttackBoss(kDamage, kCoins, static_cast<WoundID>(1), static_cast<WeaponID>(-1), other->GetComponent<BodyPart>());
    }
    Destroy(&gameObject());
}

}  // namespace game
