/*
 * Start launches the fuse, Update slides the spark along it and LateUpdate keeps the spark
 * upright. The fuse pieces are timed by fuseTime but the spark by the fixed kSparkSeconds, so
 * changing one does not change the other. The blast first spawns the snowballs and, at level 1,
 * the aimed shot, and then hands over to the base grenade's blast.
 */
#include "game/weapons/thrown/SnowmanWeaponScript.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"

namespace game {

void SnowmanWeaponScript::Reflect(engine::TypeBuilder<SnowmanWeaponScript>& type) {
    type.Field("sparkObject", &SnowmanWeaponScript::sparkObject)
        .Field("snowballPrefab", &SnowmanWeaponScript::snowballPrefab)
        .Field("upgradedShotPrefab", &SnowmanWeaponScript::upgradedShotPrefab)
        .Field("fuseEnd", &SnowmanWeaponScript::fuseEnd)
        .Field("fuseSegments", &SnowmanWeaponScript::fuseSegments)
        .Field("snowballCount", &SnowmanWeaponScript::snowballCount);
}

void SnowmanWeaponScript::Start() {
    // Both ends of the spark's path are local positions, so the spark must share a parent with
    // fuseEnd to land on it.
    if (sparkObject) sparkStart = sparkObject->transform().localPosition();
    startTime = engine::Time::time();
    StartCoroutine(BurnFuse());
    GrenadeWeaponScript::Start();
    // This only warns; snowballCount stays as it is and FanSize does the raising.
    if (snowballCount < kFewestSnowballs) {
        engine::Log::Warning("snowman: " + std::to_string(snowballCount) + " snowballs make no fan, 2 are thrown",
                             gameObject().name());
    }
}

engine::Coroutine SnowmanWeaponScript::BurnFuse() {
    // The first piece goes at once and the last one interval before fuseTime: ten pieces over 3 s
    // vanish at 0, 0.3 and so on up to 2.7 s.
    const float interval = fuseSegments.empty() ? 0.0f : fuseTime / static_cast<float>(fuseSegments.size());
    for (const auto& segment : fuseSegments) {
        if (segment) {
            if (auto* sprite = segment->GetComponent<engine::SpriteRenderer>()) sprite->color.a = 0.0f;
        }
        // An empty slot still waits its turn, so the remaining pieces keep their times.
        co_await engine::WaitForSeconds(interval);
    }
}

void SnowmanWeaponScript::Update() {
    if (!sparkObject || !fuseEnd) return;
    // The clamp holds the spark at the fuse's end once its time is up.
    const float t = std::clamp((engine::Time::time() - startTime) / kSparkSeconds, 0.0f, 1.0f);
    sparkObject->transform().SetLocalPosition(
        engine::Vector3::Lerp(sparkStart, fuseEnd->transform().localPosition(), t));
}

void SnowmanWeaponScript::LateUpdate() {
    // The spark keeps its own world orientation while the snowman tumbles.
    if (sparkObject) sparkObject->transform().SetLocalRotation(engine::Quaternion::Inverse(transform().rotation()));
}

int SnowmanWeaponScript::FanSize() const { return std::max(snowballCount, kFewestSnowballs); }

engine::Vector3 SnowmanWeaponScript::FanOffset(int i, int count) {
    count = std::max(count, kFewestSnowballs);
    // The angles run evenly from 0 to -180 degrees, turning left through up to right: a count of 3
    // gives left, up, right, and 10 gives steps of 20 degrees. The minimum of 2 keeps the divisor
    // from being zero.
    const float angle = static_cast<float>(i) / static_cast<float>(count - 1) * -180.0f;
    return engine::Quaternion::AngleAxis(angle, engine::Vector3::forward) * engine::Vector3::left * kFanRadius;
}

void SnowmanWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                               const engine::Vector3& point) {
    // The snowballs are made before the base call, so the check must stand here to keep a
    // destroyed snowman from throwing a fan.
    if (isDestroyed) return;
    if (engine::GameObject* snowball = snowballPrefab.Get()) {
        const int count = FanSize();
        for (int i = 0; i < count; ++i) {
            Instantiate(snowball, point + FanOffset(i, count), engine::Quaternion::identity);
        }
    }
    if (weaponLevelInInt() == 1) FireUpgradedShot(point);
    GrenadeWeaponScript::DoExplosionWithDamage(radius, force, upwardsModifier, point);
}

void SnowmanWeaponScript::FireUpgradedShot(const engine::Vector3& point) {
    engine::GameObject* prefab = upgradedShotPrefab.Get();
    if (prefab == nullptr) return;
    // A random direction in the upper half circle, kept only when there is no boss or he has no
    // head transform.
    engine::Vector3 direction =
        engine::Quaternion::AngleAxis(-180.0f * engine::Random::value(), engine::Vector3::forward) * engine::Vector3::left;
    if (const BossScript* boss = PlayScene::CurrentBoss()) {
        if (const engine::Transform* head = boss->headTransform()) direction = head->position() - point;
    }
    engine::GameObject* shot = Instantiate(prefab, point, engine::Quaternion::identity);
    if (auto* weapon = shot != nullptr ? shot->GetComponent<WeaponScript>() : nullptr) {
        // Normalizing puts the target point 0.3 from the blast however far away the head is, so
        // only the direction matters.
        weapon->InitWeaponScript(point + direction.normalized() * kFanRadius, weaponLevelInInt());
    }
}

}  // namespace game
