#pragma once
// The nuclear strike's crosshair: it follows the boss's head, closes in while a finger holds it
// (its rings turning, its pieces sliding together, its progress bar filling) and opens and fades
// again when the finger lets go.
#include <array>
#include <vector>
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class NukeAimScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(NukeAimScript, engine::Behaviour)
public:
    static constexpr float kDepth = -0.7f;
    static constexpr float kMaxFade = 0.9f;

    engine::Ref<engine::Transform> headTransform;
    std::array<engine::Ref<engine::Transform>, 3> rings{};
    std::array<float, 3> ringSpeeds{-50.0f, 50.0f, -50.0f};
    std::array<engine::Ref<engine::Transform>, 3> pointers{};
    std::array<engine::Vector3, 3> pointerStarts{};
    std::array<engine::Vector3, 3> pointerEnds{engine::Vector3{0.0f, 0.156f, 0.0f},
                                               engine::Vector3{-0.13929109f, -0.08041987f, 0.0f},
                                               engine::Vector3{0.13748249f, -0.07937548f, 0.0f}};
    float openRadius = 1.6f;
    std::vector<engine::Ref<engine::SpriteRenderer>> progressSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> fadeSprites;
    float aimTime = 0.0f;
    float fullAimTime = 3.5f;
    bool aiming = false;

    static void Reflect(engine::TypeBuilder<NukeAimScript>& type);

    void Start() override;
    void Update() override;
    void StartAiming(engine::Transform* head);
    void StopAiming();
    engine::Coroutine StopAimingSoon(float seconds);
    void FollowHeadTransform();
    void SetOpacity(float dt);
};

}  // namespace game
