#pragma once
// One shard of a broken breakable. Its first contact is an ordinary weapon hit; an armed shard
// that touches a boss part stabs into it and stays there with a stabbed picture, sometimes
// bleeding. Every released shard is counted in one tally (forty at once is an objective).
#include <string>
#include <string_view>
#include "engine/base/Color.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class ShardsWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(ShardsWeaponScript, WeaponScript)
public:
    /// Stabbed pictures are "<prefix><shardNumber>" in the weapons' sprite collection.
    static constexpr std::string_view kStabbedSpritePrefix = "ShardStabbed";
    static constexpr std::string_view kBulbStabbedSpritePrefix = "BulbShardStabbed";
    static constexpr std::string_view kPopStabbedSpritePrefix = "PopShardStabbed";
    static constexpr std::string_view kTeapotStabbedSpritePrefix = "TeapotShardStabbed";
    /// Bottle glass (the molotov's and the liquor bottles' shards).
    static constexpr std::string_view kBottleStabbedSpritePrefix = "BottleShardStabbed";
    static constexpr int kObjectiveLiveShards = 47;
    static constexpr int kLiveShardsForObjective = 40;
    static constexpr float kArmedChance = 0.2f;
    /// Radius of the single check that the stabbed part is still under the shard.
    static constexpr float kStuckCheckRadius = 0.02f;
    static constexpr float kStuckCheckDelay = 0.2f;

    engine::Ref<engine::GameObject> bloodPrefab;
    engine::Ref<engine::GameObject> stuckTo;
    int shardNumber = 0;
    bool isArmed = false;
    float stuckLifetime = 15.0f;

    static void Reflect(engine::TypeBuilder<ShardsWeaponScript>& type);
    /// Released shards still in play.
    static int LiveShardCount() { return liveShardCount_; }
    static std::string StabbedSpriteName(WeaponID id, int number);

    void DestroyWeapon() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;
    /// Counts the tally down for a released shard however it goes: its own timer, the stuck
    /// check, or its stage or boss part being destroyed with it.
    void OnDestroy() override;

    void StabBoss(const engine::Collision& contact);
    void setColor(const engine::Color& colour);
    /// Counts this shard in the tally at its release (once) and completes the objective at forty.
    void AddToShardCount();
    bool IsCounted() const { return isCounted_; }

    engine::Coroutine DestroyIfTooFarFromBoss();
    engine::Coroutine DestroyBlood(engine::Ref<engine::GameObject> blood);

private:
    inline static int liveShardCount_ = 0;
    bool isCounted_ = false;
};

}  // namespace game
