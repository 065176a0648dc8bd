// Potato chips: the bag under the finger and where chips fall, the boss eating them and breaking
// out in zits, and the boss's zit list after every way a zit goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/thrown/BossZitWeaponScript.h"
#include "game/weapons/thrown/PotatoChipWeaponManager.h"
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"
#include "game/weapons/thrown/PotatoChipsChipWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the chip weapon from the finger to the eater: touches go to the manager, which moves the
// one bag and drops chips, and a chip is then handed a collision made with Hit. The results are
// read from the eaten counters and the boss's zit list. Touch goes through manager_, so SetUp has
// to have selected the weapon first. The bag and the counters are static and outlive a single
// test. A new chip gets one Step before its collision, so that it has started by then.
class PotatoChipsTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        handler_->SelectWeapon(WeaponID::PotatoChips);
        // This step gives the new manager its start, in which the bag is made. If the assert below
        // fails, the test body is not run.
        Step();
        manager_ = dynamic_cast<PotatoChipWeaponManager*>(handler_->currentWeaponManager.Get());
        ASSERT_NE(manager_, nullptr);
    }
    void Touch(TouchType type, const Vector3& start, const Vector3& current) {
        manager_->WeaponManagerAction(nullptr, start, current, type);
    }
    std::vector<PotatoChipsChipWeaponScript*> Chips() {
        std::vector<PotatoChipsChipWeaponScript*> out;
        for (auto* chip : scene_->FindObjectsOfType<PotatoChipsChipWeaponScript>()) {
            // A chip marked destroyed can still turn up in the search until its object is removed.
            if (!chip->isDestroyed) out.push_back(chip);
        }
        return out;
    }
    Vector3 BagAt() const { return PotatoChipWeaponManager::chipBag->transform().position(); }
    BossZitWeaponScript& Zit(BossScript& boss, std::size_t i) { return *boss.zits[i]->GetComponent<BossZitWeaponScript>(); }
    /// A boss with the game's zit prefab and N zits on his face.
    BossScript& BossWithZits(int n) {
        BossScript& boss = MakeBoss();
        // Set before the first addZits, so that there is something to make zits from. The loop
        // below counts zits and not calls, as a call may add none.
        boss.bossZitPrefab = engine::Resources::LoadPrefab("prefabs/boss/Zit");
        while (static_cast<int>(boss.zits.size()) < n) boss.addZits();
        Step();
        return boss;
    }
    PotatoChipWeaponManager* manager_ = nullptr;
};

TEST_F(PotatoChipsTest, TheBagFollowsTheFingerAndATapDropsOneChipBelowAndLeftOfIt) {
    ASSERT_TRUE(PotatoChipWeaponManager::chipBag) << "made at the manager's start";
    EXPECT_EQ(BagAt(), PotatoChipWeaponManager::kBagParking);
    EXPECT_EQ(manager_->GetWeaponCount(), 1) << "the bag counts as the manager's object";
    const Vector3 at{0.5f, 0.6f, 0.0f};
    Touch(TouchType::Began, at, at);
    EXPECT_NEAR(BagAt().x, at.x, 1e-5f);
    // The finger's z is 0, but the bag keeps a depth of its own and takes only its place on the
    // screen from the touch.
    EXPECT_NEAR(BagAt().z, PotatoChipWeaponManager::kBagDepth, 1e-5f);
    EXPECT_TRUE(Chips().empty()) << "nothing falls on the touch's start";
    Touch(TouchType::Ended, at, at);
    const auto chips = Chips();
    ASSERT_EQ(chips.size(), 1u);
    // For a touch at (0.5, 0.6) the chip starts at (0.05, 0.2).
    EXPECT_NEAR(chips[0]->transform().position().x, at.x - 0.45f, 1e-4f);
    EXPECT_NEAR(chips[0]->transform().position().y, at.y - 0.4f, 1e-4f);
    EXPECT_EQ(BagAt(), PotatoChipWeaponManager::kBagParking) << "parked when the finger lifts";
    Step();
    const std::string sprite = chips[0]->GetComponent<engine::SpriteRenderer>()->spriteName();
    EXPECT_TRUE(sprite == "Chip1" || sprite == "Chip2") << sprite;

    // Held past the hold delay, chips drop at the hold cool-down.
    Wait(1.0f);
    Touch(TouchType::Began, at, at);
    for (int i = 0; i < 60; ++i) {  // 1.2 s of hold after the 0.4 s delay
        Step();
        // The first Moved comes after 21 steps of 0.02 s, at 0.42 s, just past the hold delay. The
        // 40 calls from there on give four chips, or five if one drops as soon as the hold begins.
        if (i >= 20) Touch(TouchType::Moved, at, at);
    }
    // The chip from the earlier tap is still in the scene and is not part of the hold.
    const std::size_t held = Chips().size() - 1;
    EXPECT_GE(held, 4u);
    EXPECT_LE(held, 5u) << "0.8 s of hold at 0.18 s a chip (a chip every tenth frame)";
    Touch(TouchType::Ended, at, at);
    EXPECT_EQ(Chips().size() - 1, held) << "a release after a hold drops nothing more";
}

TEST_F(PotatoChipsTest, ALivingBossEatsAChipAndBreaksOutButAKnockedOutOneLetsItBounce) {
    BossScript& boss = MakeBoss();
    boss.bossZitPrefab = engine::Resources::LoadPrefab("prefabs/boss/Zit");
    // The counter is static and may already stand above zero, so only the difference is checked.
    const int eatenBefore = PotatoChipsChipWeaponScript::bossEatenCount;
    Touch(TouchType::Began, {0.0f, 0.9f, 0.0f}, {0.0f, 0.9f, 0.0f});
    Touch(TouchType::Ended, {0.0f, 0.9f, 0.0f}, {0.0f, 0.9f, 0.0f});
    PotatoChipsChipWeaponScript* chip = Chips().at(0);
    Step();
    // A Ref turns false once its object is destroyed. The raw chip pointer gives no such sign and
    // must not be used after the flush.
    const engine::Ref<GameObject> object = &chip->gameObject();
    chip->OnCollisionEnter(Hit(boss.head->gameObject(), 1.0f));
    // Lets a removal asked for during the collision take place, so that the Ref can tell an eaten
    // chip from a kept one.
    FlushFrame();
    EXPECT_FALSE(object) << "eaten";
    EXPECT_EQ(boss.zits.size(), 1u) << "the first chip always brings a zit";
    EXPECT_EQ(PotatoChipsChipWeaponScript::bossEatenCount, eatenBefore + 1);

    boss.bossState = BossState::KnockedOut;
    Wait(0.2f);
    Touch(TouchType::Began, {0.0f, 0.9f, 0.0f}, {0.0f, 0.9f, 0.0f});
    Touch(TouchType::Ended, {0.0f, 0.9f, 0.0f}, {0.0f, 0.9f, 0.0f});
    // Index 0 is the new chip, because the first one was eaten.
    PotatoChipsChipWeaponScript* bounced = Chips().at(0);
    Step();
    const engine::Ref<GameObject> kept = &bounced->gameObject();
    bounced->OnCollisionEnter(Hit(boss.head->gameObject(), 1.0f));
    FlushFrame();
    EXPECT_TRUE(kept) << "not eaten while he is out";
    EXPECT_EQ(boss.zits.size(), 1u);
}

// The walking creature eats the chips it bumps; its fifth since the start completes objective 72
// while that shows, however long ago the first four were.
TEST_F(PotatoChipsTest, TheWalkingCreaturesFifthChipCompletesItsObjective) {
    // Static as well: a count left by another test would make the objective come before the fifth
    // chip fed here.
    PotatoChipsChipWeaponScript::creatureEatenCount = 0;
    GameObject& creature = NewObject("Quibbs");
    creature.AddComponent<QuibbsWeaponScript>()->SetEnabled(false);  // a stand-in: only what it is counts
    // Drops one chip and hands it a collision with the creature. Taking index 0 is right only
    // because the chip of the round before has been eaten by then.
    const auto feed = [&] {
        Touch(TouchType::Began, {1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f});
        Touch(TouchType::Ended, {1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f});
        PotatoChipsChipWeaponScript* chip = Chips().at(0);
        Step();
        const engine::Ref<GameObject> object = &chip->gameObject();
        chip->OnCollisionEnter(Hit(creature, 1.0f));
        FlushFrame();
        EXPECT_FALSE(object) << "eaten";
        Wait(0.3f);
    };
    for (int i = 0; i < 4; ++i) feed();
    Wait(5.0f);
    // Four chips are already counted here and 5 s old. Showing the objective must not complete it
    // by itself, and the old chips must still count when the fifth comes.
    ShowObjective(PotatoChipsChipWeaponScript::kObjectiveCreatureChips);
    EXPECT_NE(ObjectiveStateOf(PotatoChipsChipWeaponScript::kObjectiveCreatureChips), ObjectiveState::Completed);
    feed();
    EXPECT_EQ(PotatoChipsChipWeaponScript::creatureEatenCount, 5);
    EXPECT_EQ(ObjectiveStateOf(PotatoChipsChipWeaponScript::kObjectiveCreatureChips), ObjectiveState::Completed);
}

TEST_F(PotatoChipsTest, AZitBurstsAtTheRightStageAndSquirtsToItsSide) {
    struct Case {
        const char* what;
        // A zit begins at stage 1, so the stage under test is growths plus one: two growths give
        // stage 3.
        int growths;
        bool tapped;
        bool popped;
        const char* sprite;
    };
    const Case cases[] = {
        {"stage 1 ignores a tap", 0, true, false, "Zit1"},
        {"stage 2 tapped shows stage 3 and bursts", 1, true, true, "Zit3"},
        {"stage 2 left alone", 1, false, false, "Zit2"},
        {"stage 3 bursts by itself", 2, false, true, "Zit3"},
        {"stage 4: a new sprite, no second burst", 3, false, true, "Zit4"},
        {"stage 5 and on keep the last picture there is", 4, false, true, "Zit4"},
    };
    BossScript& boss = BossWithZits(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One call need not add a zit, so the loop below repeats until there are two. The case
        // works on the newest and destroys it at the end, which leaves the first for the next
        // round.
        boss.addZits();
        while (boss.zits.size() < 2) boss.addZits();
        BossZitWeaponScript& zit = Zit(boss, boss.zits.size() - 1);
        Step();
        for (int i = 0; i < c.growths; ++i) zit.GrowZit();
        // Raising the drag event with true stands for a finger put on the zit.
        if (c.tapped) zit.GetComponent<DraggableObject>()->onDraggingObject.Invoke(true);
        EXPECT_EQ(zit.isPopped, c.popped);
        EXPECT_EQ(zit.GetComponent<engine::SpriteRenderer>()->spriteName(), c.sprite);
        EXPECT_EQ(zit.transform().childCount(), c.popped ? 1 : 0) << "one squirt at most";
        engine::Object::Destroy(zit.gameObject());
        Step();
    }
    // A zit left of the head's centre squirts toward negative x.
    for (std::size_t i = 0; i < 20 && boss.zits.size() < 10; ++i) boss.addZits();
    for (std::size_t i = 0; i < boss.zits.size(); ++i) {
        BossZitWeaponScript& zit = Zit(boss, i);
        // A popped zit already has its squirt as a child, and the handler is to be seen making
        // one.
        if (zit.isPopped) continue;
        // Sets the stage directly instead of growing to it; stage 2 is where a tap made the zit
        // burst in the table above.
        zit.growthStage = 2;
        zit.DetonateCallHandler();
        ASSERT_EQ(zit.transform().childCount(), 1);
        const auto* emitter = zit.transform().GetChild(0)->gameObject().GetComponent<engine::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(emitter->localVelocity.x < 0.0f, zit.isOnLeftSide);
    }
}

// A zit leaves the boss's list however it goes, and the rest are numbered again: one still listed
// after it went would count toward his ten for ever, and no new zit would come.
TEST_F(PotatoChipsTest, TheZitListDropsAZitHoweverItGoesAndRenumbersTheRest) {
    // Each case ends the third zit in its own way. The wait is the time allowed for it to go, such
    // as 1 s for a timer of 0.1 s.
    struct Case {
        const char* what;
        std::function<void(BossZitWeaponScript&)> end;
        float wait;
    };
    const Case cases[] = {
        {"its timer", [](BossZitWeaponScript& z) { z.GetComponent<AutoDestroyObject>()->ResetDestroyTimer(0.1f); }, 1.0f},
        {"a blast that removes it", [](BossZitWeaponScript& z) {
             auto* d = z.GetComponent<DetonatableObjectScript>();
             // Set before the detonation, so that the blast removes the zit and does not merely
             // burst it.
             d->destroyOnDetonate = true;
             d->DetonateNow();
         }, 1.0f},
        {"destroyed outright", [](BossZitWeaponScript& z) { engine::Object::Destroy(z.gameObject()); }, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BossScript& boss = BossWithZits(10);
        ASSERT_EQ(boss.zits.size(), 10u);
        // Held by reference because the places shift: with index 2 gone, 3 becomes 2 and 9 becomes
        // 8.
        const engine::Ref<GameObject> fourth = boss.zits[3], last = boss.zits[9];
        c.end(Zit(boss, 2));
        Wait(c.wait);
        ASSERT_EQ(boss.zits.size(), 9u);
        EXPECT_EQ(boss.zits[2], fourth);
        EXPECT_EQ(boss.zits[8], last);
        // A zit's own index has to agree with its place in the list, before the gap as well as
        // after it.
        for (std::size_t i = 0; i < boss.zits.size(); ++i) EXPECT_EQ(Zit(boss, i).zitIndex, static_cast<int>(i));
        // The limit of 200 tries leaves room for calls that add nothing, and turns a list that
        // never frees its place into a failure instead of an endless loop.
        for (int i = 0; i < 200 && boss.zits.size() < 10; ++i) boss.addZits();
        EXPECT_EQ(boss.zits.size(), 10u) << "a new zit takes the free place";
        engine::Object::Destroy(boss.gameObject());
        Step();
    }
}

}  // namespace
}  // namespace game::testing
