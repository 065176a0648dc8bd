/*
 * Flies the saucer in, lets it hover over the boss and act at intervals, then sends it away. Start
 * launches coroutines for the lights, the entry and the departure, while Update does the hovering
 * and runs the timers. WeaponAction picks an action and sets isBusy, and Update clears it when
 * actionTimer runs out. A beam that catches the boss hands over to AttachToUFO, which holds the
 * head by a joint for as long as abductionJoint is set. isInPosition gates both hovering and new
 * actions.
 */
#include "game/weapons/summoned/ufo/UFOWeaponScript.h"

#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/ufo/UFOTractorBeamScript.h"

namespace game {

using engine::Vector3;

void UFOWeaponScript::Reflect(engine::TypeBuilder<UFOWeaponScript>& type) {
    type.Field("tractorBeam", &UFOWeaponScript::tractorBeam)
        .Field("beamBombPrefab", &UFOWeaponScript::beamBombPrefab)
        .Field("blackHolePrefab", &UFOWeaponScript::blackHolePrefab)
        .Field("lights", &UFOWeaponScript::lights)
        .Field("zapSound", &UFOWeaponScript::zapSound)
        .Field("lifetimeInScene", &UFOWeaponScript::lifetimeInScene)
        .Field("autoActionInterval", &UFOWeaponScript::autoActionInterval)
        .Field("hoverSpeed", &UFOWeaponScript::hoverSpeed)
        .Coroutine("AttachToUFO", &UFOWeaponScript::AttachToUFO)
        .Coroutine("runLights", &UFOWeaponScript::runLights)
        .Coroutine("MoveUFOtoScreen", &UFOWeaponScript::MoveUFOtoScreen)
        .Coroutine("DestroyUFOSoon", &UFOWeaponScript::DestroyUFOSoon);
}

// For r drawn from 0 to 100, the beam gets 25 percent. At level 1 the black hole gets the 10 from
// 25 up to 35 and the bomb the other 65; at any other level the bomb takes all 75.
UFOWeaponScript::Action UFOWeaponScript::ActionFor(float r, int level) {
    if (r < 25.0f) return Action::Beam;
    if (r < 35.0f && level == 1) return Action::BlackHole;
    return Action::BeamBomb;
}

void UFOWeaponScript::Start() {
    WeaponScript::Start();
    const PlayScene* scene = PlayScene::instance.Get();
    engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    const float size = camera != nullptr ? camera->orthographicSize : 1.0f;
    if (camera != nullptr) transform().SetParent(&camera->transform(), true);
    // Heights are in the camera's frame, where orthographicSize is half the view's height. With a
    // size of 5 the saucer starts at 5.2, just over the top edge, and hovers at 3.5. Both must be
    // set before MoveUFOtoScreen works out its distance.
    hoverHeight = 0.7f * size;
    hoverAmplitude = 0.1f;
    transform().SetLocalPosition({0.0f, size + 0.2f, -0.74f});
    StartCoroutine("runLights");
    StartCoroutine("MoveUFOtoScreen");
    StartCoroutine("DestroyUFOSoon");
    autoActionTimer = autoActionInterval;
}

engine::Coroutine UFOWeaponScript::MoveUFOtoScreen() {
    OrloTool::MoveBy(gameObject(), {0.0f, hoverHeight - transform().localPosition().y, 0.0f}, 1.0f);
    co_await engine::WaitForSeconds(1.5f);
    // Held back until the one-second glide is over, so that hovering does not work against it. The
    // bob's clock starts here too, so its sine begins at zero.
    isInPosition = true;
    hoverStartTime = engine::Time::time();
}

engine::Coroutine UFOWeaponScript::runLights() {
    if (!lights) co_return;
    while (gameObject().activeInHierarchy()) {
        // Tested again after each wait, as the lights may have gone in the meantime.
        if (lights) OrloTool::FadeTo(lights.Get(), 1.0f, 1.0f);
        co_await engine::WaitForSeconds(1.5f);
        if (lights) OrloTool::FadeTo(lights.Get(), 0.0f, 1.0f);
        co_await engine::WaitForSeconds(1.5f);
    }
}

void UFOWeaponScript::Update() {
    if (!boss) boss = PlayScene::CurrentBoss();
    // Without a boss nothing below runs, the timers included.
    if (!boss) return;
    const float dt = engine::Time::deltaTime();
    if (isInPosition && boss->body) {
        // Hovering in the camera's frame: the boss's x taken there.
        const engine::Transform* camera = transform().parent();
        const float bodyX = camera != nullptr ? camera->InverseTransformPoint(boss->body->transform().position()).x
                                              : boss->body->transform().position().x;
        const Vector3 here = transform().localPosition();
        const float bob = hoverAmplitude * std::sin((engine::Time::time() - hoverStartTime) * hoverSpeed);
        const Vector3 target{bodyX, hoverHeight + bob, here.z};
        // Covers a small part of the remaining gap each frame, 1 percent at dt 0.02, so the saucer
        // trails the boss smoothly instead of sticking to it.
        transform().SetLocalPosition(Vector3::Lerp(here, target, dt / 2.0f));
    }
    if (autoActionTimer <= 0.0f) {
        // Reset before the attempt: if WeaponAction refuses because the saucer is busy, the next
        // try comes a full interval later.
        autoActionTimer = autoActionInterval;
        WeaponAction(nullptr, transform().position(), transform().position(), TouchType::Began);
    } else {
        autoActionTimer -= dt;
    }
    if (actionTimer <= 0.0f && isBusy) {
        isBusy = false;
        isBeamCatching = false;
        // Removing the joint lets go of the head, and clearing the reference is what ends
        // AttachToUFO's loop when it next wakes.
        if (abductionJoint) Destroy(abductionJoint.Get());
        abductionJoint = nullptr;
        if (tractorBeam) tractorBeam->DisableTractorBeam();
    } else {
        actionTimer -= dt;
    }
}

void UFOWeaponScript::WeaponAction(engine::GameObject*, const Vector3&, const Vector3&, TouchType type) {
    // One action at a time, and none while the saucer flies in or leaves. Automatic actions pass
    // Began to get through the same test as a tap.
    if (isBusy || type != TouchType::Began || !isInPosition) return;
    lastAction_ = ActionFor(engine::Random::Range(0.0f, 100.0f), weaponLevelInInt());
    isBusy = true;
    switch (lastAction_) {
        case Action::Beam:
            actionTimer = kBeamTime;
            isBeamCatching = true;
            if (tractorBeam) tractorBeam->EnableTractorBeam();
            break;
        case Action::BlackHole:
            actionTimer = kBlackHoleTime;
            Drop(blackHolePrefab.Get());
            break;
        default:
            actionTimer = kBombTime;
            Drop(beamBombPrefab.Get());
            break;
    }
}

// The dropped weapon takes on the saucer's level. Without a prefab nothing falls, but the saucer
// stays busy for the action's full time.
void UFOWeaponScript::Drop(engine::GameObject* prefab) {
    if (prefab == nullptr) return;
    engine::GameObject* made = Instantiate(prefab, transform().position(), engine::Quaternion::identity);
    if (auto* weapon = made->GetComponent<WeaponScript>()) weapon->InitWeaponScript(transform().position(), weaponLevelInInt());
}

void UFOWeaponScript::OnTriggerStay(engine::Collider& other) {
    if (!isBeamCatching || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    BossScript* current = PlayScene::CurrentBoss();
    if (current == nullptr || current->IsBossDead()) return;
    bool near = false;
    // Touching the trigger is not enough: a collider with the boss's tag must also be within
    // kCatchRadius of the saucer itself.
    for (const auto& collider : engine::Physics::OverlapSphere(transform().position(), kCatchRadius)) {
        if (collider && collider->gameObject().CompareTag(OrloConst::bossTag)) near = true;
    }
    if (!near) return;
    StartCoroutine("AttachToUFO");
    // Allows one catch per beam. The action's clock then restarts at kAbductionTime, so the hold
    // does not depend on how much beam time was left.
    isBeamCatching = false;
    actionTimer = kAbductionTime;
}

engine::Coroutine UFOWeaponScript::AttachToUFO() {
    if (!boss || !boss->head) co_return;
    engine::GameObject& head = boss->head->gameObject();
    const Vector3 saucer = transform().position();
    const Vector3 grip{saucer.x, saucer.y - 0.15f, head.transform().position().z};
    const engine::Transform* parent = head.transform().parent();
    OrloTool::MoveTo(head, parent != nullptr ? parent->InverseTransformPoint(grip) : grip, 0.5f);
    OrloTool::RotateTo(head, Vector3::zero, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    // The boss or its head may have gone during the wait, so both are checked before the head
    // reference is used again.
    if (!boss || !boss->head) co_return;
    OrloTool::StopAnimation(head);
    const Vector3 at = transform().position();
    // The saucer may have drifted during the half second, so the head is set exactly under its
    // present place. This comes before the joint, which holds the two bodies as they stand when it
    // is made.
    head.transform().SetPosition({at.x, at.y - 0.15f, head.transform().position().z});
    head.transform().SetRotation(engine::Quaternion::identity);
    if (auto* body = head.GetComponent<engine::Rigidbody>()) {
        abductionJoint = gameObject().AddComponent<engine::FixedJoint>();
        abductionJoint->connectedBody = body;
    }
    if (tractorBeam) tractorBeam->DisableTractorBeam();
    SummonedTally::Count(&SummonedTally::ufoAbductions, "ufoAbductions");
    // Ends when Update drops the joint at the end of the action or when the boss dies. A head
    // without a Rigidbody gets no joint, so the loop is skipped.
    while (abductionJoint) {
        if (boss && boss->body) SendBossDamage(boss->body.Get());
        if (BossScript* current = PlayScene::CurrentBoss()) {
            current->PlayElectrifiedAction(false);
            if (current->IsBossDead() && abductionJoint) {
                Destroy(abductionJoint.Get());
                abductionJoint = nullptr;
            }
        }
        if (zapSound) OrloTool::PlaySound(zapSound.shared(), transform().position());
        co_await engine::WaitForSeconds(kZapInterval);
    }
}

engine::Coroutine UFOWeaponScript::DestroyUFOSoon() {
    co_await engine::WaitForSeconds(lifetimeInScene);
    // Stops hovering and bars new actions, so the wait below ends with the action under way and
    // nothing opposes the climb.
    isInPosition = false;
    while (isBusy) co_await engine::WaitForSeconds(1.0f);
    OrloTool::MoveBy(gameObject(), {0.0f, 1.0f, 0.0f}, 1.0f);
    co_await engine::WaitForSeconds(1.5f);
    DestroyWeapon();
}

}  // namespace game
