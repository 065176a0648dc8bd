// The candle holder's candles, flames, burn time, switching off and single rise; the curved
// knife's pointing, blood level and drops; the flowers' waves and gentle touches.
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/Objectives.h"
#include "game/weapons/handheld/ArabianKnifeCollideScript.h"
#include "game/weapons/handheld/ArabianKnifeWeaponScript.h"
#include "game/weapons/handheld/FlowersWeaponScript.h"
#include "game/weapons/handheld/MenorahWeaponScript.h"
#include "game/weapons/summoned/SpinningTorchFlameScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Puts three held weapons through grabs, releases, moves and contacts by calling their handlers
// directly, and steps the scene where a timer has to run. The candle holder's tests follow its
// count of lit candles together with the flame objects themselves, which must agree as hits light
// them and a release puts them out. The knife's tests link its count of fast hits to its blood
// level and that to the drops it sheds. The flowers' tests set the speed by hand, since it decides
// whether a wave releases anything.
class CandlesKnifeFlowersTest : public HandheldFixture {
protected:
    /// A candle holder with eight dark candle flames and a dark middle flame.
    MenorahWeaponScript& Menorah() {
        auto& menorah = Tool<MenorahWeaponScript>("Menorah");
        // The limit is a squared speed: the contacts below come in at 3, and 3 x 3 = 9 is well
        // above 2.
        menorah.bossHitSqrSpeed = 2.0f;
        for (int n = 0; n <= MenorahWeaponScript::kCandleCount; ++n) {
            engine::GameObject& flame = scene_->CreateGameObject("Flame" + std::to_string(n));
            flame.transform().SetParent(&menorah.transform(), false);
            flame.AddComponent<SpinningTorchFlameScript>();
            flame.SetActive(false);
            // Slot 0 is the middle flame and slot n is candle n, so the loop's nine passes fill
            // the same numbering that CandleFlame(n) uses.
            engine::Ref<engine::GameObject>* slots[] = {&menorah.centreFlame,  &menorah.candleFlame1, &menorah.candleFlame2,
                                                        &menorah.candleFlame3, &menorah.candleFlame4, &menorah.candleFlame5,
                                                        &menorah.candleFlame6, &menorah.candleFlame7, &menorah.candleFlame8};
            *slots[n] = &flame;
        }
        return menorah;
    }
    static int Lit(const MenorahWeaponScript& menorah) {
        int lit = 0;
        // Starts at 1 so that the middle flame, which burns from the grab on, is not counted as a
        // candle.
        for (int n = 1; n <= MenorahWeaponScript::kCandleCount; ++n) lit += menorah.CandleFlame(n)->activeSelf() ? 1 : 0;
        return lit;
    }
    static void Burn(engine::GameObject& flame, engine::Collider& other) {
        flame.GetComponent<SpinningTorchFlameScript>()->OnTriggerEnter(other);
    }
};

TEST_F(CandlesKnifeFlowersTest, HitsWhileHeldLightTheCandlesInTurnUpToEight) {
    BossScript& boss = StillBoss(100000.0f);
    auto& menorah = Menorah();
    Step();
    menorah.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(menorah.litCandles, 0) << "lying on the floor it ignores the boss";
    menorah.OnDragBegin();
    EXPECT_TRUE(menorah.centreFlame->activeSelf());
    // Goes two hits past the last candle: hits 9 and 10 still hurt the boss, but the count stays
    // at 8 and must not reach for a candle that is not there.
    for (int hit = 1; hit <= 10; ++hit) {
        const float before = boss.currentHP;
        menorah.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
        EXPECT_LT(boss.currentHP, before) << hit;
        EXPECT_EQ(menorah.litCandles, std::min(hit, 8)) << hit;
        EXPECT_EQ(Lit(menorah), std::min(hit, 8)) << hit;
        menorah.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
        EXPECT_EQ(menorah.litCandles, std::min(hit, 8)) << "the cool-down holds the next candle back";
        // Waits out the hit cool-down, so that the next pass can light a candle again.
        StepSeconds(0.52f);
    }
}

TEST_F(CandlesKnifeFlowersTest, ReleasedTheFlamesGoOutFromTheLastCandleAndAGrabStopsThat) {
    BossScript& boss = StillBoss(100000.0f);
    auto& menorah = Menorah();
    Step();
    menorah.OnDragBegin();
    for (int hit = 0; hit < 3; ++hit) {
        menorah.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
        StepSeconds(0.52f);
    }
    menorah.OnDragEnd();
    // The flames hold for 1 s after the release and then go one by one every 0.3 s, so at 1.35 s
    // just candle 3 is out.
    StepSeconds(1.0f + 0.3f + 0.05f);
    EXPECT_EQ(Lit(menorah), 2) << "candle 3 went first";
    EXPECT_TRUE(menorah.CandleFlame(2)->activeSelf());
    // This brings the time to 2.25 s. Candles 3, 2 and 1 went at 1.3, 1.6 and 1.9 s and the middle
    // flame at 2.2 s.
    StepSeconds(0.6f + 0.3f);
    EXPECT_EQ(Lit(menorah), 0);
    EXPECT_EQ(menorah.litCandles, 0);
    EXPECT_FALSE(menorah.centreFlame->activeSelf()) << "dark after 1 + 4 x 0.3 s";

    // Picked up while going out: the flame being waited on still goes, the rest stay lit and the
    // next hit lights the candle after the last one burning.
    for (int hit = 0; hit < 4; ++hit) {
        menorah.OnDragBegin();
        menorah.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
        StepSeconds(0.52f);
    }
    menorah.OnDragEnd();
    // At 1.1 s the first second is over and the wait for candle 4, due at 1.3 s, has begun; the
    // grab comes in the middle of it.
    StepSeconds(1.1f);
    menorah.OnDragBegin();
    // By now 2.1 s have passed since the release. Had the grab not stopped the timer, candles 4, 3
    // and 2 would be out; instead candle 4 alone is gone.
    StepSeconds(1.0f);
    EXPECT_EQ(menorah.litCandles, 3);
    menorah.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(menorah.CandleFlame(4)->activeSelf());
    EXPECT_EQ(menorah.litCandles, 4);
}

TEST_F(CandlesKnifeFlowersTest, ASecondReleaseRestartsTheOneSwitchOffTimer) {
    BossScript& boss = StillBoss(100000.0f);
    auto& menorah = Menorah();
    Step();
    menorah.OnDragBegin();
    for (int hit = 0; hit < 4; ++hit) {
        menorah.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
        StepSeconds(0.52f);
    }
    menorah.OnDragEnd();
    StepSeconds(0.2f);
    menorah.OnDragEnd();  // a second touch end before the first timer fired
    // Two timers would both put out candle 4 (counting it twice) 0.2 s apart.
    StepSeconds(1.0f + 0.3f + 0.05f);
    EXPECT_EQ(Lit(menorah), 3);
    EXPECT_EQ(menorah.litCandles, 3);
    // Times run from the second release: candle 4 went at 1.3 s and candle 3 goes at 1.6 s, which
    // this wait passes at 1.65 s. The next one ends at 2.65 s, after the middle flame's turn at
    // 2.5 s.
    StepSeconds(0.3f);
    EXPECT_EQ(Lit(menorah), 2);
    EXPECT_EQ(menorah.litCandles, 2);
    StepSeconds(1.0f);
    EXPECT_EQ(Lit(menorah), 0);
    EXPECT_EQ(menorah.litCandles, 0);
    EXPECT_FALSE(menorah.centreFlame->activeSelf());
}

TEST_F(CandlesKnifeFlowersTest, LitFlamesBurnBossPartsOncePerIntervalAndOnlyOnce) {
    BossScript& boss = StillBoss(100000.0f);
    auto& menorah = Menorah();
    menorah.flameDamageInterval = {1.0f, 0.5f};
    engine::GameObject& crate = MakeBox("Crate", 2.0f, 0.0f);
    Step();
    menorah.OnDragBegin();
    menorah.OnDragBegin();  // lit twice: still one burn per contact
    auto& part = *boss.body->GetComponent<engine::Collider>();
    const auto burns = [&](engine::Collider& other) {
        const float before = boss.currentHP;
        Burn(*menorah.centreFlame, other);
        return before - boss.currentHP;
    };
    // The crate goes first on purpose: its contact must neither do damage nor start the interval,
    // as the boss part burns in full right after it.
    EXPECT_FLOAT_EQ(burns(*crate.GetComponent<engine::Collider>()), 0.0f) << "only boss parts burn";
    EXPECT_NEAR(burns(part), 10.0f, 0.5f);
    EXPECT_NEAR(burns(part), 0.0f, 0.5f) << "within the interval";
    // Just past the 1.0 s interval set above, so the same part can burn again.
    StepSeconds(1.02f);
    EXPECT_NEAR(burns(part), 10.0f, 0.5f);
}

TEST_F(CandlesKnifeFlowersTest, TenSecondsBetweenFlameContactsCompleteTheBurnObjective) {
    BossScript& boss = StillBoss(100000.0f);
    auto& menorah = Menorah();
    Step();
    menorah.OnDragBegin();
    ObjectiveInfo* objective = model_->objectives.GetObjectiveInfo(static_cast<ObjectiveID>(MenorahWeaponScript::kBurnObjective));
    ASSERT_NE(objective, nullptr);
    // Set by hand so that completion can be seen as the objective leaving this state.
    objective->objectiveState = ObjectiveState::Showing;
    auto& part = *boss.body->GetComponent<engine::Collider>();
    Burn(*menorah.centreFlame, part);
    // The objective counts the time between flame contacts, so each check needs a new contact: the
    // one at 9.0 s falls short and the one at 10.1 s completes it.
    StepSeconds(9.0f);
    Burn(*menorah.centreFlame, part);
    EXPECT_TRUE(objective->Is(ObjectiveState::Showing)) << menorah.burnTime;
    StepSeconds(1.1f);
    Burn(*menorah.centreFlame, part);
    EXPECT_FALSE(objective->Is(ObjectiveState::Showing)) << menorah.burnTime;
}

TEST_F(CandlesKnifeFlowersTest, TheCandleHolderRisesOnceHoweverOftenItIsDestroyed) {
    auto& menorah = Menorah();
    engine::GameObject& dust = scene_->CreatePrefab("Dust");
    dust.SetTag("Dust");
    menorah.destroyEffectPrefab = &dust;
    int reports = 0;
    auto token = menorah.destroyWeaponEvent.Subscribe([&](WeaponScript*) { ++reports; });
    Step();
    for (int call = 0; call < 3; ++call) menorah.DestroyWeapon();  // ring, lifetime and reset
    StepSeconds(0.3f);
    // This call falls inside the 0.5 s pause at the start of the rise and must change nothing: no
    // second puff, no second report.
    menorah.DestroyWeapon();
    EXPECT_FALSE(menorah.isDestroyed);
    EXPECT_TRUE(menorah.isRising);
    EXPECT_EQ(scene_->FindGameObjectsWithTag("Dust").size(), 1u) << "one rise, one puff";
    // Without a stage the roof is where it stands: it goes once the 0.5 s pause is over.
    engine::Ref<engine::GameObject> object = &menorah.gameObject();
    // 0.3 + 0.4 = 0.7 s after the first call, so the 0.5 s pause is over and the object has been
    // removed.
    StepSeconds(0.4f);
    EXPECT_FALSE(object);
    EXPECT_EQ(reports, 1);
    (void)token;
}

TEST_F(CandlesKnifeFlowersTest, TheKnifePointsAtTheHeadAndItsBloodRisesEveryThirtyFastHits) {
    BossScript& boss = StillBoss(100000.0f);
    auto& knife = Tool<ArabianKnifeWeaponScript>("Knife", -1.0f, 0.35f);
    engine::GameObject& drop = scene_->CreatePrefab("KnifeDrop");
    drop.AddComponent<ArabianKnifeCollideScript>();
    knife.dropPrefab = &drop;
    Step();
    knife.OnDragMoved();
    // The blade's tip (its local -x, after the 270° turn) points at the head, wherever the knife is.
    for (const Vector3 at : {Vector3{-1.0f, 0.35f, -0.5f}, Vector3{0.0f, -0.65f, -0.5f}}) {
        knife.transform().SetPosition(at);
        knife.OnDragMoved();
        const Vector3 tip = knife.transform().rotation() * Vector3::left;
        const Vector3 toHead = (boss.head->transform().position() - at).normalized();
        EXPECT_NEAR(tip.x, toHead.x, 1e-3f) << at.x;
        EXPECT_NEAR(tip.y, toHead.y, 1e-3f) << at.x;
    }

    const auto drops = [&] { return static_cast<int>(scene_->FindObjectsOfType<ArabianKnifeCollideScript>().size()); };
    knife.OnDragBegin();
    StepSeconds(0.5f);
    EXPECT_EQ(drops(), 0) << "no blood yet, no drops";
    struct Case {
        int hits;        // fast boss contacts so far
        float level;
    };
    // Carried on from case to case, because the hits add up: the second case adds a single hit to
    // the 29 before it.
    int done = 0;
    SetSpeed(knife, 5.0f);
    // The level is the number of hits divided by 30, rounded down and capped at 5: 149 / 30 gives
    // 4, 150 / 30 gives 5, and 200 / 30 would give 6 but stays at 5.
    for (const Case c : {Case{29, 0.0f}, Case{30, 1.0f}, Case{149, 4.0f}, Case{150, 5.0f}, Case{200, 5.0f}}) {
        for (; done < c.hits; ++done) {
            knife.isHitCoolingDown = true;  // only the count matters here
            knife.OnCollisionEnter(Touch(boss.body->gameObject()));
        }
        EXPECT_FLOAT_EQ(knife.bloodLevel, c.level) << c.hits;
    }
    // Just below the 5.0 used for the counted hits, which shows that 5.0 itself still counts as
    // fast.
    SetSpeed(knife, 4.9f);
    knife.OnCollisionEnter(Touch(boss.body->gameObject()));
    EXPECT_FLOAT_EQ(knife.hitTotal, 200.0f) << "a slow contact does not count";
    const int before = drops();
    // Long enough for two intervals of 0.3 s, whatever part of the running interval had already
    // passed.
    StepSeconds(0.62f);
    EXPECT_GE(drops() - before, 2) << "a drop every 0.3 s while held";
    knife.OnDragEnd();
    const int held = drops();
    StepSeconds(0.62f);
    EXPECT_EQ(drops(), held);
}

TEST_F(CandlesKnifeFlowersTest, ADropSplashesOnAnythingButAnotherDrop) {
    engine::GameObject& splash = scene_->CreatePrefab("Splash");
    splash.SetTag("Splash");
    engine::GameObject& drop = MakeBox("KnifeDrop(Clone)", 0.0f, 0.0f);
    drop.AddComponent<ArabianKnifeCollideScript>()->splashPrefab = &splash;
    // This one has the drop's name but not its script, and apart from its place it differs from
    // the floor box in name alone: the name is what spares it.
    engine::GameObject& other = MakeBox("KnifeDrop(Clone)", 0.0f, 0.0f);
    engine::GameObject& floor = MakeBox("Floor", 0.0f, -1.0f);
    const engine::Ref<engine::GameObject> held = &drop;
    drop.GetComponent<ArabianKnifeCollideScript>()->OnTriggerEnter(*other.GetComponent<engine::Collider>());
    Step();
    EXPECT_TRUE(held);
    drop.GetComponent<ArabianKnifeCollideScript>()->OnTriggerEnter(*floor.GetComponent<engine::Collider>());
    Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(scene_->FindGameObjectsWithTag("Splash").size(), 1u);
}

TEST_F(CandlesKnifeFlowersTest, AWaveReleasesAtMostTheLevelsBlossomsThenWaits) {
    engine::GameObject& blossom = MakeWeaponPrefab("Blossom", WeaponID::Flowers, 3.0f);
    blossom.SetTag("Blossom");
    blossom.AddComponent<engine::SpriteRenderer>();
    for (const int level : {0, 1}) {
        auto& flowers = Tool<FlowersWeaponScript>("Flowers");
        flowers.SetWeaponLevelInInt(level);
        flowers.releasedObjectPrefab = &blossom;
        Step();
        int most = 0;
        // The number of blossoms can differ from wave to wave, so the test keeps the largest of 40
        // waves: 1 at the normal level, 3 upgraded.
        for (int wave = 0; wave < 40; ++wave) {
            const auto before = scene_->FindGameObjectsWithTag("Blossom").size();
            // Set by hand to skip the cool-down. No step runs between the waves, so each count
            // shows what that wave alone added.
            flowers.canRelease = true;
            SetSpeed(flowers, 2.0f);
            flowers.OnDragMoved();
            most = std::max(most, static_cast<int>(scene_->FindGameObjectsWithTag("Blossom").size() - before));
            EXPECT_FALSE(flowers.canRelease);
        }
        EXPECT_EQ(most, level == 0 ? 1 : 3) << level;
        StepSeconds(1.25f);
        EXPECT_TRUE(flowers.canRelease) << "the cool-down is at most 1.2 s";
        // The cool-down has just ended, so speed is the one thing left to hold the blossoms back:
        // 2.0 released them, 0.9 must not.
        SetSpeed(flowers, 0.9f);
        const auto before = scene_->FindGameObjectsWithTag("Blossom").size();
        for (int wave = 0; wave < 10; ++wave) flowers.OnDragMoved();
        EXPECT_EQ(scene_->FindGameObjectsWithTag("Blossom").size(), before) << "a slow wave releases nothing";
        engine::Object::Destroy(&flowers.gameObject());
        Step();
    }
}

TEST_F(CandlesKnifeFlowersTest, TheNormalLevelThinsTheBouquetsParticles) {
    for (const int level : {0, 1}) {
        auto& flowers = Tool<FlowersWeaponScript>("Flowers");
        flowers.SetWeaponLevelInInt(level);
        auto* particles = flowers.gameObject().AddComponent<engine::ParticleSystem>();
        particles->emissionRate = 50.0f;
        flowers.particleSystems = {particles};
        // The rate is thinned in this step, so the level and the particle list must both be set
        // before it. The normal level keeps a fifth, 50 to 10, and the upgraded one leaves the
        // rate alone.
        Step();
        EXPECT_FLOAT_EQ(particles->emissionRate, level == 0 ? 10.0f : 50.0f);
    }
}

}  // namespace
}  // namespace game::testing
