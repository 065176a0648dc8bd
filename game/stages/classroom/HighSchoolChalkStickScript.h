#pragma once
// The stick of chalk at the blackboard: dragged, it tilts and, while its tip is over the board,
// leaves a trail of chalk dust. The board keeps a limited number of specks: past the limit the
// oldest fade fast, and filling it completes the chalk objective. Released, it glides home. The
// sprinkler washes the chalk down the board.
#include "engine/core/TypeRegistry.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class DraggableObject;

class HighSchoolChalkStickScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolChalkStickScript, StageObjectScript)
public:
    engine::Ref<engine::Transform> tip;
    engine::Ref<engine::GameObject> dustPrefab;
    engine::Ref<engine::GameObject> dust;
    engine::Ref<engine::ParticleSystem> dustEmitter;
    engine::Ref<engine::GameObject> dragHandle;
    engine::Ref<DraggableObject> dragger;
    bool isDragging = false;
    engine::Vector3 homePosition;
    engine::Vector3 homeRotation{0.0f, 0.0f, 90.0f};
    float returnTime = 1.0f;
    float boardMinX = -1.05f, boardMaxX = 0.935f;
    float boardMinY = -0.25f, boardMaxY = 0.35f;
    int maxChalkParticles = 2000;

    static void Reflect(engine::TypeBuilder<HighSchoolChalkStickScript>& type);

    void Start() override;
    void Update() override;

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void OnDragEnd();
    virtual void OnDragMoved();
    virtual void OnDragBegin();

    /// Washes the chalk off the board: it slides a little and is gone two seconds later.
    void FadeOutPS();
    engine::Coroutine DelayChalkStick();
    /// The tip lies over the board (limits included).
    bool IsTipOnBoard() const;

private:
    void SetEmission(bool on);
    void SetKinematic(bool kinematic);
};

}  // namespace game
