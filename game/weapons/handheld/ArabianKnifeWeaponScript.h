#pragma once
// The curved knife: held, it points at the boss's head; fast boss contacts raise its blood level
// (one level per hitsPerBloodLevel contacts, up to maxBloodLevel), which thickens the blood on the
// blade and, while held, lets drops fall every dropInterval seconds.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BossScript;

class ArabianKnifeWeaponScript : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(ArabianKnifeWeaponScript, SwordActionMeleeWeaponScript)
public:
    /// Own squared speed at which a boss contact counts toward the blood level.
    static constexpr float kBloodHitSqrSpeed = 5.0f;

    engine::Ref<engine::GameObject> dropPrefab;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::ParticleSystem> bloodParticles;
    float pointAngle = 270.0f;
    float dropInterval = 0.3f;
    float dropTimer = 0.0f;
    bool isHeld = false;
    float hitTotal = 0.0f;
    float hitsPerBloodLevel = 30.0f;
    float bloodLevel = 0.0f;
    float baseEmissionRate = 0.0f;
    float maxBloodLevel = 5.0f;

    static void Reflect(engine::TypeBuilder<ArabianKnifeWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnDragBegin() override;
    void OnDragMoved() override;
    void OnDragEnd() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

private:
    void SetBleeding(bool on);
};

}  // namespace game
