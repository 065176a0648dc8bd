#pragma once
// One punch of the combo glove: it appears beside the boss's head on the side of the touch and
// punches the head. A normal punch reports its side to the manager; a power punch is a bigger
// glove that strikes a short series and may sever a limb, or (upgraded) a low blow.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class NemeanCestusWeaponManager;

class NemeanCestusWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(NemeanCestusWeaponScript, WeaponScript)
public:
    /// The objective a low blow completes while it is showing.
    static constexpr int kLowBlowObjective = 68;
    static constexpr float kPowerScale = 1.6f;
    /// How far beside the head a glove appears.
    static constexpr float kPlacementDistance = 1.2f;

    std::vector<engine::Ref<engine::GameObject>> powerHitEffects;
    Clips punchSound;
    engine::Ref<engine::Transform> hitPoint;
    engine::Ref<engine::ParticleSystem> powerTrailA;
    engine::Ref<engine::ParticleSystem> powerTrailB;
    engine::Ref<NemeanCestusWeaponManager> manager;
    float punchTime = 0.3f;
    float nutPunchChance = 0.5f;
    bool nutPunchNeedsUpgrade = true;
    float severChance = 0.2f;
    bool fromRight = false;
    engine::Vector3 targetPosition;
    engine::Vector3 startPosition;
    bool isPowerPunch = false;
    bool isNutPunch = false;

    static void Reflect(engine::TypeBuilder<NemeanCestusWeaponScript>& type);

    void InitWeaponScript(const engine::Vector3& point, int level) override;
    void doPunch(NemeanCestusWeaponManager* thrower, bool power);
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Coroutine WaitAndPlayPunch(float delay);
    engine::Coroutine DestroySoon(float delay);
    engine::Coroutine DoAFewHits(float interval, int count);
    engine::Coroutine DoAFewNutHits(float interval, int count);

private:
    void FaceTowards(const engine::Vector3& point);
    void SpawnPowerEffect(const engine::Vector3& at);
    engine::Vector3 LowPoint() const;
    engine::Vector3 EffectPoint() const;
};

}  // namespace game
