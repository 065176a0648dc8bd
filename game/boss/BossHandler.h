#pragma once
// The roster: loads boss prefabs by BossID, spawns a boss at a point, keeps the live bosses and
// the current one, hands the scene's shared effect prefabs to each new boss, switches a boss for
// another (keeping its hit points), resets the boss after a stage change or when it flew off the
// stage, and removes bosses. Lives on the play scene's object.

#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/BossID.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace game {

class BossScript;

class BossHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(BossHandler, engine::Behaviour)

public:
    using SpawnBossDelegate = engine::Event<BossID>;

    /// Boss prefabs are "<prefix><BossID name>".
    static constexpr std::string_view kPrefabPrefix = "prefabs/bosses/Rig_";
    /// The boss's own effect prefabs (bubble, puke, tears, ...) are "<prefix><name>".
    static constexpr std::string_view kEffectPrefix = "prefabs/boss/";
    /// Where a boss stands when there is no stage to say.
    static constexpr engine::Vector3 kDefaultSpawnPoint{0.0f, 0.0f, -0.5f};
    /// Remembered hit points that mark a knocked-out boss.
    static constexpr float kKnockedOutHP = -10000.0f;
    /// Bosses stand at this depth.
    static constexpr float kBossDepth = -0.5f;

    engine::Ref<engine::GameObject> bubblePrefab, psDizzyPrefab, psPukePrefab, psSpawnPrefab, psFatFoodExplodePrefab,
        psExplodePrefab, bossGutsPrefab, psTearsPrefab, bossZitPrefab, bossBulletHolePrefab, bossElectrifiedHeadPrefab,
        bossElectrifiedBodyPrefab, bossElectrifiedRightHandPrefab, bossElectrifiedRightFootPrefab, limbSeveredPS,
        limbSeveredPSSmall, limbSeveredPSLimb;
    std::shared_ptr<engine::AudioClip> fruitNinjaExplosion;
    engine::Ref<engine::GameObject> iceBlockPrefab;
    /// Not cleared when bosses are removed; a destroyed boss reads as none.
    engine::Ref<BossScript> currentBoss;
    std::vector<engine::Ref<BossScript>> bosses;
    float rememberedHP = 0.0f;

    /// Raised after every successful spawn with the current boss's id.
    inline static SpawnBossDelegate onSpawnBoss;

    static void Reflect(engine::TypeBuilder<BossHandler>& type);

    BossScript* SpawnBoss(BossID id, const engine::Vector3& point);
    /// Spawns id at (point.x, point.y, -0.5) with hp; a missing prefab spawns boss 0 instead.
    BossScript* SpawnBoss(BossID id, const engine::Vector3& point, bool makeCurrent, float hp);
    /// Spawns id with the current boss's hit points, makes it current and removes the old boss.
    void SwitchBoss(BossID id, const engine::Vector3& point);
    /// A knocked-out boss is only brought back into the stage; a living one is respawned with
    /// full (fullHP) or its current hit points; without a boss the last selected one spawns.
    void ResetBosses(bool fullHP);
    engine::Coroutine MoveBossInStage();
    engine::Coroutine SpawnNewBossInStage(BossID id, float hp);
    /// Every part at the point's x and y, each keeping its own depth.
    static void MoveBossTo(BossScript* boss, const engine::Vector3& point);
    void AddBoss(BossScript* boss);
    void RemoveBoss(BossScript* boss);
    void RemoveBoss(BossScript* boss, bool destroy);
    void RemoveAllBosses();
    /// The current boss; logs a line when there is none.
    BossScript* GetCurrentBoss() const;
    BossScript* GetBoss() const;
    float GetDefaultMaxHP() const;
    engine::GameObject* GetBossPrefab(BossID id) const;
    /// The boss whose body a spawn of id wears: for the custom boss with a face, the player's
    /// costume; otherwise id itself.
    static BossID CostumeFor(BossID id);
    void RememberBossHP();
    void ReviveBoss();
    void MakeBossKinematic();
    void MakeBossNotKinematic();

private:
    void HandOverPrefabs(BossScript& boss) const;
};

}  // namespace game
