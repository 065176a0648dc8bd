#pragma once
// The delivery drone: it flies in high from one side toward the tapped x, sinking slowly, brakes
// hard there, backs up, lets its package fall and accelerates away, climbing, until it is gone.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class AmazonDroneWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(AmazonDroneWeaponScript, WeaponScript)
public:
    static constexpr float kEntryX = 7.0f;
    static constexpr float kDepth = -0.74f;

    engine::Ref<WeaponScript> package;
    bool isApproaching = true;
    bool isBraking = false;
    bool isLeaving = false;
    bool fromLeft = false;
    float maxSpeed = 5.0f;
    float acceleration = 25.0f;
    float speed = 5.0f;
    float dropX = 0.0f;

    static void Reflect(engine::TypeBuilder<AmazonDroneWeaponScript>& type);

    void InitWeaponScript(engine::GameObject* touched, const engine::Vector3& point, WeaponLevel level) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DropPackage();
};

}  // namespace game
