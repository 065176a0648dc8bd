// The fireball cluster's charge, drain and newest-first volley; the ice ball's growth, its charge
// by a cluster's centre (lightning, objective 64) and its shattering; the blizzard's storms, ticks
// and sticking shards; and the spells whose touch never ends.
#include <set>

#include "game/toolkit/LightningScript.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/WhiteLightScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/weapons/summoned/blizzard/BlizzardWeaponManager.h"
#include "game/weapons/summoned/blizzard/IceSpellShardWeaponScript.h"
#include "game/weapons/summoned/fireball/FireballCluster.h"
#include "game/weapons/summoned/fireball/FireballWeaponManager.h"
#include "game/weapons/summoned/fireball/FireballWeaponScript.h"
#include "game/weapons/summoned/iceball/IceBallWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Adds to the summoned fixture what these spells act on beyond the boss: a screen light whose
// target alpha the tests read, a camera script, and a player level high enough for objectives to
// complete.
class FireIceAndSnowTest : public SummonedFixture {
protected:
    void SetUp() override {
        // The base runs first because the lines below use its scene, play scene, camera and model.
        SummonedFixture::SetUp();
        engine::GameObject& flash = scene_->CreateGameObject("WhiteLight");
        flash.AddComponent<engine::SpriteRenderer>();
        light_ = flash.AddComponent<WhiteLightScript>();
        play_scene_->whiteLightController = light_;
        play_scene_->cameraScript = mainCamera_->gameObject().AddComponent<CameraScript>();
        model_->playerInfo().level = 100;  // objectives complete at any level
    }

    // Tells the balls apart by their parent: one still circling is a child of its cluster, a
    // hurled one has none.
    std::vector<FireballWeaponScript*> Balls(bool orbiting) const {
        std::vector<FireballWeaponScript*> out;
        for (FireballWeaponScript* ball : Live<FireballWeaponScript>()) {
            if ((ball->transform().parent() != nullptr) == orbiting) out.push_back(ball);
        }
        return out;
    }
    // Gives a level 0 ice ball that has already lived one frame.
    IceBallWeaponScript& IceBall(const Vector3& at) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("IceBall"));
        EXPECT_NE(made, nullptr);
        auto* ice = made->GetComponent<IceBallWeaponScript>();
        EXPECT_NE(ice, nullptr);
        ice->InitWeaponScript(at, 0);
        Step();
        return *ice;
    }
    static engine::Collider& ColliderOf(engine::Component& c) { return *c.GetComponent<engine::Collider>(); }

    WhiteLightScript* light_ = nullptr;
};

// Held for 1.1 + 1.4 = 2.5 s, the cluster gains a ball at each full second, two in all. It then
// spins on for 2 x 2.5 = 5 s before the first ball leaves, and the other follows a second later.
TEST_F(FireIceAndSnowTest, AClusterHeldTwoAndAHalfSecondsGrowsTwoBallsAndHurlsTheNewestFirst) {
    StillBoss(1.0f, 0.0f);
    auto& manager = FromData<FireballWeaponManager>("Fireball");
    Touch(manager, TouchType::Began, {-0.5f, 0.3f, 0.0f});
    Touch(manager, TouchType::Began, {0.5f, 0.3f, 0.0f});  // a second finger while one is held
    ASSERT_EQ(Live<FireballCluster>().size(), 1u) << "a touch that begins while one is held is ignored";
    FireballCluster& cluster = *Live<FireballCluster>()[0];
    StepSeconds(1.1f);
    EXPECT_EQ(cluster.ballCount, 1);
    StepSeconds(1.4f);
    Touch(manager, TouchType::Ended, {-0.5f, 0.3f, 0.0f});
    ASSERT_EQ(cluster.ballCount, 2) << "one ball a second while held";
    for (FireballWeaponScript* ball : Balls(true)) {
        EXPECT_NEAR(Vector3::Distance(ball->transform().position(), cluster.transform().position()),
                    FireballCluster::kOrbitRadius, 1e-3f);
    }
    // Balls are added at the end, so index 1 is the newest of two. The pointer is kept only to be
    // compared with the ball that leaves first.
    engine::GameObject* newest = cluster.balls[1].Get();
    StepSeconds(4.9f);
    EXPECT_TRUE(Balls(false).empty()) << "it spins on for twice the charge time: 5 s";
    // The release is due at 5 s but may fall a frame or so to either side, so up to ten frames are
    // allowed for it.
    for (int i = 0; i < 10 && Balls(false).empty(); ++i) Step();
    ASSERT_EQ(Balls(false).size(), 1u);
    EXPECT_EQ(&Balls(false)[0]->gameObject(), newest) << "the newest ball goes first";
    Step();
    // The cluster is at x = -0.5 and the boss at x = 1, so flying toward him means a positive x
    // speed.
    EXPECT_GT(Balls(false)[0]->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f) << "toward the boss's head";
    StepSeconds(0.9f);
    EXPECT_EQ(Balls(true).size(), 1u) << "the next one a second later";
    StepSeconds(0.2f);
    EXPECT_TRUE(Balls(true).empty());
    Step(2);
    EXPECT_TRUE(Live<FireballCluster>().empty()) << "the cluster goes with its last ball";
    EXPECT_EQ(SummonedTally::Get().fireballsHurled, 2);
}

// Held for 3.1 s, the cluster has three balls. The newest is destroyed while it circles, so when
// the drain ends the second must go in its place in that same turn, leaving a count of 1.
TEST_F(FireIceAndSnowTest, ABallGoneWhileOrbitingIsSkippedAndFireballsDoNotBurstOnEachOther) {
    auto& manager = FromData<FireballWeaponManager>("Fireball");
    Touch(manager, TouchType::Began, {0.0f, 0.3f, 0.0f});
    StepSeconds(3.1f);
    Touch(manager, TouchType::Ended, {0.0f, 0.3f, 0.0f});
    FireballCluster& cluster = *Live<FireballCluster>()[0];
    ASSERT_EQ(cluster.ballCount, 3);
    auto* first = cluster.balls[0]->GetComponent<FireballWeaponScript>();
    auto* second = cluster.balls[1]->GetComponent<FireballWeaponScript>();
    // The contact is delivered by hand, since circling balls need not meet by themselves.
    second->OnCollisionEnter(Contact(first->gameObject()));
    Step();
    EXPECT_FALSE(second->gameObject().IsMarkedForDestroy()) << "two fireballs touching do not burst";
    engine::Object::Destroy(cluster.balls[2].Get());
    // A one-second wait for the missing ball would put the first throw at 7.2 s, well beyond this
    // point.
    StepSeconds(6.25f);  // the charge (3.1 s held) drains in 6.2 s
    EXPECT_EQ(Balls(false).size(), 1u) << "the gone newest ball is skipped without a wait";
    EXPECT_EQ(cluster.ballCount, 1);
}

// Without an end of touch, putting the weapon away is the only signal that the hold is over. It
// has to clear the flag on the manager and on the cluster, or the cluster would go on gaining
// balls.
TEST_F(FireIceAndSnowTest, PuttingTheWeaponAwayWhileAClusterChargesEndsTheCharge) {
    auto& manager = FromData<FireballWeaponManager>("Fireball");
    Touch(manager, TouchType::Began, {0.0f, 0.3f, 0.0f});
    StepSeconds(1.1f);
    FireballCluster& cluster = *Live<FireballCluster>()[0];
    const engine::Ref<FireballCluster> clusterLeft(cluster);
    // The finger's end went to another weapon: this manager only hears it put away.
    manager.DeselectWeaponManager();
    EXPECT_FALSE(cluster.isCharging);
    EXPECT_FALSE(manager.isCharging);
    // A charge of 1.1 s drains in 2.2 s, so 5 s leave ample time for the single ball.
    StepSeconds(5.0f);
    // The cluster may be gone by now, so it is read through the Ref, and either a dead cluster or
    // an empty one will do.
    EXPECT_TRUE(!clusterLeft || clusterLeft->ballCount == 0) << "its one ball is hurled instead of charging on";
    EXPECT_EQ(SummonedTally::Get().fireballsHurled, 1);
}

// Contact with a ball is not enough to charge the ice ball. The ball must still belong to a
// cluster, and that cluster's centre must lie at the ice ball's own: 0.15 away is already too far.
// The objective only decides whether it is completed, not whether the ball charges.
TEST_F(FireIceAndSnowTest, OnlyAClusterAtTheIceBallsCentreChargesItWithLightningAndTheObjectiveWhileShowing) {
    struct Case {
        const char* name;
        Vector3 clusterAt;
        bool hurled;
        ObjectiveState objective;
        bool charges;
        bool completes;
    };
    const Case cases[] = {
        {"at the centre, objective showing", {0.0f, 0.3f, 0.0f}, false, ObjectiveState::Showing, true, true},
        {"at the centre, objective not showing", {0.0f, 0.3f, 0.0f}, false, ObjectiveState::Unlocked, true, false},
        {"0.15 from the centre", {0.15f, 0.3f, 0.0f}, false, ObjectiveState::Showing, false, false},
        {"a hurled ball", {0.0f, 0.3f, 0.0f}, true, ObjectiveState::Showing, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectiveInfo& objective = Objective(IceBallWeaponScript::kChargedObjective, c.objective);
        engine::GameObject* clusterObject = engine::Object::Instantiate(Prefab("FireballCluster"));
        auto* cluster = clusterObject->GetComponent<FireballCluster>();
        cluster->InitWeaponScript(c.clusterAt, 0);
        // No manager is involved here, so the charge is switched on by hand. 1.05 s is just enough
        // for one ball.
        cluster->isCharging = true;
        StepSeconds(1.05f);
        ASSERT_EQ(cluster->ballCount, 1);
        engine::GameObject* ball = cluster->balls[0].Get();
        // Taking the parent away makes the ball a hurled one, while the cluster stays at the
        // centre. Only the lost link can then refuse the charge.
        if (c.hurled) ball->transform().SetParent(nullptr);
        IceBallWeaponScript& ice = IceBall({0.0f, 0.3f, 0.0f});
        auto* sprite = ice.spriteObject->GetComponent<engine::SpriteRenderer>();
        ice.OnTriggerEnter(ColliderOf(*ball->GetComponent<FireballWeaponScript>()));
        EXPECT_EQ(ice.isCharged, c.charges);
        EXPECT_EQ(objective.Is(ObjectiveState::Completed), c.completes);
        if (c.charges) {
            // A charged ball takes 20 growth steps, against the ten of a plain one.
            EXPECT_EQ(ice.growSteps, 20);
            ice.OnTriggerEnter(ColliderOf(*ball->GetComponent<FireballWeaponScript>()));
            EXPECT_EQ(ice.growSteps, 20) << "a second contact changes nothing";
            StepSeconds(1.05f);
            EXPECT_GT(light_->targetAlpha, 0.6f) << "the screen darkens";
            // The ball shatters and goes within these seconds, its last strike on that very frame: the
            // strikes are counted by the bolts that appear (each lives 0.45 s, 1.4 s apart), and the
            // colour is what the ball showed last.
            const engine::Ref<IceBallWeaponScript> iceLeft(ice);
            // Copied now, because the ice ball will be gone when the colours are compared.
            const auto charged = ice.chargedColor;
            int strikes = ice.strikes;
            auto colour = sprite->color;
            // Starting from what shows now keeps a bolt already counted in ice.strikes from being
            // counted again.
            bool boltShowing = !Live<LightningScript>().empty();
            for (float t = 0.0f; t < 16.0f; t += 0.05f) {
                StepSeconds(0.05f);
                const bool showing = !Live<LightningScript>().empty();
                // Counts only the change from no bolt to a bolt. Looking every 0.05 s cannot miss
                // a bolt that lives 0.45 s, and the 0.95 s of darkness between two keeps them
                // apart.
                strikes += showing && !boltShowing;
                boltShowing = showing;
                if (iceLeft) colour = iceLeft->spriteObject->GetComponent<engine::SpriteRenderer>()->color;
            }
            // Eleven strikes 1.4 s apart span 10 x 1.4 = 14 s, the same as 20 steps of 0.7 s. That
            // is why the last one comes on the frame of the shattering.
            EXPECT_EQ(strikes, 11);
            EXPECT_NEAR(colour.r, charged.r, 1e-3f);
            EXPECT_NEAR(colour.g, charged.g, 1e-3f);
            if (iceLeft) StepSeconds(2.0f);
            EXPECT_TRUE(!iceLeft || iceLeft->gameObject().IsMarkedForDestroy()) << "20 steps of 0.7 s";
            EXPECT_FLOAT_EQ(light_->targetAlpha, 0.0f);
        } else {
            EXPECT_EQ(ice.strikes, 0);
            engine::Object::Destroy(&ice.gameObject());
        }
        // Put back to Locked so that a completed objective does not carry over into the next case.
        objective.objectiveState = ObjectiveState::Locked;
        engine::Object::Destroy(clusterObject);
        Step(2);
    }
    // Of the four cases only the two at the centre with a circling ball charge, whatever the
    // objective's state.
    EXPECT_EQ(SummonedTally::Get().iceBallsCharged, 2);
}

// The boss stands 3 units away in x, so the damage cannot come from touching the ball.
TEST_F(FireIceAndSnowTest, TheShatteringStrikesTheHeadWhereverTheBossIsAndLeavesShards) {
    BossScript& boss = StillBoss(1.5f, 0.0f);
    IceBallWeaponScript& ice = IceBall({-1.5f, 0.5f, 0.0f});
    const float before = boss.currentHP;
    // Both values are read before the shattering, which ends the ice ball they belong to.
    const float shatterDamage = ice.shatterDamage[0];
    const int shardCount = ice.shardCount;
    StepSeconds(6.9f);
    // At 6.9 s all ten steps are in, 0.6 + 10 x 0.05 = 1.1, and the boss is still unhurt. The
    // shattering comes within the next 0.2 s.
    EXPECT_NEAR(ice.spriteObject->transform().localScale().x, 0.6f + 0.5f, 1e-4f) << "ten steps of 0.05 on the prefab's 0.6";
    EXPECT_FLOAT_EQ(boss.currentHP, before);
    StepSeconds(0.2f);
    EXPECT_NEAR(before - boss.currentHP, shatterDamage, 1.0f) << "the head takes it, far from the ball";
    int shards = 0;
    // Shards are found by the start of their name among all live weapons, each match adding one.
    for (WeaponScript* w : Live<WeaponScript>()) shards += w->gameObject().name().starts_with("IceBallShard");
    EXPECT_EQ(shards, shardCount);
}

// The side flips when a storm ends, not when it begins: the first blows right with emitter 0, the
// second left with emitter 1, and then right is due again. A storm can end by its touch or by the
// weapon being put away, and both must stop the wind and the shards.
TEST_F(FireIceAndSnowTest, StormsAlternateSidesThrowShardsWhileHeldAndDieDownWhenTheWeaponIsPutAway) {
    auto& manager = FromData<BlizzardWeaponManager>("Blizzard");
    Step();
    auto shards = [&] { return Live<IceSpellShardWeaponScript>().size(); };
    std::set<IceSpellShardWeaponScript*> seen;
    // Counts the shards not met before and remembers them. The number alive would not do, since
    // old shards may vanish while new ones appear.
    auto newShards = [&] {
        int made = 0;
        for (IceSpellShardWeaponScript* shard : Live<IceSpellShardWeaponScript>()) made += seen.insert(shard).second;
        return made;
    };
    Touch(manager, TouchType::Began, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(manager.blowsRight);
    EXPECT_FLOAT_EQ(manager.windEmitters[0]->emissionRate, manager.windEmissionRate);
    EXPECT_FLOAT_EQ(light_->targetAlpha, BlizzardWeaponManager::kGreyAlpha);
    StepSeconds(2.0f);
    const std::size_t thrown = shards();
    EXPECT_GT(thrown, 2u) << "a tick every half second after the hold delay";
    for (IceSpellShardWeaponScript* shard : Live<IceSpellShardWeaponScript>()) {
        EXPECT_EQ(shard->weaponLevelInInt(), 1) << "shards take the upgraded values";
    }
    // Called only to mark the shards already thrown, so the next count holds just those made after
    // the touch ended.
    newShards();
    Touch(manager, TouchType::Ended, {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(manager.blowsRight) << "the next storm blows from the other side";
    EXPECT_FLOAT_EQ(manager.windEmitters[0]->emissionRate, 0.0f);
    StepSeconds(1.5f);
    EXPECT_EQ(newShards(), 0) << "no ticks once the touch ends";
    Touch(manager, TouchType::Began, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(manager.windEmitters[1]->emissionRate, manager.windEmissionRate);
    // The touch's end goes to another weapon: putting this one away ends the storm.
    manager.DeselectWeaponManager();
    EXPECT_FALSE(manager.isBlowing);
    EXPECT_FLOAT_EQ(light_->targetAlpha, 0.0f) << "the grey fades";
    EXPECT_FLOAT_EQ(manager.windEmitters[1]->emissionRate, 0.0f);
    newShards();
    StepSeconds(1.5f);
    EXPECT_EQ(newShards(), 0);
    EXPECT_TRUE(manager.blowsRight);
    EXPECT_EQ(SummonedTally::Get().blizzardStorms, 2);
}

// The wind depends on the touch alone, while the shards come from the hold ticks. With the hold
// launch off and a delay far beyond the 2 s waited, no tick comes, yet the storm still blows.
TEST_F(FireIceAndSnowTest, AStormWithoutHoldToAutofireShowsButThrowsNothing) {
    auto& manager = FromData<BlizzardWeaponManager>("Blizzard");
    manager.holdLaunchEnabled = false;
    manager.holdDelay = 9999.0f;
    Touch(manager, TouchType::Began, {0.0f, 0.0f, 0.0f});
    StepSeconds(2.0f);
    EXPECT_TRUE(manager.isBlowing);
    EXPECT_TRUE(Live<IceSpellShardWeaponScript>().empty());
}

// A shard has one stick to spend. A wall uses it up and stops the shard without becoming its
// parent, while a boss part takes it as a child, so that it moves along with the part.
TEST_F(FireIceAndSnowTest, AShardSticksOnceInTheFirstWallOrPartAndAStuckShardPushesNothing) {
    BossScript& boss = StillBoss();
    engine::GameObject& wall = MakeBox("Wall", 2.0f, 0.0f);
    // The tag is what marks this box as a wall.
    wall.SetTag(std::string(OrloConst::wallTag));
    auto shard = [&](const Vector3& at) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("BlizzardShard"));
        made->GetComponent<WeaponScript>()->InitWeaponScript(at, 1);
        Step();
        return made->GetComponent<IceSpellShardWeaponScript>();
    };
    IceSpellShardWeaponScript* inWall = shard({1.9f, 0.0f, 0.0f});
    inWall->OnCollisionEnter(Contact(wall));
    EXPECT_TRUE(inWall->GetComponent<engine::Rigidbody>()->isKinematic);
    // The same shard now meets the head. With its stick spent, it must stay without a parent.
    inWall->OnCollisionEnter(Contact(boss.head->gameObject()));
    EXPECT_EQ(inWall->transform().parent(), nullptr) << "knocked into the boss after a wall, it never sticks again";
    EXPECT_EQ(inWall->sticksLeft, 0);

    // It meets the head where a real flight would: at its edge.
    IceSpellShardWeaponScript* inHead = shard({1.0f, 1.0f, 0.0f});
    inHead->transform().SetPosition(boss.head->transform().position() + Vector3{0.1f, 0.02f, 0.0f});
    const float hurt = Damage(boss, [&] { inHead->OnCollisionEnter(Contact(boss.head->gameObject())); });
    EXPECT_GT(hurt, 0.0f);
    EXPECT_EQ(inHead->transform().parent(), &boss.head->transform());
    auto* body = inHead->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    // A loose part free to move (no boss pushes it): a shard stuck in it must not shove it about.
    engine::GameObject& limb = scene_->CreateGameObject("LooseHand");
    limb.SetTag(std::string(OrloConst::bossTag));
    limb.transform().SetPosition({-1.0f, 0.5f, -0.5f});
    // Without gravity the limb has no reason to move, so any shift measured below would come from
    // the shard.
    limb.AddComponent<engine::Rigidbody>()->useGravity = false;
    limb.AddComponent<engine::SphereCollider>()->radius = 0.1f;
    // Made 0.7 above the limb, so that its first frame passes without a contact.
    IceSpellShardWeaponScript* inLimb = shard({-1.0f, 1.2f, 0.0f});
    // The offset of 0.07 and 0.02 puts the shard's centre about 0.073 from the limb's, inside its
    // radius of 0.1. A stuck shard that still collided would push the limb away from there.
    inLimb->transform().SetPosition({-0.93f, 0.52f, -0.5f});
    inLimb->OnCollisionEnter(Contact(limb));
    const Vector3 limbAt = limb.transform().position();
    StepSeconds(0.5f);
    EXPECT_NEAR(Vector3::Distance(limb.transform().position(), limbAt), 0.0f, 1e-3f)
        << "the stuck shard rides the part without pushing it";
    EXPECT_EQ(inLimb->transform().parent(), &limb.transform());
    // One each for the wall, the head and the limb. The wall shard's later contact with the head
    // is not counted.
    EXPECT_EQ(SummonedTally::Get().shardsStuck, 3);
}

}  // namespace
}  // namespace game::testing
