// The frozen boss's ice block: counted blasts (one a second at most) crack it at every second
// count and shatter it at the fifth; cracks show on the biggest block only; a knock-out frees him.
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/weapons/thrown/IceBlockDetonatableScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

class IceBlockTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        IceBlockDetonatableScript::hitsLeft = 5;
        IceBlockDetonatableScript::lastHitTime = -10.0f;
        BossScript::iceLevel = 3;
    }
    void TearDown() override {
        BossScript::iceLevel = 0;
        IceBlockDetonatableScript::hitsLeft = 5;
        ThrownFixture::TearDown();
    }
    IceBlockDetonatableScript& Block() {
        GameObject& block = NewObject("IceBlock");
        auto* script = block.AddComponent<IceBlockDetonatableScript>();
        for (auto* crack : {&first_, &second_}) {
            GameObject& overlay = NewObject("Crack");
            overlay.AddComponent<engine::SpriteRenderer>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            *crack = &overlay;
        }
        script->firstCrack = first_;
        script->secondCrack = second_;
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
    engine::Ref<IceBlockDetonatableScript> block = &script;
    struct Count {
        int hitsLeft;
        int cracks;
        float firstAlpha;
        float secondAlpha;
    };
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
    Wait(0.6f);
    block.DetonateNow();
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 3);
}

TEST_F(IceBlockTest, BelowTheTopIceLevelItCountsAndCracksUnseen) {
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
    BossScript::onBossDeath.Invoke(false, BossID::Teacher, WeaponID::Grenade, {});
    EXPECT_EQ(IceBlockDetonatableScript::hitsLeft, 5);
    Step();
    EXPECT_FALSE(block);
}

}  // namespace
}  // namespace game::testing
