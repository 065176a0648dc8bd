#pragma once
// The ice ball: it grows where it is cast, hurting boss parts that pass through it, then shatters
// into shards with a blast that pushes the stage about and strikes the boss's head. Cast on the
// very centre of a fireball cluster it is charged: it grows twice as long, takes the charged
// colour, darkens the screen and calls lightning round itself (objective 64).
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class IceBallWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(IceBallWeaponScript, PassThroughWeaponScript)
public:
    static constexpr int kChargedObjective = 64;
    /// A cluster this close to the ball's centre charges it.
    static constexpr float kChargeDistance = 0.1f;

    engine::Ref<engine::GameObject> spriteObject;
    engine::Ref<engine::GameObject> shardPrefab;
    engine::Ref<engine::GameObject> shatterEffectPrefab;
    std::array<int, 2> shatterDamage{20, 30};
    std::array<float, 2> shatterCoins{3.0f, 4.5f};
    engine::ResourceRef<engine::AudioClip> shatterSound;
    engine::Ref<engine::GameObject> lightningPrefab;
    engine::ResourceRef<engine::AudioClip> thunderSound;
    int growSteps = 10;
    float growStep = 0.05f;
    float growInterval = 0.7f;
    int shardCount = 10;
    int shatterForce = 700;
    int shatterRadius = 10;
    engine::Color chargedColor{0.75f, 0.55f, 1.0f, 1.0f};
    bool isCharged = false;

    static void Reflect(engine::TypeBuilder<IceBallWeaponScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
    void checkDestroy();

    engine::Coroutine GrowIceBall();
    engine::Coroutine ShootLightning();
    engine::Coroutine ChangeColor();

    /// Lightning strikes called so far (for the run report and tests).
    int strikes = 0;
};

}  // namespace game
