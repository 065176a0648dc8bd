#pragma once
// The jar of frogs: a click opens it, and then every swipe on it flings a frog out in the swipe's
// direction, the harder the swipe the farther.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector2.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolFrogJarScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolFrogJarScript, StageObjectScript)
public:
    static constexpr float kForceScale = 1000.0f;
    static constexpr float kMaxForceX = 300.0f;
    static constexpr float kMaxForceY = 500.0f;
    static constexpr float kSpinTorque = 500.0f;

    engine::ResourceRef<engine::AudioClip> openSound, throwSound;
    std::string openSprite;
    engine::Ref<engine::GameObject> frogPrefab;
    engine::Ref<engine::Transform> frogSpawnPoint;
    bool isJarOpen = false;

    static void Reflect(engine::TypeBuilder<HighSchoolFrogJarScript>& type);

    void Start() override { isJarOpen = false; }
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void SwipeAction(const engine::Vector2& direction, float strength) override;
    /// The frog made, or null (a tap, or no frog could be made).
    engine::GameObject* ThrowFrog(const engine::Vector2& direction, float strength);
    /// The push a swipe gives a frog: upper caps only, so a throw to the left keeps its force.
    static engine::Vector3 ThrowForce(const engine::Vector2& direction, float strength);
};

}  // namespace game
