#pragma once
// Weapons by id. Member names are the weapon-manager and icon resource names; values index the
// per-weapon save arrays. 0, 18, 36, 106 and the stage-made weapons from 171 on have no weapon-
// table row; 106 is also "no weapon" (the bonus slicing blade).

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_WEAPON_ID_MEMBERS(X) \
    X(NoWeapon, 0) X(Shotgun, 1) X(Machete, 2) X(Dumbbell, 3) X(BBGun, 4) X(EnergySword, 5) \
    X(HandAxe, 6) X(Landmine, 7) X(Banana, 8) X(Crowbar, 9) X(Pipe, 10) X(BloodGun, 11) \
    X(NerfGun, 12) X(BeeSwarm, 13) X(Chocolate, 14) X(BearTrap, 15) X(ChainGun, 16) \
    X(Plates, 17) X(PlaygroundIceCream, 18) X(VikingSword, 19) X(Fireball, 20) X(Tank, 21) \
    X(Bats, 22) X(Caltrops, 23) X(Flamethrower, 24) X(Badger, 25) X(TeslaGun, 26) \
    X(RocketLauncher, 27) X(Crossbow, 28) X(Boomerang, 29) X(LawPistol, 30) X(PortalGun, 31) \
    X(CerebralBore, 32) X(MultiRocket, 33) X(Hypnosis, 34) X(Egg, 35) X(ClassroomFrog, 36) \
    X(PopBottles, 37) X(LiquorBottles, 38) X(Blizzard, 39) X(StickyBomb, 40) X(MingVase, 41) \
    X(C4, 42) X(Crow, 43) X(Grenade, 44) X(Auger, 45) X(ChocolateBox, 46) X(LightBulbs, 47) \
    X(Teapot, 48) X(HeroSword, 49) X(ScytheSword, 50) X(ChristmasTree, 51) X(WaterGun, 52) \
    X(Cub, 53) X(GrappleChainsaw, 54) X(Chainsaw, 55) X(PartySpeakers, 56) X(Nutcracker, 57) \
    X(BalloonBomb, 58) X(SpinningTurret, 59) X(Spinfuser, 60) X(AutoTurret, 61) X(DarkMagic, 62) \
    X(SpinningTorch, 63) X(TeslaBolt, 64) X(Piano, 65) X(TinySpiders, 66) X(HalloweenSkull, 67) \
    X(Pendulum, 68) X(PotatoChips, 69) X(Pinata, 70) X(UFO, 71) X(Shark, 72) X(Dragon, 73) \
    X(IceBall, 74) X(ThrowingStars, 75) X(Stampede, 76) X(EarthSpell, 77) X(SantaSleigh, 78) \
    X(NuclearStrike, 79) X(Plank, 80) X(Drill, 81) X(Menorah, 82) X(HammerOfDawn, 83) \
    X(SportsBalls, 84) X(GiantBuddha, 85) X(FireHydrant, 86) X(Mortar, 87) X(ChainedBlades, 88) \
    X(SmashHammer, 89) X(PepperSpray, 90) X(ChalkBrush, 91) X(RainOfArrows, 92) \
    X(FoamFinger, 93) X(SteelClaws, 94) X(Quibbs, 95) X(StakeLauncher, 96) X(PumpkinSeedGun, 97) \
    X(ComboGlove, 98) X(DrumCymbal, 99) X(Boxer, 100) X(Football, 101) X(Balloons, 102) \
    X(Stickers, 103) X(Vortex, 104) X(SnowmanBomb, 105) X(BonusSlicingBlade, 106) \
    X(CraftKnife, 107) X(BikePump, 108) X(IceGun, 109) X(MirroredGun, 110) X(Taser, 111) \
    X(Blunderbuss, 112) X(Pitchfork, 113) X(ToiletBrushLauncher, 114) X(PaintballGun, 115) \
    X(HomingMissiles, 116) X(VampireStakeGun, 117) X(NaughtyNiceLauncher, 118) X(Molotov, 119) \
    X(PumpkinBoxer, 120) X(PumpkinGrenade, 121) X(ScaryLantern, 122) X(WitchCauldron, 123) \
    X(Cupid, 124) X(DeliveryDrone, 125) X(TubeMan, 126) X(LiquidNitrogen, 127) \
    X(UFOBlackHole, 128) X(FlowerPetals, 129) X(ThorsHammer, 130) X(ArabianKnife, 131) \
    X(Flowers, 132) X(FlakCannon, 133) X(SoundGun, 134) X(CrayonGun, 135) X(DartGun, 136) \
    X(ThumbtackGun, 137) X(NeedleGun, 138) X(ThrowingKnives, 139) X(BagOfBalls, 140) \
    X(GrenadeLauncher, 141) X(RandomGrenade, 142) X(CartoonBomb, 143) X(VortexGrenade, 144) \
    X(RopeLine, 145) X(Rockets, 146) X(RainbowArrows, 147) X(ChainsawLauncher, 148) \
    X(GardenClaw, 149) X(FibreWire, 150) X(TankCannon, 151) X(TeethToy, 152) X(AutoShotgun, 153) \
    X(PumpkinChunks, 154) X(GoldenMachete, 155) X(PlasmaCrossbow, 156) X(LaserSword, 157) \
    X(BowlingBalls, 158) X(FrostPiano, 159) X(CandyCane, 160) X(GumballBlaster, 161) \
    X(LollipopHammer, 162) X(JellyBeanGun, 163) X(CottonCandyCloud, 164) X(GingerbreadMan, 165) \
    X(SodaRocket, 166) X(CandyBomb, 167) X(SugarRush, 168) X(LicoriceWhip, 169) \
    X(ChocolateFountain, 170) X(PlaygroundSandPile, 171) X(PlaygroundPoop, 172) \
    X(FastFoodMeal, 173) X(FastFoodIceCube, 174) X(FastFoodMouse, 175) X(CandyShopCandy, 176) \
    X(CandyShopGumball, 177) X(FishMarketFish, 178) X(FishMarketCoffee, 179) \
    X(FishMarketOctopus, 180) X(HauntedZombieHand, 181) X(HauntedSkeletonHand, 182) \
    X(SpaceshipMech, 183) X(GarageCar, 184)
// clang-format on

BRAKKEL_ENUM(WeaponID, int, BRAKKEL_WEAPON_ID_MEMBERS)

}  // namespace game
