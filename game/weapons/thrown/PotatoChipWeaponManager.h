#pragma once
// The bag of potato chips: while a finger is down the bag follows it, and each tap (or, with
// fire-while-held, each hold cool-down) shakes a chip out just below and left of the bag. One bag
// serves every chips manager; it is parked out of sight between touches.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class PotatoChipWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(PotatoChipWeaponManager, WeaponManager)
public:
    /// Where a chip appears from the finger: under the bag's open mouth.
    static constexpr engine::Vector3 kChipOffset{-0.45f, -0.4f, 0.0f};
    static constexpr float kBagDepth = -0.54f;
    static constexpr engine::Vector3 kBagParking{1000.0f, 1000.0f, kBagDepth};
    /// Squared touch travel (pixels) within which a release is a tap.
    static constexpr float kTapSqrTravel = 400.0f;

    engine::Ref<engine::GameObject> chipBagPrefab;
    /// The one bag that exists, shared by every chips manager.
    inline static engine::Ref<engine::GameObject> chipBag;

    static void Reflect(engine::TypeBuilder<PotatoChipWeaponManager>& type);

    void Start() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    /// Makes the bag when there is none; its weapon script, or null.
    WeaponScript* CreateChipBag(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                                float force, TouchType type);

private:
    engine::GameObject* MakeBag();
    void MoveBag(const engine::Vector3& point);
    void Fire(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current, TouchType type);
    void StartRustle();
    void StopRustle();
};

}  // namespace game
