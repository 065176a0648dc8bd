/*
 * Flies Cupid in from above, keeps him across from the boss and shoots arrows until his time is
 * up. Start launches the coroutines for entry, exit, blinking and automatic volleys, while Update
 * steers and aims each frame. isReady marks the span in which he hovers and takes taps; isShooting
 * is the lock shared by single shots and volleys, and the exit waits for it. Shoot and
 * SetUpNewArrow alternate, sharing currentArrow and aimDirection.
 */
#include "game/weapons/summoned/cupid/CupidWeaponScript.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"

namespace game {

using engine::Vector3;
using engine::WaitForSeconds;

namespace {
engine::Camera* MainCamera() {
    PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr ? scene->mainCamera.Get() : nullptr;
}
}  // namespace

void CupidWeaponScript::Reflect(engine::TypeBuilder<CupidWeaponScript>& type) {
    type.Field("bowObject", &CupidWeaponScript::bowObject)
        .Field("bodySpriteObject", &CupidWeaponScript::bodySpriteObject)
        .Field("loadedImageName", &CupidWeaponScript::loadedImageName)
        .Field("firedImageName", &CupidWeaponScript::firedImageName)
        .Field("eyelidObject", &CupidWeaponScript::eyelidObject)
        .Field("arrowPrefab", &CupidWeaponScript::arrowPrefab)
        .Field("arrowSpawnPoint", &CupidWeaponScript::arrowSpawnPoint)
        .Field("reloadTime", &CupidWeaponScript::reloadTime)
        .Field("shootSound", &CupidWeaponScript::shootSound)
        .Field("blinkMinInterval", &CupidWeaponScript::blinkMinInterval)
        .Field("blinkMaxInterval", &CupidWeaponScript::blinkMaxInterval)
        .Field("arrowForce", &CupidWeaponScript::arrowForce)
        .Field("lifetimeOnScreen", &CupidWeaponScript::lifetimeOnScreen)
        .Field("bobSpeed", &CupidWeaponScript::bobSpeed)
        .Coroutine("MoveCupidOnScreen", &CupidWeaponScript::MoveCupidOnScreen)
        .Coroutine("DestroyCupidSoon", &CupidWeaponScript::DestroyCupidSoon)
        .Coroutine("AutoFire", &CupidWeaponScript::AutoFire)
        .Coroutine("FireBow", &CupidWeaponScript::FireBow);
}

void CupidWeaponScript::Start() {
    WeaponScript::Start();
    SetUpNewArrow();
    float size = 1.0f;
    if (engine::Camera* camera = MainCamera()) {
        transform().SetParent(&camera->transform());
        size = camera->orthographicSize;
    }
    hoverHeight = 0.7f * size;
    bobAmplitude = 0.1f;
    // He starts just above the view: with size 5 the top edge is at 5, he is put at 5.5, and
    // hoverHeight is 0.7 * 5 = 3.5.
    transform().SetLocalPosition({0.0f, size + 0.5f, -0.48f});
    StartCoroutine(Blink(engine::Random::Range(blinkMinInterval, blinkMaxInterval)));
    StartCoroutine("MoveCupidOnScreen");
    StartCoroutine("DestroyCupidSoon");
    StartCoroutine("AutoFire");
}

engine::Coroutine CupidWeaponScript::MoveCupidOnScreen() {
    // With size 5 and the camera at height 0 the move is 3.5 - 5.5 - 0.25 = -2.25, ending at 3.25.
    // That is the middle of the bobbing in Update, so the hover takes over smoothly once isReady
    // is set, half a second after the move ends.
    OrloTool::MoveBy(gameObject(), {0.0f, hoverHeight - transform().position().y - 0.25f, 0.0f}, 1.0f);
    co_await WaitForSeconds(1.5f);
    isReady = true;
    hoverStartTime = engine::Time::time();
}

void CupidWeaponScript::SetUpNewArrow() {
    if (bodySpriteObject) OrloTool::SwitchImageTo(*bodySpriteObject, loadedImageName);
    const Vector3 at = arrowSpawnPoint ? arrowSpawnPoint->position() : transform().position();
    currentArrow = arrowPrefab ? PlayScene::InstantiateManaged(arrowPrefab.Get(), at, engine::Quaternion::identity) : nullptr;
    if (!currentArrow) return;  // the effect limiter refused it
    if (auto* arrow = currentArrow->GetComponent<WeaponScript>()) arrow->InitWeaponScript(at, weaponLevelInInt());
    currentArrow->transform().SetPosition(at);
    if (bowObject) currentArrow->transform().SetParent(&bowObject->transform());
    // aimDirection, written by Shoot, only opens this branch; the angle comes from the present
    // positions, along the line from the boss to Cupid.
    if (aimDirection.sqrMagnitude() > 0.0f && bossBody) {
        Vector3 d = transform().position() - bossBody->position();
        if (isBossOnRight) d.x = -d.x;
        currentArrow->transform().SetRotation(summoned::FlatLook(d));
        if (isBossOnRight) summoned::MirrorX(currentArrow->transform());
    }
    // Kinematic, so it rides on the bow without being moved by physics until Shoot releases it.
    if (auto* body = currentArrow->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
}

void CupidWeaponScript::Update() {
    if (!boss || boss->gameObject().IsMarkedForDestroy()) boss = PlayScene::CurrentBoss();
    if (!boss) return;
    if (!bossBody) bossBody = boss->bodyTransform();
    if (!bossBody) return;
    const Vector3 body = bossBody->position();
    Vector3 at = transform().position();
    if (isReady) {
        // The target is the boss's mirror place across x = 0: with the boss at 2, Cupid heads for
        // -2. Each frame closes deltaTime / 2 of the gap, so a frame of 0.02 seconds covers 1% of
        // it and he trails behind smoothly.
        const Vector3 target{-body.x,
                             bobAmplitude * std::sin((engine::Time::time() - hoverStartTime) * bobSpeed) + hoverHeight - 0.25f,
                             at.z};
        at = Vector3::Lerp(at, target, engine::Time::deltaTime() / 2.0f);
        transform().SetPosition(at);
    }
    // The mirroring is done once per change of side, together with the flag; at equal x neither
    // branch holds and he keeps his side.
    if (isBossOnRight && body.x < at.x) {
        isBossOnRight = false;
        summoned::MirrorX(transform());
    } else if (!isBossOnRight && at.x < body.x) {
        isBossOnRight = true;
        summoned::MirrorX(transform());
    }
    Vector3 d = body - at;
    if (isBossOnRight) d.x = -d.x;
    if (bowObject) bowObject->transform().SetRotation(summoned::FlatLook(d));
}

void CupidWeaponScript::Shoot() {
    engine::GameObject* arrow = currentArrow.Get();
    // Off the bow first: the arrow's trigger ignores contacts as long as it has a parent.
    if (arrow != nullptr) arrow->transform().SetParent(nullptr);
    if (bodySpriteObject) OrloTool::SwitchImageTo(*bodySpriteObject, firedImageName);
    const Vector3 body = bossBody ? bossBody->position() : Vector3::zero;
    if (arrow != nullptr && isBossOnRight) {
        // On a mirrored Cupid the arrow was mirrored too; once off the bow it gets a plain scale
        // and a rotation from the unmirrored direction.
        arrow->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        arrow->transform().SetRotation(summoned::FlatLook(transform().position() - body));
    }
    aimDirection = body - transform().position();
    auto* rb = arrow != nullptr ? arrow->GetComponent<engine::Rigidbody>() : nullptr;
    if (rb == nullptr) return;
    // Must come before AddForce, as a kinematic body does not respond to forces.
    rb->isKinematic = false;
    if (shootSound) OrloTool::PlaySound(shootSound.shared(), transform().position());
    rb->AddForce(aimDirection.normalized() * arrowForce, engine::ForceMode::Acceleration);
}

void CupidWeaponScript::WeaponAction(engine::GameObject*, const Vector3&, const Vector3&, TouchType type) {
    if (isShooting || type != TouchType::Began || !isReady) return;
    isShooting = true;
    Shoot();
    StartCoroutine(DrawBow(reloadTime[static_cast<std::size_t>(weaponLevelInInt())]));
}

engine::Coroutine CupidWeaponScript::DrawBow(float delay) {
    co_await WaitForSeconds(delay);
    SetUpNewArrow();
    isShooting = false;
}

engine::Coroutine CupidWeaponScript::AutoFire() {
    for (;;) {
        co_await WaitForSeconds(engine::Random::Range(3.0f, 5.0f));
        StartCoroutine("FireBow");
    }
}

engine::Coroutine CupidWeaponScript::FireBow() {
    // A volley due while a shot, reload or other volley is running is dropped; AutoFire tries
    // again after its next 3 to 5 seconds.
    if (isShooting) co_return;
    isShooting = true;  // a volley does not look at readiness
    const int n = engine::Random::Range(2, 5);
    for (int i = 0; i < n; ++i) {
        Shoot();
        // Half a second with an empty bow, then half with a new arrow: a volley of 3 takes 3
        // seconds, and taps are shut out until its end.
        co_await WaitForSeconds(0.5f);
        SetUpNewArrow();
        co_await WaitForSeconds(0.5f);
    }
    isShooting = false;
}

engine::Coroutine CupidWeaponScript::Blink(float delay) {
    // Blinking is a change of depth only: the eyelid sits at z -0.01 for 0.2 seconds and then goes
    // to 0.01, its x and y untouched.
    const auto setZ = [this](float z) {
        if (!eyelidObject) return;
        const Vector3 p = eyelidObject->transform().localPosition();
        eyelidObject->transform().SetLocalPosition({p.x, p.y, z});
    };
    // One loop for his whole life (a coroutine starting itself again reads as endless recursion).
    for (;;) {
        co_await WaitForSeconds(delay);
        setZ(-0.01f);
        co_await WaitForSeconds(0.2f);
        setZ(0.01f);
        delay = engine::Random::Range(blinkMinInterval, blinkMaxInterval);
    }
}

engine::Coroutine CupidWeaponScript::DestroyCupidSoon() {
    co_await WaitForSeconds(lifetimeOnScreen);
    // Ends tapping and also Update's steering, which would otherwise overwrite the move below. The
    // loop then lets a shot or volley finish, looking once a second.
    isReady = false;
    while (isShooting) co_await WaitForSeconds(1.0f);
    OrloTool::MoveBy(gameObject(), {0.0f, 1.0f, 0.0f}, 1.0f);
    co_await WaitForSeconds(1.5f);
    engine::Object::Destroy(&gameObject());
}

}  // namespace game
