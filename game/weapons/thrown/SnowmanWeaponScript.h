#pragma once
// The snowman bomb: its fuse pieces vanish one by one while a spark runs along the fuse (always
// in 3 s), and at the end it bursts into a fan of snowballs over its head; an upgraded snowman
// also fires one shot at the boss's head.
#include <vector>
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SnowmanWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(SnowmanWeaponScript, GrenadeWeaponScript)
public:
    static constexpr float kSparkSeconds = 3.0f;
    static constexpr float kFanRadius = 0.3f;
    static constexpr int kFewestSnowballs = 2;

    engine::Ref<engine::GameObject> sparkObject;
    engine::Ref<engine::GameObject> snowballPrefab;
    engine::Ref<engine::GameObject> upgradedShotPrefab;
    engine::Ref<engine::GameObject> fuseEnd;
    std::vector<engine::Ref<engine::GameObject>> fuseSegments;
    int snowballCount = 10;
    engine::Vector3 sparkStart;
    float startTime = 0.0f;

    static void Reflect(engine::TypeBuilder<SnowmanWeaponScript>& type);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;
    engine::Coroutine BurnFuse();

    /// Where snowball I of COUNT lies around the blast point (COUNT below 2 is taken as 2).
    static engine::Vector3 FanOffset(int i, int count);
    /// The snowballs a fan makes: snowballCount, or 2 when the prefab asks for fewer.
    int FanSize() const;

private:
    void FireUpgradedShot(const engine::Vector3& point);
};

}  // namespace game
