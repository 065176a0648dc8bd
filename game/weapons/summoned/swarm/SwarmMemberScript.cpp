#include "game/weapons/summoned/swarm/SwarmMemberScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/swarm/SwarmState.h"

namespace game {

using engine::Vector3;

namespace {
constexpr engine::Color kDownedColour{0.6f, 0.5f, 0.4f, 0.9f};
}  // namespace

void SwarmMemberScript::Reflect(engine::TypeBuilder<SwarmMemberScript>& type) {
    type.Field("maxBossHits", &SwarmMemberScript::maxBossHits).Coroutine("NotTrigger", &SwarmMemberScript::NotTrigger);
}

void SwarmMemberScript::Start() {
    WeaponScript::Start();
    body = GetComponent<engine::Rigidbody>();
    sprite = GetComponent<engine::SpriteRenderer>();
    bossHits = 0;
    SwarmState& swarm = Swarm();
    updateGroup = swarm.TakeGroup();
    // New members pass through everything for their first second.
    if (auto* collider = GetComponent<engine::SphereCollider>()) collider->isTrigger = true;
    StartCoroutine("NotTrigger");
    swarm.members.emplace_back(this);
}

engine::Coroutine SwarmMemberScript::NotTrigger() {
    co_await engine::WaitForSeconds(kTriggerTime);
    if (auto* collider = GetComponent<engine::SphereCollider>()) collider->isTrigger = false;
}

void SwarmMemberScript::OnDestroy() {
    auto& members = Swarm().members;
    std::erase_if(members, [this](const engine::Ref<SwarmMemberScript>& m) { return !m || m.Get() == this; });
}

void SwarmMemberScript::Update() {
    SwarmState& swarm = Swarm();
    if (isFlying) {
        if (updateGroup == swarm.currentUpdateGroup) CalculateSwarmBehaviour();
        Fly();
    } else {
        UpdateDown();
    }
    swarm.CountUpdate();
}

void SwarmMemberScript::Fly() {
    if (!body) return;
    body->AddForce(steeringForce);
    const float limit = kSpeedLimit[static_cast<std::size_t>(weaponLevelInInt())];
    // A one per cent brake each frame while too fast, not a clamp.
    if (body->velocity().magnitude() > limit) body->SetVelocity(body->velocity() * limit);
    OrloTool::RotateTo(gameObject(), Vector3::zero, kUprightTime);
    // Facing its travel mirrors the drawing only: a flip of the transform's scale would make the
    // physics rebuild the member's collider each time it turned.
    if (sprite) sprite->SetFlipX(body->velocity().x > 0.0f);
}

void SwarmMemberScript::CalculateSwarmBehaviour() {
    const Vector3 p = transform().position();
    const float strength = kSteeringStrength[static_cast<std::size_t>(weaponLevelInInt())];
    steeringForce = Vector3::zero;
    Vector3 cohesion{}, separation{};
    // A neighbour right on top of this member has no direction to be pushed from: the whole
    // separation term is then zero (dividing by its distance would put a NaN into the force).
    bool separationUndefined = false;
    const auto& members = Swarm().members;
    for (const auto& other : members) {
        if (!other || other.Get() == this || !other->isFlying) continue;
        const Vector3 q = other->transform().position();
        const float d = Vector3::Distance(q, p);
        if (d > kSeparationRadius && d < kNeighbourRadius) {
            cohesion += (q - p).normalized() / d;
        } else if (d < kSeparationRadius) {
            if (d <= 0.0f) {
                separationUndefined = true;
            } else {
                separation += (p - q).normalized() / d;
            }
        }
    }
    if (members.size() > 1) {
        steeringForce += cohesion.normalized() * strength * kCohesionWeight;
        if (!separationUndefined) steeringForce += separation.normalized() * strength * kSeparationWeight;
    }
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    if (head == nullptr) return;
    const float dx = engine::Random::Range(-kSeekSpreadX, kSeekSpreadX);
    const float dy = engine::Random::Range(kSeekBelow, kSeekAbove);
    targetPoint = head->position() + Vector3{dx, dy, 0.0f};
    steeringForce += (targetPoint - p).normalized() * strength * kSeekWeight;
}

engine::GameObject* SwarmMemberScript::MakeHitEffect() {
    const Vector3 here = transform().position();
    engine::GameObject* effect = PlayScene::InstantiateManaged(GetExplosionPrefabOnBoss(), here, engine::Quaternion::identity);
    if (effect != nullptr) effect->transform().SetPosition(here);
    return effect;
}

void SwarmMemberScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (!isFlying || other == nullptr) return;
    if (bossHits < maxBossHits && other->CompareTag(OrloConst::bossTag)) {
        MakeHitEffect();
        SendBossDamage(contact);
        OnSting();
        ++bossHits;
    }
    if (bossHits >= maxBossHits) {
        GoDown(*other);
        return;
    }
    // A one-sting member also goes down at the touch of any other weapon object.
    if (maxBossHits == 1 && other->GetComponent<WeaponScript>() != nullptr) {
        MakeHitEffect();
        hasCollided = true;
        GoDown(*other);
    }
}

void SwarmMemberScript::GoDown(engine::GameObject& other) {
    isFlying = false;
    if (body) {
        body->useGravity = true;
        body->mass = kDownedMass;
    }
    OrloTool::SetNewColor(sprite.Get(), kDownedColour);
    // The sting's effect is already showing: the blast adds its sound and push, not a second one.
    DoExplosion(nullptr, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
    if (auto* hit = other.GetComponent<engine::Rigidbody>()) {
        hit->AddExplosionForce(kDownedBlastForce, transform().position(), kDownedBlastRadius, 0.0f);
    }
    OnGoneDown();
}

}  // namespace game
