// The frozen boss's ice block: counted blasts (one a second at most) crack it at every second
// count and shatter it at the fifth; cracks show on the biggest block only; a knock-out frees him.
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/WeaponScript.h"
#include "game/weapons/thrown/IceBlockDetonatableScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// These tests drive the ice block's blast count, mostly by calling DetonateNow and once through
// real explosions beside a boss. The count, the time of the last counted blast and the ice level
// are static, shared by every block, so SetUp gives each test a known start and TearDown puts the
// level and count back. Block() builds a bare block with two crack overlays kept in first_ and
// second_, whose alpha shows which cracks can be seen. Time matters throughout: a blast counts
// only once a second has passed since the last counted one.
class IceBlockTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        IceBlockDetonatableScript::hitsLeft = 5;
        // Lies well before time zero, so the first blast of a test counts even when the clock has
        // only just started.
        IceBlockDetonatableScript::lastHitTime = -10.0f;
        // Three is the level at which the cracks become visible; at two they are counted but stay
        // transparent.
        BossScript::iceLevel = 3;
    }
    void TearDown() override {
        // A static level left at 3 would carry over into whichever test runs next in the same
        // process.
        BossScript::iceLevel = 0;
        IceBlockDetonatableScript::hitsLeft = 5;
        ThrownFixture::TearDown();
    }
    IceBlockDetonatableScript& Block() {
        GameObject& block = NewObject("IceBlock");
        auto* script = block.AddComponent<IceBlockDetonatableScript>();
        for (auto* crack : {&first_, &second_}) {
            GameObject& overlay = NewObject("Crack");
            // The overlays start fully transparent, so an alpha of 1 later can only come from the
            // script showing the crack.
            overlay.AddComponent<engine::SpriteRenderer>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            *crack = &overlay;
        }
        script->firstCrack = first_;
        script->secondCrack = second_;
        // The step comes after both cracks are assigned, so the script finds them in place when it
        // first runs.
        Step();
        return *script;
    }
    static float Alpha(const engine::Ref<GameObject>& crack) {
        return crack->GetComponent<engine::SpriteRenderer>()->GetColor().a;
    }
    engine::Ref<GameObject> first_, second_;
};

TEST_F(IceBlockTest, EverySecondCountedBlastCracksItAndTheFifthShattersIt) {
    IceBlockDetonatableScript& script = Block();
    // The ref turns false once the block is destroyed, which the plain reference could not show at
    // the end.
    engine::Ref<IceBlockDetonatableScript> block = &script;
    struct Count {
        int hitsLeft;
        int cracks;
        float firstAlpha;
        float secondAlpha;
    };
    // Each row holds the state after one blast, counting down from 5: the first blast leaves 4 and
    // shows the first crack, the second leaves 3 and adds nothing, the third leaves 2 and shows
    // the second crack, the fourth leaves 1.
    const Count steps[] = {{4, 1, 1.0f, 0.0f}, {3, 1, 1.0f, 0.0f}, {2, 2, 1.0f, 1.0f}, {1, 2, 1.0f, 1.0f}};
    for (const Count& s : steps) {
        SCOPED_TRACE(s.hitsLeft);
        block->DetonateNow();
        EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, s.hitsLeft);
        EXPECT_EQ(block->crackCount, s.cracks);
        EXPECT_FLOAT_EQ(Alpha(first_), s.firstAlpha);
        EXPECT_FLOAT_EQ(Alpha(second_), s.secondAlpha);
        Wait(1.1f);
    }
    block->DetonateNow();
    // The count is reset inside the call itself, while the block is gone only after the next step.
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 5);  // shattered: the count starts again
    Step();
    EXPECT_FALSE(block);
}

TEST_F(IceBlockTest, BlastsWithinASecondCountOnce) {
    IceBlockDetonatableScript& block = Block();
    block.DetonateNow();
    Wait(0.5f);
    block.DetonateNow();
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 4);
    // 0.5 + 0.6 makes 1.1 seconds since the first blast. The ignored blast must not restart the
    // second: if it did, only 0.6 would have passed and the count would stay at 4.
    Wait(0.6f);
    block.DetonateNow();
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 3);
}

TEST_F(IceBlockTest, BelowTheTopIceLevelItCountsAndCracksUnseen) {
    // Set after SetUp's 3 and before the block is built, so the block lives at level 2 from its
    // first step.
    BossScript::iceLevel = 2;
    IceBlockDetonatableScript& block = Block();
    block.DetonateNow();
    EXPECT_EQ(block.crackCount, 1);
    EXPECT_FLOAT_EQ(Alpha(first_), 0.0f);
}

TEST_F(IceBlockTest, AKnockOutFreesHimWhateverTheCount) {
    IceBlockDetonatableScript& script = Block();
    engine::Ref<IceBlockDetonatableScript> block = &script;
    script.DetonateNow();
    ASSERT_EQ(IceBlockDetonatableScript::hitsLeft, 4);
    // Four hits are still left, so the block can only go because of the event, which also resets
    // the count.
    BossScript::onBossDeath.Invoke(false, BossID::Teacher, WeaponID::Grenade, {});
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 5);
    Step();
    EXPECT_FALSE(block);
}

// The boss's own ice block, grown by his freezing to its biggest size, and set off by real blasts
// beside him: they reach it through its trigger, crack it where he can see and shatter it.
TEST_F(IceBlockTest, BlastsBesideAFrozenBossCrackAndShatterHisOwnBlock) {
    engine::Ref<BossScript> boss = &MakeBoss();
    // Held still: the stage the play scene loads meanwhile would push the floating test parts away.
    for (BodyPart* part : {boss->body.Get(), boss->head.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    boss->iceBlockPrefab = engine::Resources::LoadPrefab("prefabs/bosses/IceBlock");
    ASSERT_TRUE(boss->iceBlockPrefab);
    Step();
    for (int level = 0; level < 3; ++level) {
        ASSERT_TRUE(boss) << level;
        boss->StartCoroutine("IceBlockLevelUp");
        Wait(1.1f);
    }
    ASSERT_EQ(BossScript::iceLevel, 3);
    engine::Ref<GameObject> block = boss->iceBlock;
    ASSERT_TRUE(block);
    auto* script = block->GetComponent<IceBlockDetonatableScript>();
    ASSERT_NE(script, nullptr);
    const engine::Ref<GameObject> firstCrack = script->firstCrack;
    ASSERT_TRUE(firstCrack);

    GameObject& grenade = NewObject("Blast");
    auto* blast = grenade.AddComponent<WeaponScript>();
    blast->detonatesObjects = true;
    blast->explosionForce = 1.0f;
    blast->explosionRadius = 0.8f;
    Step();
    // The blast's centre is 0.5 from the body's position, inside its radius of 0.8.
    const engine::Vector3 beside = boss->body->transform().position() + engine::Vector3{0.5f, 0.0f, 0.0f};
    blast->DoExplosion(nullptr, blast->explosionForce, 0.0f, blast->explosionRadius, 0.0f, beside);
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 4);
    EXPECT_FLOAT_EQ(Alpha(firstCrack), 1.0f);
    int chunks = 0;
    // find() == 0 tests for a prefix, so cubes whose names carry a suffix are counted too.
    for (const auto* cube : scene_->FindObjectsOfType<WeaponScript>()) chunks += cube->gameObject().name().find("IceBlockCube") == 0;
    EXPECT_GE(chunks, 3);
    // One blast has already counted, so four more make five. The check before each shows that the
    // block lasts until the fifth.
    for (int counted = 1; counted < 5; ++counted) {
        Wait(1.1f);
        ASSERT_TRUE(block);
        blast->DoExplosion(nullptr, blast->explosionForce, 0.0f, blast->explosionRadius, 0.0f, beside);
    }
    Step();
    EXPECT_FALSE(block);
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 5);
}

}  // namespace
}  // namespace game::testing
