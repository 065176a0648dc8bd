#pragma once
// The rocket vehicle: it drives onto the stage from one side, raises its rack and fires salvos of
// small rockets when the player touches it, then after its stay drives off and comes back from
// the other side, four visits in all.
#include <array>
#include <vector>
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class MultiRocketWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(MultiRocketWeaponScript, WeaponScript)
public:
    static constexpr float kEdgeGap = 0.2f;
    static constexpr float kRackAngle = 20.0f;
    static constexpr float kRackTime = 0.5f;
    static constexpr float kTubeKick = 400.0f;
    static constexpr int kCameraStage = 2;
    static constexpr int kInsideStage = 4;

    engine::Ref<engine::GameObject> rocketPrefab;
    engine::Ref<engine::GameObject> tubeFlashPrefab;
    engine::Ref<engine::GameObject> launcherRack;
    engine::Ref<engine::GameObject> frontWheel, backWheel;
    std::vector<engine::Ref<engine::Transform>> tubes;
    std::array<int, 2> rocketsPerSalvo{12, 24};
    std::array<float, 2> rocketInterval{0.2f, 0.1f};
    std::array<float, 2> salvoCooldown{2.0f, 2.0f};
    std::array<float, 2> rackPause{0.5f, 0.25f};
    engine::Ref<engine::Transform> cameraTransform;
    float stayTime = 120.0f;
    bool readyToFire = true;
    float facing = 1.0f;
    float driveDistance = 0.4f;
    float driveTime = 1.0f;
    bool driving = true;
    int visits = 4;
    int visitCount = 0;
    float halfWidth = 0.0f;
    float floorY = 0.0f;
    engine::Vector3 leftStart, rightStart;
    engine::Vector3 lastCameraPosition;
    int racksFired = 0;

    static void Reflect(engine::TypeBuilder<MultiRocketWeaponScript>& type);

    void Start() override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void fireMissile(int index);

    engine::Coroutine moveIntoPosition();
    engine::Coroutine turnWheels(float seconds, float speed);
    engine::Coroutine fireSalvo();
    engine::Coroutine doCooldown();
    engine::Coroutine followCamera();

    /// Moves START (a visit's local start, driving INWARD from it) so the truck parks inside the
    /// room's side walls when they stand inside the view; unchanged otherwise.
    void ParkInsideTheRoom(engine::Vector3& start, float inward) const;
    /// A tube not yet used in this rack, drawn uniformly among those left (-1 when none is left).
    static int DrawUnusedTube(const std::vector<bool>& used);
};

}  // namespace game
