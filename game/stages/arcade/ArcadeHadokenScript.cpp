/*
 * Flies a fireball in from one side of the view towards the boss and lets it strike once. Start
 * picks the side and whether it is a super one, Update moves it, and the first boss part touched
 * decides the rest. A normal fireball throws the boss and strikes in the same call; a super one
 * stops, pounds the boss through the shinku coroutine, then throws him and flies on.
 */
#include "game/stages/arcade/ArcadeHadokenScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/state/WeaponID.h"
#include "game/state/WoundID.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

// Looked up again at each use, since the boss or his body may be gone between two pounds; callers
// must accept null.
engine::Rigidbody* TorsoBody() {
    BossScript* boss = PlayScene::CurrentBoss();
    return boss != nullptr && boss->body ? boss->body->GetComponent<engine::Rigidbody>() : nullptr;
}

constexpr int kPounds = 6;
constexpr float kPoundTime = 0.2f;
constexpr engine::Vector3 kEffectOffset{0.0f, 0.0f, -0.1f};

}  // namespace

void ArcadeHadokenScript::Reflect(engine::TypeBuilder<ArcadeHadokenScript>& type) {
    type.Field("hitEffectPrefab", &ArcadeHadokenScript::hitEffectPrefab)
        .Field("hitSound", &ArcadeHadokenScript::hitSound)
        .Field("launchSound", &ArcadeHadokenScript::launchSound)
        .Field("speed", &ArcadeHadokenScript::speed)
        .Field("superChance", &ArcadeHadokenScript::superChance)
        .Field("lifetime", &ArcadeHadokenScript::lifetime);
}

void ArcadeHadokenScript::Start() {
    cachedTransform = &transform();
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        if (StageScript* stage = scene->GetCurrentStage()) cachedTransform->SetParent(&stage->transform());
    }
    // The draw stays below 1, so a superChance of 1 makes every fireball super, and 0 makes none,
    // as the comparison is strict.
    if (engine::Random::Range(0.0f, 0.999f) < superChance) {
        isSuper = true;
        speed *= 2.0f;
    }
    arcade::PlayAt(launchSound, cachedTransform->position());
    // A draw of 0 gives 1 and a draw of 1 gives -1. The sign names the side the fireball starts
    // from, so flight and push use its opposite, and the scale below mirrors the picture to match.
    direction = static_cast<float>(1 - 2 * engine::Random::Range(0, 2));
    engine::Vector3 scale = cachedTransform->localScale();
    scale.x *= direction;
    cachedTransform->SetLocalScale(scale);
    // It comes in at the screen's side: half the view's width from its middle (the 4:3 view,
    // of a larger size, reaches past the aspect alone, where a fireball would pop up in sight).
    const engine::Camera* camera = engine::Camera::main();
    // orthographicSize is half the view's height, so an aspect of 0.75 and a size of 2 give 1.5.
    // With the camera at x 0 and direction 1 the fireball starts at x 1.5 and flies left.
    const float halfWidth = camera != nullptr ? camera->aspect() * camera->orthographicSize : 1.5f;
    const float middle = camera != nullptr ? camera->transform().position().x : 0.0f;
    const BossScript* boss = PlayScene::CurrentBoss();
    // The boss's height is taken once, at launch; the fireball doesn't follow him up or down
    // afterwards.
    const float y = boss != nullptr && boss->body ? boss->body->transform().position().y : 0.0f;
    cachedTransform->SetPosition({middle + direction * halfWidth, y, cachedTransform->position().z});
    if (lifetime > 0.0f) Destroy(&gameObject(), lifetime);  // no fireball outlives its flight
}

void ArcadeHadokenScript::Update() {
    // While held, the coroutine and the joint control the position, and moving it here as well
    // would pull against them.
    if (isHeld || cachedTransform == nullptr) return;
    engine::Vector3 at = cachedTransform->position();
    at.x += speed * -direction * engine::Time::deltaTime();
    cachedTransform->SetPosition(at);
}

// Pushes the torso up and along the flight: from the right side (direction 1) the sideways speed
// is -10. Without a torso nothing happens.
void ArcadeHadokenScript::Throw() const {
    if (engine::Rigidbody* torso = TorsoBody()) {
        torso->AddForce({-10.0f * direction, 10.0f, 0.0f}, engine::ForceMode::VelocityChange);
        torso->AddTorque({0.0f, 0.0f, 1000.0f * direction}, engine::ForceMode::VelocityChange);
    }
}

// One hit on PART: the effect, slightly in front of it, and the sound come even when there is no
// boss left to damage.
void ArcadeHadokenScript::Strike(engine::GameObject& part, float damage, float coins) const {
    const engine::Vector3 at = part.transform().position();
    if (hitEffectPrefab) PlayScene::InstantiateManaged(hitEffectPrefab.Get(), at + kEffectOffset, engine::Quaternion::identity);
    arcade::PlayAt(hitSound, at);
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        boss->AttackBoss(damage, coins, static_cast<WoundID>(2), static_cast<WeaponID>(-1), arcade::PartOf(part));
    }
}

void ArcadeHadokenScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // The boss has several part colliders, and hasHit lets only the first contact count. It is
    // never cleared, so a super fireball released after its pounding can't strike again.
    if (hasHit || !arcade::IsBossPart(object)) return;
    hasHit = true;
    if (isSuper) {
        isHeld = true;
        StartCoroutine(shinku(&object));
        return;
    }
    Throw();
    Strike(object, 10.0f, 3.0f);
    ++arcade::tally.fireballHits;
    arcade::AddScore(arcade::kFireballPoints);
}

// OTHER is a reference held by value because the coroutine runs on long after the trigger call has
// returned. Six pounds of 0.2 seconds take about 1.2 seconds and, while the part exists, deal 6 x
// 5 = 30 damage and 6 x 2 = 12 coins, against 10 and 3 for a normal hit.
engine::Coroutine ArcadeHadokenScript::shinku(engine::Ref<engine::GameObject> other) {
    auto* hold = gameObject().AddComponent<engine::FixedJoint>();
    hold->connectedBody = TorsoBody();
    const engine::Vector3 rest = transform().position();
    // The joint may be destroyed during the waits, so it is checked through this reference at the
    // end and not through the raw pointer.
    const engine::Ref<engine::FixedJoint> joint = hold;
    for (int i = 0; i < kPounds; ++i) {
        OrloTool::MoveBy(gameObject(), {0.05f, 0.0f, 0.0f}, kPoundTime);
        if (engine::Rigidbody* torso = TorsoBody()) {
            torso->AddForce({-10.0f * direction, 0.0f, 0.0f}, engine::ForceMode::VelocityChange);
        }
        if (other) Strike(*other, 5.0f, 2.0f);
        co_await engine::WaitForSeconds(kPoundTime);
        // Back to the starting point after each nudge, otherwise the six moves of 0.05 would add
        // up to a drift of 0.3.
        transform().SetPosition(rest);
    }
    // The joint goes before the throw, so that the boss is no longer tied to the fireball when he
    // is flung away.
    if (joint) Destroy(joint.Get());
    Throw();
    isHeld = false;
    // Counted and scored only once the whole pounding is over, and not among the normal fireball
    // hits.
    ++arcade::tally.superFireballs;
    arcade::AddScore(arcade::kSuperFireballPoints);
    co_await engine::NextFrame();
}

}  // namespace game
