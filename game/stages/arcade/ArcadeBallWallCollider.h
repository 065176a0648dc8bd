#pragma once
// A trigger that opens a wall for the ball: the ball entering switches the wall's collider off,
// anything else switches it on again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ArcadeBallWallCollider : public engine::Behaviour {
    BRAKKEL_COMPONENT(ArcadeBallWallCollider, engine::Behaviour)
public:
    static constexpr std::string_view kBallName = "Basketball";

    engine::Ref<engine::GameObject> wallObject;

    static void Reflect(engine::TypeBuilder<ArcadeBallWallCollider>& type) {
        type.Field("wallObject", &ArcadeBallWallCollider::wallObject);
    }
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
