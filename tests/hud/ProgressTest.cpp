// The multiplier bar's bands and the level-up panel: opened only for a new rank title, paying the
// level's diamonds once and counting them up, the rank titles swapping.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/play/StageDropItemScript.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "game/ui/LevelUpPanelScript.h"
#include "game/ui/MultiplierBarScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

// Feeds values to the multiplier bar and experience to the player, then reads the sprites and
// labels of the bar and the level-up panel. Each level gained reaches the HUD's counter, but the
// panel opens only when the rank title changes. Its diamond goes into PlayScene's shared list of
// dropped items, so the test compares the live pickups before and after. The panel plays over many
// frames, so its end state is read after a long run, and it is closed before another is looked up
// by name.
int LiveDiamondPickups() {
    int count = 0;
    for (const auto& item : PlayScene::dropItems) {
        if (item && item->itemType == StageDropItemScript::kDiamond && !item->isCollected) ++count;
    }
    return count;
}

class ProgressTest : public HudTest {
protected:
    MultiplierBarScript* Bar() { return hud_->multiplierBar->GetComponent<MultiplierBarScript>(); }
    /// Raises the player to LEVEL by experience, as play does.
    void LevelUpTo(int level) {
        while (player().level < level) player().AddXP(player().GetCurrentXPTotal() - player().xp + 0.5f);
    }
    // Null when no panel is open, which is also how the tests see that a level brought none.
    LevelUpPanelScript* OpenPanel() {
        engine::GameObject* panel = engine::GameObject::Find("LevelUpPanel(Clone)");
        return panel != nullptr ? panel->GetComponent<LevelUpPanelScript>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::GameObject>& label) {
        return label->GetComponent<engine::SpriteText>()->Text();
    }
};

// The back colour is the band already filled, the front one the band now filling. An exact hundred
// counts as the end of its band: 200 is a full bar in colours 1 and 2, while 101 starts that band
// at 0.01.
struct BandCase {
    int value;
    float fill;  // of a full bar
    int back, front;  // band colour numbers
    bool fullPieceShown;
};

TEST_F(ProgressTest, TheBarFillsOncePerHundredInTheBandsColours) {
    MultiplierBarScript* bar = Bar();
    ASSERT_NE(bar, nullptr);
    const engine::Color bands[] = {bar->bandColor0, bar->bandColor1, bar->bandColor2, bar->bandColor3};
    // In order: 350 keeps the colours 300 set.
    const BandCase cases[] = {{0, 0.0f, 0, 1, false},   {42, 0.42f, 0, 1, false}, {100, 1.0f, 0, 1, true},
                              {101, 0.01f, 1, 2, false}, {200, 1.0f, 1, 2, true},  {300, 1.0f, 2, 3, true},
                              {350, 0.5f, 2, 3, false}};
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.value);
        bar->UpdateBar(c.value);
        EXPECT_NEAR(bar->fillBarSprite->scale.x, c.fill * bar->barLength, 1e-4f);
        EXPECT_EQ(bar->backBarSprite->scale.x, bar->barLength);
        EXPECT_EQ(bar->backBarSprite->color, bands[c.back]);
        EXPECT_EQ(bar->fillBarSprite->color, bands[c.front]);
        EXPECT_EQ(bar->fillFullSprite->color.a, c.fullPieceShown ? 1.0f : 0.0f);
        // The label keeps the whole value while the bar shows only the part within the band: 350
        // fills half the bar and still reads 350.
        EXPECT_EQ(bar->valueText->Text(), std::to_string(c.value) + MultiplierBarScript::valueSuffix);
    }
}

TEST_F(ProgressTest, OnlyARisingMultiplierSparkles) {
    MultiplierBarScript* bar = Bar();
    // Puts the bar at 20, so the calls below are an equal value (20), a lower one (10) and then a
    // rise (30).
    bar->UpdateBar(20);
    const auto sparkles = [] { return engine::GameObject::Find("Sparkle(Clone)") != nullptr; };
    bar->UpdateMultiplierHandler(1.2, 20);
    bar->UpdateMultiplierHandler(1.1, 10);
    Run(1);
    EXPECT_FALSE(sparkles()) << "an equal or lower value only redraws";
    EXPECT_EQ(bar->valueText->Text(), "10%");
    bar->UpdateMultiplierHandler(1.3, 30);
    Run(1);
    EXPECT_TRUE(sparkles());
    Run(40);
    EXPECT_FALSE(sparkles()) << "the sparkle goes by itself";
}

TEST_F(ProgressTest, ANewRankTitleOpensThePanelThatPaysTheRewardOnceAndCountsItUp) {
    LevelUpTo(3);
    Run(5);
    EXPECT_EQ(OpenPanel(), nullptr) << "levels 2 and 3 keep the first title";
    const int pickupsBefore = LiveDiamondPickups();
    const float diamondsBefore = player().diamonds;
    LevelUpTo(4);  // a new title, a reward of 1 diamond, dropped as a pickup
    LevelUpPanelScript* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->levelLabel), "4");
    EXPECT_EQ(TextOf(panel->rankLabel), "INTERN");
    Run(3);
    EXPECT_EQ(TextOf(panel->rewardLabel), "0") << "the count starts from nothing";
    Run(250);  // each 0.01 s wait of the fade takes a whole frame
    EXPECT_EQ(TextOf(panel->rewardLabel), "1");
    EXPECT_EQ(TextOf(panel->newRankLabel), "CLERK");
    EXPECT_NEAR(panel->newRankLabel->GetComponent<engine::SpriteText>()->color.a, 1.0f, 0.02f);
    // The old title may fade past zero, so this is an upper bound and not an equality.
    EXPECT_LE(panel->rankLabel->GetComponent<engine::SpriteText>()->color.a, 0.0f);
    EXPECT_EQ(LiveDiamondPickups() - pickupsBefore, 1);
    EXPECT_EQ(player().diamonds, diamondsBefore) << "a dropped diamond is paid when it is collected";
    EXPECT_EQ(hud_->levelUpPanelsShown, 1);

    panel->GetComponent<PanelScript>()->YesTapped();
    Run(2);
    EXPECT_EQ(OpenPanel(), nullptr);
    LevelUpTo(5);  // the same title: no panel, no reward
    Run(5);
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_EQ(LiveDiamondPickups() - pickupsBefore, 1);
    // From level 1 to 5 makes four level-ups, of which only the step to 4 brought a new title.
    EXPECT_EQ(hud_->levelUps, 4);
    EXPECT_EQ(hud_->levelUpPanelsShown, 1);
}

// The rank titles are written in capitals, accented and Cyrillic letters included; the Asian
// scripts keep their text.
TEST_F(ProgressTest, ThePanelsRankTitlesAreCapitalsInEachLanguage) {
    struct Case {
        Language language;
        const char* oldTitle;
        const char* newTitle;
    };
    const Case cases[] = {
        {Language::French, "STAGIAIRE", "EMPLOYÉ"},
        {Language::Russian, "СТАЖЁР", "КЛЕРК"},
        {Language::Japanese, "インターン", "事務員"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.language));
        GameModel::ChangeLanguage(c.language);
        // The case before left the player at level 4, so the level is set back directly. With the
        // experience 1 short of the total, LevelUpTo adds 1.5 and crosses into level 4 at once.
        player().level = 3;  // just short of the new title
        player().xp = player().GetCurrentXPTotal() - 1.0f;
        LevelUpTo(4);
        LevelUpPanelScript* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextOf(panel->rankLabel), c.oldTitle);
        Run(250);
        EXPECT_EQ(TextOf(panel->newRankLabel), c.newTitle);
        panel->GetComponent<PanelScript>()->YesTapped();
        Run(2);
    }
    GameModel::ChangeLanguage(Language::English);
}

// Needs no HUD: the function is static and returns the new colour, so plain values are enough.
TEST(LevelUpPanelColours, DeltasAreAddedOrTakenChannelByChannel) {
    const engine::Color start{0.5f, 0.5f, 0.5f, 0.5f};
    // The arguments run red, blue, green, alpha.
    const engine::Color added = LevelUpPanelScript::PlayColorChangeAction(start, 0.1f, 0.2f, 0.3f, 0.4f, true);
    EXPECT_NEAR(added.r, 0.6f, 1e-6f);
    // Blue is the second delta, 0.2, hence 0.7; read in the usual red, green, blue order it would
    // come out as 0.8.
    EXPECT_NEAR(added.b, 0.7f, 1e-6f);
    EXPECT_NEAR(added.g, 0.8f, 1e-6f);
    EXPECT_NEAR(added.a, 0.9f, 1e-6f);
    const engine::Color taken = LevelUpPanelScript::PlayColorChangeAction(start, 0.0f, 0.0f, 0.0f, 0.05f, false);
    EXPECT_NEAR(taken.a, 0.45f, 1e-6f);
    // Exact, since taking away a delta of 0 leaves the channel as it was.
    EXPECT_EQ(taken.r, 0.5f);
}

}  // namespace
}  // namespace game::testing
