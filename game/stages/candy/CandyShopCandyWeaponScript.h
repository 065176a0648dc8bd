#pragma once
// The big candy from the shelf: swung like a sword, worn down by each hard hit on the boss (by the
// square of its own speed) until it breaks; whenever it goes, by breaking or removed by anything
// else, the shelf fills again, once.
#include "engine/core/Ref.h"
#include "game/stages/StageKit.h"
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CandyShopStageScript;

class CandyShopCandyWeaponScript : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(CandyShopCandyWeaponScript, SwordActionMeleeWeaponScript)
public:
    engine::Ref<CandyShopStageScript> stageScript;
    engine::Ref<engine::ParticleSystem> breakEffect;
    stages::Clip breakSound;
    float durability = 2500.0f;

    static void Reflect(engine::TypeBuilder<CandyShopCandyWeaponScript>& type);

    void Init(const engine::Vector3& point, int level, CandyShopStageScript* stage);
    void OnCollisionEnter(const engine::Collision& contact) override;
    void DestroyWeapon() override;
    void OnDestroy() override;

private:
    /// Tells the shelf the candy is gone; once, whatever removes the candy.
    void GiveBackShelf();
    bool shelfTold_ = false;
};

}  // namespace game
