/*
 * Tints the boss dark while blasts keep landing on his head, and tints him back once they stop. A
 * blast made here gets a pointer to this manager; on a head hit it applies the tint, starts the
 * return coroutine and stamps the time. The coroutine polls that stamp, and isColorChanged tells
 * later blasts whether the tint still has to be applied.
 */
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponManager.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponScript.h"

namespace game {

void DarkMagicWeaponManager::Reflect(engine::TypeBuilder<DarkMagicWeaponManager>& type) {
    type.Field("colorReturnDelay", &DarkMagicWeaponManager::colorReturnDelay)
        .Field("colorReturnTime", &DarkMagicWeaponManager::colorReturnTime)
        .Field("normalColor", &DarkMagicWeaponManager::normalColor)
        .Coroutine("ChangeColorBack", &DarkMagicWeaponManager::ChangeColorBack);
}

void DarkMagicWeaponManager::updateHitTimeStamp() { lastHitTime = engine::Time::time(); }

void DarkMagicWeaponManager::changeColorBack() {
    // Stopping first leaves a single polling loop running, however often this is called.
    StopCoroutine("ChangeColorBack");
    StartCoroutine("ChangeColorBack");
}

WeaponScript* DarkMagicWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                   const engine::Vector3& current, float force, TouchType type) {
    WeaponScript* made = WeaponManager::CreateWeapon(touched, start, current, force, type);
    // A blast goes off in its Start and reads the manager there, so the link is set right after
    // creation. The cast gives null for a null or different weapon.
    if (auto* blast = dynamic_cast<DarkMagicWeaponScript*>(made)) blast->setWeaponManager(this);
    return made;
}

void DarkMagicWeaponManager::DeselectWeaponManager() {
    WeaponManager::DeselectWeaponManager();
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->changeEntireBossColour(normalColor, 1.0f, true);
}

engine::Coroutine DarkMagicWeaponManager::ChangeColorBack() {
    isColorChanged = true;
    while (true) {
        co_await engine::WaitForSeconds(kCheckInterval);
        BossScript* boss = PlayScene::CurrentBoss();
        // With the 3 s default, a hit at 10.0 still holds the tint at a check at 12.5; a check at
        // 13.5 starts the return.
        if (engine::Time::time() - lastHitTime > colorReturnDelay) {
            if (boss != nullptr) boss->changeEntireBossColour(normalColor, colorReturnTime, true);
            co_await engine::WaitForSeconds(colorReturnTime);
            isColorChanged = false;
            co_return;
        }
        // Tinted back meanwhile by something else: the next head hit darkens him again.
        const engine::SpriteRenderer* head = boss != nullptr && boss->head ? boss->head->GetBodyPartSprite() : nullptr;
        if (head != nullptr && head->color == normalColor) isColorChanged = false;
    }
}

}  // namespace game
