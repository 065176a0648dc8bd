#pragma once
// C4: every tap (or swipe) sticks a charge where the finger is, on the stage or the boss; the
// detonator on the manager sets them all off one after the other, in the order they were put
// down. No charge can be put down on the detonator or while the charges go off. When the
// manager goes, every charge left goes off at once.
#include <string>
#include <vector>
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace engine {
class Collider;
class SpriteRenderer;
class UIButton;
}  // namespace engine

namespace game {

class C4WeaponScript;

class C4WeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(C4WeaponManager, WeaponManager)
public:
    static constexpr float kLingerSeconds = 0.5f;

    engine::Ref<engine::UIButton> triggerButton;
    /// A touch inside its bounds puts no charge down.
    engine::Ref<engine::Collider> triggerArea;
    /// Shows the pressed detonator while the charges go off.
    engine::Ref<engine::SpriteRenderer> triggerSprite;
    std::string pressedSpriteName = "DetonatorPressed";
    std::string normalSpriteName = "Detonator";
    /// Live charges in the order they were put down.
    std::vector<engine::Ref<C4WeaponScript>> charges;
    engine::Vector3 managerPosition{1.2f, -0.8f, -5.0f};
    float detonationInterval = 0.3f;
    bool detonating = false;

    static void Reflect(engine::TypeBuilder<C4WeaponManager>& type);

    // --- overrides, in slot order -------------------------------------------------------------
    void OnDestroy() override;
    engine::Coroutine DestroyManagerSoon() override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void Start() override;
    void Awake() override;

    engine::Vector3 GetInitialPosition() const { return managerPosition; }
    void RemoveBombFromSet(WeaponScript* charge);
    void TriggerPressed(engine::UIButton& button);
    engine::Coroutine TriggerBombsInSequence();

private:
    void ShowSprite(const std::string& name);
};

}  // namespace game
