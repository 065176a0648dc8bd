/*
 * Gives petals one swarm state of their own and adds a chance boss reaction to the sting; a petal
 * that is down removes itself.
 */
#include "game/weapons/summoned/petals/FlowerPetalScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/swarm/SwarmState.h"

namespace game {

void FlowerPetalScript::Reflect(engine::TypeBuilder<FlowerPetalScript>&) {}

SwarmState& FlowerPetalScript::Petals() {
    // Built on the first call and kept for the whole run, whatever petals come and go.
    static SwarmState petals;
    return petals;
}

SwarmState& FlowerPetalScript::Swarm() const { return Petals(); }

void FlowerPetalScript::OnSting() {
    SummonedTally::Count(&SummonedTally::petalStings, "petalStings");
    BossScript* boss = PlayScene::CurrentBoss();
    // One draw decides both: 0.05 dazzles, 0.15 brings the laugh, 0.2 and up does nothing.
    const float draw = engine::Random::value();
    if (boss == nullptr) return;
    if (draw < kDazzleDraw) {
        boss->PlayDazzledAction();
    } else if (draw < kLaughDraw) {
        boss->PlayLaughShort0Action();
    }
}

void FlowerPetalScript::UpdateDown() {
    if (!gameObject().IsMarkedForDestroy()) Destroy(&gameObject());
}

}  // namespace game
