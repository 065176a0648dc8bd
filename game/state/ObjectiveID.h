#pragma once
// Objectives. 0 is a placeholder that is always collected. Saved by id, so the values are stable
// and need not be contiguous.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_OBJECTIVE_ID_MEMBERS(X) \
    X(Placeholder, 0) X(FillSandSpots, 1) X(HitAllSandPiles, 2) X(BossInSwing, 3) \
    X(UnlockClassroomDoor, 4) X(RingFireAlarm, 5) X(ChalkMarkOnBoss, 6) X(FillBlackboard, 7) \
    X(SwipePylon, 8) X(SendVicePrincipalAway, 9) X(ElectrocuteBoss, 10) X(BuyIceCream, 11) \
    X(BossInTrashCan, 12) X(FryBoss, 13) X(OverfeedBoss, 14) X(SlipOnWater, 15) \
    X(TapThrownFish, 16) X(OctopusWig, 17) X(TapFishBackToBack, 18) X(CatchMouse, 19) \
    X(SandInEyes, 20) X(TrapMouse, 21) X(HangSchoolBell, 22) X(BreakDisplayCase, 23) \
    X(SendNerdAway, 24) X(ResetStage, 25) X(FirstKnockOut, 26) X(ReviveWithHeart, 27) \
    X(UpgradeWeapon, 28) X(TenKnockOuts, 29) X(PoopOnBoss, 30) X(AssembleWeapon, 31) \
    X(ReachLevel15, 32) X(KnockOutWithChainsaw, 33) X(BlowUpNerd, 34) \
    X(PlayAllArcadeMachines, 35) X(WhackAMoleScore, 36) X(BasketStreak, 37) X(PinballDunk, 38) \
    X(TwentyKnockOuts, 39) X(CoffinMonster, 40) X(ThirtyKnockOuts, 41) X(ReachLevel50, 42) \
    X(MakeBossPuke, 43) X(MakeBossCry, 44) X(HypnotiseBoss, 45) X(HatchEgg, 46) \
    X(FortyShards, 47) X(BuyWeaponPart, 49) X(TwentyFrogs, 50) X(FrogKnockOut, 51) \
    X(SwingOverTheTop, 52) X(BurningWig, 53) X(CreatureCoffin, 54) X(LandmineTower, 55) \
    X(OwlFoamFinger, 56) X(ZombieSnatchesDrink, 57) X(BurnBoss, 58) X(BalanceHydrant, 59) \
    X(DiscStreak, 60) X(ShootLyingBottles, 61) X(VaseCollision, 62) X(BladeCombo, 63) \
    X(ChargedIceBall, 64) X(ShootWitch, 65) X(SpinFootball, 66) X(PoopShower, 67) X(LowBlow, 68) \
    X(BalloonOnEveryPart, 69) X(FiveWeaponKnockOuts, 70) X(PlayChestGame, 71) \
    X(QuibbsEatsChips, 72) X(ReachLevel25, 73) X(ReachLevel35, 74) X(ReachLevel60, 75) \
    X(BonusSlicing, 76) X(ReachLevel8, 77) X(PhotoFace, 78)
// clang-format on

BRAKKEL_ENUM(ObjectiveID, int, BRAKKEL_OBJECTIVE_ID_MEMBERS)

}  // namespace game
