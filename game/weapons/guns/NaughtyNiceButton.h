#pragma once
// A button of the naughty-or-nice panel: it grows and reddens under a finger (or the mouse),
// shows its down, up and pressed pictures with their sounds, and raises its events. It reads the
// touches itself, through its own collider, and swallows none: the weapon reads the same touch
// through its areas.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class NaughtyNiceButton : public engine::Behaviour {
    BRAKKEL_COMPONENT(NaughtyNiceButton, engine::Behaviour)
public:
    using Clip = engine::ResourceRef<engine::AudioClip>;
    using ButtonHandlerDelegate = engine::Event<NaughtyNiceButton&>;

    static constexpr float kRayReach = 1e8f;
    static constexpr float kFrontGap = 0.01f;
    static constexpr float kColliderDepth = 0.2f;

    engine::Ref<engine::Camera> viewCamera;
    std::string downSpriteName;
    std::string upSpriteName;
    std::string pressedSpriteName;
    Clip downSound;
    Clip upSound;
    Clip pressedSound;
    engine::Ref<engine::GameObject> targetObject;
    std::string messageName;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> colorSprite;
    ButtonHandlerDelegate ButtonPressedEvent;
    ButtonHandlerDelegate ButtonAutoFireEvent;
    ButtonHandlerDelegate ButtonDownEvent;
    ButtonHandlerDelegate ButtonUpEvent;
    int downSpriteId = -1;
    int upSpriteId = -1;
    int pressedSpriteId = -1;
    bool buttonDown = false;
    float targetScale = 1.1f;
    float scaleTime = 0.05f;
    float pressedWaitTime = 0.3f;
    engine::Color tintColor;
    engine::Color restColor = engine::Color::white;

    static void Reflect(engine::TypeBuilder<NaughtyNiceButton>& type);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void UpdateSpriteIds();
    void PlaySound(const Clip& clip);

    engine::Coroutine coScale(engine::Vector3 baseScale, float from, float to);
    engine::Coroutine LocalWaitForSeconds(float seconds);
    engine::Coroutine coHandleButtonPress(int finger);

    /// The screen point of FINGER now (-1: the mouse while its first button is held); false when
    /// that finger is gone.
    static bool Cursor(int finger, engine::Vector3& screen);
    /// True when the ray through SCREEN meets this button's collider with nothing in front of it.
    bool HitTest(const engine::Vector3& screen) const;

private:
    void ShowSprite(int id);
    void Press(bool down);
};

}  // namespace game
