#pragma once
// Fades a trail's tint in over fadeInTime, holds it for stayTime and fades it out over
// fadeOutTime, in mid grey; after that it leaves the trail alone.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class SM_trailFade : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_trailFade, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_trailFade>& type);

    /// The trail to fade; when empty at Start, the object's own trail (if any) is used.
    engine::Ref<engine::TrailRenderer> trailRenderer;
    /// Seconds; a fade-in shorter than 0.01 s is raised to 0.01 s.
    float fadeInTime = 0.1f;
    float stayTime = 1.0f;
    float fadeOutTime = 0.7f;
    /// Seconds since Start, and since the fade-out began.
    float elapsed = 0.0f;
    float fadeOutElapsed = 0.0f;
    /// The alpha written last.
    float alpha = 0.0f;

    void Start() override;
    void Update() override;

private:
    void Write(float a) const;
};

}  // namespace game
