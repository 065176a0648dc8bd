// The giant statue: dropped from above the finger and falling through everything at first, one
// flatten per statue, the hop off that starts once however many ask, and the live count that
// the cap's eviction leaves to the evicted statue's own report.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/WeaponManager.h"
#include "game/weapons/thrown/GiantBuddhaPassthroughDamageScript.h"
#include "game/weapons/thrown/GiantBuddhaWeaponManager.h"
#include "game/weapons/thrown/GiantBuddhaWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drops statues through the weapon manager and follows them from the fall to the hop off. Drop
// freezes the statue's body, so it stays in place unless a test releases it, while contacts with
// the crush trigger are passed in by hand. The manager's count follows the statues' own reports,
// so it falls when a statue is gone and not when it is told to go.
class GiantBuddhaTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        handler_->SelectWeapon(WeaponID::GiantBuddha);
        Step();
        manager_ = handler_->currentWeaponManager.Get();
        ASSERT_NE(manager_, nullptr);
    }
    GiantBuddhaWeaponScript* Drop(float x) {
        auto* made = dynamic_cast<GiantBuddhaWeaponScript*>(
            manager_->CreateWeapon(nullptr, {x, 0.0f, 0.0f}, {x, 0.0f, 0.0f}, 0.0f, TouchType::Ended));
        if (made != nullptr) made->GetComponent<engine::Rigidbody>()->isKinematic = true;
        return made;
    }
    static GiantBuddhaPassthroughDamageScript& Crush(GiantBuddhaWeaponScript& statue) {
        return *statue.crushTrigger->GetComponent<GiantBuddhaPassthroughDamageScript>();
    }
    WeaponManager* manager_ = nullptr;
};

TEST_F(GiantBuddhaTest, ItStartsHighOverTheFingerAndFallsThroughEverythingForItsFirstMoments) {
    GiantBuddhaWeaponScript* statue = Drop(0.7f);
    ASSERT_NE(statue, nullptr);
    EXPECT_NEAR(statue->transform().position().x, 0.7f, 1e-4f);
    EXPECT_NEAR(statue->transform().position().y, GiantBuddhaWeaponManager::kDropHeight, 1e-4f);
    auto* collider = statue->GetComponent<engine::Collider>();
    Step();
    EXPECT_TRUE(collider->isTrigger);
    // The 0.05 s goes past the end of the fall-through time, when the collider has to be solid
    // again.
    Wait(GiantBuddhaWeaponManager::kFallThroughSeconds + 0.05f);
    EXPECT_FALSE(collider->isTrigger);
}

TEST_F(GiantBuddhaTest, EachStatueFlattensOnceAndNotAfterItsTriggerMetTheFloor) {
    BossScript& boss = MakeBoss();
    for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    struct Case {
        const char* what;
        bool floorFirst;
        int flattens;
    };
    const Case cases[] = {
        {"onto him", false, 1},
        {"the floor first", true, 0},
        {"a new statue onto him again", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiantBuddhaWeaponScript* statue = Drop(0.0f);
        ASSERT_NE(statue, nullptr);
        Step();
        const int before = GiantBuddhaPassthroughDamageScript::flattenCount;
        const float hp = boss.currentHP;
        auto& crush = Crush(*statue);
        crush.damage = {1.0f, 1.0f};  // he must stand all three drops
        if (c.floorFirst) crush.OnTriggerEnter(*Wall(0.0f, -1.0f).GetComponent<engine::Collider>());
        // Head, body and head again: the entries hurt him, but they may flatten him once at most.
        // If the floor came first, the statue's flatten is already spent and the counter must not
        // move.
        for (BodyPart* part : {boss.head.Get(), boss.body.Get(), boss.head.Get()}) {
            crush.OnTriggerEnter(*part->GetComponent<engine::Collider>());
        }
        EXPECT_EQ(GiantBuddhaPassthroughDamageScript::flattenCount - before, c.flattens);
        EXPECT_LT(boss.currentHP, hp) << "every part coming in is hurt";
        // Starts the hop, and the wait lets the statue go before the next one drops. The third
        // case then shows that a spent flatten belongs to its own statue and does not carry over.
        statue->DestroyWeapon();
        Wait(GiantBuddhaWeaponScript::kHopSeconds + 0.1f);
    }
}

TEST_F(GiantBuddhaTest, ItHopsOffOnceHoweverManyAskAndTheCapCountsOnlyStandingStatues) {
    const int cap = manager_->maxWeaponCount[0];
    std::vector<engine::Ref<GameObject>> statues;
    // Fills the cap exactly, with the statues 1 unit apart from x = -0.5 on.
    for (int i = 0; i < cap; ++i) statues.emplace_back(&Drop(-0.5f + static_cast<float>(i))->gameObject());
    Step();
    EXPECT_EQ(manager_->GetWeaponCount(), cap);
    auto* first = statues.front()->GetComponent<GiantBuddhaWeaponScript>();
    // Undoes the freeze from Drop, since a kinematic body would not take up the push of the hop.
    first->GetComponent<engine::Rigidbody>()->isKinematic = false;
    first->DestroyWeapon();  // its timer
    first->DestroyWeapon();  // its ring
    Step();
    const Vector3 v = first->GetComponent<engine::Rigidbody>()->velocity();
    // One hop gives an upward speed of about 2, less the little that gravity takes in a step. A
    // second push would bring it near 4, far outside the 0.2 allowed.
    EXPECT_NEAR(v.y, 2.0f, 0.2f) << "one hop, not two";
    EXPECT_TRUE(first->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_EQ(manager_->GetWeaponCount(), cap) << "a hopping statue still counts";
    Wait(GiantBuddhaWeaponScript::kHopSeconds + 0.1f);
    EXPECT_FALSE(statues.front());
    EXPECT_EQ(manager_->GetWeaponCount(), cap - 1);

    // A drop at the cap sends the oldest off; the count falls only when it is gone.
    Drop(1.5f);
    // The count stood at cap - 1, so this drop fills the free place and evicts nobody.
    Step();
    EXPECT_EQ(manager_->GetWeaponCount(), cap);
    // This drop finds the cap full. The new statue and the evicted one both count until the hop
    // ends, which gives cap + 1 and then cap again.
    Drop(2.0f);
    Step();
    EXPECT_EQ(manager_->GetWeaponCount(), cap + 1) << "the evicted one is hopping off";
    Wait(GiantBuddhaWeaponScript::kHopSeconds + 0.1f);
    EXPECT_EQ(manager_->GetWeaponCount(), cap);
}

}  // namespace
}  // namespace game::testing
