/*
 * Runs the boss's life from spawn through hits and knock-out to waking. AttackBoss only lowers
 * currentHP and hands out coins and wounds; the per-frame UpdateBossState compares currentHP with
 * deathHP and calls KillBoss. That starts a timed coroutine which refills the hit points and sets
 * Recovering, and the next state update then wakes him. A slower loop, SlowUpdate, heals him and
 * runs down the idle timer. bossState and currentHP tie these paths together, so code that changes
 * one has to keep the other in step.
 */
#include "game/boss/BossScript.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"

namespace game {

using engine::Transform;

namespace {
constexpr float kBonusHP = 200.0f;       // the bonus window refills to this, whatever maxHP is
constexpr float kBonusBand = 30.0f;      // hit points above deathHP that open the bonus window
constexpr int kBonusArmCount = 8;        // counted knock-outs that arm the bonus mode
constexpr int kBonusLevel = 15;          // player level from which knock-outs count
// Share of a hit's damage that counts while the player's profile has the low healing rate.
constexpr float kLowHealingDamage = 0.8f;
constexpr int kKnockOutXP = 25;
constexpr std::string_view kKillBorderImage = "KillBorder";

// The player's profile and objectives as the running game model holds them; a boss without a
// model (a tool or a test) answers like a fresh game.
int KnockOutsSoFar(BossID boss) {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->GetBossDieCount(boss) : 0;
}
bool IsLowHealingRate() {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr && model->playerInfo().isLowHealingRate;
}
int ObjectiveStateOf(int objective) {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return 0;
    const auto state = model->objectives.GetObjectiveState(static_cast<ObjectiveID>(objective));
    // An objective without a state reads as 0, the same as having no model, so it never matches
    // the state KillBoss looks for.
    return state ? engine::ToInt(*state) : 0;
}
void CompleteObjective(int objective) {
    if (GameModel* model = GameModel::instance.Get()) model->objectives.CompleteObjective(static_cast<ObjectiveID>(objective));
}
}  // namespace

void BossScript::Reflect(engine::TypeBuilder<BossScript>& type) {
    // The coroutine strings are the names StartCoroutine and StopCoroutine are given, as with
    // "SlowUpdate" and "StartRecoveringSoon" below, so a renamed coroutine has to change here and
    // at its callers.
    type.Field("head", &BossScript::head)
        .Field("body", &BossScript::body)
        .Field("leftHand", &BossScript::leftHand)
        .Field("rightHand", &BossScript::rightHand)
        .Field("leftFoot", &BossScript::leftFoot)
        .Field("rightFoot", &BossScript::rightFoot)
        .Field("jointObjects", &BossScript::jointObjects)
        .Field("maxHP", &BossScript::maxHP)
        .Field("deathHP", &BossScript::deathHP)
        .Field("ouchCoolDownTime", &BossScript::ouchCoolDownTime)
        .Field("limbReattachTime", &BossScript::limbReattachTime)
        .Field("bossID", &BossScript::bossID)
        .Field("woundSequenceCount", &BossScript::woundSequenceCount)
        .Field("replaceOnWakeUp", &BossScript::replaceOnWakeUp)
        .Field("healRate", &BossScript::healRate)
        .Field("slowUpdateInterval", &BossScript::slowUpdateInterval)
        .Field("freezeColors", &BossScript::freezeColors)
        .Field("freezeResetTime", &BossScript::freezeResetTime)
        .Field("fatGrowStepTime", &BossScript::fatGrowStepTime)
        .Field("fatShrinkStepTime", &BossScript::fatShrinkStepTime)
        .Field("fatScalePerLevel", &BossScript::fatScalePerLevel)
        .Field("fatBodyScale", &BossScript::fatBodyScale)
        .Field("fatFootScale", &BossScript::fatFootScale)
        .Field("fatHandScale", &BossScript::fatHandScale)
        .Field("fatHeadScale", &BossScript::fatHeadScale)
        .Field("canGetFat", &BossScript::canGetFat)
        .Field("bubblePrefab", &BossScript::bubblePrefab)
        .Field("iceBlockPrefab", &BossScript::iceBlockPrefab)
        .Coroutine("SlowUpdate", &BossScript::SlowUpdate)
        .Coroutine("StartRecoveringSoon", &BossScript::StartRecoveringSoon)
        .Coroutine("SetExpressionBackEnum", &BossScript::SetExpressionBackEnum)
        .Coroutine("SetOuchCoolDown", &BossScript::SetOuchCoolDown)
        .Coroutine("SayRandomBossTextStartUpSoon", &BossScript::SayRandomBossTextStartUpSoon)
        .Coroutine("IceBlockLevelUp", &BossScript::IceBlockLevelUp)
        .Coroutine("PlayChewingActionEnum", &BossScript::PlayChewingActionEnum)
        .Coroutine("PlaySandInEyesActionEnum", &BossScript::PlaySandInEyesActionEnum)
        .Coroutine("DoneShowingText", &BossScript::DoneShowingText)
        .Coroutine("PlayDance2ActionEnum", &BossScript::PlayDance2ActionEnum)
        .Coroutine("PlayDance3ActionEnum", &BossScript::PlayDance3ActionEnum)
        .Coroutine("PlayWaveHandActionEnum", &BossScript::PlayWaveHandActionEnum)
        .Coroutine("PlayHandFlappingActionEnum", &BossScript::PlayHandFlappingActionEnum)
        .Coroutine("PlayFlyActionEnum", &BossScript::PlayFlyActionEnum)
        .Coroutine("PlayTwitchingActionEnum", &BossScript::PlayTwitchingActionEnum)
        .Coroutine("PlayFruitNinjaActionEnum", &BossScript::PlayFruitNinjaActionEnum)
        .Coroutine("PlayElectrifiedActionEnum", &BossScript::PlayElectrifiedActionEnum)
        .Coroutine("PlaySoundAttackActionEnum", &BossScript::PlaySoundAttackActionEnum)
        .Coroutine("FatFoodExplosionHelper", &BossScript::FatFoodExplosionHelper)
        .Coroutine("ShowCrownText", &BossScript::ShowCrownText)
        .Coroutine("EndAnimationSoon", &BossScript::EndAnimationSoon)
        .Coroutine("KillCrownGOSoon", &BossScript::KillCrownGOSoon)
        .Coroutine("FreezeWoundReset", &BossScript::FreezeWoundReset);
}

// --- parts ---------------------------------------------------------------------------------------

BodyPart* BossScript::Part(BodyPartType type) const {
    // There is no default case: a value outside the six falls through to the null below.
    switch (type) {
        case BodyPartType::Head: return head.Get();
        case BodyPartType::Body: return body.Get();
        case BodyPartType::LeftHand: return leftHand.Get();
        case BodyPartType::RightHand: return rightHand.Get();
        case BodyPartType::LeftFoot: return leftFoot.Get();
        case BodyPartType::RightFoot: return rightFoot.Get();
    }
    return nullptr;
}

namespace {
// Gives null for an empty reference, so callers of the transform getters must check the result, as
// WakeUpBoss does.
Transform* TransformOf(const engine::Ref<BodyPart>& part) {
    BodyPart* p = part.Get();
    return p != nullptr ? &p->transform() : nullptr;
}
}  // namespace

Transform* BossScript::headTransform() const { return TransformOf(head); }
Transform* BossScript::bodyTransform() const { return TransformOf(body); }
Transform* BossScript::leftHandTransform() const { return TransformOf(leftHand); }
Transform* BossScript::rightHandTransform() const { return TransformOf(rightHand); }
Transform* BossScript::leftFootTransform() const { return TransformOf(leftFoot); }
Transform* BossScript::rightFootTransform() const { return TransformOf(rightFoot); }

float BossScript::Draw() { return engine::Random::value(); }

// --- life cycle ----------------------------------------------------------------------------------

void BossScript::Awake() {
    InitSound();
    attachedObjects.clear();
}

// Resets the life state for a fresh boss. hp is taken as it comes and may differ from maxHP, which
// stays the ceiling for healing.
void BossScript::InitScriptWithHP(float hp) {
    bossState = BossState::Alive;
    idleTime = GameModel::CurrentServerVars().bossIdleTime;
    idleTimer = idleTime;
    isPlayingAction = false;
    currentHP = hp;
    woundVariant = KnockOutsSoFar(bossID);
    currentHealRate = healRate;
    // The array is indexed by BodyPartType, so this order must follow that enum. Until it is
    // filled, the wound removal in WakeUpBoss finds nothing to clear.
    bodyParts = {head, body, leftHand, rightHand, leftFoot, rightFoot};
    // Taken at spawn, before anything has shifted the anchors, so the stored poses are the normal
    // ones.
    MemorizeJoinLocations();
    // Stopping first keeps a second call from leaving two greetings pending.
    StopCoroutine("SayRandomBossTextStartUpSoon");
    StartCoroutine("SayRandomBossTextStartUpSoon");
}

void BossScript::Start() {
    InitExpressionAndBubble();
    UpdateWoundSequence(true);
    // Overwrites any value set earlier through the reflected field. The loop gets the interval as
    // an argument, so changing the field later does not alter its pace.
    slowUpdateInterval = 0.1f;
    StartCoroutine("SlowUpdate", engine::MessageArg(slowUpdateInterval));
    lastHitPart = head;
    // Takes the count over from the HUD when there is one, so progress outlives a single boss
    // object: a counter of 8 arms him at once, while -1 or 3 leaves him unarmed.
    if (const std::optional<int> counter = GameModel::HudKillCounter()) {
        fnKillCount = *counter;
        isFNArmed = fnKillCount >= kBonusArmCount;
    } else {
        fnKillCount = 0;
        isFNArmed = false;
    }
}

void BossScript::Update() { UpdateBossState(engine::Time::deltaTime()); }

void BossScript::OnDestroy() {
    // The bubble is destroyed explicitly so that it does not outlast its boss.
    if (engine::GameObject* bubble = speechBubble.Get()) engine::Object::Destroy(*bubble);
}

BossScript* BossScript::FirstInScene() {
    const engine::Scene* scene = engine::Scene::Active();
    return scene != nullptr ? scene->FindObjectOfType<BossScript>() : nullptr;
}

void BossScript::DestroyBoss() { engine::Object::Destroy(gameObject()); }

// Each pass counts as exactly interval seconds, without measuring the real time between passes. An
// idle time of 5 at 0.1 per pass thus runs out after about 50 passes.
engine::Coroutine BossScript::SlowUpdate(float interval) {
    for (;;) {
        if (idleTimer > 0.0f) idleTimer -= interval;
        if (isHealing) {
            HealBoss(interval);
            HealBossColour(interval);
        }
        co_await engine::WaitForSeconds(interval);
    }
}

// The order of the checks matters: recovery first, then the bonus window, and the knock-out test
// last, so that a refill by the bonus round is seen before the hit points are judged.
void BossScript::UpdateBossState(float deltaTime) {
    if (bossState == BossState::Recovering) {
        // StartRecoveringSoon has already filled currentHP, so this normally holds on the first
        // update after the state changes.
        if (currentHP >= maxHP) WakeUpBoss(false);
        return;
    }
    // With deathHP 0 the window is above 0 and up to 30. A hit that takes him from 50 to -5 jumps
    // over it: he is knocked out the ordinary way and stays armed for the next time.
    if (isFNArmed && !isFruitNinjaKill && currentHP > deathHP && currentHP <= deathHP + kBonusBand) {
        // Starting at -1 lets the knock-out that follows bring the count to 0, so it does not
        // count toward the next eight.
        fnKillCount = -1;
        isFNArmed = false;
        if (bonusSequenceBuilt) {
            currentHP = kBonusHP;
            isFruitNinjaKill = true;
        }
        if (bonusSequenceBuilt) DoFruitNinjaKill();
    }
    if (currentHP > deathHP) {
        if (isBeingDragged || isCarried) {
            // Holding the timer at its full length means he waits a whole idle period after being
            // let go.
            idleTimer = idleTime;
        } else {
            PlayStandUpAction(deltaTime);
            // The timer is not reset here, so this call repeats on each update until something
            // raises idleTimer again.
            if (idleTimer <= 0.0f) PlayNextRandomAction();
        }
    } else if (bossState != BossState::KnockedOut) {
        KillBoss();
    }
}

// --- healing -------------------------------------------------------------------------------------

void BossScript::HealBoss(float seconds) {
    // The ceiling is applied one call late: at 199.95 of 200, a step of 0.1 gives 200.05, and the
    // next call sets 200.
    if (currentHP >= maxHP) {
        currentHP = maxHP;
    } else {
        currentHP += currentHealRate * seconds;
    }
}

void BossScript::HealBoss() { currentHP = maxHP; }

void BossScript::UpdateHealRate() {
    // The low rate is a fixed 1 point a second that replaces healRate rather than scaling it.
    // KillBoss and WakeUpBoss call this, so a changed profile flag is picked up there.
    currentHealRate = IsLowHealingRate() ? 1.0f : healRate;
}

float BossScript::GetCurrentWakeUpTime() const {
    // Level 8 gives 15 seconds, level 20 gives 20 and level 40 gives 25.
    return engine::Mathf::Clamp(static_cast<float>(GameModel::CurrentPlayerLevel()), 15.0f, 25.0f);
}

bool BossScript::IsBossDead() const {
    // A flattened boss does not count as dead, so AttackBoss still accepts hits on him.
    return bossState == BossState::KnockedOut || bossState == BossState::Recovering;
}

bool BossScript::IsBeingDragged() const { return isBeingDragged; }

void BossScript::SetBeingDragged(bool dragged) { isBeingDragged = dragged; }

void BossScript::ResetHitCount() { damageSinceWound = 0.0f; }

void BossScript::CallFNDelegate(int count) {
    if (onFNKillCount.HasListeners()) onFNKillCount.Invoke(count);
}

// --- damage --------------------------------------------------------------------------------------

void BossScript::AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part,
                            float coinsToDrop, bool withExpression) {
    // Hits on a knocked-out or recovering boss are dropped whole: no coins, no wounds and no
    // change to the last weapon.
    if (IsBossDead()) return;
    const int weaponValue = static_cast<int>(weapon);
    // Values -1 and 0 stand for no real weapon and must not replace what the knock-out event
    // reports. After weapon 7 and then a hit with -1, lastWeapon is still 7 while LastAttack is
    // -1. A real weapon with a null part does clear lastHitPart.
    if (weaponValue != -1 && weaponValue != 0) {
        lastHitPart = part;
        lastWeapon = weapon;
    }
    LastAttack = weapon;
    // With the low healing rate a hit of 50 takes 40 hit points. The wound code and
    // damageSinceWound below still get the full 50. The result may be negative; the knock-out
    // waits for the next state update.
    currentHP -= IsLowHealingRate() ? damage * kLowHealingDamage : damage;
    GameModel* model = GameModel::instance.Get();
    if (model != nullptr) model->AddCoinsViaWeapon(coins);
    if (PlayScene* scene = PlayScene::instance.Get()) scene->DropCoinsOnGround(coinsToDrop);
    // Has to follow the subtraction, since the battered look is worked out from the hit points.
    UpdateWoundSequence(false);
    idleTimer = idleTime;
    damageSinceWound += damage;
    ApplyWound(damage, wound, weapon, part, withExpression, true);
}

void BossScript::AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part,
                            float coinsToDrop) {
    AttackBoss(damage, coins, wound, weapon, part, coinsToDrop, true);
}

// The type of the sixth argument selects the overload: a float means coins to drop, a bool means
// the expression. An int or double there is ambiguous and does not compile.
void BossScript::AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part,
                            bool withExpression) {
    AttackBoss(damage, coins, wound, weapon, part, 0.0f, withExpression);
}

void BossScript::AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part) {
    AttackBoss(damage, coins, wound, weapon, part, 0.0f, true);
}

// --- knock-out -----------------------------------------------------------------------------------

void BossScript::KillBoss() { KillBoss(true); }

// Fills the five slots from the front with distinct weapons, completing objective 70 when the last
// one is taken. Knock-outs by 3, 3 and 9 leave 3 and 9 in the first two slots.
void BossScript::CountKillWeapon() {
    for (std::size_t i = 0; i < killWeapons.size(); ++i) {
        // Testing for a match before testing for an empty slot also covers a LastAttack of
        // NoWeapon: it equals the first empty slot and returns without using it up.
        if (killWeapons[i] == LastAttack) return;
        if (killWeapons[i] == WeaponID::NoWeapon) {
            killWeapons[i] = LastAttack;
            if (i == killWeapons.size() - 1) CompleteObjective(70);
            return;
        }
    }
}

void BossScript::KillBoss(bool printRecords) {
    (void)printRecords;  // debug records are off in the game
    const ServerVars& tuning = GameModel::CurrentServerVars();
    GameModel* model = GameModel::instance.Get();
    PlayScene* scene = PlayScene::instance.Get();
    // The last hit may have left a negative value; the knock-out starts from exactly 0.
    currentHP = 0.0f;

    if (GameModel::CurrentPlayerLevel() >= kBonusLevel) {
        fnKillCount += 1;
        engine::Log::Info("Bonus knock-out count " + std::to_string(fnKillCount), "BossScript");
        if (onFNKillCount.HasListeners()) onFNKillCount.Invoke(fnKillCount);
        // Arming happens at exactly 8. A higher count needs no second arming, because the flag
        // stays set until the bonus window is entered.
        if (fnKillCount == kBonusArmCount) isFNArmed = true;
    }

    constexpr int kObjectiveShowing = 2;
    if (ObjectiveStateOf(26) == kObjectiveShowing) CompleteObjective(26);
    if (ObjectiveStateOf(33) == kObjectiveShowing && static_cast<int>(LastAttack) == 55) CompleteObjective(33);
    // Weapons are collected only while objective 70 is showing, so earlier knock-outs leave no
    // trace in the slots.
    if (ObjectiveStateOf(70) == kObjectiveShowing) CountKillWeapon();

    if (model != nullptr && model->standIns.reportKnockOutAction) model->standIns.reportKnockOutAction();

    bool dramatic = false;
    // During the bonus round the first test fails, so no chance is drawn and the ordinary branch
    // runs.
    if (!isFruitNinjaKill && Draw() < tuning.dramaticKillChance) {
        dramatic = true;
        if (scene != nullptr && scene->cameraScript) scene->cameraScript->SetBoarderImage(kKillBorderImage);
        DoDramaticKill();
        // A crowned boss skips the usual coins in both branches, as the crown's own payout below
        // takes their place.
        if (!hasCrown && scene != nullptr) scene->DropCoinsOnGround(tuning.dramaticKnockOutCoins);
    } else {
        if (Draw() < tuning.deathSoundChance) PlaySound(BossSound::KnockOutCry);
        SetBossExpression(BossExpression::KnockedOut, true);
        // Two separate draws: about half the time he says nothing, and otherwise the two line
        // groups are equally likely.
        if (Draw() < 0.5f) SayRandomBossText(Draw() < 0.5f ? BossTextID::KnockOut : BossTextID::Grumble);
        if (!hasCrown && scene != nullptr) scene->DropCoinsOnGround(tuning.knockOutCoins);
    }

    if (hasCrown) {
        const auto diamondsOnGround = static_cast<float>(tuning.crownDiamondsOnGround);
        const auto coinsOnGround = static_cast<float>(tuning.crownCoinsOnGround);
        if (model != nullptr && crownDiamonds > 0.0f) model->AddDiamonds(crownDiamonds, diamondsOnGround, IncomeType::Crown);
        if (model != nullptr && crownCoins > 0.0f) model->AddCoins(crownCoins, coinsOnGround, IncomeType::Crown);
        // The crown comes off only after its amounts are paid and after both branches above have
        // tested hasCrown.
        RemoveCrownFromBoss();
    }

    if (model != nullptr) model->AddXP(static_cast<float>(kKnockOutXP));
    SetBossExpression(BossExpression::KnockedOut);
    // Set before the event below, so listeners that ask IsBossDead get true and further hits are
    // refused.
    bossState = BossState::KnockedOut;
    // Healing has to stop here: if SlowUpdate went on adding points, currentHP would pass deathHP
    // and UpdateBossState would push a knocked-out boss to his feet.
    isHealing = false;
    // Drops a wait left from an earlier knock-out, which could otherwise end this one too soon.
    StopCoroutine("StartRecoveringSoon");
    StartCoroutine("StartRecoveringSoon");
    MakeLimbsLoose(true);
    if (onBossDeath.HasListeners()) {
        // The flag is also true for a knock-out during the bonus round, even though the dramatic
        // branch is skipped there.
        onBossDeath.Invoke(dramatic || isFruitNinjaKill, bossID, lastWeapon, lastHitPart);
    }
    if (model != nullptr && model->standIns.offerReviveTutorial) model->standIns.offerReviveTutorial();
    if (keepTint) HealEntireBossColour(1.2f);
    UpdateHealRate();
}

engine::Coroutine BossScript::StartRecoveringSoon() {
    co_await engine::WaitForSeconds(GetCurrentWakeUpTime());
    // The state is checked again after the wait because ReviveBoss may have woken him meanwhile; a
    // living boss must not be put into Recovering.
    if (bossState == BossState::KnockedOut) {
        bossState = BossState::Recovering;
        currentHP = maxHP;
    }
}

// Serves both the timed recovery and ReviveBoss; revived only selects the group of lines he may
// speak from.
void BossScript::WakeUpBoss(bool revived) {
    isHealing = true;
    if (hasSeveredLimb) AttachBossLimbs();
    if (Draw() < 0.2f) SayRandomBossText(revived ? BossTextID::Revived : BossTextID::WokeUp);
    woundSequenceIndex = 0;
    woundVariant = KnockOutsSoFar(bossID);
    if (replaceOnWakeUp) {
        // The parts move by physics, so the body tells where he lies; the root's position is only
        // the fallback.
        const Transform* bodyT = bodyTransform();
        if (PlayScene* scene = PlayScene::instance.Get()) {
            scene->SwitchBoss(bossID, bodyT != nullptr ? bodyT->position() : transform().position());
        }
    } else {
        SetBossExpression(BossExpression::Normal, true);
        // The caller must have raised currentHP above deathHP by now, or the next state update
        // knocks him out again.
        bossState = BossState::Alive;
        MakeLimbsLoose(false);
        // Forced because the look otherwise only worsens and would keep the damage from before the
        // knock-out.
        UpdateWoundSequence(true);
        for (const auto& part : bodyParts) {
            if (BodyPart* p = part.Get()) p->RemoveAllWounds();
        }
    }
    PlayWakeUpJumpAction();
    // Raised for a replaced boss as well as for one that wakes in place.
    if (onBossWokeUp.HasListeners()) onBossWokeUp.Invoke(bossID);
    UpdateHealRate();
}

void BossScript::ReviveBoss() {
    // Filled before waking, as this path skips the refill in StartRecoveringSoon. The wait still
    // pending then finds him alive and does nothing.
    currentHP = maxHP;
    WakeUpBoss(true);
    PlayReviveAction();
}

}  // namespace game
