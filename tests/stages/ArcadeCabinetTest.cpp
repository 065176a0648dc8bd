// The fireball cabinet and the laser gun: shots, cool-downs, the throws and the points of each.
#include <cmath>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BossScript.h"
#include "game/stages/arcade/ArcadeHadokenInsertCoinScript.h"
#include "game/stages/arcade/ArcadeHadokenScript.h"
#include "game/stages/arcade/ArcadeHadokenStageObjectScript.h"
#include "game/stages/arcade/ArcadeLaserGunBeamColliderScript.h"
#include "game/stages/arcade/ArcadeLaserGunInsertCoinScript.h"
#include "game/stages/arcade/ArcadeLaserGunStageObjectScript.h"
#include "tests/stages/ArcadeFixture.h"

namespace game::testing {
namespace {

// Plays the arcade's two coin machines, the fireball cabinet and the laser gun, with a sturdy boss
// in the room and plenty of coins in hand. A game goes from the coin slot, which lights the screen
// and enables the touch collider, to taps that fire shots, and back to a dark screen. Fireballs
// and laser bolts are also made straight from their prefabs and given their collisions by hand, so
// that hits do not depend on flight or aim. Points are read from a saved score slot, which tests
// that repeat a hit set back to zero first.
class ArcadeCabinets : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        // Enough health to take every blow in these tests without a knock-out.
        boss_ = &MakeBoss(10000.0f);
        SetCoins(1000.0f);
        Step();
    }
    engine::Rigidbody* Torso() const { return boss_->body->GetComponent<engine::Rigidbody>(); }
    std::vector<ArcadeHadokenScript*> Fireballs() const { return scene_->FindObjectsOfType<ArcadeHadokenScript>(); }
    /// A fireball made from the prefab, flying from the side DIRECTION says.
    ArcadeHadokenScript* Fireball(float direction, bool super, float lifetime = 4.0f) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/arcade/Fireball");
        engine::GameObject* made = engine::Object::Instantiate(prefab, arcade::kParkingPoint, engine::Quaternion::identity);
        auto* ball = made->GetComponent<ArcadeHadokenScript>();
        // A chance of 2 or -1 lies outside the range from 0 to 1, so no random draw can turn out
        // against what the caller asked for.
        ball->superChance = super ? 2.0f : -1.0f;
        ball->lifetime = lifetime;
        // Chance and lifetime are set before this step so that the fireball's first frame already
        // sees them.
        Step();
        // Set after the step so that it holds whatever the first frame chose. With 1 the ball
        // flies toward negative x, with -1 toward positive x.
        ball->direction = direction;
        return ball;
    }
    /// A laser game paid and played to 29 s, then a shot fired that runs past the game's end.
    void PlayToAShotOutlivingTheGame(ArcadeLaserGunInsertCoinScript& slot, ArcadeLaserGunStageObjectScript& gun) {
        slot.InsertCoinAction();
        // A game lasts thirty seconds, so the tap comes one second before its end. The wait below
        // leads to 30.2 s, where the game is over and the shot, 1.2 s old, has over four seconds
        // to run.
        StepSeconds(29.0f);
        Tap(gun);
        StepSeconds(1.2f);
    }
    static float Alpha(const engine::Ref<engine::GameObject>& object) {
        return object->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    BossScript* boss_ = nullptr;
};

TEST_F(ArcadeCabinets, TenTapsASecondApartSpendTheTenShotsAndTheScreenGoesDarkOnTheNextFrame) {
    auto* slot = Prop<ArcadeHadokenInsertCoinScript>();
    auto* button = Prop<ArcadeHadokenStageObjectScript>();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetComponent<engine::Collider>()->enabled) << "no touch before a game";
    slot->InsertCoinAction();
    Step();
    EXPECT_EQ(slot->shotsLeft, 10);
    EXPECT_EQ(Alpha(slot->screenObject), 1.0f);
    EXPECT_TRUE(button->GetComponent<engine::Collider>()->enabled);
    // Each round spends one shot with its first tap, and the second tap falls within the
    // cool-down. The wait of 1.05 s then clears the one-second limit for the next round.
    for (int i = 0; i < 10; ++i) {
        Tap(*button);
        Tap(*button);  // within the second: nothing
        EXPECT_EQ(slot->shotsLeft, 9 - i);
        StepSeconds(1.05f);
    }
    EXPECT_EQ(button->shots, 10);
    EXPECT_FALSE(slot->isRunning);
    EXPECT_EQ(Alpha(slot->screenObject), 0.0f);
    EXPECT_FALSE(button->GetComponent<engine::Collider>()->enabled);
    // The game has ended and the collider is off, so this tap must not reach the shot counter.
    Tap(*button);
    EXPECT_EQ(button->shots, 10) << "no shot after the last";
    const float before = Coins();
    slot->InsertCoinAction();
    EXPECT_LT(Coins(), before) << "paid again at once";
}

TEST_F(ArcadeCabinets, AFireballThrowsTheBossAlongItsFlightAndScoresThree) {
    for (const float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        // The score is saved and would otherwise carry over from the first direction to the
        // second.
        SetSaved(arcade::kScoreSlot, 0);
        ArcadeHadokenScript* ball = Fireball(direction, false);
        // With the torso at rest, the sign of its speed afterwards comes from the throw alone.
        Torso()->SetVelocity(engine::Vector3::zero);
        const float hpBefore = boss_->currentHP;
        ball->OnTriggerEnter(*boss_->body->GetComponent<engine::Collider>());
        Step();
        // signbit is true for a negative speed: direction 1 must send him left and direction -1
        // right.
        EXPECT_EQ(std::signbit(Torso()->velocity().x), direction > 0.0f) << "from the right he goes left";
        EXPECT_GT(Torso()->velocity().y, 1.0f);
        EXPECT_EQ(Saved(arcade::kScoreSlot), 3);
        EXPECT_LT(boss_->currentHP, hpBefore);
        ball->OnTriggerEnter(*boss_->body->GetComponent<engine::Collider>());
        EXPECT_EQ(Saved(arcade::kScoreSlot), 3) << "a fireball hits once";
        // Removed so that this ball cannot meet the boss during the next round.
        engine::Object::Destroy(&ball->gameObject());
        Step();
    }
}

TEST_F(ArcadeCabinets, ASuperFireballHoldsPoundsSixTimesThenThrowsForTen) {
    ArcadeHadokenScript* ball = Fireball(1.0f, true);
    EXPECT_TRUE(ball->isSuper);
    // Twice the five a second of an ordinary fireball.
    EXPECT_FLOAT_EQ(ball->speed, 10.0f);
    const float hpBefore = boss_->currentHP;
    const float coinsBefore = Coins();
    ball->OnTriggerEnter(*boss_->body->GetComponent<engine::Collider>());
    EXPECT_TRUE(ball->isHeld);
    // In the middle of the combo, with the boss held and no points given yet. By 1.5 s the blows
    // and the final throw are done.
    StepSeconds(0.5f);
    EXPECT_EQ(Saved(arcade::kScoreSlot), 0) << "the points come at the end of the combo";
    StepSeconds(1.0f);
    EXPECT_FALSE(ball->isHeld);
    EXPECT_EQ(Saved(arcade::kScoreSlot), 10);
    // Six blows of five make 30; the limit of 25 leaves room for damage the boss's rules take off.
    // The coins are not trimmed, so exactly 12 are expected.
    EXPECT_GT(hpBefore - boss_->currentHP, 25.0f) << "six blows of five (the boss's own rules trim repeats)";
    EXPECT_NEAR(Coins() - coinsBefore, 12.0f, 1e-3f) << "six blows of two coins";
    EXPECT_EQ(arcade::tally.superFireballs, 1);
}

TEST_F(ArcadeCabinets, AFireballEntersAtTheBossHeightAndIsGoneAfterItsLifetime) {
    ArcadeHadokenScript* ball = Fireball(1.0f, false);
    const engine::Vector3 at = ball->transform().position();
    EXPECT_NEAR(at.y, boss_->body->transform().position().y, 0.01f);
    // Half the view's width is the aspect times the orthographic size. One step of 0.02 s at five
    // a second moves the ball 0.1, which the tolerance of 0.15 covers.
    EXPECT_NEAR(std::fabs(at.x), mainCamera_->aspect() * mainCamera_->orthographicSize, 0.15f)
        << "at the screen's edge (a frame of flight in)";
    EXPECT_EQ(ball->transform().parent(), &stage_->transform());
    StepSeconds(1.0f);
    EXPECT_LT(ball->transform().position().x, at.x - 4.0f) << "flies at five a second";
    // The ball is destroyed during the next wait, so it is followed through a Ref; the plain
    // pointer would be left dangling.
    const engine::Ref<ArcadeHadokenScript> kept = ball;
    // Brings the flight to 4.5 s, past the default lifetime of four.
    StepSeconds(3.5f);
    EXPECT_FALSE(kept) << "gone long after leaving the screen";
    // Without a lifetime a fireball would fly on for good, ten more with every game.
    const engine::Ref<ArcadeHadokenScript> stays = Fireball(-1.0f, false, 0.0f);
    // A lifetime of zero means no limit, so the ball must outlast the four seconds that ended the
    // one before.
    StepSeconds(5.0f);
    EXPECT_TRUE(stays);
}

// On every screen shape a fireball comes in at the side of the view, the 4:3 one's larger size
// included (there the aspect alone lies well inside the screen).
TEST_F(ArcadeCabinets, AFireballComesInAtTheSideOfTheViewOnEveryScreenShape) {
    struct Shape {
        ScreenLayout layout;
        float aspect;
    };
    for (const Shape shape : {Shape{ScreenLayout::Normal, 1.5f}, Shape{ScreenLayout::Wide, 21.0f / 9.0f},
                              Shape{ScreenLayout::FourByThree, 4.0f / 3.0f}}) {
        SCOPED_TRACE(shape.aspect);
        // The stage is made again for each shape, and stage_ has to follow, since the old one is
        // replaced.
        stage_ = dynamic_cast<ArcadeStageScript*>(Spawn(StageID::Arcade, shape.layout, shape.aspect));
        ASSERT_TRUE(stage_);
        const float halfWidth = shape.aspect * mainCamera_->orthographicSize;
        // At 4:3 the half width is 4/3 x 1.333, about 1.78, while the aspect alone would place the
        // ball at 1.33, well inside the view.
        EXPECT_FLOAT_EQ(mainCamera_->orthographicSize, shape.layout == ScreenLayout::FourByThree ? 1.333f : 1.0f);
        for (const float side : {1.0f, -1.0f}) {
            ArcadeHadokenScript* ball = Fireball(side, false);
            const float x = ball->transform().position().x - mainCamera_->transform().position().x;
            EXPECT_NEAR(std::fabs(x), halfWidth, 0.15f) << "a frame of flight in from the side";
            engine::Object::Destroy(&ball->gameObject());
        }
    }
}

// --- the laser gun -----------------------------------------------------------------------------

TEST_F(ArcadeCabinets, TheGunAimsAtTheBossWithinFortyFiveDegreesAndClampsBeyond) {
    struct Case {
        float angle, turn;
        bool atTarget;
    };
    // The limit itself still counts as on target: 45 gives a turn of 45 with atTarget true, while
    // 60 is cut to 45 with atTarget false. The sign is kept on the other side.
    for (const Case c : {Case{0, 0, true}, Case{45, 45, true}, Case{-45, -45, true}, Case{60, 45, false},
                         Case{-60, -45, false}, Case{170, 45, false}}) {
        SCOPED_TRACE(c.angle);
        const auto aim = ArcadeLaserGunStageObjectScript::AimFor(c.angle);
        EXPECT_FLOAT_EQ(aim.turn, c.turn);
        EXPECT_EQ(aim.atTarget, c.atTarget);
    }
    // In the room: the boss at 60 degrees above the gun sends the bullets along (1, 1).
    auto* gun = Prop<ArcadeLaserGunStageObjectScript>();
    const engine::Vector3 g = gun->transform().position();
    const float a = 60.0f * 3.14159265f / 180.0f;
    // Half a unit from the gun at 60 degrees, which is 0.25 across and about 0.43 up.
    boss_->body->transform().SetPosition({g.x + 0.5f * std::cos(a), g.y + 0.5f * std::sin(a), -0.5f});
    // Holds the torso in place so that the step below does not change the angle.
    Torso()->isKinematic = true;
    Step();
    gun->ClickAction({}, {});
    // aimDirection is stored opposite to the bullets' flight and is not of unit length. Equal
    // parts show the cut to 45 degrees; at the full 60 the y part would be about 1.73 times the x
    // part.
    EXPECT_NEAR(gun->aimDirection.x, -1.0f, 1e-5f);
    EXPECT_NEAR(gun->aimDirection.y, -1.0f, 1e-5f);
}

TEST_F(ArcadeCabinets, AShotTakesFiveAndAHalfSecondsWithABulletEveryThreeTenths) {
    auto* slot = Prop<ArcadeLaserGunInsertCoinScript>();
    auto* gun = Prop<ArcadeLaserGunStageObjectScript>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->GetComponent<engine::Collider>()->enabled);
    Torso()->isKinematic = true;  // the boss stays where the gun aims
    slot->InsertCoinAction();
    Step();
    EXPECT_TRUE(gun->GetComponent<engine::Collider>()->enabled);
    Tap(*gun);
    EXPECT_TRUE(gun->checkFiring());
    // The gun spends its first second turning toward the boss, and no bullet leaves before that.
    StepSeconds(0.9f);
    EXPECT_EQ(gun->bulletsFired, 0) << "turning";
    // At 4.1 s there have been about 3.1 s of firing. At one bullet every 0.3 s that makes ten, or
    // eleven if one leaves right at the start.
    StepSeconds(3.2f);
    EXPECT_GE(gun->bulletsFired, 10);
    EXPECT_LE(gun->bulletsFired, 11);
    Tap(*gun);
    EXPECT_EQ(gun->shotsTaken, 1) << "a tap during a shot does nothing";
    // At 5.3 s the shot is still running, and the 0.4 s added below pass its end at 5.5 s.
    StepSeconds(1.2f);
    EXPECT_TRUE(gun->checkFiring()) << "turning back";
    StepSeconds(0.4f);
    EXPECT_FALSE(gun->checkFiring());
}

TEST_F(ArcadeCabinets, AShotAt29SecondsKeepsTheScreenLitPast30WhileANewCoinIsTaken) {
    auto* slot = Prop<ArcadeLaserGunInsertCoinScript>();
    auto* gun = Prop<ArcadeLaserGunStageObjectScript>();
    PlayToAShotOutlivingTheGame(*slot, *gun);
    EXPECT_FALSE(slot->isRunning);
    // The game's end takes the touch away at once, although the shot in progress goes on and keeps
    // the screen lit.
    EXPECT_FALSE(gun->GetComponent<engine::Collider>()->enabled);
    EXPECT_EQ(Alpha(slot->screenObject), 1.0f) << "lit while the shot runs";
    // The shot is now 5.8 s old, past its 5.5 s, so nothing keeps the screen lit any longer.
    StepSeconds(4.6f);
    EXPECT_EQ(Alpha(slot->screenObject), 0.0f);
    const float before = Coins();
    slot->InsertCoinAction();
    EXPECT_LT(Coins(), before);
}

// The machine takes a coin as soon as its game is over, while the last shot still runs: the end
// of that shot leaves the new game's screen lit and its gun tappable.
TEST_F(ArcadeCabinets, AGamePaidWhileTheLastShotRunsKeepsItsScreenLit) {
    auto* slot = Prop<ArcadeLaserGunInsertCoinScript>();
    auto* gun = Prop<ArcadeLaserGunStageObjectScript>();
    PlayToAShotOutlivingTheGame(*slot, *gun);
    ASSERT_FALSE(slot->isRunning);
    ASSERT_TRUE(gun->checkFiring());
    // Paid while the old shot still runs, so two things now hold the screen lit, and the end of
    // the shot must not switch it off.
    slot->InsertCoinAction();
    EXPECT_TRUE(slot->isRunning);
    StepSeconds(4.6f);
    ASSERT_FALSE(gun->checkFiring()) << "the old shot is over";
    EXPECT_EQ(Alpha(slot->screenObject), 1.0f) << "the new game's screen";
    EXPECT_TRUE(gun->GetComponent<engine::Collider>()->enabled);
    // With the 4.6 s before, this makes 30.6 s since the second coin.
    StepSeconds(26.0f);  // the new game's thirty seconds are over
    EXPECT_FALSE(slot->isRunning);
    EXPECT_EQ(Alpha(slot->screenObject), 0.0f) << "dark after the new game";
}

TEST_F(ArcadeCabinets, ABulletOnTheBossScoresOnceAndAnyCollisionEndsIt) {
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/arcade/LaserBolt");
    struct Case {
        bool onBoss, withEffect;
        int points;
    };
    // The point depends on the hit effect as well as on the target: a bolt on the boss without an
    // effect prefab scores nothing, and neither does one that meets the floor.
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.onBoss) + std::to_string(c.withEffect));
        SetSaved(arcade::kScoreSlot, 0);
        // Made far above the boss and the floor, so that the contact built below is the one it
        // meets.
        engine::GameObject* bolt = engine::Object::Instantiate(prefab, {0, 5, -0.5f}, engine::Quaternion::identity);
        auto* script = bolt->GetComponent<ArcadeLaserGunBeamColliderScript>();
        if (!c.withEffect) script->hitEffectPrefab = nullptr;
        Step();
        engine::Collision contact;
        contact.gameObject = c.onBoss ? &boss_->body->gameObject() : stage_->floor.Get();
        const engine::Ref<engine::GameObject> kept = bolt;
        script->OnCollisionEnter(contact);
        // The bolt still exists until the next step, so a second contact in the same frame can
        // reach it and must not add another point.
        script->OnCollisionEnter(contact);
        EXPECT_EQ(Saved(arcade::kScoreSlot), c.points);
        Step();
        EXPECT_FALSE(kept);
    }
}

}  // namespace
}  // namespace game::testing
