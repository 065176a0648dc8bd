#pragma once
// The base of every breakable weapon object (plates, vase, bulbs, bottles, ...). It makes its
// shards at start, hidden far off the stage; a hard enough contact shatters it: its break sound
// and effect, a push on the bodies around it and, with blood allowed, its shards blown outward
// from the break point. A softer blow on the boss only hurts him.
#include <array>
#include <string>
#include <string_view>
#include <vector>
#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class ShardMakerWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(ShardMakerWeaponScript, WeaponScript)
public:
    /// Where hidden shards wait until their breakable shatters.
    static constexpr engine::Vector3 kHiddenPosition{1000.0f, 1000.0f, 100000.0f};
    /// Shard prefabs are "<prefix><1..4>": porcelain for most breakables, bottle glass for the
    /// liquor bottles, burning glass for the molotov, and the bulbs', pop bottles' and teapot's
    /// own pieces.
    static constexpr std::string_view kShardPrefix = "prefabs/weapons/thrown/Shard";
    static constexpr std::string_view kGlassShardPrefix = "prefabs/weapons/thrown/GlassShard";
    static constexpr std::string_view kBulbShardPrefix = "prefabs/weapons/thrown/BulbShard";
    static constexpr std::string_view kPopShardPrefix = "prefabs/weapons/thrown/PopShard";
    static constexpr std::string_view kTeapotShardPrefix = "prefabs/weapons/thrown/TeapotShard";
    /// The molotov's shards burn.
    static constexpr std::string_view kMolotovShardPrefix = "prefabs/weapons/thrown/MolotovShard";
    static constexpr int kShardVariants = 4;

    std::array<engine::Ref<engine::GameObject>, 2> breakEffectPrefabs{};
    int shardCount = 3;
    std::vector<engine::Ref<engine::GameObject>> shards;
    engine::Color shardTint = engine::Color::white;
    /// Squared relative contact speed at which the object shatters; a third of it hurts the boss.
    float breakThreshold = 2.5f;
    bool isExploded = false;

    static void Reflect(engine::TypeBuilder<ShardMakerWeaponScript>& type);
    /// The shard prefab name for variant N (1..4) of a breakable of weapon ID.
    static std::string ShardPrefabName(WeaponID id, int n);

    void DestroyWeapon() override;
    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
    using WeaponScript::DoExplosion;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;

    void SetIsExploded(bool exploded) { isExploded = exploded; }
    /// A break shows its shards (with blood allowed, by default).
    virtual bool ReleasesShards() const;
    /// Shatters now at the object's own position, whatever struck it (the family's own breaks).
    void Shatter();

private:
    void MakeShards();
    void ReleaseShards(const engine::Vector3& point);
    void PushAround(float force, float radius, float upwardsModifier, const engine::Vector3& point) const;
};

}  // namespace game
