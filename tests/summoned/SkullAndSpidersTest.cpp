// The Halloween skull's mouth (swallowing listed objects, biting, eating limbs), its growth and
// hops; the tiny spiders' crawl, cling, bites and letting go; and each one's hold on the boss it
// picked when that boss changes.
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/skull/HalloweenSkullWeaponScript.h"
#include "game/weapons/summoned/spiders/TinySpiderWeaponManager.h"
#include "game/weapons/summoned/spiders/TinySpiderWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Drives the skull and the spiders by calling their contact callbacks directly, then reads their
// flags, transforms and the health the boss loses. Each helper instantiates a prefab, initialises
// it at a point and runs one step, so that start-up work is done before a test changes any field.
// Contacts are built by hand, which lets a test choose the two parts that meet and the frame in
// which they do. Step and StepSeconds then let chewing, cool-downs and crawling run. A test that
// needs a boss at the weapon's start creates the boss before it.
class SkullAndSpidersTest : public SummonedFixture {
protected:
    // The body is made kinematic before the first step, so gravity and pushes cannot carry the
    // skull away from the place the tests assume. The default place lies to the right of a boss
    // standing at the origin.
    HalloweenSkullWeaponScript& Skull(const Vector3& at = {1.5f, -0.5f, 0.0f}) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("HalloweenSkull"));
        auto* skull = made->GetComponent<HalloweenSkullWeaponScript>();
        skull->InitWeaponScript(at, 0);
        made->GetComponent<engine::Rigidbody>()->isKinematic = true;
        Step();
        return *skull;
    }
    /// A contact on the skull's mouth (or another of its colliders) with OTHER.
    static engine::Collision MouthOn(HalloweenSkullWeaponScript& skull, engine::GameObject& other,
                                     std::string_view own = HalloweenSkullWeaponScript::kMouthName) {
        engine::Collision hit = Contact(other);
        // The skull's own side of the contact is looked up by name: its root object's name gives
        // the root, and another name is searched for among its parts. A name that is not found
        // leaves thisCollider null.
        engine::GameObject* part = own == skull.gameObject().name() ? &skull.gameObject()
                                                                    : summoned::FindPart(&skull.gameObject(), own);
        hit.contacts.front().thisCollider = part != nullptr ? part->GetComponent<engine::Collider>() : nullptr;
        return hit;
    }
    // Unlike the skull, the spider keeps its body as the prefab has it, because the crawl tests
    // read the velocity that the physics gives it.
    TinySpiderWeaponScript& Spider(const Vector3& at) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("TinySpider"));
        auto* spider = made->GetComponent<TinySpiderWeaponScript>();
        spider->InitWeaponScript(at, 0);
        Step();
        return *spider;
    }
};

// One skull passes through all the rows in turn, so each row starts from the size the row before
// it left. mealCount is written directly and Grow called by hand, which tests the thresholds
// without any chewing.
TEST_F(SkullAndSpidersTest, MealsAndBitesGrowTheSkullAtFiveTenAndFifteenAndMakeALimbEaterAtTwenty) {
    HalloweenSkullWeaponScript& skull = Skull();
    const Vector3 start = skull.transform().localScale();
    struct Step {
        int meals;
        float scale;  // 0: unchanged
        bool limbs;
    };
    for (const Step& s : {Step{4, 0.0f, false}, Step{5, 0.6f, false}, Step{10, 1.0f, false}, Step{15, 1.4f, false},
                          Step{20, 0.0f, true}}) {
        SCOPED_TRACE(s.meals);
        const Vector3 before = skull.transform().localScale();
        skull.mealCount = s.meals;
        skull.Grow();
        // A scale of 0 in a row means that the size on entry must survive. For 4 meals that is the
        // starting size, for 20 it is the 1.4 reached at 15. Absolute values are compared because
        // x turns negative once the skull is mirrored.
        const float expected = s.scale > 0.0f ? s.scale : std::fabs(before.x);
        EXPECT_NEAR(std::fabs(skull.transform().localScale().x), expected, 1e-5f);
        EXPECT_EQ(skull.canEatLimbs, s.limbs);
        // This block already takes the skull to 15 meals, so the row for 15 then calls Grow a
        // second time at the same count. It must find 1.4 again, which shows that repeating a
        // threshold does not enlarge the skull further.
        if (s.meals == 10) {
            skull.SwitchDirection();  // mirrored: the growth keeps the mirror
            skull.mealCount = 15;
            skull.Grow();
            EXPECT_NEAR(skull.transform().localScale().x, -1.4f, 1e-5f);
        }
    }
    EXPECT_TRUE(skull.fullGrownObject->activeSelf());
    EXPECT_LT(start.x, 0.6f) << "it starts smaller than its first growth";
}

// The three contacts run from refused to accepted: an unlisted object at the mouth, a listed one
// at the body, then the listed one at the mouth. Each refusal must leave isEating false, or the
// next contact would meet a mouth that is already busy.
TEST_F(SkullAndSpidersTest, OnlyTheMouthEatsAListedObjectIsSwallowedAnUnlistedOneLeftAlone) {
    HalloweenSkullWeaponScript& skull = Skull();
    auto item = [&](WeaponID id) {
        engine::GameObject& prefab = MakeWeaponPrefab("Snack", id);
        engine::GameObject* made = engine::Object::Instantiate(&prefab);
        made->transform().SetPosition({1.4f, -0.5f, -0.54f});
        return made->GetComponent<WeaponScript>();
    };
    WeaponScript* unlisted = item(WeaponID::Shotgun);
    skull.OnCollisionStay(MouthOn(skull, unlisted->gameObject()));
    EXPECT_FALSE(skull.isEating) << "the mouth is free again at once";
    WeaponScript* banana = item(WeaponID::Banana);
    skull.OnCollisionStay(MouthOn(skull, banana->gameObject(), skull.gameObject().name()));
    EXPECT_FALSE(skull.isEating) << "the skull's body is no mouth";
    skull.OnCollisionStay(MouthOn(skull, banana->gameObject()));
    EXPECT_TRUE(skull.isEating);
    // The object may be destroyed while the skull chews, so it is held through a Ref that turns
    // false once its target is gone. The check below accepts both outcomes, already destroyed or
    // marked for it.
    const engine::Ref<engine::GameObject> bananaObject(banana->gameObject());
    StepSeconds(4.0f * skull.chewTime[0]);
    EXPECT_TRUE(!bananaObject || bananaObject->IsMarkedForDestroy());
    EXPECT_FALSE(unlisted->gameObject().IsMarkedForDestroy());
    EXPECT_FALSE(skull.isEating);
    EXPECT_EQ(skull.mealCount, 1);
}

TEST_F(SkullAndSpidersTest, ABiteHurtsOncePerSequenceAlsoAfterTheBossIsReplaced) {
    BossScript& first = StillBoss();
    HalloweenSkullWeaponScript& skull = Skull();
    // Bites counted by the frame (he heals a little meanwhile) while the mouth stays on his head.
    auto bitesOver = [&](BossScript& boss, float seconds) {
        // The damage is measured around the contact call alone and the step comes after it, so
        // healing during the step cannot cancel a bite. A frame counts as one bite whatever its
        // strength.
        float bites = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (Damage(boss, [&] { skull.OnCollisionStay(MouthOn(skull, boss.head->gameObject())); }) > 0.0f) bites += 1.0f;
            Step();
        }
        return bites;
    };
    const float sequence = 2.5f * skull.chewTime[0];  // three chews of half a unit open, half shut
    // The window stops 0.05 s short of two full sequences. Bites fall at its start and one
    // sequence later; the third would be due at the very end, and the cut keeps it out of the
    // count.
    EXPECT_EQ(bitesOver(first, sequence * 2.0f - 0.05f), 2.0f) << "one bite per sequence";
    // A new boss: the skull took its first one at its start.
    bossHandler_->RemoveBoss(&first);
    // The old boss is taken off the handler before his object is destroyed, and the step lets the
    // destruction finish before the second boss is made.
    engine::Object::Destroy(&first.gameObject());
    Step();
    BossScript& second = StillBoss();
    Step();
    EXPECT_EQ(bitesOver(second, sequence * 2.0f - 0.05f), 2.0f)
        << "the new boss is bitten once per sequence, not at every step";
    EXPECT_EQ(skull.boss.Get(), &second);
}

TEST_F(SkullAndSpidersTest, AFullGrownSkullEatsHandsAndFeetButNeitherBitesNorStartsAMealOnTheHead) {
    BossScript& boss = StillBoss();
    HalloweenSkullWeaponScript& skull = Skull();
    // Setting 20 meals and growing once is enough to turn limb eating on, without passing through
    // the smaller sizes first.
    skull.mealCount = 20;
    skull.Grow();
    engine::GameObject& hand = boss.head->gameObject();  // a part named as a hand
    // The object's name decides whether a part counts as a limb. Renaming the head's object
    // therefore turns the same collider into food, and giving it back the name Head below makes it
    // a plain target again.
    hand.SetName("LeftHand");
    skull.OnCollisionStay(MouthOn(skull, hand));
    EXPECT_TRUE(skull.isEating);
    StepSeconds(5.0f * skull.chewTime[0]);
    EXPECT_FALSE(skull.isEating);
    EXPECT_EQ(skull.mealCount, 20) << "eating a limb counts no meal";
    hand.SetName("Head");
    // Both contacts fall in the same frame and both must hurt, giving twice damage[0]. A skull
    // that is not full grown would bite once and then be busy for a whole sequence.
    const float hurt = Damage(boss, [&] {
        skull.OnCollisionStay(MouthOn(skull, hand));
        skull.OnCollisionStay(MouthOn(skull, hand));
    });
    EXPECT_FALSE(skull.isEating);
    EXPECT_NEAR(hurt, 2.0f * skull.damage[0], 0.5f) << "the head is hurt at every contact";
}

// The hop check compares the present x with lastX. With the two equal it finds no progress, so it
// flips the mirror instead of hopping, and hopsTaken stays at 0. The extra 0.05 s carries the wait
// just past one check.
TEST_F(SkullAndSpidersTest, ASkullThatDoesNotMoveTurnsAtItsNextHopCheck) {
    HalloweenSkullWeaponScript& skull = Skull();
    skull.lastX = skull.transform().position().x;  // against a wall: kinematic, it never moves
    const bool mirrored = skull.isMirrored;
    StepSeconds(skull.hopInterval[0] + 0.05f);
    EXPECT_NE(skull.isMirrored, mirrored);
    EXPECT_EQ(skull.hopsTaken, 0);
}

TEST_F(SkullAndSpidersTest, ASpiderClingsToItsChosenPartBitesOnceASecondAndLetsGoForGoodOnLayer18) {
    BossScript& boss = StillBoss();
    TinySpiderWeaponScript& spider = Spider({0.2f, -0.1f, 0.0f});
    // The target's transform and its BodyPart are set by hand to the head, while the contact below
    // is with the body. That difference shows which of the two the spider takes as its parent.
    spider.targetPart = &boss.head->transform();
    spider.targetBodyPart = boss.head.Get();
    auto* sprite = boss.head->gameObject().AddComponent<engine::SpriteRenderer>();
    const float hurt = Damage(boss, [&] { spider.OnCollisionEnter(Contact(boss.body->gameObject())); });
    EXPECT_NEAR(hurt, spider.damage[0], 1e-3f) << "the contact bites";
    EXPECT_TRUE(spider.isAttached);
    EXPECT_EQ(spider.transform().parent(), &boss.head->transform()) << "it clings to its chosen part, not the touched";
    EXPECT_LT(sprite->color.r, 1.0f) << "a little greener";
    // Bites by the frame (he heals a little between them): none until the cool-down has run out.
    std::vector<int> biteFrames;
    // Frames are counted from 1, so frame times kStep is the time since the clinging contact. A
    // bite is recognised at half its damage, which leaves room for the health regained in the same
    // step.
    for (int frame = 1; frame <= static_cast<int>(2.05f / kStep); ++frame) {
        if (Damage(boss, [&] { Step(); }) > spider.damage[0] / 2.0f) biteFrames.push_back(frame);
    }
    ASSERT_EQ(biteFrames.size(), 2u) << "once a second while clinging";
    EXPECT_NEAR(biteFrames[0] * kStep, 1.0f, 0.05f);
    EXPECT_NEAR(biteFrames[1] * kStep, 2.0f, 0.05f);
    // With the 2.05 s above this makes a little over ten seconds, enough for the spider's time to
    // run out.
    StepSeconds(8.0f);
    EXPECT_FALSE(spider.isAttached) << "ten seconds after it was dropped";
    EXPECT_TRUE(spider.hasDetached);
    EXPECT_EQ(spider.gameObject().layer(), TinySpiderWeaponScript::kLetGoLayer);
    EXPECT_EQ(spider.transform().parent(), nullptr);
    spider.OnCollisionEnter(Contact(boss.head->gameObject()));
    EXPECT_FALSE(spider.isAttached) << "a let-go spider never clings again";
    EXPECT_EQ(SummonedTally::Get().spiderClings, 1);
}

TEST_F(SkullAndSpidersTest, ASpiderLetsGoWhenItsPartIsAUnitAwayAndCrawlsAwayFromIt) {
    BossScript& boss = StillBoss();
    TinySpiderWeaponScript& spider = Spider({0.1f, 0.3f, 0.0f});
    spider.targetPart = &boss.head->transform();
    spider.OnCollisionEnter(Contact(boss.head->gameObject()));
    ASSERT_TRUE(spider.isAttached);
    // Its next choice is his body, moved well off: the spider lets go at the next frame.
    boss.body->transform().SetPosition({2.0f, 0.3f, -0.5f});
    // The body now stands 1.9 units from the spider's starting x of 0.1, well beyond the one unit
    // at which it lets go. Only the target changes; the spider itself is still parented to the
    // head.
    spider.targetPart = &boss.body->transform();
    spider.targetBodyPart = boss.body.Get();
    Step();
    EXPECT_TRUE(spider.hasDetached);
    EXPECT_FALSE(spider.isAttached);
    // Raising floorY above the spider makes it count as standing on the floor, which its crawl
    // needs here. Its part is to the right at x = 2, so crawling away means a negative x velocity.
    spider.floorY = spider.transform().position().y + 0.1f;  // on the floor
    StepSeconds(0.3f);
    EXPECT_LT(spider.GetComponent<engine::Rigidbody>()->velocity().x, 0.0f) << "away from its part";
}

TEST_F(SkullAndSpidersTest, ASpiderWaitsForAPartOfTheBossOnTheStageAndCrawlsInThePlaneOnStage8) {
    // The stage is set before the spider exists, because the zero-gravity flag is expected to be
    // right as soon as it has started.
    Stage(8);
    BossScript& gone = StillBoss();
    TinySpiderWeaponScript& spider = Spider({1.0f, 0.5f, 0.0f});
    EXPECT_TRUE(spider.isZeroGravityStage);
    spider.targetPart = &gone.head->transform();
    spider.targetBodyPart = gone.head.Get();
    // The boss is replaced but lives on elsewhere (ejected into space, say).
    bossHandler_->RemoveBoss(&gone, false);
    bossHandler_->currentBoss = nullptr;
    Step();  // the crawl pushed in the frame before is taken up
    // This velocity is the reference for the wait that follows. It must stay the same for half a
    // second, since a spider without a valid part should get no new push.
    const Vector3 drift = spider.GetComponent<engine::Rigidbody>()->velocity();
    StepSeconds(0.5f);  // the old boss's part is read no more: no crawl toward where it was
    EXPECT_NEAR(Vector3::Distance(spider.GetComponent<engine::Rigidbody>()->velocity(), drift), 0.0f, 1e-4f);
    BossScript& now = StillBoss(-1.0f, -0.3f);
    // The chooser picks a part of the new boss (he has only a head and a body: it may take tries).
    auto pickedNow = [&] {
        // The old boss's parts still exist, so a target that is merely set proves nothing. The
        // pick counts only when the part's own boss is the new one.
        const BodyPart* part = spider.targetPart ? spider.targetPart->gameObject().GetComponent<BodyPart>() : nullptr;
        return part != nullptr && part->boss.Get() == &now;
    };
    for (int i = 0; i < 8 && !pickedNow(); ++i) StepSeconds(3.0f);
    ASSERT_TRUE(pickedNow());
    StepSeconds(0.3f);
    const Vector3 v = spider.GetComponent<engine::Rigidbody>()->velocity();
    const Vector3 d = spider.targetPart->position() - spider.transform().position();
    // A positive dot product means the velocity points toward the part. Taking y into it as well
    // as x covers the crawl in the plane, where a floor crawl would be judged by x alone.
    EXPECT_GT(v.x * d.x + v.y * d.y, 0.0f) << "straight at its part, in the plane, off the floor";
}

// The manager follows the touch in x but takes its depth from kFrontDepth, not from the touch's z
// of 0. The first step lets it start before the touch, and the last one comes before the dropped
// spider is counted.
TEST_F(SkullAndSpidersTest, TheWebFollowsTheFingerAndIsParkedWhenTheTouchEnds) {
    auto& manager = FromData<TinySpiderWeaponManager>("TinySpiders");
    Step();
    Touch(manager, TouchType::Began, {0.3f, 0.4f, 0.0f});
    EXPECT_NEAR(manager.transform().position().x, 0.3f, 1e-5f);
    EXPECT_NEAR(manager.transform().position().z, WeaponScript::kFrontDepth, 1e-5f);
    Touch(manager, TouchType::Ended, {0.3f, 0.4f, 0.0f});
    EXPECT_EQ(manager.transform().position(), OrloConst::offScreenPosition);
    Step();
    EXPECT_EQ(Live<TinySpiderWeaponScript>().size(), 1u) << "the tap dropped a spider";
}

}  // namespace
}  // namespace game::testing
