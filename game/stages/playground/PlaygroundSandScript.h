#pragma once
// A sand pile on the yard: swipes and fast objects puff sand from it and wear it down, gone at
// its fifth use; a strong enough use throws a handful of sand that gets into the boss's eyes.
#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace game {

class WeaponScript;

class PlaygroundSandScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundSandScript, StageObjectScript)
public:
    static constexpr int kUses = 5;
    static constexpr float kMediumStrength = 0.45f;
    static constexpr float kThrowStrength = 0.95f;
    static constexpr float kMinHitSqrSpeed = 20.0f;
    static constexpr float kHitCooldown = 0.2f;
    static constexpr float kHitMemory = 0.5f;

    engine::Ref<engine::GameObject> smallPuffPrefab, mediumPuffPrefab, bigPuffPrefab;
    engine::Ref<engine::GameObject> sandWeaponPrefab;
    /// The worn sprites are this prefix followed by the uses so far (1 to 4).
    std::string spritePrefix = "SandPile";
    /// A hit by an object of this name counts for the all-piles objective.
    std::string namedObject = "Ball";
    int useCount = 0;
    float hitCooldown = 0.0f;
    bool beenHit = false;
    bool hitByNamedObject = false;
    bool wasSwiped = false;
    /// Handfuls of sand thrown (for the run report).
    inline static int sandThrown = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundSandScript>& type);

    void Start() override;
    void Update() override;
    void ClickAction(const engine::Vector3&, const engine::Vector3&) override {}
    void SwipeAction(const engine::Vector2& direction, float strength) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void DoSandPS(const engine::Vector2& direction, float strength);
    void LaunchWeapon(WeaponScript* weapon, engine::Vector3 direction, float force);
    engine::Coroutine DelayRevertBeenHit();
    /// The roll about the view axis that faces DIRECTION (x and y of the look rotation cleared).
    static engine::Quaternion FlatLook(const engine::Vector3& direction);
};

}  // namespace game
