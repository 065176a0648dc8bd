// Reward pickups: dropping, the ring of 50, collecting by touch, expiry and payment.
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Drops pickups through the play scene and follows them in the static ring PlayScene::dropItems
// until they are collected, pushed out or expire. SetUp puts plain prefabs with known worth in
// place of the game's own, so amounts turn into pickup counts by simple division. Payment is read
// from the player's gains, after enough stepped time for it to arrive.
class PickupTest : public PlayFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because the prefabs need its scene and play scene.
        PlayFixture::SetUp();
        play_scene_->coinDropPrefab = &Pickup("Coin", StageDropItemScript::kCoin, 1.0f);
        play_scene_->heartDropPrefab = &Pickup("Heart", StageDropItemScript::kHeart, 1.5f);
        play_scene_->diamondDropPrefab = &Pickup("Diamond", StageDropItemScript::kDiamond, 5.0f);
        Step();
    }
    engine::GameObject& Pickup(const char* name, int type, float amount) {
        engine::GameObject& prefab = scene_->CreatePrefab(name);
        prefab.AddComponent<engine::Rigidbody>()->useGravity = false;
        prefab.AddComponent<engine::SphereCollider>()->radius = 0.05f;
        auto* item = prefab.AddComponent<StageDropItemScript>();
        item->itemType = type;
        item->amount = amount;
        return prefab;
    }
    int LivePickups() const {
        int n = 0;
        // Slots can be empty or hold a pickup that is collected but not yet gone; neither counts
        // as live.
        for (const auto& item : PlayScene::dropItems) n += item && !item->isCollected ? 1 : 0;
        return n;
    }
};

TEST_F(PickupTest, DropsTakeTheWholePartOfTheAmount) {
    struct Case {
        float amount;
        int pickups;
    };
    for (const Case c : {Case{2.9f, 2}, Case{0.5f, 0}, Case{-3.0f, 0}, Case{4.0f, 4}}) {
        // The ring is static and outlives a case, so leftovers would be counted in the next one.
        PlayScene::ClearDropRing();
        play_scene_->DropCoinsOnGround(c.amount);
        StepSeconds(1.0f);
        EXPECT_EQ(LivePickups(), c.pickups) << c.amount;
    }
}

TEST_F(PickupTest, APrefabWorthFiveMakesOnePickupPerFive) {
    play_scene_->DropDiamondsOnGround(12.0f);
    StepSeconds(1.0f);
    // 12 / 5 = 2.4 is rounded up, so the remainder gets a pickup too.
    EXPECT_EQ(LivePickups(), 3);
}

TEST_F(PickupTest, TheFiftyFirstPickupCollectsAndPaysTheOldest) {
    play_scene_->DropCoinsOnGround(60.0f);
    StepSeconds(8.0f);
    EXPECT_EQ(LivePickups(), 50);
    // 60 dropped less 50 kept leaves 10 pushed out, each paying its 1 coin.
    EXPECT_FLOAT_EQ(CoinsGained(), 10.0f) << "evicted pickups pay, none is lost";
}

TEST_F(PickupTest, ATouchCloseEnoughCollectsAndPaysOnce) {
    play_scene_->DropHeartsOnGround(1);
    Step();
    StageDropItemScript* item = PlayScene::dropItems[0].Get();
    ASSERT_NE(item, nullptr);
    // Depth counts in the distance: 0.54 squared is 0.2916, and 0.4 sideways adds 0.16, giving
    // 0.4516, just over the limit.
    item->transform().SetPosition({0.5f, 0.5f, -0.54f});
    item->TouchBegan({0.9f, 0.5f, 0.0f});  // 0.16 + 0.2916 > 0.45
    EXPECT_FALSE(item->isCollected);
    item->TouchBegan({0.5f, 0.5f, 0.0f});  // 0.2916 < 0.45
    // A second collect on a pickup already taken must not pay again.
    item->CollectNow();
    EXPECT_TRUE(item->isCollected);
    StepSeconds(1.5f);
    EXPECT_EQ(HeartsGained(), 1) << "a heart of 1.5 pays one heart, once";
    EXPECT_FALSE(PlayScene::dropItems[0]);
}

TEST_F(PickupTest, AnUntouchedPickupExpires) {
    for (const bool destroyOnExpire : {true, false}) {
        // The starting amount is taken anew, so each pass measures its own gain.
        coinsAtStart_ = model_->playerInfo().coins;
        PlayScene::ClearDropRing();
        play_scene_->DropCoinsOnGround(1.0f);
        Step();
        const engine::Ref<StageDropItemScript> item = PlayScene::dropItems[0];
        ASSERT_TRUE(item);
        item->destroyOnExpire = destroyOnExpire;
        StepSeconds(31.5f);
        EXPECT_FALSE(item);
        // An expired pickup vanishes either way, but pays its coin only when destroyOnExpire is
        // off.
        EXPECT_FLOAT_EQ(CoinsGained(), destroyOnExpire ? 0.0f : 1.0f);
    }
}

}  // namespace
}  // namespace game::testing
