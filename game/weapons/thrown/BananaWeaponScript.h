#pragma once
// The thrown banana. Its first hard contact decides its fate: on the boss it hurts him and, in the
// rated edition, may be left dangling from his body on a hinge, or it splits off a peel that
// sticks; against a wall it leaves a peel lying there. Otherwise it drops through the stage.
#include <array>
#include <string>
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BananaWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(BananaWeaponScript, WeaponScript)
public:
    static constexpr float kHangSeconds = 20.0f;
    static constexpr float kFallSeconds = 2.0f;
    static constexpr float kHangPoseChance = 0.3f;
    static constexpr float kFlinchChance = 0.8f;

    engine::Ref<engine::GameObject> bossHitPiecePrefab;
    engine::Ref<engine::GameObject> wallHitPiecePrefab;
    engine::Ref<engine::GameObject> bossHitPiece;
    engine::Ref<engine::GameObject> wallHitPiece;
    std::string hangSpriteName;
    std::array<engine::Ref<engine::GameObject>, 2> effectPrefabs{};
    float minImpactSqrSpeed = 2.0f;
    bool hasHit = false;
    float splitChance = 0.5f;
    bool isHanging = false;

    static void Reflect(engine::TypeBuilder<BananaWeaponScript>& type);

    void OnDestroy() override;
    void DestroyWeapon() override;
    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
    using WeaponScript::DoExplosion;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;

    engine::Coroutine DelayDestroy(float delay);

private:
    void HitBoss(const engine::Collision& contact);
    void HangOnBoss();
    void ShowPiece(engine::GameObject* piece);
    engine::GameObject* MakeHiddenPiece(engine::GameObject* prefab);
};

}  // namespace game
