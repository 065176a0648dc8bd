#pragma once
// The base of weapons the player holds and drags into the boss: contacts of the weapon's own
// fast-moving body become boss hits (with a cool-down) and wall effects; a weapon that falls
// out of the world is put back on the stage.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class DraggableObject;

class MeleeWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(MeleeWeaponScript, WeaponScript)
public:
    /// The weapon that is never put back when it falls out of the world.
    static constexpr int kNeverReturnedWeapon = 67;

    engine::Ref<engine::GameObject> dragObject;
    engine::Ref<DraggableObject> draggable;
    engine::Ref<engine::Collider> colliderOffWhileDragged;
    float hitCoolDownTime = 0.5f;
    float bossHitSqrSpeed = 5.0f;
    float wallHitSqrSpeed = 0.5f;
    bool isHitCoolingDown = false;
    float fallFloorY = -5.0f;

    static void Reflect(engine::TypeBuilder<MeleeWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void Update() override;
    void Start() override;

    engine::Coroutine RunHitCoolDownTimer();
    /// Whether a finger holds the weapon (a weapon without a draggable counts as held).
    bool IsDragged() const;
    /// A clean blade strike on a boss part: damage, the hit sound and the level's boss effect on the part.
    void StrikeBossPart(const engine::Collision& contact, engine::GameObject& part);
    /// Squared speed of the weapon's own body (0 without one).
    float OwnSqrSpeed() const;
};

}  // namespace game
