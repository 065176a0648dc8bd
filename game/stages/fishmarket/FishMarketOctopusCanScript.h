#pragma once
// The octopus can on the stall: a tap opens it for good. Then every 15 s a tentacle peeks out for
// 5 s while the boss shows his own hair, and a drag from the can onto him launches the octopus at
// his head. A landmine dropped in from above makes the next launch go by itself, on fire.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class FishMarketStageScript;

class FishMarketOctopusCanScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FishMarketOctopusCanScript, StageObjectScript)
public:
    static constexpr int kFlamingWeapon = 7;
    static constexpr float kLaunchDepth = -0.5f;
    static constexpr float kWarmUp = 1.0f;
    static constexpr float kPullTime = 0.2f;
    static constexpr float kShrinkTime = 0.1f;
    /// The prefab places the can for 16:9 (and the 4:3 layout, as wide); narrower screens would
    /// cut it off at the right edge, so there it stands this far inside the edge.
    static constexpr float kWideAspect = 16.0f / 9.0f;
    static constexpr float kEdgeInset = 0.14f;

    engine::Ref<engine::GameObject> openCanObject, openCanObject2, closedCanObject;
    engine::Ref<engine::GameObject> octopusPrefab;
    engine::Ref<engine::GameObject> tentacleObject;
    engine::ResourceRef<engine::AudioClip> canSound, launchSound, launchWarmUpSound;
    engine::Ref<FishMarketStageScript> stage;
    float waveInterval = 15.0f;
    bool isOpen = false;
    bool readyToLaunch = false;
    bool isFlaming = false;

    static void Reflect(engine::TypeBuilder<FishMarketOctopusCanScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void ApplyStageObjectAction(engine::GameObject* target) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Coroutine moveTentacle();
    engine::Coroutine DestroyAfterScale(engine::Ref<engine::GameObject> weapon);
    engine::Coroutine LaunchFlamingOcto();

    /// The boss's head shows his own hair: no wig on it (a hair picture hidden, or a wig below the
    /// head that has not fallen). False without a head.
    static bool ShowsOwnHair(const engine::Transform* head);
    /// The can's x on a screen of ASPECT: kEdgeInset inside the right edge of a screen narrower
    /// than 16:9 (not the 4:3 layout); none where the prefab's place shows.
    static std::optional<float> EdgeXFor(bool fourThree, float aspect);
};

}  // namespace game
