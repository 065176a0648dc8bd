#pragma once
// A frame animation: every frameTime seconds the sprite shows framePrefix + the next frame
// number, from firstFrame to lastFrame, then loops or stays on the last frame.
// SpriteAnimationScript keeps the sprite found at wake-up; OrloSpriteAnimationScript fetches the
// object's sprite again at every frame change (for objects whose sprite is replaced).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteAnimationScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(SpriteAnimationScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SpriteAnimationScript>& type);

    std::string framePrefix;
    engine::Ref<engine::SpriteRenderer> animSprite;
    float frameTime = 1.0f;
    bool isPlaying = true;
    int firstFrame = 0;
    int lastFrame = 0;
    bool isLooping = true;
    int nextFrame = 0;
    float frameTimer = 0.0f;

    void Awake() override;
    void Update() override;
    /// Shows frame n at once; the sequence goes on from nextFrame.
    void SetFrame(int n);

protected:
    virtual engine::SpriteRenderer* SpriteForChange();
};

class OrloSpriteAnimationScript : public SpriteAnimationScript {
    BRAKKEL_COMPONENT(OrloSpriteAnimationScript, SpriteAnimationScript)
protected:
    engine::SpriteRenderer* SpriteForChange() override;
};

}  // namespace game
