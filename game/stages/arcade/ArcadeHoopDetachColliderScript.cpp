/*
 * Frees a hanging boss when one of his parts enters this trigger, leaving the unpinning itself to
 * the hoop script found on hoopObject.
 */
#include "game/stages/arcade/ArcadeHoopDetachColliderScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/stages/arcade/ArcadeHoopStageObjectScript.h"

namespace game {

void ArcadeHoopDetachColliderScript::Reflect(engine::TypeBuilder<ArcadeHoopDetachColliderScript>& type) {
    type.Field("hoopObject", &ArcadeHoopDetachColliderScript::hoopObject)
        .Field("releaseSound", &ArcadeHoopDetachColliderScript::releaseSound);
}

void ArcadeHoopDetachColliderScript::OnTriggerEnter(engine::Collider& other) {
    if (!arcade::IsBossPart(other.gameObject()) || !hoopObject) return;
    auto* hoop = hoopObject->GetComponent<ArcadeHoopStageObjectScript>();
    // Parts that brush the trigger while nobody hangs do nothing. Detaching clears the flag read
    // here, so several parts entering together release him and play the sound once.
    if (hoop == nullptr || !hoop->checkBossInHoop()) return;
    hoop->DetachBossFromHoop();
    const BossScript* boss = PlayScene::CurrentBoss();
    if (boss != nullptr && boss->head) arcade::PlayAt(releaseSound, boss->head->transform().position());
}

}  // namespace game
