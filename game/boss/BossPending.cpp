// Boss operations that weapons, stages and the interface already call but whose behaviour
// comes later: each logs one warning naming it the first time it is called and does nothing.
// IsLimbSevered answers from severedLimbs, which nothing sets yet.


#include <string>

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/boss/NotBuiltYet.h"

namespace game {

void BossScript::PlaySound(BossSound) { NotBuiltYet::Warn("BossScript::PlaySound(BossSound)"); }

void BossScript::PlayNextRandomAction() { NotBuiltYet::Warn("BossScript::PlayNextRandomAction()"); }

void BossScript::KnockOutOfBoss(engine::GameObject*) { NotBuiltYet::Warn("BossScript::KnockOutOfBoss(engine::GameObject*)"); }

void BossScript::PlayHypnotisedAction(float) { NotBuiltYet::Warn("BossScript::PlayHypnotisedAction(float)"); }

void BossScript::PlayChewingAction(int) { NotBuiltYet::Warn("BossScript::PlayChewingAction(int)"); }

void BossScript::PlaySandInEyesAction() { NotBuiltYet::Warn("BossScript::PlaySandInEyesAction()"); }

void BossScript::PlayPukingAction() { NotBuiltYet::Warn("BossScript::PlayPukingAction()"); }

void BossScript::PlayDizzyAction() { NotBuiltYet::Warn("BossScript::PlayDizzyAction()"); }

void BossScript::PlayFartingAction() { NotBuiltYet::Warn("BossScript::PlayFartingAction()"); }

void BossScript::PlayNeedCashAction() { NotBuiltYet::Warn("BossScript::PlayNeedCashAction()"); }

void BossScript::PlayOuchAction() { NotBuiltYet::Warn("BossScript::PlayOuchAction()"); }

void BossScript::PlayLaughShort0Action() { NotBuiltYet::Warn("BossScript::PlayLaughShort0Action()"); }

void BossScript::PlayLaughShort1Action() { NotBuiltYet::Warn("BossScript::PlayLaughShort1Action()"); }

void BossScript::PlayLaughLongAction() { NotBuiltYet::Warn("BossScript::PlayLaughLongAction()"); }

void BossScript::PlayReviveAction() { NotBuiltYet::Warn("BossScript::PlayReviveAction()"); }

void BossScript::PlaySurpriseAction() { NotBuiltYet::Warn("BossScript::PlaySurpriseAction()"); }

void BossScript::PlayBossCryAction() { NotBuiltYet::Warn("BossScript::PlayBossCryAction()"); }

void BossScript::PlayDazzledAction() { NotBuiltYet::Warn("BossScript::PlayDazzledAction()"); }

void BossScript::PlayHmmAction() { NotBuiltYet::Warn("BossScript::PlayHmmAction()"); }

void BossScript::PlayPossessedAction() { NotBuiltYet::Warn("BossScript::PlayPossessedAction()"); }

void BossScript::PlayDumbAction() { NotBuiltYet::Warn("BossScript::PlayDumbAction()"); }

void BossScript::PlayWhackedAction() { NotBuiltYet::Warn("BossScript::PlayWhackedAction()"); }

void BossScript::PlayColorChangeAction(const engine::Color&) { NotBuiltYet::Warn("BossScript::PlayColorChangeAction(const engine::Color&)"); }

void BossScript::PlayHopAction(const engine::Vector3&) { NotBuiltYet::Warn("BossScript::PlayHopAction(const engine::Vector3&)"); }

void BossScript::HoppingLanded(BodyPart*) { NotBuiltYet::Warn("BossScript::HoppingLanded(BodyPart*)"); }

void BossScript::PlayDance1Action() { NotBuiltYet::Warn("BossScript::PlayDance1Action()"); }

void BossScript::PlayDance2Action() { NotBuiltYet::Warn("BossScript::PlayDance2Action()"); }

void BossScript::PlayDance3Action() { NotBuiltYet::Warn("BossScript::PlayDance3Action()"); }

void BossScript::PlayWaveHandAction(bool) { NotBuiltYet::Warn("BossScript::PlayWaveHandAction(bool)"); }

void BossScript::PlayFlyAction() { NotBuiltYet::Warn("BossScript::PlayFlyAction()"); }

void BossScript::PlayHandFlappingAction(int) { NotBuiltYet::Warn("BossScript::PlayHandFlappingAction(int)"); }

void BossScript::PlayTwitchingAction() { NotBuiltYet::Warn("BossScript::PlayTwitchingAction()"); }

void BossScript::PlayFruitNinjaAction() { NotBuiltYet::Warn("BossScript::PlayFruitNinjaAction()"); }

void BossScript::PlayElectrifiedAction(bool) { NotBuiltYet::Warn("BossScript::PlayElectrifiedAction(bool)"); }

void BossScript::StopElectrifiedAction() { NotBuiltYet::Warn("BossScript::StopElectrifiedAction()"); }

void BossScript::PlayBossKickInTheNutsAction(float) { NotBuiltYet::Warn("BossScript::PlayBossKickInTheNutsAction(float)"); }

void BossScript::PlaySoundAttackAction() { NotBuiltYet::Warn("BossScript::PlaySoundAttackAction()"); }

void BossScript::PlayBossTurnsIntoMonsterAction(engine::GameObject*) { NotBuiltYet::Warn("BossScript::PlayBossTurnsIntoMonsterAction(engine::GameObject*)"); }

void BossScript::PlayGettingBuriedAnimation() { NotBuiltYet::Warn("BossScript::PlayGettingBuriedAnimation()"); }

void BossScript::HeadExplode() { NotBuiltYet::Warn("BossScript::HeadExplode()"); }

void BossScript::ShowText(const std::string&) { NotBuiltYet::Warn("BossScript::ShowText(const std::string&)"); }

void BossScript::SayRandomBossText(BossTextID) { NotBuiltYet::Warn("BossScript::SayRandomBossText(BossTextID)"); }

void BossScript::InitExpressionAndBubble() { NotBuiltYet::Warn("BossScript::InitExpressionAndBubble()"); }

void BossScript::SayRandomBossTextMadComment() { NotBuiltYet::Warn("BossScript::SayRandomBossTextMadComment()"); }

void BossScript::SayRandomBossTextStartUp() { NotBuiltYet::Warn("BossScript::SayRandomBossTextStartUp()"); }

void BossScript::SayRandomBossTextWeaponBought() { NotBuiltYet::Warn("BossScript::SayRandomBossTextWeaponBought()"); }

void BossScript::SayCurrentRank(bool) { NotBuiltYet::Warn("BossScript::SayCurrentRank(bool)"); }

void BossScript::SetBossExpressionWithText(BossExpression, BossTextID, float) { NotBuiltYet::Warn("BossScript::SetBossExpressionWithText(BossExpression, BossTextID, float)"); }

void BossScript::SetBossExpressionWithText(BossExpression, const std::string&, float) { NotBuiltYet::Warn("BossScript::SetBossExpressionWithText(BossExpression, const std::string&, float)"); }

void BossScript::SetBossExpressionWithTextAndSound(BossExpression, BossTextID, BossSound, float) { NotBuiltYet::Warn("BossScript::SetBossExpressionWithTextAndSound(BossExpression, BossTextID, BossSound, float)"); }

void BossScript::DoFruitNinjaKill() { NotBuiltYet::Warn("BossScript::DoFruitNinjaKill()"); }

void BossScript::DoDramaticKill() { NotBuiltYet::Warn("BossScript::DoDramaticKill()"); }

void BossScript::AddCrownToBoss(float, float) { NotBuiltYet::Warn("BossScript::AddCrownToBoss(float, float)"); }

void BossScript::RemoveCrownFromBoss() { NotBuiltYet::Warn("BossScript::RemoveCrownFromBoss()"); }

void BossScript::FlattenBoss(float) { NotBuiltYet::Warn("BossScript::FlattenBoss(float)"); }

void BossScript::SeverBossLimb(BodyPartType) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType)"); }

void BossScript::SeverBossLimb(BodyPartType, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType, bool)"); }

void BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool)"); }

void BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(BodyPartType, const engine::Vector3&, bool, bool)"); }

void BossScript::SeverBossLimb(engine::GameObject*) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*)"); }

void BossScript::SeverBossLimb(engine::GameObject*, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*, bool)"); }

void BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool)"); }

void BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool, bool) { NotBuiltYet::Warn("BossScript::SeverBossLimb(engine::GameObject*, const engine::Vector3&, bool, bool)"); }

bool BossScript::IsLimbSevered(BodyPartType part) const {
    switch (part) {
        case BodyPartType::Head: return severedLimbs[0];
        case BodyPartType::LeftHand: return severedLimbs[1];
        case BodyPartType::RightHand: return severedLimbs[2];
        case BodyPartType::LeftFoot: return severedLimbs[3];
        case BodyPartType::RightFoot: return severedLimbs[4];
        case BodyPartType::Body: return false;
    }
    return false;
}

void BossScript::AttachBossLimbs() { NotBuiltYet::Warn("BossScript::AttachBossLimbs()"); }

void BossScript::AttachBossLimbs(BodyPart*) { NotBuiltYet::Warn("BossScript::AttachBossLimbs(BodyPart*)"); }

void BossScript::DelayAttachBossLimbs(float) { NotBuiltYet::Warn("BossScript::DelayAttachBossLimbs(float)"); }

void BossScript::SeverBossHeadOffScreen(float) { NotBuiltYet::Warn("BossScript::SeverBossHeadOffScreen(float)"); }

void BossScript::DecapitateBoss() { NotBuiltYet::Warn("BossScript::DecapitateBoss()"); }

void BossScript::MakeBossFat(int) { NotBuiltYet::Warn("BossScript::MakeBossFat(int)"); }

void BossScript::MakeBossFat(int, float, float, float) { NotBuiltYet::Warn("BossScript::MakeBossFat(int, float, float, float)"); }

void BossScript::MakeBossFatWithChanceToPukeAndExplode(int) { NotBuiltYet::Warn("BossScript::MakeBossFatWithChanceToPukeAndExplode(int)"); }

void BossScript::changeBossColour(const engine::Color&, float) { NotBuiltYet::Warn("BossScript::changeBossColour(const engine::Color&, float)"); }

void BossScript::changeEntireBossColour(const engine::Color&, float, bool) { NotBuiltYet::Warn("BossScript::changeEntireBossColour(const engine::Color&, float, bool)"); }

void BossScript::changeEntireBossColour(const engine::Color&, float, bool, bool, float) { NotBuiltYet::Warn("BossScript::changeEntireBossColour(const engine::Color&, float, bool, bool, float)"); }

void BossScript::changeBossColourTowards(const engine::Color&, float) { NotBuiltYet::Warn("BossScript::changeBossColourTowards(const engine::Color&, float)"); }

void BossScript::HealBossColour(float) { NotBuiltYet::Warn("BossScript::HealBossColour(float)"); }

void BossScript::HealEntireBossColour(float) { NotBuiltYet::Warn("BossScript::HealEntireBossColour(float)"); }

void BossScript::addZits() { NotBuiltYet::Warn("BossScript::addZits()"); }

void BossScript::addBulletHole(engine::GameObject*) { NotBuiltYet::Warn("BossScript::addBulletHole(engine::GameObject*)"); }

void BossScript::RemoveZitHandler(int) { NotBuiltYet::Warn("BossScript::RemoveZitHandler(int)"); }

void BossScript::RemoveBulletHoleHandler(int) { NotBuiltYet::Warn("BossScript::RemoveBulletHoleHandler(int)"); }

engine::Coroutine BossScript::SayRandomBossTextStartUpSoon() {
    co_await engine::WaitForSeconds(0.5f);
    SayRandomBossTextStartUp();
}

}  // namespace game
