#pragma once
// The boss's speech bubble: a balloon sprite with a text, following the boss's head while it
// talks, fading in and out, and closed by a touch on it. It never takes contacts (its collider is
// switched off when the boss makes it). It stays whole on the screen, clear of the interface's top
// row and of the open menu.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/Language.h"

namespace engine {
class SpriteText;
class Transform;
}  // namespace engine

namespace game {

class BubbleScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BubbleScript, engine::Behaviour)
public:
    /// A touch this close to the bubble's centre (half width, half height) closes it.
    static constexpr float kCloseHalfWidth = 0.4f;
    static constexpr float kCloseHalfHeight = 0.25f;
    static constexpr float kDepth = -2.0f;

    engine::Ref<engine::SpriteText> bubbleText;
    engine::Ref<engine::Transform> followTarget;
    bool isFollowing = false;
    float offsetX = 0.0f;
    float offsetY = 0.6f;
    bool isFadingOut = false;
    bool isFadingIn = false;

    static void Reflect(engine::TypeBuilder<BubbleScript>& type);

    void Start() override;
    void Update() override;

    /// Shows text and follows the head again for a while.
    void SetText(const std::string& text);
    void SetBossTransform(engine::Transform* target) { followTarget = target; }
    void FadeInText(float time = 0.3f);
    void FadeOutText(float time = 0.3f);
    /// The bubble font of the current language.
    void SetFont();
    void ChangedLanguageHandler(Language language);

    engine::Coroutine StopFollowingBoss();
    engine::Coroutine DoneFadeInText(float time);
    engine::Coroutine DoneFadeOutText(float time);

    /// Moves the bubble (whole, text included) into the part of the screen the boss may speak in:
    /// inside the screen, below the top row of buttons, left of the open menu.
    void KeepInRoom();

private:
    void Follow();
    void CloseOnTouch();
};

}  // namespace game
