// The chest game: its states as a player moves through them, the prize draw against 1 / value,
// payment by token and by diamonds with the shortfall case, the continue offer's countdown, the
// free daily continue and the rising price, the six templates' prizes, the shuffle of the prize
// list, and the statistics the game counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "game/progression/ChestGame.h"
#include "game/progression/ChestScript.h"
#include "game/state/PlaySceneCover.h"
#include "game/toolkit/Localization.h"
#include "tests/progression/ProgressionFixture.h"

namespace game::testing {
namespace {

class ChestGameTest : public ProgressionTest {
protected:
    ChestGame& Open() {
        engine::GameObject* made = engine::Object::Instantiate(PlayScene::instance->chestGamePrefab.Get());
        game_ = made->GetComponent<ChestGame>();
        Run(2);
        return *game_;
    }
    ChestScript& Chest(int slot) { return *game_->chests[static_cast<std::size_t>(slot)]; }
    ChestScript* Picked() {
        for (auto& chest : game_->chests) {
            if (chest->isPicked) return chest.Get();
        }
        return nullptr;
    }
    /// Plays with a token and picks the chest in slot SLOT; returns once the prize is paid.
    void PlayAndPick(int slot = 4) {
        player().pirateTokens = std::max(player().pirateTokens, 1);
        Tap(game_->playButton);
        Tap(Chest(slot).button);
        RunSeconds(1.1f);
    }
    static std::shared_ptr<ChestContentInfo> Prize(RewardType type, int count) {
        auto prize = std::make_shared<ChestContentInfo>();
        prize->SetChestContent(type, count);
        return prize;
    }
    ChestGame* game_ = nullptr;
};

TEST_F(ChestGameTest, MovesThroughItsStatesAndRefusesToCloseDuringAPick) {
    ChestGame& game = Open();
    EXPECT_TRUE(PlayScene::instance->playSceneCovers[engine::ToInt(PlaySceneCover::ChestGame)]);
    struct Step {
        const char* what;
        std::function<void()> act;
        int state;
    };
    const std::vector<Step> steps = {
        {"play with a token", [&] { player().pirateTokens = 1; Tap(game.playButton); }, ChestGame::Pick},
        {"touch a chest", [&] { Tap(Chest(2).button); }, ChestGame::Opening},
        {"0.75 s after the touch the prize is paid", [&] { RunSeconds(0.8f); }, ChestGame::Collect},
        {"the picked chest touched before it opened", [&] { Tap(Chest(2).button); }, ChestGame::Collect},
        {"another chest touched", [&] { RunSeconds(0.3f); Tap(Chest(5).button); }, ChestGame::Collect},
        {"the opened, picked chest touched", [&] { Tap(Chest(2).button); }, ChestGame::Collecting},
        {"1.5 s later the offer", [&] { RunSeconds(1.6f); }, ChestGame::ContinueOffer},
        {"continue", [&] { player().freePirateContinueLeft = 1; Tap(game.continueButton); }, ChestGame::Continuing},
        {"the shuffle ends in a new pick", [&] { RunSeconds(8.0f); }, ChestGame::Pick},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(game.gameState, step.state);
        if (step.state == ChestGame::ContinueOffer) continue;  // closable: tried in its own test
        game.CloseButtonTK2DDelegate();
        Run(1);
        EXPECT_EQ(game.lastPirateLine, Localization::GetLocalizedString(134));
        EXPECT_EQ(game.gameState, step.state);
    }
}

TEST_F(ChestGameTest, ClosingInTheOfferEndsTheGameWithoutAReset) {
    ChestGame& game = Open();
    PlayAndPick();
    Tap(Picked()->button);
    RunSeconds(1.6f);
    ASSERT_EQ(game.gameState, ChestGame::ContinueOffer);
    engine::Ref<engine::GameObject> panel = &game.gameObject();
    game.CloseButtonTK2DDelegate();
    EXPECT_EQ(game.gameState, ChestGame::ContinueOffer);  // no reset on the way out
    Run(1);
    EXPECT_FALSE(panel);
}

TEST_F(ChestGameTest, ClosingDestroysThePanelAndUncoversThePlayScene) {
    ChestGame& game = Open();
    engine::Ref<engine::GameObject> panel = &game.gameObject();
    int closed = 0;
    auto token = ChestGame::ClosedChestGameDelegate.Subscribe([&closed] { ++closed; });
    game.CloseButtonTK2DDelegate();
    Run(1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PlayScene::instance->playSceneCovers[engine::ToInt(PlaySceneCover::ChestGame)]);
    ChestGame::ClosedChestGameDelegate.Unsubscribe(token);
}

TEST_F(ChestGameTest, DrawsPrizesWithWeightOneOverValue) {
    ChestGame& game = Open();
    engine::Random::InitState(11);
    struct Case {
        std::vector<std::shared_ptr<ChestContentInfo>> prizes;
        double expectedFirst;
    };
    // Values 2, 4 and 4: the first prize half of the time. 250 coins (value 10) against 20
    // diamonds (24): the coins 24 / 34 of the time. A taken prize is never drawn.
    std::vector<Case> cases;
    cases.push_back({{Prize(RewardType::Hearts, 0), Prize(RewardType::Hearts, 0), Prize(RewardType::Hearts, 0)}, 0.5});
    cases[0].prizes[0]->SetChestContent(RewardType::Coins, 50);   // 2
    cases[0].prizes[1]->SetChestContent(RewardType::Coins, 100);  // 4
    cases[0].prizes[2]->SetChestContent(RewardType::Coins, 100);  // 4
    cases.push_back({{Prize(RewardType::Coins, 250), Prize(RewardType::Diamonds, 20)}, 24.0 / 34.0});
    cases.push_back({{Prize(RewardType::Coins, 250), Prize(RewardType::Diamonds, 20)}, 0.0});
    cases[2].prizes[0]->isTaken = true;
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        game.chestContents = c.prizes;
        int first = 0;
        for (int i = 0; i < kDraws; ++i) first += game.PickRandomChestInfo() == c.prizes[0] ? 1 : 0;
        // Within 0.02 of the expected share (over four standard deviations at this count).
        EXPECT_NEAR(static_cast<double>(first) / kDraws, c.expectedFirst, 0.02);
    }
}

TEST_F(ChestGameTest, PaysAPlayWithATokenOrWithEnoughDiamonds) {
    ChestGame& game = Open();
    struct Case {
        int tokens;
        float diamonds;
        int state, tokensAfter;
        float diamondsAfter;
        std::size_t notices;
    };
    const Case cases[] = {
        {1, 0.0f, ChestGame::Pick, 0, 0.0f, 0},  // a token plays for free
        {0, 9.0f, ChestGame::Pick, 0, 0.0f, 0},  // exactly the price pays
        {0, 8.0f, ChestGame::Idle, 0, 8.0f, 1},  // one short: the notice, nothing spent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        game_ = &Open();
        player().pirateTokens = c.tokens;
        player().diamonds = c.diamonds;
        const std::size_t panels = Panels();
        const int plays = ChestGame::gamesPlayed;
        const auto templatePlays = [this] {
            const auto& counts = model_->saveFile.chestGameTemplatePlay;
            const auto at = static_cast<std::size_t>(game_->templateIndex);
            return at < counts.size() ? counts[at] : 0;
        };
        const int counted = templatePlays();
        const float spent = model_->saveFile.diamondsSpentChestGamePlay;
        Tap(game_->playButton);
        EXPECT_EQ(game_->gameState, c.state);
        EXPECT_EQ(player().pirateTokens, c.tokensAfter);
        EXPECT_FLOAT_EQ(player().diamonds, c.diamondsAfter);
        EXPECT_EQ(Panels(), panels + c.notices);
        const bool played = c.state == ChestGame::Pick;
        EXPECT_EQ(ChestGame::gamesPlayed, plays + (played ? 1 : 0));
        // The save record counts the first SaveFile::chestGameTemplateCount templates only.
        if (game_->templateIndex < SaveFile::chestGameTemplateCount) {
            EXPECT_EQ(templatePlays(), counted + (played ? 1 : 0));
        }
        EXPECT_FLOAT_EQ(model_->saveFile.diamondsSpentChestGamePlay, spent + (c.tokens == 0 && played ? 9.0f : 0.0f));
        if (played) {
            EXPECT_EQ(game_->isFreePlay, c.tokens > 0);
        }
    }
    (void)game;
}

TEST_F(ChestGameTest, TheOfferCountsDownRunsOutAtElevenAndAHalfSecondsAndResets) {
    ChestGame& game = Open();
    PlayAndPick();
    Tap(Picked()->button);
    RunSeconds(1.5f);
    ASSERT_EQ(game.gameState, ChestGame::ContinueOffer);  // the offer opens now
    EXPECT_EQ(game.continueCountdownText->Text(), "10");
    RunSeconds(2.0f);  // steps at 1.5 s and 2.5 s
    EXPECT_EQ(game.continueCountdownText->Text(), "9");
    RunSeconds(0.6f);
    EXPECT_EQ(game.continueCountdownText->Text(), "8");
    EXPECT_EQ(game.lastPirateLine, Localization::GetLocalizedString(42));  // still open 2.5 s in
    // Frame by frame from 2.6 s until the pirate says the offer ran out (each wait ends on the
    // first frame past its time, so the moments drift by up to a frame per wait).
    float at = 2.6f;
    while (game.lastPirateLine != Localization::GetLocalizedString(38) && at < 20.0f) {
        Run(1);
        at += kFrame;
    }
    EXPECT_NEAR(at, 11.5f, 0.3f);
    EXPECT_EQ(game.continueCountdownText->Text(), "0");
    EXPECT_EQ(game.gameState, ChestGame::ContinueOffer);
    RunSeconds(2.1f);  // the button slid out, 1.5 s later the reset
    EXPECT_EQ(game.gameState, ChestGame::Idle);
    for (auto& chest : game.chests) EXPECT_FALSE(chest->isPicked);
}

TEST_F(ChestGameTest, ContinueIsFreeOnceThenCostsMoreWithEveryPrizeTaken) {
    ChestGame& game = Open();
    const auto prizes = [&game](int n) {
        game.chestContents.clear();
        for (int i = 0; i < n; ++i) game.chestContents.push_back(std::make_shared<ChestContentInfo>());
    };
    const std::pair<int, int> costs[] = {{8, 19}, {7, 29}, {6, 49}, {1, 499}, {9, 19}};
    for (const auto& [left, cost] : costs) {
        prizes(left);
        EXPECT_EQ(game.GetContinueDiamondCost(), cost) << left << " prizes left";
    }
    PlayAndPick();
    Tap(Picked()->button);
    player().freePirateContinueLeft = 1;
    RunSeconds(1.55f);
    ASSERT_EQ(game.gameState, ChestGame::ContinueOffer);
    EXPECT_EQ(game.continueLabel->Text(), Localization::GetLocalizedString(36));
    EXPECT_EQ(game.continuePriceText->Text(), "");
    player().diamonds = 0;
    Tap(game.continueButton);
    EXPECT_EQ(game.gameState, ChestGame::Continuing);
    EXPECT_EQ(player().freePirateContinueLeft, 0);
    EXPECT_TRUE(game.isFreePlay);
    RunSeconds(8.0f);
    ASSERT_EQ(game.gameState, ChestGame::Pick);
    Tap(Chest(0).button);
    RunSeconds(1.1f);
    ChestScript* second = nullptr;
    for (auto& chest : game.chests) {
        if (chest->isPicked && chest->transform().localPosition().y < 3.0f) second = chest.Get();
    }
    ASSERT_NE(second, nullptr);
    Tap(second->button);
    RunSeconds(1.55f);
    ASSERT_EQ(game.gameState, ChestGame::ContinueOffer);
    EXPECT_EQ(game.continueLabel->Text(), Localization::GetLocalizedString(37));
    EXPECT_EQ(game.continuePriceText->Text(), "x29");
    player().diamonds = 28;  // one short: the notice, the offer and its countdown go on
    const std::size_t panels = Panels();
    Tap(game.continueButton);
    EXPECT_EQ(game.gameState, ChestGame::ContinueOffer);
    EXPECT_FLOAT_EQ(player().diamonds, 28.0f);
    EXPECT_EQ(Panels(), panels + 1);
    player().diamonds = 29;
    const float spent = model_->saveFile.diamondsSpentChestGameContinue.size() > 1 ? model_->saveFile.diamondsSpentChestGameContinue[1] : 0.0f;
    Tap(game.continueButton);
    EXPECT_EQ(game.gameState, ChestGame::Continuing);
    EXPECT_FLOAT_EQ(player().diamonds, 0.0f);
    EXPECT_FALSE(game.isFreePlay);
    EXPECT_FLOAT_EQ(model_->saveFile.diamondsSpentChestGameContinue[1], spent + 29.0f);
}

TEST_F(ChestGameTest, EveryTemplateBuildsItsNinePrizes) {
    ChestGame& game = Open();
    for (int t = 0; t < ChestGame::templateCount; ++t) {
        SCOPED_TRACE(t);
        // Weights that choose template t only.
        std::fill(game.templateWeights.begin(), game.templateWeights.end(), 0.0f);
        for (int k = t; k < ChestGame::templateCount; ++k) game.templateWeights[static_cast<std::size_t>(k)] = 1.0f;
        game.CreateChestContents();
        EXPECT_EQ(game.templateIndex, t);
        const ChestGameTemplate& expected = game.templates[static_cast<std::size_t>(t)];
        std::map<RewardType, std::vector<int>> counts;
        std::vector<int> rareness;
        for (const auto& prize : game.chestContents) {
            counts[prize->rewardType()].push_back(prize->count());
            if (prize->rewardType() == RewardType::WeaponPart) {
                rareness.push_back(part(prize->weaponPartID).rareness);
                EXPECT_FLOAT_EQ(prize->chestValue(), part(prize->weaponPartID).costDiamond);
            }
        }
        ASSERT_EQ(game.chestContents.size(), 9u);
        for (auto& [type, values] : counts) std::sort(values.begin(), values.end());
        EXPECT_EQ(counts[RewardType::Coins], std::vector<int>(expected.coinChests.begin(), expected.coinChests.end()));
        EXPECT_EQ(counts[RewardType::Hearts], std::vector<int>(expected.heartChests.begin(), expected.heartChests.end()));
        EXPECT_EQ(counts[RewardType::Diamonds], std::vector<int>(expected.diamondChests.begin(), expected.diamondChests.end()));
        // A common slot draws from every part; a rare or pirate-only slot from its own kind.
        ASSERT_EQ(rareness.size(), 2u);
        const int wanted = engine::ToInt(expected.weaponPartChests[1]);
        if (wanted != 0) {
            EXPECT_GE(std::count(rareness.begin(), rareness.end(), wanted), 1);
        }
    }
    // The default values of template 0: coins 5.2, 10 and 16; hearts 6 and 9; diamonds 24 and 180.
    EXPECT_FLOAT_EQ(Prize(RewardType::Coins, 130)->chestValue(), 5.2f);
    EXPECT_FLOAT_EQ(Prize(RewardType::Hearts, 3)->chestValue(), 9.0f);
    EXPECT_FLOAT_EQ(Prize(RewardType::Diamonds, 150)->chestValue(), 180.0f);
}

TEST_F(ChestGameTest, TheShuffleExchangesOnlyWithTheFirstPlaceAndIsNotUniform) {
    ChestGame& game = Open();
    // Three prizes, three exchanges of place 0 with a random place: 27 equally likely paths over
    // six orders, so some orders come more often than others. Work out each order's share and
    // compare it with many seeded shuffles.
    std::map<std::array<int, 3>, double> exact;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            for (int c = 0; c < 3; ++c) {
                std::array<int, 3> order{1, 2, 3};
                for (const int k : {a, b, c}) std::swap(order[0], order[static_cast<std::size_t>(k)]);
                exact[order] += 1.0 / 27.0;
            }
        }
    }
    ASSERT_EQ(exact.size(), 6u);
    const auto [least, most] = std::minmax_element(exact.begin(), exact.end(),
                                                   [](const auto& x, const auto& y) { return x.second < y.second; });
    EXPECT_GT(most->second - least->second, 0.05);  // not uniform
    engine::Random::InitState(3);
    std::map<std::array<int, 3>, int> seen;
    constexpr int kShuffles = 20000;
    for (int i = 0; i < kShuffles; ++i) {
        game.chestContents = {Prize(RewardType::Coins, 1), Prize(RewardType::Coins, 2), Prize(RewardType::Coins, 3)};
        game.RandomizeChestContents();
        ++seen[{game.chestContents[0]->count(), game.chestContents[1]->count(), game.chestContents[2]->count()}];
    }
    for (const auto& [order, share] : exact) EXPECT_NEAR(static_cast<double>(seen[order]) / kShuffles, share, 0.015);
}

TEST_F(ChestGameTest, APickedRarePartShowsItsGlowOnlyWhileOpen) {
    ChestGame& game = Open();
    (void)game;
    ChestScript& chest = Chest(0);
    auto prize = std::make_shared<ChestContentInfo>();
    prize->SetChestContent(RewardType::WeaponPart, WeaponPartID::Crystal);  // a rare part
    chest.SetChestContentInfo(prize);
    EXPECT_FALSE(chest.activeEffect);
    chest.OpenChest();
    EXPECT_TRUE(chest.activeEffect);
    EXPECT_FLOAT_EQ(chest.partIcon->color.a, 1.0f);
    chest.CloseChest();
    Run(1);
    EXPECT_FALSE(chest.activeEffect);
    EXPECT_FLOAT_EQ(chest.partIcon->color.a, 0.0f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The pirate names the prize with the word its count needs and a comma before the cheer.
TEST_F(ChestGameTest, ThePrizeLineCountsItsWordAndPunctuatesTheCheer) {
    struct Case {
        Language language;
        RewardType type;
        int count;
        const char* line;
    };
    const Case cases[] = {
        {Language::English, RewardType::Hearts, 3, "You found 3 hearts, lucky dog!"},
        {Language::English, RewardType::Diamonds, 1, "You found 1 diamond, lucky dog!"},
        {Language::Russian, RewardType::Hearts, 3, "Ты нашёл 3 сердца, везунчик!"},
        {Language::Russian, RewardType::Coins, 25, "Ты нашёл 25 монет, везунчик!"},
        {Language::French, RewardType::Hearts, 2, "Tu as trouvé 2 cœurs, veinard !"},
        {Language::Japanese, RewardType::Hearts, 3, "見つけたのは 3 ハート！ラッキーなやつめ！"},
        {Language::ChineseSimplified, RewardType::Coins, 50, "你找到了 50 金币！运气真好！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameModel::language = c.language;
        EXPECT_EQ(ChestGame::PrizeLine(*Prize(c.type, c.count)), c.line);
    }
    GameModel::language = Language::English;
}

}  // namespace
}  // namespace game::testing
