#pragma once
// The grapple chainsaw's round saw blade: a trigger that cuts boss parts while the chainsaw's
// blades run, bloodies the chainsaw's blade, throws gore now and then, and in the rated edition
// may cut a limb off while it stays in it.
#include <vector>

#include "game/play/PassThroughWeaponScript.h"

namespace game {

class GrappleChainsawWeaponScript;

class GrappleChainsawSawScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(GrappleChainsawSawScript, PassThroughWeaponScript)
public:
    static constexpr float kSeverChance = 0.1f;

    engine::Ref<engine::GameObject> chainsawObject;
    engine::Ref<engine::GameObject> stayEffectPrefab;
    std::vector<engine::Ref<engine::GameObject>> goreChunkPrefabs;
    engine::Ref<engine::GameObject> knockedOutGorePrefab;
    engine::Ref<GrappleChainsawWeaponScript> chainsaw;
    bool isActive = false;
    int goreChancePercent = 5;
    bool canSever = false;

    static void Reflect(engine::TypeBuilder<GrappleChainsawSawScript>& type);

    void Start() override;
    void SetSawLevel(int level) { SetWeaponLevelInInt(level); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    /// A whole-number roll of 0 to 99 below the gore chance.
    bool RollGore() const;
    void Spawn(engine::GameObject* prefab, const engine::Vector3& at) const;
    /// Gore on a knocked-out boss, with the gore chance.
    void KnockedOutGore(const engine::Vector3& at) const;
};

}  // namespace game
