#include "game/weapons/thrown/BalloonScript.h"

#include <cmath>
#include <string>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"

namespace game {

using engine::Vector3;

void BalloonScript::Reflect(engine::TypeBuilder<BalloonScript>& type) {
    type.Field("uprightStability", &BalloonScript::uprightStability).Field("uprightSpeed", &BalloonScript::uprightSpeed);
}

void BalloonScript::Start() {
    // No fuse, no drag delay, no spawn sound and no lifetime: it floats until popped or gone.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSprite(std::string(kSpritePrefix) + std::to_string(engine::Random::Range(1, kColours + 1)));
    }
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    float roofY = scene != nullptr ? scene->getStageRoofY() : 0.0f;
    if (stage != nullptr && stage->roof) roofY = stage->roof->transform().position().y;
    popHeight = roofY + kAboveRoof;
}

Vector3 BalloonScript::UprightTorque(const Vector3& angular, const Vector3& up) const {
    const float degrees = angular.magnitude() * engine::Mathf::Rad2Deg * uprightStability / uprightSpeed;
    const Vector3 predicted =
        angular.sqrMagnitude() > 0.0f ? engine::Quaternion::AngleAxis(degrees, angular.normalized()) * up : up;
    return Vector3::Cross(predicted, Vector3::up) * (uprightSpeed * uprightSpeed);
}

void BalloonScript::Update() {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddTorque(UprightTorque(body->angularVelocity(), transform().rotation() * Vector3::up));
    }
    if (std::fabs(transform().position().y) > popHeight) RemoveLoad();  // drifted out: no blast, no sound
}

void BalloonScript::WeaponAction(engine::GameObject* /*touched*/, const Vector3& /*start*/, const Vector3& /*current*/,
                                 TouchType type) {
    if (type == TouchType::Began) DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void BalloonScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier, const Vector3& point) {
    if (isDestroyed) return;
    // Without a blast effect for its level the pop makes no sound, damage or push.
    if (blastEffectPrefabs[static_cast<std::size_t>(weaponLevelInInt())]) {
        GrenadeWeaponScript::DoExplosionWithDamage(radius, force, upwardsModifier, point);
    }
    if (engine::Random::value() < kWhackedChance) {
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayWhackedAction();
    }
    RemoveLoad();
}

WeaponScript* BalloonScript::Carrier() const {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<WeaponScript>() : nullptr;
}

void BalloonScript::RemoveLoad() {
    isDestroyed = true;
    WeaponScript* carrier = Carrier();
    Destroy(carrier != nullptr ? &carrier->gameObject() : &gameObject());
}

void BalloonScript::OnDestroy() {
    // A balloon tied under a carrying weapon leaves the report to it; the balloon bomb is its own
    // weapon object, and its manager counts it by this report.
    if (Carrier() == nullptr) WeaponScript::OnDestroy();
}

}  // namespace game
