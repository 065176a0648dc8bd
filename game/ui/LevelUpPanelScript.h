#pragma once
// The level-up panel's content: the new level, the old rank title sinking away while the new one
// fades in, and the level's diamond reward, paid when the panel opens and counted up on screen.
// The HUD opens and closes the panel; this script only fills it.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "engine/ui/SpriteText.h"

namespace game {

class LevelUpPanelScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(LevelUpPanelScript, engine::Behaviour)
public:
    static constexpr int bonusLabelTextId = 123;
    static constexpr int congratulationTextId = 124;
    /// Diamonds of the reward dropped as pickups at most; the rest is credited at once.
    static constexpr float rewardOnGround = 10.0f;
    static constexpr float rewardCountSeconds = 1.0f;
    static constexpr float rewardCountInterval = 0.01f;

    engine::ResourceRef<engine::AudioClip> levelUpSound;
    engine::Ref<engine::GameObject> rankLabel, levelLabel, rewardLabel, newRankLabel;
    engine::Ref<engine::GameObject> rankEffectPrefab;
    engine::Ref<engine::SpriteText> congratulationText, bonusLabelText;
    engine::Ref<engine::GameObject> rankBanner, rankBannerTarget, rankEffectStart, rankEffectTarget;

    static void Reflect(engine::TypeBuilder<LevelUpPanelScript>& type);

    /// Called by the HUD right after making the panel, before its Start: titles, level, reward.
    void InitLevelUpPanel(int level);
    void SetNewRank(const std::string& newTitle, const std::string& oldTitle);
    void SetNewLevel(int level);
    void SetNewReward(int reward);
    void Start() override;
    void SetFont();
    /// COLOR with each delta added (ADD) or taken away, channel by channel.
    static engine::Color PlayColorChangeAction(const engine::Color& color, float dr, float db, float dg, float da,
                                               bool add);

    engine::Coroutine AnimateRankChange(std::string newTitle);
    engine::Coroutine AnimateRewardNumber(int reward, float duration);

private:
    static engine::SpriteText* TextOf(const engine::Ref<engine::GameObject>& label);
    void PlaceBannerTarget();
};

}  // namespace game
