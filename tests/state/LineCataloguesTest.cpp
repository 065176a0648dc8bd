/*
 * Loads small in-memory tables of power-ups, narrator lines and boss lines into the catalogues and
 * checks which rows survive, how languages fall back and what is saved. The tables mix good rows
 * with unknown names, unreadable numbers, repeats and carriage returns, and the captured log is
 * counted to show how each bad row is reported. Narrator counts are followed through several
 * restarts, since they live in the save record while the texts come from the table. The last test
 * loads the shipped tables and checks them for gaps.
 */
#include "tests/state/StateFixture.h"

#include <map>

#include "engine/base/Random.h"
#include "game/state/BossTextID.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/PowerUpInfo.h"

namespace {

using game::GameModel;
using game::Language;
using state_test::StateFixture;

// Power-ups: id, title, description, cost, minutes, then title and description pairs for
// languages 1, 2, 3, 8, 6, 5, 7, 4.
const char* kPowerUps =
    "powerUpID,title,description,cost,minutes\n"
    "DoubleCoins,Double Coins,Coins twice.,20,30,ZHs,ZHs d,ZHt,ZHt d,JA,JA d,ES,ES d,FR,FR d,DE,DE d,SV,SV d,KO,KO d\n"
    "NoSuchPowerUp,x,x,1,1\n"
    "DoubleXP,Double XP,XP twice.,cheap,30\n"
    "LuckyParts,Lucky Parts,More parts.,30,60\r\n";

// Narrator lines: id, text L0, times it may show, type, note, texts L1..L14 (German at 9).
const char* kNarrator =
    "narratorMessageID,text,maxTimesCanShow,type,note\n"
    "IntroDragBoss,Drag him!,1,Tutorial,,,,,,Zieh ihn!\n"
    "IntroOpenMenu,Open the menu.,2.9,Hint,\n"
    "TapToFire,Tap!,-1,Info,\r\n"
    "IntroDragBoss,Second copy,5,Info,\n"
    "CollectPickups,Pick them up.,0,Info,\n"
    "CollectCoins,Coins!,1,Shout,\n"
    "KnockOutBonus,Bonus!,many,Info,\n"
    "NoSuchLine,x,1,Info,\n";

// Boss lines: group (first row only), note, edition mark, the line in L0..L14 (German at 8).
const char* kBossLines =
    "bossTextID,note,ratedR,English\n"
    "NewBossArrives,,,Step aside!,,,,,Platz da!\n"
    ",,,Did somebody order a boss?\r\n"
    ",,R,Edition-only line\n"
    "KnockOut,,R,Edition-start\n"
    ",,,Down you go!\n"
    " Taunt ,,,A group that is no group\n"
    ",,,\n"
    ",,,Out cold.\n"
    "ComeBack,,,Come back!\n"
    "NewBossArrives,,,One more arrival\n";

class LineCatalogues : public StateFixture {
protected:
    // The record is written and the tables are put in place before the model starts, because
    // StartModel reads both. Without a record, whatever the slots hold is loaded.
    GameModel& Start(const game::SaveFile* record = nullptr) {
        if (record != nullptr) WriteSlot(0, record->Serialise());
        UseTables(tables_);
        return StartModel();
    }
    // Copies the catalogue state into the record, closes the scene and starts again from the saved
    // slots. Entries belong to their model's catalogues, so after a restart the tests look them up
    // again through model_.
    void Restart() {
        model_->SaveToSaveFile();
        CloseScene();
        Start();
    }
    // Held as a member so that a test can remove or restore a table; the change takes effect at
    // the next Start.
    std::map<std::string, std::string> tables_{{"tables/power_ups", kPowerUps},
                                               {"tables/narrator_lines", kNarrator},
                                               {"tables/boss_lines", kBossLines}};
};

TEST_F(LineCatalogues, PowerUpsReadTheirLanguagePairsAndStartOffEveryRun) {
    engine::LogCapture log;
    GameModel& model = Start();
    const game::Catalogues& c = model.catalogues;
    // Two of four rows remain. The unknown id is skipped with a warning, and the cost "cheap" is
    // an error that drops its row, so DoubleXP has no entry further down.
    EXPECT_EQ(c.powerUpInfoDict.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "NoSuchPowerUp"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cheap"), 1);
    game::PowerUpInfo* coins = c.GetPowerUpInfo(game::PowerUpID::DoubleCoins);
    ASSERT_NE(coins, nullptr);
    EXPECT_FLOAT_EQ(coins->cost, 20.0f);
    EXPECT_EQ(coins->duration, engine::TimeSpan::FromMinutes(30.0));
    EXPECT_FALSE(coins->isOn);
    // The translation pairs do not follow the numeric order of the languages, so a reader that
    // assumed they did would mix up titles here. Russian and Norwegian have no column and fall
    // back to the English title.
    const std::pair<Language, const char*> titles[] = {
        {Language::English, "Double Coins"}, {Language::ChineseTraditional, "ZHt"}, {Language::Spanish, "ES"},
        {Language::French, "FR"},            {Language::German, "DE"},              {Language::Korean, "KO"},
        {Language::Swedish, "SV"},           {Language::Russian, "Double Coins"},   {Language::Norwegian, "Double Coins"}};
    for (const auto& [language, title] : titles) EXPECT_EQ(coins->title[static_cast<std::size_t>(language)], title) << title;
    EXPECT_EQ(coins->description[static_cast<std::size_t>(Language::Spanish)], "ES d");
    EXPECT_EQ(c.GetPowerUpInfo(game::PowerUpID::DoubleXP), nullptr);

    const engine::DateTime first = model.GetCurrentDateTime();
    coins->StartPowerUp(first);
    log.Clear();
    // Starting a power-up that is already on keeps the first start time and logs a warning, so a
    // second start does not extend the 30 minutes.
    coins->StartPowerUp(first + engine::TimeSpan::FromMinutes(5.0));
    EXPECT_EQ(coins->startTime, first);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "DoubleCoins"), 1);
    EXPECT_EQ(c.GetPowerUpActiveList(), std::vector<game::PowerUpID>{game::PowerUpID::DoubleCoins});

    Restart();  // nothing of a power-up is saved
    EXPECT_FALSE(model_->catalogues.GetPowerUpInfo(game::PowerUpID::DoubleCoins)->isOn);
    EXPECT_TRUE(model_->catalogues.GetPowerUpActiveList().empty());
}

TEST_F(LineCatalogues, NarratorLinesKeepTheFirstRowAndTheirSavedCounts) {
    game::SaveFile record;
    record.saveCount = 1;
    // Id 3 has no row; the zero tail repeats id 0 and must not reset its count.
    record.narratorMessageIDs = {2, 0, 3, 0, 0};
    // Counts pair with ids by position: id 2 was shown 7 times, id 0 once and id 3 twice.
    record.narratorMessageShownCount = {7, 1, 2, 0, 0};
    engine::LogCapture log;
    GameModel& model = Start(&record);
    const game::Catalogues& c = model.catalogues;
    using game::NarratorMessageID;
    // Four of eight rows are kept. The repeated id, the unknown type, the unreadable limit and the
    // unknown id each cost a row.
    EXPECT_EQ(c.narratorMessageInfoDict.Count(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Shout"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "many"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "NoSuchLine"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "line 3"), 1);

    game::NarratorMessageInfo* drag = c.GetNarratorMessageInfo(NarratorMessageID::IntroDragBoss);
    game::NarratorMessageInfo* menu = c.GetNarratorMessageInfo(NarratorMessageID::IntroOpenMenu);
    game::NarratorMessageInfo* tap = c.GetNarratorMessageInfo(NarratorMessageID::TapToFire);
    game::NarratorMessageInfo* pick = c.GetNarratorMessageInfo(NarratorMessageID::CollectPickups);
    ASSERT_TRUE(drag && menu && tap && pick);
    EXPECT_EQ(drag->GetMessage(Language::English), "Drag him!");  // the first row of the id
    EXPECT_EQ(drag->narratorMessageType, game::NarratorMessageType::Tutorial);
    EXPECT_EQ(drag->maxTimesCanShow, 1);
    EXPECT_EQ(menu->maxTimesCanShow, 2);  // 2.9 truncated
    EXPECT_EQ(tap->GetMessage(Language::English), "Tap!");  // the carriage return is gone
    EXPECT_EQ(tap->timesHasShown, 7);
    EXPECT_EQ(drag->timesHasShown, 1);
    EXPECT_EQ(menu->timesHasShown, 0);
    // GetMessage without an argument follows the game's current language, so changing the static
    // is enough to switch the text of lines already loaded.
    GameModel::language = Language::German;
    EXPECT_EQ(drag->GetMessage(), "Zieh ihn!");
    EXPECT_EQ(menu->GetMessage(), "Open the menu.");  // no German text: English

    // A line may show while its count is below its limit. This one was shown once with a limit of
    // 1, so it is used up; the menu line, with a limit of 2, lasts for two showings.
    EXPECT_FALSE(drag->canShow());
    EXPECT_FALSE(pick->canShow());  // may show 0 times
    EXPECT_TRUE(tap->canShow());    // no limit
    EXPECT_TRUE(menu->canShow());
    menu->increaseTimesSeen();
    menu->increaseTimesSeen();
    EXPECT_FALSE(menu->canShow());
    log.Clear();
    // An id outside the enum and an id whose row was dropped both give null. Between them they log
    // one warning and one error.
    EXPECT_EQ(c.GetNarratorMessageInfo(static_cast<NarratorMessageID>(-1)), nullptr);
    EXPECT_EQ(c.GetNarratorMessageInfo(NarratorMessageID::CollectCoins), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    const game::SaveFile& saved = model.SaveToSaveFile();
    // The saved arrays have as many entries as the enum has members, whatever number of rows the
    // table had. Lines with a row come first, and id 3 keeps its count of 2 behind them although
    // it has no row.
    ASSERT_EQ(saved.narratorMessageIDs.size(), static_cast<std::size_t>(engine::EnumCount<NarratorMessageID>()));
    EXPECT_EQ(std::vector<int>(saved.narratorMessageIDs.begin(), saved.narratorMessageIDs.begin() + 5),
              (std::vector<int>{0, 1, 2, 7, 3}));  // table order, then the row-less line kept
    EXPECT_EQ(std::vector<int>(saved.narratorMessageShownCount.begin(), saved.narratorMessageShownCount.begin() + 5),
              (std::vector<int>{1, 2, 7, 0, 2}));

    // During the run without the table there are no entries to take counts from, so saving must
    // carry the old counts over. The final start, with the table back, finds 2 and 7 again.
    tables_.erase("tables/narrator_lines");
    Restart();  // a missing table leaves the saved counts alone
    tables_["tables/narrator_lines"] = kNarrator;
    Restart();
    EXPECT_EQ(model_->catalogues.GetNarratorMessageInfo(NarratorMessageID::IntroOpenMenu)->timesHasShown, 2);
    EXPECT_EQ(model_->catalogues.GetNarratorMessageInfo(NarratorMessageID::TapToFire)->timesHasShown, 7);
}

TEST_F(LineCatalogues, BossLinesGroupByLanguageAndEdition) {
    struct Case {
        bool rated;
        std::vector<std::string> arrivals, knockOut;
    };
    // Rows marked R are left out of the regular edition, but their group name still counts:
    // KnockOut opens with such a row, and "Down you go!" below it must join KnockOut in both
    // editions. The unknown group " Taunt " loses its own line and leaves the current group
    // unchanged, so "Out cold." belongs to KnockOut too. A group named again later, as
    // NewBossArrives is, gains further lines.
    const Case cases[] = {
        {true,
         {"Step aside!", "Did somebody order a boss?", "Edition-only line", "One more arrival"},
         {"Edition-start", "Down you go!", "Out cold."}},
        {false, {"Step aside!", "Did somebody order a boss?", "One more arrival"}, {"Down you go!", "Out cold."}},
    };
    for (const Case& c : cases) {
        GameModel::isRatedR = c.rated;
        engine::LogCapture log;
        GameModel& model = Start();
        const auto& lines = model.catalogues.bossTextDict;
        const auto group = [&](game::BossTextID id, Language language) {
            const auto it = lines.find(game::Catalogues::GetBossTextKey(id, language));
            // The marker tells an absent key from an empty list. The Norwegian check below needs
            // that difference: its key has to exist with no lines in it.
            return it == lines.end() ? std::vector<std::string>{"(missing)"} : it->second;
        };
        EXPECT_EQ(group(game::BossTextID::NewBossArrives, Language::English), c.arrivals) << c.rated;
        // Empty cells add nothing, so this list has one entry where the English one has three or
        // four. The same index can therefore mean different lines in different languages.
        EXPECT_EQ(group(game::BossTextID::NewBossArrives, Language::German), std::vector<std::string>{"Platz da!"});
        EXPECT_EQ(group(game::BossTextID::KnockOut, Language::English), c.knockOut) << c.rated;
        EXPECT_TRUE(group(game::BossTextID::ComeBack, Language::Norwegian).empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, " Taunt "), 1);
        CloseScene();
    }
    EXPECT_EQ(game::Catalogues::GetBossTextKey(game::BossTextID::StartUp, Language::English), "StartUp/English");
}

TEST_F(LineCatalogues, BossLineLookupsAnswerMissesWithAnEmptyLine) {
    GameModel& model = Start();
    using game::BossTextID;
    GameModel::language = Language::English;
    EXPECT_EQ(model.GetRandomBossText(BossTextID::ComeBack), "Come back!");  // a group of one line
    // Index 2 is the third line of the rated edition's list; the regular list has two. This test
    // relies on the edition being rated by default in the fixture.
    EXPECT_EQ(model.GetBossText(BossTextID::KnockOut, 2), "Out cold.");
    GameModel::language = Language::German;
    EXPECT_EQ(model.GetRandomBossText(BossTextID::ComeBack), "");  // no German line
    EXPECT_EQ(model.GetRandomBossText(BossTextID::StartUp), "");   // no such group
    // The capture starts after the random lookups, so the three errors counted below come from the
    // indexed ones: 0 in an empty list, 3 in a list of three, and -1.
    engine::LogCapture log;
    EXPECT_EQ(model.GetBossText(BossTextID::KnockOut, 0), "");  // no German lines at all
    GameModel::language = Language::English;
    EXPECT_EQ(model.GetBossText(BossTextID::KnockOut, 3), "");
    EXPECT_EQ(model.GetBossText(BossTextID::KnockOut, -1), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);

    // Every draw is one of the group's lines (never one past the end).
    const std::vector<std::string>& arrivals =
        model.catalogues.bossTextDict.at(game::Catalogues::GetBossTextKey(BossTextID::NewBossArrives, Language::English));
    // A fixed seed repeats the same draws on every run. With 200 draws from four lines, a bound
    // that is one too high would almost certainly be hit, and its result would not be found in the
    // list.
    engine::Random::InitState(11);
    for (int draw = 0; draw < 200; ++draw) {
        const std::string line = model.GetRandomBossText(BossTextID::NewBossArrives);
        EXPECT_NE(std::find(arrivals.begin(), arrivals.end(), line), arrivals.end()) << line;
    }
}

TEST_F(LineCatalogues, TheShippedLineTablesAreComplete) {
    // The tables are read while the model starts, so the shipped folder is needed for that call
    // alone and the static path is put back directly after it.
    GameModel::dataFolder = BRAKKEL_DATA_DIR;
    GameModel& model = StartModel();
    GameModel::dataFolder = "data";
    const game::Catalogues& c = model.catalogues;
    EXPECT_EQ(c.objectiveInfoDict.size(), static_cast<std::size_t>(engine::EnumCount<game::ObjectiveID>()));
    EXPECT_EQ(c.narratorMessageInfoDict.Count(), engine::EnumCount<game::NarratorMessageID>());
    // One member of the power-up enum has no row in the table, hence one fewer than the enum's
    // count.
    EXPECT_EQ(c.powerUpInfoDict.size(), static_cast<std::size_t>(engine::EnumCount<game::PowerUpID>() - 1));
    // The last two rows are the ones their level trigger shows.
    EXPECT_EQ(c.allObjectiveIDs.end()[-2], static_cast<int>(game::ObjectiveID::ReachLevel8));
    EXPECT_EQ(c.allObjectiveIDs.end()[-1], static_cast<int>(game::ObjectiveID::PhotoFace));
    // Each group needs at least one line in each language, because a lookup in a missing or empty
    // list returns an empty text instead of falling back to English.
    for (const auto& member : engine::EnumMembers<game::BossTextID>()) {
        for (const auto& language : engine::EnumMembers<Language>()) {
            const auto it = c.bossTextDict.find(game::Catalogues::GetBossTextKey(member.value, language.value));
            ASSERT_NE(it, c.bossTextDict.end()) << member.name << " " << language.name;
            EXPECT_FALSE(it->second.empty()) << member.name << " " << language.name;
        }
    }
}

}  // namespace
