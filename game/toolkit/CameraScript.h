/*
 * Declares the camera's calls together with the state they share. Update advances that state each
 * frame; shakeCamera, ZoomToTransform and FadeBorderOut just fill in their group of fields and
 * return. At most one of the three zoom flags is set at a time, and isInZoomSequence reports
 * whether a sequence is running. The bounds, dead zone and parallax fields belong to the current
 * stage and are refilled from its CameraFollowScript after a stage change.
 */
#pragma once
// The play camera: follows the boss's head inside per-stage bounds, runs scripted zooms with a
// tinted border, shakes, splashes blood and sticks remains on the screen, and moves the stage's
// background with it. Follow step and shake decrease are per frame, not per second.

#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/StageID.h"
#include "game/toolkit/ParallaxObjectScript.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CameraScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CameraScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CameraScript>& type);

    engine::Ref<engine::Camera> gameCamera;
    // Looked up when first needed and again once the reference is empty.
    engine::Ref<engine::Transform> bossHeadTransform;
    std::vector<engine::Ref<ParallaxObjectScript>> parallaxObjects;
    engine::Ref<engine::SpriteRenderer> borderSprite;
    engine::Ref<engine::Transform> zoomTarget;
    std::vector<engine::Ref<engine::GameObject>> bloodSplatPrefabs;
    // True while the camera rests; FollowHead clears it when the head leaves the dead zone.
    bool isFollowSettled = true;
    // Share of the remaining distance covered per frame, capped at followMaxStep units.
    float followStepFactor = 0.1f;
    float followMaxStep = 0.4f;
    bool isParallaxX = true;
    bool isParallaxY = true;
    // Camera position at the end of the last Update, or zero after a stage change.
    engine::Vector3 lastPosition;
    engine::Vector3 borderLocalPosition{0.0f, 0.0f, -2.212f};
    engine::Vector3 borderBaseScale{1.0f, 1.0f, 1.0f};
    bool isFadingBorder = false;
    // FadeBorderOut sets both times; time left divided by duration is the border's alpha.
    float borderFadeDuration = 0.0f;
    float borderFadeTimeLeft = 0.0f;
    float shakeDecrease = 0.0f;
    float shakeAmount = 0.0f;
    // Where the camera would be without jitter; StopShake returns it there.
    engine::Vector3 shakeRestPosition;
    bool isZoomingIn = false;
    bool isZoomHolding = false;
    bool isZoomingOut = false;
    float zoomInTimeLeft = 0.0f;
    float zoomHoldTimeLeft = 0.0f;
    float zoomOutTimeLeft = 0.0f;
    float zoomInDuration = 0.0f;
    float zoomHoldDuration = 0.0f;
    float zoomOutDuration = 0.0f;
    bool isFollowingZoomTarget = false;
    // Orthographic sizes the current phase runs between; they are exchanged when zooming out
    // begins.
    float zoomEndSize = 0.0f;
    float zoomStartSize = 0.0f;
    bool useZoomBorder = true;
    engine::Color zoomBorderColor = engine::Color::black;
    float bloodSplatLifetime = 3.0f;
    // Grows with each AddScreenBlood; splats become possible at 5 and more likely at 10.
    float bloodLevel = 0.0f;
    float bloodStep = 1.0f;
    bool isBloodResetting = false;
    float bloodResetDelay = 3.0f;
    // World z given to blood and remains, read from the camera in Start.
    float nearClippingPlane = 0.0f;
    float cameraApsectRatio = 1.0f;
    // World edges that the whole view must stay within, not just the camera's centre.
    float cameraBoundTop = 0.0f;
    float cameraBoundBottom = 0.0f;
    float cameraBoundRight = 0.0f;
    float cameraBoundLeft = 0.0f;
    bool isFollowingBossX = false;
    bool isFollowingBossY = false;
    // Distance the head may drift from a settled camera on each axis before it follows.
    float bossBoundX = 0.0f;
    float bossBoundY = 0.0f;
    bool isShaking = false;

    void Start() override;
    void Update() override;

    void shakeCamera(float amount, float decreasePerFrame);
    void StopShake();
    void ZoomToTransform(float factor, float time, engine::Transform* target);
    void ZoomToTransform(float factor, float zoomInTime, float holdTime, float zoomOutTime, engine::Transform* target,
                         bool useBorder, const engine::Color& borderColor);
    bool isInZoomSequence() const { return isZoomingIn || isZoomHolding || isZoomingOut; }
    void SetBorderColor(const engine::Color& color);
    void SetBorderAlpha(float alpha);
    float GetBorderAlpha() const;
    void FadeBorderOut(float duration);
    void SetBoarderImage(std::string_view spriteName);

    void AddScreenBlood() { AddScreenBlood(bloodStep); }
    void AddScreenBlood(float amount);
    void CreateBlood() { CreateBlood(RandomScreenSpot(), bloodSplatLifetime); }
    void CreateBlood(float lifetime) { CreateBlood(RandomScreenSpot(), lifetime); }
    void CreateBlood(const engine::Vector3& position) { CreateBlood(position, bloodSplatLifetime); }
    void CreateBlood(const engine::Vector3& position, float lifetime);
    /// The copy stuck to the screen (null when none could be made).
    engine::GameObject* AddRemainsToCamera(const engine::GameObject* prefab, engine::Vector3 position,
                                           float positionSpread, engine::Quaternion rotation, float rotationSpread,
                                           engine::Vector3 scale, float scaleSpread);
    // Places the copy exactly as given in x and y; the overload above adds random spread and then
    // calls this one.
    engine::GameObject* AddRemainsToCamera(const engine::GameObject* prefab, const engine::Vector3& position,
                                           const engine::Quaternion& rotation, const engine::Vector3& scale);

    void updateAllBackgroundObjects(engine::Vector3 movement);
    /// Reads the new stage's camera settings 0.5 s later (the last change within that wins).
    void stageChangedHandler(StageID stage);
    /// The camera position x, y clamped so the view stays inside the bounds.
    engine::Vector3 Clamp(engine::Vector3 position) const;

private:
    engine::Coroutine WaitAndHandleStageChange();
    engine::Coroutine ResetBloodLevel();
    void StepBorderFade(float dt);
    void StepZoom(float dt);
    void FollowHead();
    void SetBorderAlphaKeepingColor(float alpha);
    engine::Vector3 RandomScreenSpot() const;
    float OrthoSize() const;
    void SetOrthoSize(float size);
    void SetAuxiliaryCamera(bool enabled);
};

}  // namespace game
