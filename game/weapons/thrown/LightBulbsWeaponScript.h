#pragma once
// Light bulbs come in two looks: a bulb that may glow and shocks the boss when it breaks, and one
// that splits into two jagged halves (broken bulbs) where it breaks.
#include <string>
#include <string_view>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace game {

class LightBulbsWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(LightBulbsWeaponScript, ShardMakerWeaponScript)
public:
    /// The names the spawned bulbs bear (their prefabs' names), which tell the look.
    static constexpr std::string_view kGlowingName = "LightBulbGlow";
    static constexpr std::string_view kSplitName = "LightBulbSplit";
    /// Chance that a glowing-look bulb is lit.
    static constexpr float kLitChance = 0.35f;
    /// Each half appears this far left or right of the break.
    static constexpr float kHalfOffset = 0.1f;

    engine::Ref<engine::GameObject> halfPrefab;
    engine::Ref<engine::GameObject> glowPrefab;
    engine::ResourceRef<engine::AudioClip> zapSound;
    std::string objectName;
    std::vector<engine::Ref<engine::GameObject>> halves;
    int halfCount = 2;
    bool isLit = false;

    static void Reflect(engine::TypeBuilder<LightBulbsWeaponScript>& type);

    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;

    bool IsGlowingLook() const;
    bool IsSplitLook() const;

private:
    void Zap();
    void ShowHalves();
};

}  // namespace game
