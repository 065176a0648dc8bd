#pragma once
// A beam bullet of the laser: its first collision ends it; on the boss it hurts him and scores.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/stages/arcade/ArcadeKit.h"

namespace game {

class ArcadeLaserGunBeamColliderScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ArcadeLaserGunBeamColliderScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> hitEffectPrefab;
    arcade::Clip spawnSound;
    bool hasHit = false;

    static void Reflect(engine::TypeBuilder<ArcadeLaserGunBeamColliderScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
