// The freezing weapon's ice block grows three times over the boss, however the hits fall: hits
// that land while a block is still fading in do not grow a second block over it, and every block
// grown stays until the next one replaces it.
#include "engine/core/Transform.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/feel/FeelScene.h"

namespace game::testing {
namespace {

class IceBlock : public FeelScene {
protected:
    /// Ice blocks on the boss's body (not yet destroyed).
    int BlocksOnTheBoss() const {
        int blocks = 0;
        for (const engine::Transform* child : boss()->bodyTransform()->children()) {
            const engine::GameObject& go = child->gameObject();
            blocks += go.name().starts_with("IceBlock") && !go.IsMarkedForDestroy() ? 1 : 0;
        }
        return blocks;
    }
};

TEST_F(IceBlock, GrowsThreeTimesAndKeepsEachNewBlock) {
    Build("Machete");
    const engine::Ref<BossScript> handle = boss();
    // Seconds before each hit; each hit brings the gathered damage past what a growth needs.
    // Some land while the block before is still fading in (a growth takes a second).
    for (float wait : {0.0f, 0.4f, 1.2f, 0.3f, 0.5f, 1.5f, 1.5f}) {
        StepSeconds(wait);
        ASSERT_TRUE(handle) << "the boss is gone";
        EXPECT_LE(BlocksOnTheBoss(), 2) << "one block and at most the one fading in over it";
        handle->damageSinceWound = 50.0f;
        handle->AttackBoss(1.0f, 0.0f, WoundID::IceBlock, static_cast<WeaponID>(2), handle->body);
    }
    StepSeconds(1.5f);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->iceBlockLevel, 3);
    ASSERT_TRUE(handle->iceBlock) << "the last block grown was destroyed";
    const auto* sprite = handle->iceBlock->GetComponent<engine::SpriteRenderer>();
    const auto own = handle->body->GetBodyPartSprite()->collection();
    EXPECT_EQ(sprite->spriteId(), own->GetSpriteIdByName("IceBlock_2"));
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    EXPECT_EQ(BlocksOnTheBoss(), 1);
}

}  // namespace
}  // namespace game::testing
