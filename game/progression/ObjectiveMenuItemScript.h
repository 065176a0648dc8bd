#pragma once
// One row of the objectives panel: the boss face, the objective's title and description, up to
// two rewards and the collect-now button, shown once the objective is completed. A tap on it
// collects the reward and sends the reward icons flying.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/ObjectiveID.h"

namespace game {

class ObjectiveInfo;

class ObjectiveMenuItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ObjectiveMenuItemScript, engine::Behaviour)
public:
    static constexpr int maxRewardSlots = 2;
    /// Put in front of reward amounts.
    static constexpr const char* rewardPrefix = "+";
    static constexpr const char* coinIconSprite = "IconCoin";
    static constexpr const char* diamondIconSprite = "IconDiamond";
    static constexpr const char* heartIconSprite = "IconHeart";
    static constexpr const char* xpIconSprite = "IconXP";
    /// Where a collected reward's icon flies (interface units), and how long it takes.
    static constexpr float flyTime = 1.3f;

    engine::Ref<engine::SpriteRenderer> bossFaceSprite;
    engine::Ref<engine::SpriteText> titleText, descriptionText;
    std::array<engine::Ref<engine::SpriteRenderer>, 2> rewardIcons{};
    std::array<engine::Ref<engine::SpriteText>, 2> rewardTexts{};
    engine::Ref<engine::UIButton> collectNowButton;
    engine::Ref<engine::SpriteRenderer> collectNowSprite;
    engine::Ref<engine::SpriteText> collectNowText;
    /// Sprite of each boss face by BossID value.
    std::vector<std::string> bossFaceSpriteNames;
    engine::Ref<engine::GameObject> firstRewardIcon, secondRewardIcon;
    int rewardCount = 0;
    engine::Vector3 firstOfTwoRewardPosition{1.1f, 0.12f, 0.0f};
    engine::Vector3 secondOfTwoRewardPosition{1.1f, 0.02f, 0.0f};
    engine::Vector3 singleRewardPosition{1.1f, 0.02f, 0.0f};
    engine::Vector3 collectNowShownPosition{1.01f, -0.1f, -0.06f};
    engine::Vector3 collectNowHiddenPosition{1.01f, -0.1f, 10.2f};
    /// Where the flying icons head (the experience counter's corner of the screen).
    engine::Vector3 flyTarget{1.2f, 4.0f, 0.0f};

    static void Reflect(engine::TypeBuilder<ObjectiveMenuItemScript>& type);

    ObjectiveID objectiveID() const { return objectiveID_; }
    void InitScript(ObjectiveID id);
    void ShowRewards(const ObjectiveInfo& record);
    void ShowCollectNowButton();
    void HideCollectNowButton();
    void CollectNowButtonPressedHandler(const engine::PointerInfo& info);
    void UpdateLanguage();

private:
    engine::Coroutine CollectRewardNowEnum(engine::Ref<engine::GameObject> icon);
    ObjectiveInfo* Record() const;

    ObjectiveID objectiveID_ = static_cast<ObjectiveID>(-1);
};

}  // namespace game
