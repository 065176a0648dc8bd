/*
 * Supplies the bee's side of the swarm behaviour: the state all bees share, the count of stings,
 * and what happens once a bee is down. OnGoneDown quiets it and notes the time, which UpdateDown
 * then measures downedDelay against before it arranges the removal.
 */
#include "game/weapons/summoned/bees/BeeWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/SpriteAnimationScript.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/swarm/SwarmState.h"

namespace game {

void BeeWeaponScript::Reflect(engine::TypeBuilder<BeeWeaponScript>& type) {
    type.Field("downedDelay", &BeeWeaponScript::downedDelay);
}

SwarmState& BeeWeaponScript::Bees() {
    // Created at the first call and kept until the program ends, so it outlives each single bee
    // and wave.
    static SwarmState bees;
    return bees;
}

SwarmState& BeeWeaponScript::Swarm() const { return Bees(); }

void BeeWeaponScript::OnSting() { SummonedTally::Count(&SummonedTally::beesStung, "beesStung"); }

void BeeWeaponScript::OnGoneDown() {
    downedTime = engine::Time::time();
    if (auto* wings = GetComponent<OrloSpriteAnimationScript>()) wings->isPlaying = false;
    if (auto* buzz = GetComponent<AudioRepeatScript>()) {
        buzz->StopLoop();
        buzz->SetEnabled(false);
    }
}

void BeeWeaponScript::UpdateDown() {
    // A bee downed at 12 s with the default delay of 2 gets its removal at the first call after 14
    // s. The flag keeps later calls from adding a second AutoDestroyObject.
    if (isRemovalArranged || engine::Time::time() - downedTime <= downedDelay) return;
    isRemovalArranged = true;
    auto* removal = gameObject().AddComponent<AutoDestroyObject>();
    removal->destroyDelay = kFadeDelay;
    removal->fadeOut = true;
    removal->fadeTime = kFadeTime;
    removal->waitForFade = false;
    removal->dropTime = kFinalWait;
    if (PlayScene::CurrentStageID() != kNoGravityStage) {
        removal->dropAway = true;
        removal->dropForceX = kDropSidePush;
        removal->dropForceY = kDropUpPush;
        removal->pushRight = true;
        removal->pushLeft = true;
    }
}

}  // namespace game
