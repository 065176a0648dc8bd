// The mech: its lights pulse, its guns fire bursts of twenty shots at the boss standing now, its
// launchers send missiles whose icons go blank for five seconds, and the holes its stray shots
// leave on the screen fade away.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/play/WeaponScript.h"
#include "game/weapons/guns/RPGWeaponScript.h"
#include "tests/spaceship/SpaceshipFixture.h"

namespace game::testing {
namespace {

// Runs the mech's guns, launchers and lights against a boss with far too much health to be knocked
// out by them. Some tests wait for the mech's own timers, others start a coroutine by name or call
// a launcher directly to skip the long waits. Shots, hits, holes and missiles are counted in the
// shared tally, while the helpers search the scene for the holes and missiles that still exist.
class SpaceshipMech : public SpaceshipFixture {
protected:
    void SetUp() override {
        SpaceshipFixture::SetUp();
        boss_ = SpawnBoss();
        ASSERT_TRUE(boss_);
        // A burst costs him at most 20 points, so he stays up through the bursts. A knock-out
        // would also count toward opening the hatch.
        boss_->maxHP = boss_->currentHP = 100000.0f;
        ASSERT_NE(SpawnShip(), nullptr);
        mech_ = Mech();
        ASSERT_TRUE(mech_);
    }
    int HolesOnScreen() const {
        int holes = 0;
        for (const engine::Transform* child : mainCamera_->transform().children()) {
            // Matches part of the name, so an instance whose name has something added still
            // counts. An object marked for destruction can still be listed as a child and is left
            // out.
            if (child->gameObject().name().find("ScreenHole") != std::string::npos && !child->gameObject().IsMarkedForDestroy()) ++holes;
        }
        return holes;
    }
    std::vector<engine::GameObject*> Missiles() const {
        std::vector<engine::GameObject*> found;
        for (RPGWeaponScript* missile : scene_->FindObjectsOfType<RPGWeaponScript>()) {
            if (!missile->gameObject().IsMarkedForDestroy()) found.push_back(&missile->gameObject());
        }
        return found;
    }

    engine::Ref<BossScript> boss_;
    engine::Ref<SpaceshipMechScript> mech_;
};

TEST_F(SpaceshipMech, TheFirstSalvoComesFortyToSixtySecondsInAndTheFirstBurstTwoToThreeMinutesIn) {
    float salvoAt = -1.0f, burstAt = -1.0f;
    const float start = engine::Time::time();
    // At 50 steps a second this allows 185 s, a little over the latest burst at three minutes, and
    // it ends early once the burst has come.
    for (int frame = 0; frame < 50 * 185 && burstAt < 0.0f; ++frame) {
        Step();
        const float now = engine::Time::time() - start;
        // A negative time means not seen yet, so only the first occurrence is recorded.
        if (salvoAt < 0.0f && spaceship::tally.missilesFired > 0) salvoAt = now;
        if (burstAt < 0.0f && spaceship::tally.mechBursts > 0) burstAt = now;
        if (boss_) boss_->currentHP = boss_->maxHP;  // no knock-outs meanwhile
    }
    // A salvo may fire no missile at all, and then the time recorded would belong to a later salvo
    // and break the upper limit.
    ASSERT_GE(salvoAt, 0.0f) << "this seed's first salvo fires at least one missile";
    EXPECT_GE(salvoAt, 40.0f);
    EXPECT_LT(salvoAt, 60.1f);
    EXPECT_GE(burstAt, 120.0f);
    EXPECT_LT(burstAt, 180.1f);
}

TEST_F(SpaceshipMech, ABurstIsTwentyShotsInFourSecondsEachOneDamageAndOneCoinToTheBoss) {
    Step();
    const float hp = boss_->currentHP;
    const float coins = model_->playerInfo().coins;
    mech_->StartCoroutine("FireGuns");
    // Checked before any step: the coroutine runs up to its first wait as soon as it is started,
    // so flashes and smoke are already on.
    EXPECT_TRUE(mech_->gun1FlashA->parent()->gameObject().activeSelf());
    EXPECT_TRUE(mech_->gunSmoke1->enableEmission);
    // Twenty shots in four seconds are 0.2 s apart. At 3.9 s nineteen have been fired, and by 4.1
    // s the twentieth too.
    StepSeconds(3.9f);
    EXPECT_EQ(spaceship::tally.mechShotHits, 19);
    StepSeconds(0.2f);
    EXPECT_EQ(spaceship::tally.mechShotHits, 20);
    // 20 damage, less what he healed meanwhile (a point a second at most).
    EXPECT_GT(hp - boss_->currentHP, 15.5f);
    EXPECT_LT(hp - boss_->currentHP, 20.5f);
    EXPECT_NEAR(model_->playerInfo().coins - coins, 20.0f, 0.01f);
    EXPECT_FALSE(mech_->gun1FlashA->parent()->gameObject().activeSelf()) << "the flashes hidden between bursts";
    EXPECT_FALSE(mech_->gun2FlashA->parent()->gameObject().activeSelf());
    EXPECT_FALSE(mech_->gunSmoke1->enableEmission);
}

TEST_F(SpaceshipMech, ABurstWithNoBossStillFlashesButHurtsAndHolesNothing) {
    bossHandler_->RemoveAllBosses();
    Step();
    mech_->StartCoroutine("FireGuns");
    StepSeconds(0.15f);
    EXPECT_TRUE(mech_->gun1FlashA->parent()->gameObject().activeSelf());
    StepSeconds(4.0f);
    // The burst still counts as one, but with nobody to aim at it yields neither hits nor holes.
    EXPECT_EQ(spaceship::tally.mechBursts, 1);
    EXPECT_EQ(spaceship::tally.mechShotHits, 0);
    EXPECT_EQ(spaceship::tally.screenHoles, 0);
}

// The burst took its boss once at its start, so after an ejection its shots went on hitting the
// figure, which has no boss any more.
TEST_F(SpaceshipMech, EveryShotTakesTheBossStandingNow) {
    Step();
    mech_->StartCoroutine("FireGuns");
    // Five shots have been fired by 1.0 s and the sixth is due at 1.2 s, so the exchange of bosses
    // falls between two shots.
    StepSeconds(1.05f);
    ASSERT_EQ(spaceship::tally.mechShotHits, 5);
    SpaceshipHatchScript* hatch = Hatch();
    // Names the boss as the one in the hatch and ejects him directly, which avoids the two seconds
    // of drawing down and holding that would use up the burst.
    hatch->bossInHatch = boss_.Get();
    hatch->spawnNewBoss();  // ejected mid-burst
    Step();
    BossScript* next = bossHandler_->GetCurrentBoss();
    ASSERT_NE(next, nullptr);
    // The newcomer comes with his own health, so he too is made strong enough to stand through the
    // rest of the burst.
    next->maxHP = next->currentHP = 100000.0f;
    StepSeconds(3.2f);
    EXPECT_EQ(spaceship::tally.mechShotHits, 20);
    // Fifteen shots of one point each are left for him. Asking for more than ten leaves room for
    // what he heals in about three seconds.
    EXPECT_LT(next->currentHP, 100000.0f - 10.0f) << "the new boss takes the rest of the burst";
}

TEST_F(SpaceshipMech, ScreenHolesSitOnTheCameraAndFadeAway) {
    // Holes are a matter of chance. With one shot in five, a burst of twenty leaves none about
    // once in 87 times (0.8 to the 20th is roughly 0.0115), so up to four bursts are tried.
    for (int burst = 0; burst < 4 && spaceship::tally.screenHoles == 0; ++burst) {
        mech_->StartCoroutine("FireGuns");
        StepSeconds(4.1f);
        if (boss_) boss_->currentHP = boss_->maxHP;
    }
    ASSERT_GT(spaceship::tally.screenHoles, 0) << "one shot in five holes the screen";
    EXPECT_GT(HolesOnScreen(), 0) << "children of the camera";
    // The burst is over and the mech's own first one is due only after two minutes, so no new hole
    // appears while the old ones fade.
    StepSeconds(8.0f);
    EXPECT_EQ(HolesOnScreen(), 0) << "faded out and gone";
}

TEST_F(SpaceshipMech, AMissileLeavesItsLauncherFlyingRightAndTheIconIsBlankFiveSeconds) {
    Step();
    mech_->FireMissile(1);
    Step();
    EXPECT_EQ(mech_->missileIconA->color.a, 0.0f) << "launcher 1 is icon A";
    EXPECT_EQ(mech_->missileIconB->color.a, 1.0f);
    const std::vector<engine::GameObject*> missiles = Missiles();
    ASSERT_EQ(missiles.size(), 1u);
    const auto* body = missiles[0]->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->velocity().x, 5.0f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.5f);
    EXPECT_NEAR(missiles[0]->transform().position().z, WeaponScript::kFrontDepth, 1e-4f) << "on the weapons' plane";
    // Together with the step after firing this makes 4.92 s, just short of the five seconds; the
    // next 0.2 s pass them.
    StepSeconds(4.9f);
    EXPECT_EQ(mech_->missileIconA->color.a, 0.0f);
    StepSeconds(0.2f);
    EXPECT_EQ(mech_->missileIconA->color.a, 1.0f);
}

TEST_F(SpaceshipMech, ASalvoTakesAtMostSixTenthsAndFiresUpToThreeMissiles) {
    // Ends the timers the mech started with, so that the salvo counted is the work of the
    // coroutine started below.
    mech_->StopAllCoroutines();
    // Replaces the usual wait of 40 to 60 seconds.
    mech_->salvoDelayMin = 1;
    mech_->salvoDelayMax = 2;
    mech_->StartCoroutine("AutoFireMissiles");
    StepSeconds(1.0f);
    const int before = spaceship::tally.missilesFired;
    // Slightly longer than the 0.6 s a salvo may take, so a salvo starting at the one-second mark
    // is counted whole.
    StepSeconds(0.65f);
    const int salvo = spaceship::tally.missilesFired - before;
    EXPECT_GE(salvo, 0);
    EXPECT_LE(salvo, 3);
    StepSeconds(0.3f);
    EXPECT_EQ(spaceship::tally.missilesFired - before, salvo) << "nothing more until the next salvo";
}

TEST_F(SpaceshipMech, TheLightsPulseEveryTenSeconds) {
    // Catches the lights 0.3 s into the pulse due at ten seconds; by 11.5 s it has faded again.
    StepSeconds(10.3f);
    EXPECT_GT(mech_->light1->color.a, 0.4f);
    EXPECT_GT(mech_->light2->color.a, 0.4f);
    StepSeconds(1.2f);
    EXPECT_LT(mech_->light1->color.a, 0.05f);
}

}  // namespace
}  // namespace game::testing
