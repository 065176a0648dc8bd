#pragma once
// Lets a finger drag a physics body without moving it directly: a touch builds an invisible
// kinematic dragger tied to the body by a spring, the finger moves the dragger and the spring
// pulls the body after it. The touch's end destroys the dragger (and may flick the body).

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpringJoint;
}

namespace game {

class DraggableObject : public engine::Behaviour {
    BRAKKEL_COMPONENT(DraggableObject, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<DraggableObject>& type);

    /// Told true when a drag starts and false when it ends.
    using DraggingObjectDelegate = engine::Event<bool>;
    static constexpr const char* kDraggerName = "Dragger";
    /// OBJECT is a drag's handle: the kinematic point the finger moves and the spring pulls the
    /// dragged body towards. It reads as fast as the finger but is nothing a player sees.
    static bool IsDragger(const engine::GameObject& object);

    engine::Ref<engine::SpringJoint> springJoint;
    engine::Ref<engine::GameObject> dragger;
    /// The body dragged; this object when empty.
    engine::Ref<engine::GameObject> draggedObject;
    /// Switched off while a drag lasts.
    engine::Ref<engine::Collider> dragCollider;
    DraggingObjectDelegate onDraggingObject;
    std::vector<engine::Ref<engine::GameObject>> particleObjects;
    std::vector<engine::Ref<engine::GameObject>> audioObjects;
    bool isDraggable = true;
    bool isBeingDragged = false;
    /// Spring per unit of the dragged body's mass.
    float springStrength = 3000.0f;
    /// Cap of each flick force component per unit of mass (an upper cap only).
    float maxFlickForce = 1000.0f;
    bool isFlickEnabled = false;
    engine::Vector3 flickStartPoint;
    bool isFlickExpired = false;
    /// Seconds after the touch began during which a flick counts.
    float flickTime = 0.5f;
    bool toggleEmitters = false;
    bool emitWhileDragged = false;
    bool toggleAudioLoops = false;
    bool loopAudioWhileDragged = false;
    /// Seconds after which a drag ends by itself.
    float maxDragTime = 300.0f;
    float dragTime = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void destryoDragger();
    virtual void touchEnded(const engine::Vector3& screenPoint) { touchEnded(screenPoint, false); }
    virtual void touchEnded(const engine::Vector3& screenPoint, bool flick);
    virtual void touchMoved(const engine::Vector3& screenPoint);
    virtual void touchBegan(const engine::Vector3& screenPoint);

    void SetObjectBeingDragged(bool dragged);

private:
    engine::Coroutine startCountingFlickExpiration();
    void BuildDragger(const engine::Vector3& position);
    void SetEmitters(bool dragged);
    void SetAudioLoops(bool dragged);
};

}  // namespace game
