#pragma once
// The base of interactive stage props: turns the touches routed to a prop into a click, a swipe
// with direction and strength, or a drag shown as a dotted trail and applied on release.
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/TouchType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class StageObjectScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(StageObjectScript, engine::Behaviour)
public:
    static constexpr float kClickWindow = 0.2f;
    static constexpr float kClickReachSqr = 0.005f;
    static constexpr float kSwipeWindow = 0.3f;

    engine::Transform* objectTransform = nullptr;
    bool isClickable = true;
    bool isClicking = false;
    bool isSwipeable = false;
    float swipeTimer = 0.0f;
    bool isDragApplied = false;
    bool acceptsRemains = false;

    static void Reflect(engine::TypeBuilder<StageObjectScript>& type);

    void Awake() override;
    void Update() override;

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void ApplyStageObjectAction(engine::GameObject* target);
    virtual void SwipeAction(const engine::Vector2& direction, float strength);
    virtual void ClickAction(const engine::Vector3& start, const engine::Vector3& end);
    virtual void TouchAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type);

    engine::Coroutine EndClickingSoon();
    /// Strength of a swipe of squared length d2 lasting elapsed seconds (at least one frame), at most 1.
    static float SwipeStrength(float d2, float elapsed);
};

}  // namespace game
