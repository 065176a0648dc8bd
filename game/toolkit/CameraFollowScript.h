#pragma once
// A stage's camera follow settings, read by the camera after every stage change.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/toolkit/ParallaxObjectScript.h"

namespace game {

class CameraFollowScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CameraFollowScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CameraFollowScript>& type);

    std::vector<engine::Ref<ParallaxObjectScript>> parallaxObjects;
    float bossBoundX = 1.0f;
    float bossBoundY = 1.0f;
    float minX = -1.5f;
    float maxX = 1.5f;
    float minY = -1.0f;
    float maxY = 1.0f;
    bool followBossX = true;
    bool followBossY = true;
    bool parallaxX = true;
    bool parallaxY = true;

    /// Narrows the horizontal dead zone on the normal screen layout.
    void Start() override;
    void KeepInBounds() {}
};

}  // namespace game
