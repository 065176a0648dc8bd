#pragma once
// A rocket of the vehicle's salvo: it wanders between random points above the stage for ten to
// fifteen seconds, then homes on the boss's body, and may sever the limb it strikes.
#include <array>
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace engine {
class Rigidbody;
}

namespace game {

class MultiRocketBulletScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(MultiRocketBulletScript, ArrowWeaponScript)
public:
    std::array<float, 2> severChance{0.0f, 0.0f};
    engine::Ref<engine::Rigidbody> rocketBody;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> bossBody;
    float seekBossMinDelay = 10.0f;
    float seekBossMaxDelay = 15.0f;
    float wanderInterval = 1.5f;
    bool wandering = true;
    engine::Vector3 wanderPoint;
    float halfWidth = 0.0f;

    static void Reflect(engine::TypeBuilder<MultiRocketBulletScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void SeekToRandomPosition();
    engine::Coroutine changeRandomPos(float seconds);
    engine::Coroutine WaitAndSeekToBoss(float seconds);
};

}  // namespace game
