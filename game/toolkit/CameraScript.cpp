/*
 * Drives the play camera frame by frame while a boss exists: border fade and zoom advance first,
 * then the camera moves to the zoom target or towards the boss's head, then a shake is laid over
 * the result and the backgrounds get the movement. A stage change reloads bounds, dead zone and
 * backgrounds through a delayed coroutine. Blood and remains work apart from that, as objects
 * parented to the camera. The orthographic size ties the parts together, since zoom changes it and
 * Clamp and the border scale read it.
 */
#include "game/toolkit/CameraScript.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/CameraFollowScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

constexpr float zoomBorderAlpha = 0.85f;
// Dead zone for stages without follow settings; a settled camera stays put unless the head is more
// than 9999 units off.
constexpr float noFollowBound = 9999.0f;

bool HasBoss() { return PlayScene::CurrentBoss() != nullptr; }

engine::Transform* BossHead() {
    const PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr ? scene->GetBossHeadTransform() : nullptr;
}

}  // namespace

// The two coroutine names are the strings that StartCoroutine and StopCoroutine are given in this
// class, so they have to be renamed together.
void CameraScript::Reflect(engine::TypeBuilder<CameraScript>& type) {
    type.Field("gameCamera", &CameraScript::gameCamera)
        .Field("borderSprite", &CameraScript::borderSprite)
        .Field("followStepFactor", &CameraScript::followStepFactor)
        .Field("followMaxStep", &CameraScript::followMaxStep)
        .Field("borderLocalPosition", &CameraScript::borderLocalPosition)
        .Field("bloodSplatLifetime", &CameraScript::bloodSplatLifetime)
        .Field("bloodStep", &CameraScript::bloodStep)
        .Field("bloodResetDelay", &CameraScript::bloodResetDelay)
        .Coroutine("WaitAndHandleStageChange", &CameraScript::WaitAndHandleStageChange)
        .Coroutine("ResetBloodLevel", &CameraScript::ResetBloodLevel);
}

float CameraScript::OrthoSize() const { return gameCamera ? gameCamera->orthographicSize : 1.0f; }

void CameraScript::SetOrthoSize(float size) {
    if (gameCamera) gameCamera->orthographicSize = size;
}

void CameraScript::SetAuxiliaryCamera(bool enabled) {
    PlayScene::SetAuxiliaryCameraEnabled(enabled);
}

void CameraScript::Start() {
    if (engine::SpriteRenderer* border = borderSprite.Get()) {
        border->transform().SetLocalPosition(borderLocalPosition);
        // Kept as the scale for orthographic size 1; Update multiplies it by the current size, so
        // at size 5 the border is five times as large.
        borderBaseScale = border->transform().localScale();
    }
    isShaking = false;
    isFollowingBossX = false;
    isFollowingBossY = false;
    if (!gameCamera) gameCamera = GetComponent<engine::Camera>();
    if (gameCamera) {
        nearClippingPlane = gameCamera->nearClipPlane;
        cameraApsectRatio = gameCamera->aspect();
    }
    lastPosition = transform().position();
    StopCoroutine("WaitAndHandleStageChange");
    StartCoroutine("WaitAndHandleStageChange");
}

void CameraScript::Update() {
    // Without a boss the fade, zoom, follow and shake all pause with their timers unchanged.
    if (!HasBoss()) return;
    const float dt = engine::Time::deltaTime();
    if (engine::SpriteRenderer* border = borderSprite.Get()) {
        border->transform().SetLocalScale(borderBaseScale * OrthoSize());
    }
    StepBorderFade(dt);
    StepZoom(dt);

    // A zoom target takes precedence over the boss's head and is matched at once, without
    // smoothing; only the bounds hold the camera back.
    if (isFollowingZoomTarget && zoomTarget) {
        const engine::Vector3 target = zoomTarget->position();
        transform().SetPosition(Clamp(engine::Vector3(target.x, target.y, transform().position().z)));
    } else if (isFollowingBossX || isFollowingBossY) {
        FollowHead();
    }

    // lastPosition holds the previous frame's final position, jitter included, so a follow step
    // alone shows up as movement. Shifting the rest position by it makes the shake travel with the
    // camera.
    const engine::Vector3 movement = transform().position() - lastPosition;
    shakeRestPosition = shakeRestPosition + movement;
    if (isShaking) {
        // The amount is both the jitter radius and the countdown: 0.5 with a decrease of 0.1
        // shakes for about five frames, whatever the frame rate.
        if (shakeAmount > 0.0f) {
            const engine::Vector3 jitter = engine::Random::insideUnitSphere() * shakeAmount;
            const float z = transform().position().z;
            transform().SetPosition(engine::Vector3(shakeRestPosition.x + jitter.x, shakeRestPosition.y + jitter.y, z));
            shakeAmount -= shakeDecrease;
        } else {
            StopShake();
        }
    }
    updateAllBackgroundObjects(movement);
    lastPosition = transform().position();
}

void CameraScript::StepBorderFade(float dt) {
    if (isFadingBorder && borderFadeTimeLeft > 0.0f) {
        borderFadeTimeLeft -= dt;
        SetBorderAlphaKeepingColor(borderFadeDuration < 0.0f ? 0.0f : borderFadeTimeLeft / borderFadeDuration);
    } else {
        isFadingBorder = false;
    }
}

// Runs three phases in turn, in, hold and out, with one flag set at a time. The frame that finds a
// phase's time used up only switches to the next, so no size change by dt happens in it.
void CameraScript::StepZoom(float dt) {
    const bool tintBorder = borderSprite && useZoomBorder;
    if (isZoomingIn) {
        if (zoomInTimeLeft > 0.0f) {
            // Linear change: from size 5 to 2.5 over 1 s the size falls by 2.5 per second. The
            // check above also keeps a zero duration out of the division.
            SetOrthoSize(OrthoSize() + (zoomEndSize - zoomStartSize) / zoomInDuration * dt);
            zoomInTimeLeft -= dt;
            if (tintBorder) {
                zoomBorderColor.a = zoomBorderAlpha - zoomInTimeLeft / zoomInDuration;
                borderSprite->SetColor(zoomBorderColor);
            }
        } else {
            SetOrthoSize(zoomEndSize);
            isZoomingIn = false;
            isZoomHolding = true;
            if (tintBorder) SetBorderAlphaKeepingColor(zoomBorderAlpha);
        }
    } else if (isZoomHolding) {
        if (zoomHoldTimeLeft > 0.0f) {
            zoomHoldTimeLeft -= dt;
        } else {
            isZoomHolding = false;
            isZoomingOut = true;
            // The ends swap, so zooming out uses the same formula towards the size from before the
            // zoom, such as 2.5 back to 5.
            zoomEndSize = zoomStartSize;
            zoomStartSize = OrthoSize();
        }
    } else if (isZoomingOut) {
        if (zoomOutTimeLeft > 0.0f) {
            SetOrthoSize(OrthoSize() + (zoomEndSize - zoomStartSize) / zoomOutDuration * dt);
            zoomOutTimeLeft -= dt;
            if (tintBorder) SetBorderAlphaKeepingColor(zoomOutTimeLeft / zoomOutDuration);
        } else {
            isZoomingOut = false;
            isFollowingZoomTarget = false;
            SetOrthoSize(zoomEndSize);
            SetAuxiliaryCamera(true);
            // With no axis following the boss, nothing else in Update would bring the camera back
            // from the zoom target.
            if (!isFollowingBossX && !isFollowingBossY) transform().SetPosition(engine::Vector3::zero);
            if (tintBorder) SetBorderAlphaKeepingColor(0.0f);
        }
    }
}

// The orthographic size is half the view height. At size 1 and aspect 1.5 the view is 3 wide, so
// with a right bound of 2 an x of 1 becomes 0.5. Left and bottom are checked last and win if the
// view is larger than the bounds.
engine::Vector3 CameraScript::Clamp(engine::Vector3 p) const {
    const float h = 2.0f * OrthoSize();
    const float w = h * (gameCamera ? gameCamera->aspect() : cameraApsectRatio);
    if (cameraBoundRight < p.x + w / 2.0f) p.x = cameraBoundRight - w / 2.0f;
    if (p.x - w / 2.0f < cameraBoundLeft) p.x = cameraBoundLeft + w / 2.0f;
    if (cameraBoundTop < p.y + h / 2.0f) p.y = cameraBoundTop - h / 2.0f;
    if (p.y - h / 2.0f < cameraBoundBottom) p.y = cameraBoundBottom + h / 2.0f;
    return p;
}

// Alternates between two states. A settled camera waits until the head leaves the dead zone on a
// followed axis; an unsettled one steps every frame until it reaches the clamped target.
void CameraScript::FollowHead() {
    if (!bossHeadTransform) bossHeadTransform = BossHead();
    const engine::Transform* head = bossHeadTransform.Get();
    if (head == nullptr) return;
    const engine::Vector3 position = transform().position();
    if (isFollowSettled) {
        const engine::Vector3 offset = position - head->position();
        if ((std::fabs(offset.x) > bossBoundX && isFollowingBossX) ||
            (std::fabs(offset.y) > bossBoundY && isFollowingBossY)) {
            isFollowSettled = false;
        }
        return;
    }
    // An axis that isn't followed aims at 0.
    const engine::Vector3 target = Clamp(engine::Vector3(isFollowingBossX ? head->position().x : 0.0f,
                                                         isFollowingBossY ? head->position().y : 0.0f, 0.0f));
    // At the default 0.1 and 0.4, a gap of 2 gives a step of 0.2, while a gap of 10 would give 1
    // and is cut to 0.4. Dragging the boss lowers the cap to 0.04.
    engine::Vector3 step = (target - position) * followStepFactor;
    float limit = followMaxStep;
    const BossScript* boss = PlayScene::CurrentBoss();
    if (boss != nullptr && boss->IsBeingDragged()) limit *= 0.1f;
    if (step.magnitude() > limit) step = step.normalized() * limit;
    // Steps shrink with the gap and would never quite arrive, so at 0.001 or less the camera snaps
    // to the target and settles.
    if (step.magnitude() > 0.001f) {
        transform().SetPosition(position + step);
    } else {
        isFollowSettled = true;
        transform().SetPosition(engine::Vector3(target.x, target.y, 0.0f));
    }
}

void CameraScript::shakeCamera(float amount, float decreasePerFrame) {
    // During a shake the current position contains jitter, so a repeated call keeps the rest
    // position and replaces only amount and decrease.
    if (!isShaking) shakeRestPosition = transform().position();
    shakeAmount = amount;
    shakeDecrease = decreasePerFrame;
    isShaking = true;
}

void CameraScript::StopShake() {
    isShaking = false;
    transform().SetPosition(shakeRestPosition);
    shakeAmount = 0.0f;
    shakeDecrease = 1.0f;
}

// Uses the same time for in, hold and out, so a time of 1 lasts about 3 s in all.
void CameraScript::ZoomToTransform(float factor, float time, engine::Transform* target) {
    ZoomToTransform(factor, time, time, time, target, true, engine::Color::black);
}

void CameraScript::ZoomToTransform(float factor, float zoomInTime, float holdTime, float zoomOutTime,
                                   engine::Transform* target, bool useBorder, const engine::Color& borderColor) {
    // A request made during a running sequence is dropped; accepting it would take the half-zoomed
    // size as the one to return to.
    if (isInZoomSequence()) return;
    SetAuxiliaryCamera(false);
    useZoomBorder = useBorder;
    zoomBorderColor = borderColor;
    isZoomingIn = true;
    isZoomHolding = isZoomingOut = false;
    zoomInTimeLeft = zoomInDuration = zoomInTime;
    zoomHoldTimeLeft = zoomHoldDuration = holdTime;
    zoomOutTimeLeft = zoomOutDuration = zoomOutTime;
    zoomStartSize = OrthoSize();
    zoomEndSize = factor * OrthoSize();
    zoomTarget = target;
    isFollowingZoomTarget = true;
}

void CameraScript::SetBorderColor(const engine::Color& color) {
    engine::SpriteRenderer* border = borderSprite.Get();
    if (border == nullptr) return;
    border->SetColor(engine::Color(color.r, color.g, color.b, border->GetColor().a));
}

void CameraScript::SetBorderAlphaKeepingColor(float alpha) {
    engine::SpriteRenderer* border = borderSprite.Get();
    if (border == nullptr) return;
    engine::Color c = border->GetColor();
    c.a = alpha;
    border->SetColor(c);
}

void CameraScript::SetBorderAlpha(float alpha) { SetBorderAlphaKeepingColor(alpha); }

float CameraScript::GetBorderAlpha() const {
    const engine::SpriteRenderer* border = borderSprite.Get();
    return border == nullptr ? 0.0f : border->GetColor().a;
}

// Only arms the fade; StepBorderFade counts it down. Alpha starts near 1 whatever it was before,
// and a duration of 0 ends the fade without touching it.
void CameraScript::FadeBorderOut(float duration) {
    borderFadeDuration = borderFadeTimeLeft = duration;
    isFadingBorder = true;
}

void CameraScript::SetBoarderImage(std::string_view spriteName) {
    if (engine::SpriteRenderer* border = borderSprite.Get()) OrloTool::SwitchImageTo(border->gameObject(), spriteName);
}

void CameraScript::updateAllBackgroundObjects(engine::Vector3 movement) {
    if (!isParallaxX) movement.x = 0.0f;
    if (!isParallaxY) movement.y = 0.0f;
    for (const auto& object : parallaxObjects) {
        if (ParallaxObjectScript* parallax = object.Get()) parallax->updateCameraMove(movement);
    }
}

void CameraScript::stageChangedHandler(StageID) {
    StopCoroutine("WaitAndHandleStageChange");
    StartCoroutine("WaitAndHandleStageChange");
}

engine::Coroutine CameraScript::WaitAndHandleStageChange() {
    co_await engine::WaitForSeconds(0.5f);
    parallaxObjects.clear();
    lastPosition = engine::Vector3::zero;
    // Bounds default to the view around the origin, so at this size Clamp can only return 0 for x
    // and y. An axis the stage follows gets its own limits below.
    cameraBoundTop = OrthoSize();
    cameraBoundBottom = -cameraBoundTop;
    cameraBoundRight = cameraBoundTop * (gameCamera ? gameCamera->aspect() : cameraApsectRatio);
    cameraBoundLeft = -cameraBoundRight;
    bossBoundX = bossBoundY = noFollowBound;
    const PlayScene* scene = PlayScene::instance.Get();
    StageScript* stageScript = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    engine::GameObject* stage = stageScript != nullptr ? &stageScript->gameObject() : nullptr;
    if (const CameraFollowScript* follow = stage != nullptr ? stage->GetComponent<CameraFollowScript>() : nullptr) {
        if (follow->followBossX) {
            cameraBoundRight = follow->maxX;
            cameraBoundLeft = follow->minX;
            isFollowingBossX = true;
        }
        if (follow->followBossY) {
            cameraBoundTop = follow->maxY;
            cameraBoundBottom = follow->minY;
            isFollowingBossY = true;
        }
        bossBoundX = follow->bossBoundX;
        bossBoundY = follow->bossBoundY;
        parallaxObjects = follow->parallaxObjects;
        isParallaxX = follow->parallaxX;
        isParallaxY = follow->parallaxY;
    }
    // Measured from the origin, the next movement passed to the new backgrounds covers the
    // camera's whole offset.
    lastPosition = engine::Vector3::zero;
}

// With the default step of 1, the first four calls never splash, the fifth to ninth do with a
// chance of 0.2 and later ones with 0.6, until the level is reset.
void CameraScript::AddScreenBlood(float amount) {
    bloodLevel += amount;
    const float r = engine::Random::value();
    bool splat = false;
    if (bloodLevel >= 10.0f) {
        splat = r < 0.6f;
        // The flag admits one pending reset, so more blood doesn't extend the wait.
        if (!isBloodResetting) StartCoroutine("ResetBloodLevel");
    } else if (bloodLevel >= 5.0f) {
        splat = r < 0.2f;
    }
    if (!splat) return;
    if (!HasBoss()) {
        CreateBlood();
        return;
    }
    if (!bossHeadTransform) bossHeadTransform = BossHead();
    const engine::Vector3 head = bossHeadTransform ? bossHeadTransform->position() : engine::Vector3::zero;
    float dx = engine::Random::Range(-1.1f, 1.1f);
    float dy = engine::Random::Range(-1.1f, 1.1f);
    // Multiplying by the absolute value keeps the sign and draws most splats towards the head: 0.5
    // becomes 0.25, while 1.1 becomes 1.21.
    dx *= std::fabs(dx);
    dy *= std::fabs(dy);
    const float lifetime = static_cast<float>(engine::Random::Range(3, 10));
    CreateBlood(engine::Vector3(head.x + dx, head.y + dy, nearClippingPlane), lifetime);
}

engine::Coroutine CameraScript::ResetBloodLevel() {
    isBloodResetting = true;
    co_await engine::WaitForSeconds(bloodResetDelay);
    bloodLevel = 0.0f;
    isBloodResetting = false;
}

engine::Vector3 CameraScript::RandomScreenSpot() const {
    const float x = cameraApsectRatio * engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    return engine::Vector3(x, y, nearClippingPlane);
}

void CameraScript::CreateBlood(const engine::Vector3& position, float lifetime) {
    if (bloodSplatPrefabs.empty()) return;
    // The pick is used directly as an index, so this relies on Range excluding its upper end.
    const int pick = engine::Random::Range(0, static_cast<int>(bloodSplatPrefabs.size()));
    engine::GameObject* prefab = bloodSplatPrefabs[static_cast<std::size_t>(pick)].Get();
    if (prefab == nullptr) return;
    engine::GameObject* splat =
        PlayScene::InstantiateManaged(prefab, OrloConst::offScreenPosition, engine::Quaternion::identity);
    if (splat == nullptr) return;
    splat->transform().SetParent(&transform());
    const float s = engine::Random::Range(0.5f, 2.0f);
    splat->transform().SetLocalScale(engine::Vector3(s, s, 1.0f));
    splat->transform().Rotate(engine::Vector3::forward, engine::Random::Range(0.0f, 360.0f), engine::Space::Self);
    // Set as a world position after parenting, so the parent's transform doesn't shift it; from
    // then on the splat moves with the camera.
    splat->transform().SetPosition(engine::Vector3(position.x, position.y, nearClippingPlane));
    if (auto* life = splat->AddComponent<AutoDestroyObject>()) {
        life->destroyDelay = lifetime;
        life->fadeOut = true;
        life->fadeTime = 1.0f;
    }
}

engine::GameObject* CameraScript::AddRemainsToCamera(const engine::GameObject* prefab, engine::Vector3 position,
                                                     float positionSpread, engine::Quaternion rotation,
                                                     float rotationSpread, engine::Vector3 scale, float scaleSpread) {
    // x and y are shifted separately, but scale gets one shared amount: 1, 1, 1 with a spread of
    // 0.2 may become 1.1, 1.1, 1.1.
    position.x += engine::Random::Range(-positionSpread, positionSpread);
    position.y += engine::Random::Range(-positionSpread, positionSpread);
    scale = scale + engine::Vector3::one * engine::Random::Range(-scaleSpread, scaleSpread);
    rotation = rotation * engine::Quaternion::AngleAxis(engine::Random::Range(-rotationSpread, rotationSpread),
                                                        engine::Vector3::forward);
    return AddRemainsToCamera(prefab, position, rotation, scale);
}

engine::GameObject* CameraScript::AddRemainsToCamera(const engine::GameObject* prefab, const engine::Vector3& position,
                                                     const engine::Quaternion& rotation, const engine::Vector3& scale) {
    engine::GameObject* remains = engine::Object::Instantiate(prefab, position, rotation);
    if (remains == nullptr) return nullptr;
    remains->transform().SetParent(&transform());
    remains->transform().SetPosition(engine::Vector3(position.x, position.y, nearClippingPlane));
    remains->transform().SetLocalScale(scale);
    // Remains with their own AutoDestroyObject keep its timing. Others have nothing here that
    // would remove them from the screen, so they get a default lifetime below.
    if (remains->GetComponent<AutoDestroyObject>() != nullptr) return remains;
    engine::Log::Warning("Screen remains without a lifetime; given 1 s and a fade", remains->name());
    auto* life = remains->AddComponent<AutoDestroyObject>();
    if (life == nullptr) {
        engine::Log::Error("Could not give screen remains a lifetime", remains->name());
        return remains;
    }
    life->destroyDelay = 1.0f;
    life->fadeOut = true;
    life->fadeTime = 1.0f;
    return remains;
}

}  // namespace game
