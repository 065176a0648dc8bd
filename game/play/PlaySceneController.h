#pragma once
// Polls the touches (up to six fingers, the mouse as finger 6 until a real touch arrives) once
// per frame, remembers where each finger began and hands each touch to the play scene; then
// turns the device tilt into the physics gravity.
#include <array>
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlaySceneController : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaySceneController, engine::Behaviour)
public:
    static constexpr int maxTouches = 6;
    inline static bool isTouchEnabled = true;
    inline static bool isGravityEnabled = true;
    inline static float gravity = 9.8f;

    std::array<engine::Vector3, maxTouches + 1> touchStartPoints{};
    bool useMouse = true;

    static void Reflect(engine::TypeBuilder<PlaySceneController>& type);

    void Start() override;
    void Update() override;
    void TouchesUpdate();
    void TouchBegan(int finger, const engine::Vector3& point);
    void TouchMoved(int finger, const engine::Vector3& point);
    void TouchEnded(int finger, const engine::Vector3& point);

    static void SetTouchEnabled(bool enabled);
    static void SetGravity(float g);
    /// The gravity for an accelerometer reading: full strength down, at most an eighth sideways.
    static engine::Vector3 GravityFor(const engine::Vector3& acceleration);
};

}  // namespace game
