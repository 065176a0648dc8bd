/*
 * InitWeaponScript decides the sticker's whole course from what was touched. A boss-tagged object
 * becomes its parent and gets the damage and the delayed blast; with anything else the sticker is
 * only placed, at the back depth. In both cases a picture is then picked for its level.
 */
#include "game/weapons/thrown/StickersWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void StickersWeaponScript::Reflect(engine::TypeBuilder<StickersWeaponScript>& type) {
    type.Field("explodeDelay", &StickersWeaponScript::explodeDelay)
        .Field("normalSkinCount", &StickersWeaponScript::normalSkinCount)
        .Coroutine("DoDelayedExplosion", &StickersWeaponScript::DoDelayedExplosion);
}

void StickersWeaponScript::InitWeaponScript(engine::GameObject* touched, const engine::Vector3& point,
                                            WeaponLevel level) {
    // The level must be set before SetAlternateImage below, which reads it to choose the range of
    // pictures.
    SetWeaponLevelInInt(level == WeaponLevel::Upgraded ? 1 : 0);
    float depth = kBackDepth;
    if (touched != nullptr && touched->CompareTag(OrloConst::bossTag)) {
        transform().SetParent(&touched->transform(), true);
        // A boss-tagged object without a BodyPart takes no damage here, but the sticker still
        // clings to it and goes off.
        if (auto* part = touched->GetComponent<BodyPart>()) SendBossDamage(part);
        StartCoroutine(DoDelayedExplosion());
        depth = kFrontDepth;
    }
    transform().SetPosition({point.x, point.y, depth});
    SetAlternateImage();
}

engine::Coroutine StickersWeaponScript::DoDelayedExplosion() {
    co_await engine::WaitForSeconds(explodeDelay);
    // The position is read after the wait, so the blast happens where the boss part has carried
    // the sticker.
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
}

void StickersWeaponScript::SetAlternateImage() {
    if (alternateSpriteNames.empty()) return;
    const int all = static_cast<int>(alternateSpriteNames.size());
    const int range = weaponLevelInInt() == 1 ? all : normalSkinCount;
    const int index = engine::Random::Range(0, range);
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    // normalSkinCount may be larger than the list: with two names and a count of 3, an index of 2
    // is dropped and the sticker keeps its present picture.
    if (sprite == nullptr || index < 0 || index >= all) return;
    const std::string name{engine::Trim(alternateSpriteNames[static_cast<std::size_t>(index)])};
    if (name.empty()) return;
    const int id = sprite->GetSpriteIdByName(name);
    if (id < 1 || !sprite->SetSprite(id)) return;
    // The name and alternateImageIndex change only after the sprite was really set, so they tell
    // which picture is showing.
    gameObject().SetName(gameObject().name() + std::string(kSkinSeparator) + name);
    alternateImageIndex = index;
}

}  // namespace game
