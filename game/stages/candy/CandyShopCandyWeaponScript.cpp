/*
 * Wears the big candy down through boss hits and reports its end to the stage. OnCollisionEnter
 * lowers durability and breaks the candy once it is used up. DestroyWeapon and OnDestroy both go
 * through GiveBackShelf, whose flag lets only the first of them refill the shelf.
 */
#include "game/stages/candy/CandyShopCandyWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/stages/candy/CandyEffects.h"
#include "game/stages/candy/CandyShopNames.h"
#include "game/stages/candy/CandyShopStageScript.h"

namespace game {

void CandyShopCandyWeaponScript::Reflect(engine::TypeBuilder<CandyShopCandyWeaponScript>& type) {
    type.Field("breakEffect", &CandyShopCandyWeaponScript::breakEffect)
        .Field("breakSound", &CandyShopCandyWeaponScript::breakSound)
        .Field("durability", &CandyShopCandyWeaponScript::durability);
}

void CandyShopCandyWeaponScript::Init(const engine::Vector3& point, int level, CandyShopStageScript* stage) {
    InitWeaponScript(point, level);
    stageScript = stage;
}

void CandyShopCandyWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Speed and cooldown are read before the base handler runs, so nothing it changes can affect
    // the wear from this contact.
    const float speed = OwnSqrSpeed();
    const engine::GameObject* other = contact.gameObject.Get();
    if (!isHitCoolingDown && other != nullptr && stages::IsBossPart(*other) && speed >= bossHitSqrSpeed) {
        durability -= speed;
        ++candyshop::tally.bigCandyHits;
    }
    MeleeWeaponScript::OnCollisionEnter(contact);
    // Zero still holds; only a negative value breaks it. Three counted hits at a squared speed of
    // 900 take 2500 to 1600, 700 and then -200, and the third breaks it.
    if (durability < 0.0f) DestroyWeapon();
}

void CandyShopCandyWeaponScript::GiveBackShelf() {
    if (shelfTold_) return;
    shelfTold_ = true;
    if (CandyShopStageScript* stage = stageScript.Get()) stage->HandleWeaponCallback();
}

void CandyShopCandyWeaponScript::DestroyWeapon() {
    // Two contacts in one step may both break it: it breaks, and refills the shelf, once.
    if (isDestroyed) return;
    ++candyshop::tally.bigCandyBreaks;
    GiveBackShelf();
    // The effect has to leave the candy before the base class destroys it, or it would go with its
    // parent.
    candy::PlayDetached(breakEffect.Get());
    stages::PlayAt(breakSound, transform().position());
    WeaponScript::DestroyWeapon();
}

// Removed other than by DestroyWeapon (eaten by a creature, a plain destruction): the shelf still
// fills again.
void CandyShopCandyWeaponScript::OnDestroy() {
    GiveBackShelf();
    SwordActionMeleeWeaponScript::OnDestroy();
}

}  // namespace game
