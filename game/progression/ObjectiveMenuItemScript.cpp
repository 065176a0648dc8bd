/*
 * Fills a list row from the ObjectiveInfo that Record() finds by id, and turns a tap into a
 * collection. InitScript has to come first, because it sets the id the lookups use; UpdateLanguage
 * then supplies the fonts and the button's label. ShowRewards remembers the icons it filled, and a
 * tap sends copies of those flying while the row itself may already be leaving the list. The
 * record is looked up again for each use, so a change of state is seen at the next call.
 */
#include "game/progression/ObjectiveMenuItemScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr int kCollectNowText = 85;

FontModel* Fonts() {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->fontModel.Get() : nullptr;
}
}  // namespace

void ObjectiveMenuItemScript::Reflect(engine::TypeBuilder<ObjectiveMenuItemScript>& type) {
    type.Field("bossFaceSprite", &ObjectiveMenuItemScript::bossFaceSprite)
        .Field("titleText", &ObjectiveMenuItemScript::titleText)
        .Field("descriptionText", &ObjectiveMenuItemScript::descriptionText)
        .Field("rewardIcons", &ObjectiveMenuItemScript::rewardIcons)
        .Field("rewardTexts", &ObjectiveMenuItemScript::rewardTexts)
        .Field("collectNowButton", &ObjectiveMenuItemScript::collectNowButton)
        .Field("collectNowSprite", &ObjectiveMenuItemScript::collectNowSprite)
        .Field("collectNowText", &ObjectiveMenuItemScript::collectNowText)
        .Field("bossFaceSpriteNames", &ObjectiveMenuItemScript::bossFaceSpriteNames);
}

ObjectiveInfo* ObjectiveMenuItemScript::Record() const {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->objectives.GetObjectiveInfo(objectiveID_) : nullptr;
}

void ObjectiveMenuItemScript::InitScript(ObjectiveID id) {
    // Set before Record(), which searches by this id.
    objectiveID_ = id;
    gameObject().SetName(std::string(engine::EnumName(id)));
    const ObjectiveInfo* record = Record();
    if (record == nullptr) return;
    if (titleText) titleText->Text(record->GetObjectiveTitle());
    if (descriptionText) descriptionText->Text(record->GetObjectiveDescription());
    ShowRewards(*record);
    if (record->Is(ObjectiveState::Completed)) {
        ShowCollectNowButton();
    } else {
        HideCollectNowButton();
    }
    // A bossFace of -1 means no face. Any other negative value becomes a huge std::size_t and
    // fails the size test, so it never indexes the names.
    const auto face = static_cast<std::size_t>(record->bossFace);
    if (record->bossFace != -1 && bossFaceSprite && face < bossFaceSpriteNames.size()) {
        OrloTool::SwitchImageTo(bossFaceSprite->gameObject(), bossFaceSpriteNames[face]);
    }
    if (collectNowButton) collectNowButton->SetInputDelegate([this](const engine::PointerInfo& p) { CollectNowButtonPressedHandler(p); });
}

// Packs the rewards above zero into the slots from the front, in the order coin, diamond, heart,
// XP. With 5 diamonds and 20 XP, slot 0 shows "+5" and slot 1 shows "+20", although they are the
// second and fourth kinds. When both slots are full, further kinds are not shown.
void ObjectiveMenuItemScript::ShowRewards(const ObjectiveInfo& record) {
    struct Kind {
        int amount;
        const engine::Color& color;
        const char* sprite;
    };
    const Kind kinds[] = {{record.rewardCoin, OrloConst::coinRewardColor, coinIconSprite},
                          {record.rewardDiamond, OrloConst::diamondRewardColor, diamondIconSprite},
                          {record.rewardHeart, OrloConst::heartRewardColor, heartIconSprite},
                          {record.rewardXP, OrloConst::xpRewardColor, xpIconSprite}};
    int slot = 0;
    for (const Kind& kind : kinds) {
        if (kind.amount <= 0 || slot >= maxRewardSlots) continue;
        const auto i = static_cast<std::size_t>(slot);
        if (rewardTexts[i]) {
            rewardTexts[i]->Text(rewardPrefix + std::to_string(kind.amount));
            rewardTexts[i]->color = kind.color;
        }
        if (rewardIcons[i]) OrloTool::ChangeSprite(rewardIcons[i].Get(), kind.sprite);
        ++slot;
    }
    // From here on this is the number of slots filled, 0 to 2, and it selects the layout below.
    rewardCount = slot;
    const auto place = [](engine::Ref<engine::SpriteText>& text, const engine::Vector3& at) {
        if (text) text->transform().SetLocalPosition(at);
    };
    const auto iconObject = [this](std::size_t i) -> engine::GameObject* {
        return rewardIcons[i] ? &rewardIcons[i]->gameObject() : nullptr;
    };
    if (rewardCount == 0) {
        firstRewardIcon = nullptr;
        secondRewardIcon = nullptr;
    } else if (rewardCount == 1) {
        // A lone reward gets its own position, and slot 1 is emptied so that nothing is left
        // beside it. Clearing secondRewardIcon also keeps the hidden icon from being copied on
        // collection.
        place(rewardTexts[0], singleRewardPosition);
        if (rewardTexts[1]) rewardTexts[1]->Text("");
        if (rewardIcons[1]) rewardIcons[1]->color = OrloConst::transparentWhite;
        firstRewardIcon = iconObject(0);
        secondRewardIcon = nullptr;
    } else {
        place(rewardTexts[0], firstOfTwoRewardPosition);
        place(rewardTexts[1], secondOfTwoRewardPosition);
        firstRewardIcon = iconObject(0);
        secondRewardIcon = iconObject(1);
    }
}

// The control is enabled, moved and made visible together; HideCollectNowButton undoes all three.
// The two default positions differ only in z, -0.06 shown against 10.2 hidden.
void ObjectiveMenuItemScript::ShowCollectNowButton() {
    if (collectNowButton) {
        collectNowButton->controlIsEnabled = true;
        collectNowButton->transform().SetLocalPosition(collectNowShownPosition);
    }
    if (collectNowSprite) collectNowSprite->color = OrloConst::white;
}

void ObjectiveMenuItemScript::HideCollectNowButton() {
    if (collectNowButton) {
        collectNowButton->controlIsEnabled = false;
        collectNowButton->transform().SetLocalPosition(collectNowHiddenPosition);
    }
    if (collectNowSprite) collectNowSprite->color = OrloConst::transparentWhite;
}

void ObjectiveMenuItemScript::CollectNowButtonPressedHandler(const engine::PointerInfo& info) {
    if (info.evt != engine::PointerEvent::Tap) return;
    const ObjectiveInfo* record = Record();
    GameModel* model = GameModel::instance.Get();
    // The state is checked at the tap, not when the button was shown, so a tap that arrives after
    // the record has left Completed does nothing.
    if (record == nullptr || model == nullptr || !record->Is(ObjectiveState::Completed)) return;
    // The icons to fly are read before the collection: the panel removes this row soon after.
    const engine::Ref<engine::GameObject> first = firstRewardIcon;
    const engine::Ref<engine::GameObject> second = secondRewardIcon;
    model->objectives.CollectObjectiveReward(objectiveID_);
    if (first) StartCoroutine(CollectRewardNowEnum(first));
    if (second) StartCoroutine(CollectRewardNowEnum(second));
}

// Never waits: it sets up the copy, its move, its fade and its delayed destruction in one go, and
// the engine carries them on. Nothing here needs the row afterwards.
engine::Coroutine ObjectiveMenuItemScript::CollectRewardNowEnum(engine::Ref<engine::GameObject> icon) {
    if (!icon) co_return;
    // The copy flies on its own: it is not a child of the row, which leaves the list first.
    const engine::Vector3 from = icon->transform().position();
    engine::Ref<engine::GameObject> copy = engine::Object::Instantiate(icon.Get(), from, engine::Quaternion::identity);
    if (!copy) co_return;
    copy->SetLayer(PlayScene::kHudLayer);
    if (engine::Transform* parent = icon->transform().parent()) {
        // Climbs to the topmost ancestor, so the copy stays in the same hierarchy but outside the
        // row and the list that holds it. An icon without a parent leaves its copy without one
        // too.
        engine::Transform* root = parent;
        while (root->parent() != nullptr) root = root->parent();
        copy->transform().SetParent(root, true);
    }
    // Only x and y head for the target; keeping from.z holds the copy at the icon's depth. With
    // the default target it ends at x 1.2, y 4.0.
    OrloTool::MoveTo(*copy, engine::Vector3(flyTarget.x, flyTarget.y, from.z), flyTime);
    OrloTool::FadeTo(copy.Get(), 0.0f, flyTime);
    // The same flyTime of 1.3 s drives the move, the fade and this delay, so the copy goes when it
    // has arrived and faded out. Change them together.
    engine::Object::Destroy(copy.Get(), flyTime);
}

// Empties the texts, sets the fonts, then writes the new strings, so the old language's text is
// not carried into the new font. A collected objective returns after the first two steps and its
// row stays blank.
void ObjectiveMenuItemScript::UpdateLanguage() {
    for (auto* text : {titleText.Get(), descriptionText.Get(), collectNowText.Get()}) {
        if (text != nullptr) text->Text("");
    }
    if (FontModel* fonts = Fonts()) {
        fonts->SetObjectiveItemTitleFont(titleText.Get());
        fonts->SetObjectiveItemDescriptionFont(descriptionText.Get());
        fonts->SetObjectiveItemCollectNowFont(collectNowText.Get());
    }
    const ObjectiveInfo* record = Record();
    if (record == nullptr || record->Is(ObjectiveState::Collected)) return;
    if (titleText) titleText->Text(record->GetObjectiveTitle());
    if (descriptionText) descriptionText->Text(record->GetObjectiveDescription());
    if (collectNowText) collectNowText->Text(Localization::GetLocalizedString(kCollectNowText));
}

}  // namespace game
