/*
 * Places, fades, times out and arms one spike, and turns its contacts with boss parts into damage.
 * Start settles depth and rotation, then runs two coroutines side by side: one fades the spike in,
 * grows it and arms its collider, the other waits, fades it out and destroys it. Contacts pass
 * through TryHit, whose timer and boss reference are static, so one spike's hit holds back the
 * others. The spike has to be parented to its wall before Start runs, because the parent's name
 * decides which way it turns.
 */
#include "game/weapons/guns/IceGunSpikeScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void IceGunSpikeScript::Reflect(engine::TypeBuilder<IceGunSpikeScript>& type) {
    type.Field("hitEffect", &IceGunSpikeScript::hitEffect)
        .Field("damage", &IceGunSpikeScript::damage)
        .Field("hitInterval", &IceGunSpikeScript::hitInterval)
        .Field("coins", &IceGunSpikeScript::coins);
}

void IceGunSpikeScript::Start() {
    // Off until startAnimation has finished the fade-in, so a spike that is still appearing can't
    // hurt.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    Vector3 at = transform().position();
    at.z = -0.54f;
    transform().SetPosition(at);
    // Turned so that it grows out of the wall it stands on, into the stage.
    const engine::Transform* parent = transform().parent();
    const std::string wall = parent != nullptr ? parent->gameObject().name() : std::string();
    // A substring match, so a wall whose name merely contains the key counts too. For the left
    // wall, 270 degrees about z turns the spike's up axis to +x, into the stage.
    if (wall.find(kLeftWallName) != std::string::npos) {
        transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 270.0f));
    } else if (wall.find(kRightWallName) != std::string::npos) {
        transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    } else if (wall.find(kRoofName) != std::string::npos) {
        transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    } else {
        // Any other parent, or none, keeps the spike upright and sinks it by 0.1.
        transform().SetPosition(transform().position() + Vector3{0.0f, -0.1f, 0.0f});
    }
    sprite = GetComponentInChildren<engine::SpriteRenderer>();
    if (!sprite) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    sprite->color = startColour;
    StartCoroutine(startCountdown());
    StartCoroutine(startAnimation());
}

engine::Coroutine IceGunSpikeScript::startAnimation() {
    OrloTool::FadeTo(&sprite->gameObject(), 1.0f, kFadeTime);
    const float grow = engine::Random::Range(1.2f, 1.5f);
    OrloTool::ScaleTo(gameObject(), Vector3{1.0f, 1.0f, 1.0f} * grow, 1.0f);
    co_await engine::WaitForSeconds(kFadeTime);
    // From here on nothing switches the collider off again, so the spike still hurts during its
    // final fade.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = true;
}

engine::Coroutine IceGunSpikeScript::startCountdown() {
    // Counted from Start, fade-in included: the spike is gone after 10 + 0.5 = 10.5 seconds.
    co_await engine::WaitForSeconds(kStandTime);
    if (sprite) OrloTool::FadeTo(&sprite->gameObject(), 0.0f, kFadeTime);
    co_await engine::WaitForSeconds(kFadeTime);
    engine::Object::Destroy(&gameObject());
}

bool IceGunSpikeScript::TryHit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(OrloConst::bossTag)) return false;
    const float now = engine::Time::time();
    if (!(lastHitTime < now - hitInterval)) return false;
    // The interval is used up before the boss is checked, so a contact that only learns the boss,
    // or meets a dead one, also holds back every spike. With 0.5, a contact at 3.0 blocks the rest
    // until just after 3.5.
    lastHitTime = now;
    if (!cachedBoss) {
        // The first contact after a new boss only learns who he is.
        cachedBoss = PlayScene::CurrentBoss();
        return false;
    }
    BossScript* boss = cachedBoss.Get();
    if (boss->IsBossDead() || !boss->body) return false;
    if (auto* body = boss->body->GetComponent<engine::Rigidbody>()) {
        // After the turn in Start, up points away from the wall. Acceleration mode makes the push
        // independent of the body's mass.
        body->AddForce(transform().up() * kPush, engine::ForceMode::Acceleration);
    }
    PlayCounters::RecordHit(*boss, damage, WeaponID::IceGun, coins);
    boss->AttackBoss(damage, coins, static_cast<WoundID>(0), WeaponID::IceGun, boss->body.Get());
    if (engine::Random::value() < 0.5f) boss->PlayOuchAction();
    return true;
}

void IceGunSpikeScript::OnTriggerEnter(engine::Collider& other) { TryHit(other); }

// Only hits landed here show the effect; one landed on entry hurts without it.
void IceGunSpikeScript::OnTriggerStay(engine::Collider& other) {
    if (TryHit(other) && hitEffect) {
        PlayScene::InstantiateManaged(hitEffect.Get(), other.transform().position(), engine::Quaternion::identity);
    }
}

}  // namespace game
