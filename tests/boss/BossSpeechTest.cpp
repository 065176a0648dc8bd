// The speech bubble and the line choosers, and the voice: the lookup order of the clips, the
// cartoon variants, and a clip for every voice in every set.

#include <filesystem>
#include <fstream>

#include "tests/boss/BossFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/ui/SpriteText.h"
#include "game/boss/BubbleScript.h"
#include "game/toolkit/FollowTransformScript.h"
#include "game/state/SaveFile.h"
#include "game/toolkit/Localization.h"

namespace game::testing {
namespace {

// Bubble, Said and Alpha go through boss.speechBubble, which Start creates, so they need a boss
// from TalkingBoss and not a bare MakeBoss one.
class BossSpeech : public BossScene {
protected:
    BossScript& TalkingBoss(BossID id = BossID::Principal) {
        BossScript& boss = MakeBoss();
        boss.bossID = id;
        // The id, the stopped greeting and the prefab must all be in place before the step: Start
        // uses the prefab, and a greeting would overwrite the lines the tests look for.
        boss.StopCoroutine("SayRandomBossTextStartUpSoon");
        boss.bubblePrefab = engine::Resources::LoadPrefab("prefabs/boss/SpeechBubble");
        Step();  // Start makes the bubble
        return boss;
    }
    static BubbleScript& Bubble(BossScript& boss) { return *boss.speechBubble->GetComponent<BubbleScript>(); }
    static std::string Said(BossScript& boss) { return Bubble(boss).bubbleText->Text(); }
    static float Alpha(BossScript& boss) { return boss.speechBubble->GetComponent<engine::SpriteRenderer>()->GetColor().a; }
};

TEST_F(BossSpeech, TheBubbleShowsALineAboveTheHeadAndFadesAfterEightSeconds) {
    BossScript& boss = TalkingBoss();
    EXPECT_FLOAT_EQ(Alpha(boss), 0.0f);  // made invisible
    EXPECT_FALSE(boss.speechBubble->GetComponent<engine::Collider>()->enabled);
    boss.ShowText("Back to work!");
    EXPECT_EQ(Said(boss), "Back to work!");
    const engine::Vector3 at = boss.speechBubble->transform().position();
    // 0.38 is the height at the moment of showing; after a few seconds the bubble rides 0.6 above
    // the head, as the follow test below expects.
    EXPECT_NEAR(at.y, boss.head->transform().position().y + 0.38f, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, -2.0f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(boss), 1.0f);
    EXPECT_TRUE(boss.isShowingText);
    StepSeconds(8.0f);
    EXPECT_LT(Alpha(boss), 0.05f);
    StepSeconds(0.3f);
    EXPECT_FALSE(boss.isShowingText);
}

TEST_F(BossSpeech, LinesThatCannotShowOnlyGoToTheLog) {
    struct Case {
        const char* name;
        std::function<void(BossScript&)> set;
        std::string text;
    };
    const Case cases[] = {{"busy", [](BossScript& b) { b.isBusy = true; }, "hello"},
                          {"slicing", [](BossScript& b) { b.isFruitNinjaKill = true; }, "hello"},
                          {"empty", [](BossScript&) {}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossScript& boss = TalkingBoss();
        c.set(boss);
        // The count is static and runs on across bosses, so the test compares it with its value
        // just before the call.
        const int before = BossScript::linesSpokenCount;
        boss.ShowText(c.text);
        EXPECT_EQ(Said(boss), "");
        EXPECT_FALSE(boss.isShowingText);
        EXPECT_EQ(BossScript::linesSpokenCount, before);
        // Every case makes a new boss; the old one is switched off so that it takes no part in the
        // next.
        boss.gameObject().SetActive(false);
    }
}

TEST_F(BossSpeech, WithBubblesSwitchedOffTheTextIsSetButStaysInvisible) {
    GameModel::bossTalkBubbleIsOn = false;
    BossScript& boss = TalkingBoss();
    boss.ShowText("quiet");
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha(boss), 0.0f);
    // The switch affects the drawing alone: to the boss a line counts as showing, just as it would
    // with a visible bubble.
    EXPECT_TRUE(boss.isShowingText);
}

TEST_F(BossSpeech, TheBubbleFollowsTheHeadAndGoesWithItsBoss) {
    AddFloor();
    BossScript& boss = TalkingBoss();
    boss.ShowText("follow me");
    boss.MoveBossTo({1.0f, -0.2f, -0.5f});
    StepSeconds(4.0f);
    const engine::Vector3 head = boss.head->transform().position();
    EXPECT_NEAR(boss.speechBubble->transform().position().x, head.x, 0.05f);
    EXPECT_NEAR(boss.speechBubble->transform().position().y, head.y + 0.6f, 0.05f);
    // Held separately because the boss's own field is gone after the Destroy; the Ref reports
    // whether the bubble object still exists.
    const engine::Ref<engine::GameObject> bubble = boss.speechBubble;
    engine::Object::Destroy(boss.gameObject());
    Step();
    EXPECT_FALSE(bubble);  // the bubble goes with its boss
}

TEST_F(BossSpeech, LineGroupsBySituation) {
    BossScript& boss = TalkingBoss();
    boss.SayRandomBossTextWeaponBought();
    // The text is the group's name, # and the number of the language: 0 here, and German's own
    // number at the end of this test.
    EXPECT_EQ(Said(boss), "WeaponBought#0");
    EXPECT_TRUE(boss.currentExpression == BossExpression::Annoyed || boss.currentExpression == BossExpression::Angry);
    boss.bossState = BossState::KnockedOut;
    // With the state changed, the same call must give the knocked-out face in place of the two
    // accepted above.
    boss.SayRandomBossTextWeaponBought();
    EXPECT_EQ(boss.currentExpression, BossExpression::KnockedOut);
    boss.bossState = BossState::Alive;
    boss.PlayNeedCashAction();
    EXPECT_EQ(Said(boss), "NeedCash#0");
    // Without a stage the stage's own group is missing: the default group is used.
    for (int i = 0; i < 10; ++i) {
        boss.SayRandomBossTextMadComment();
        EXPECT_EQ(Said(boss), "Grumble#0");
        boss.SayRandomBossTextStartUp();
        EXPECT_EQ(Said(boss), "StartUp#0");
    }
    GameModel::language = Language::German;
    boss.SayRandomBossTextStartUp();
    EXPECT_EQ(Said(boss), "StartUp#" + std::to_string(static_cast<int>(Language::German)));
}

TEST_F(BossSpeech, TheRankIsSaidOnlyInTheFirstLanguage) {
    Localization::LoadTable(
        "id,note,English,German\n28,,Congratulations,Glueckwunsch\n29,,you have been promoted to,x\n"
        "30,,Say hello to your new rank:,y\n119,,!,!\n");
    BossScript& boss = TalkingBoss();
    boss.SayCurrentRank(true);
    const std::string rank = model_->playerInfo().GetFullRankTitle();
    ASSERT_FALSE(rank.empty());
    // Built from rows 28 and 29, the rank and row 119; the comma and the spaces come from the
    // code, not the table.
    EXPECT_EQ(Said(boss), "Congratulations, you have been promoted to " + rank + "!");
    boss.SayCurrentRank(false);
    EXPECT_EQ(Said(boss), "Say hello to your new rank: " + rank + "!");
    GameModel::language = Language::German;
    // SayCurrentRank must say nothing in German, so a known line is put up first and must survive
    // the call.
    boss.ShowText("unchanged");
    boss.SayCurrentRank(true);
    EXPECT_EQ(Said(boss), "unchanged");
    // The table is global state and would otherwise carry over into the tests that follow.
    Localization::Clear();
}

// The name the player gave, else (none given, or the new game's stored name) the default name
// in the player's language.
TEST_F(BossSpeech, ThePhotoBossGreetsWithItsOwnNameOrTheDefaultInThePlayersLanguage) {
    // The languages' columns in their order: English first, Russian tenth.
    Localization::LoadTable("id,note,languages\n257,,Photo Boss,,,,,,,,,Фотобосс\n");
    BossScript& boss = TalkingBoss(BossID::PhotoBoss);
    struct Case {
        const char* stored;
        Language language;
        const char* said;
    };
    for (const Case& c : {Case{"Mr. Snap", Language::English, "Mr. Snap"}, Case{"Mr. Snap", Language::Russian, "Mr. Snap"},
                          Case{SaveFile::defaultCustomBossName, Language::Russian, "Фотобосс"},
                          Case{"", Language::Russian, "Фотобосс"},
                          Case{SaveFile::defaultCustomBossName, Language::English, "Photo Boss"}}) {
        SCOPED_TRACE(c.stored);
        model_->playerInfo().customBossName = c.stored;
        // Name and language change while the boss stays the same, so the greeting must look both
        // up at every call and keep nothing from the case before.
        GameModel::language = c.language;
        boss.SayRandomBossTextStartUp();
        EXPECT_EQ(Said(boss), c.said);
    }
    GameModel::language = Language::English;
    Localization::Clear();
}

TEST_F(BossSpeech, CartoonVariantsReplaceVoicesThatHaveOne) {
    EXPECT_EQ(BossScript::ConvertToUnRealistic(BossSound::Ouch0), BossSound::Ouch0Toon);
    EXPECT_EQ(BossScript::ConvertToUnRealistic(BossSound::Puke), BossSound::PukeToon);
    // A voice without a cartoon variant comes back as it is, and so does a variant, so converting
    // twice does no harm.
    EXPECT_EQ(BossScript::ConvertToUnRealistic(BossSound::LaughLong), BossSound::LaughLong);
    EXPECT_EQ(BossScript::ConvertToUnRealistic(BossSound::Ouch0Toon), BossSound::Ouch0Toon);
}

TEST_F(BossSpeech, VoiceSetsByBoss) {
    EXPECT_EQ(BossScript::VoiceSetOf(BossID::Principal, 0), BossScript::kVoiceSetDefault);
    EXPECT_EQ(BossScript::VoiceSetOf(static_cast<BossID>(1), 0), BossScript::kVoiceSetA);
    EXPECT_EQ(BossScript::VoiceSetOf(static_cast<BossID>(5), 0), BossScript::kVoiceSetA);
    EXPECT_EQ(BossScript::VoiceSetOf(static_cast<BossID>(6), 0), BossScript::kVoiceSetB);
    // The second argument decides the set for the PhotoBoss. It is not read as a boss id: 1 gives
    // him the default set, while BossID 1 has set A.
    EXPECT_EQ(BossScript::VoiceSetOf(BossID::PhotoBoss, 6), BossScript::kVoiceSetB);
    EXPECT_EQ(BossScript::VoiceSetOf(BossID::PhotoBoss, 1), BossScript::kVoiceSetDefault);
}

TEST_F(BossSpeech, VoiceLookupPrefersSharedThenOwnSetThenDefaultWithAWarning) {
    // A data folder with the shared puke, one voice of set A, and the default ouch only.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "boss_voice_lookup";
    // Files left by an interrupted run could satisfy a lookup that must fail.
    std::filesystem::remove_all(root);
    const std::filesystem::path sounds = std::filesystem::path(BRAKKEL_DATA_DIR) / "sounds" / "boss";
    // LaughShort0 lies in both SetA and Default to show that the boss's own set wins; Ouch0 is in
    // Default alone, to force the fallback.
    for (const char* clip : {"Shared/Puke", "SetA/LaughShort0", "Default/Ouch0", "Default/LaughShort0"}) {
        std::filesystem::create_directories((root / "sounds" / "boss" / clip).parent_path());
        std::filesystem::copy_file(sounds / (std::string(clip) + ".wav"),
                                   root / "sounds" / "boss" / (std::string(clip) + ".wav"));
    }
    engine::Resources::Configure({root, "-"});
    BossScript& boss = MakeBoss();
    boss.bossID = static_cast<BossID>(1);  // speaks with set A
    int warnings = 0;
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        warnings += line.level == engine::LogLevel::Warning && line.message.find("Default") != std::string::npos;
    });
    const auto pathOf = [&](BossSound s) {
        const auto clip = boss.GetOneSound(s);
        return clip ? std::filesystem::path(clip->path()).lexically_relative(root / "sounds" / "boss").string()
                    : std::string("none");
    };
    EXPECT_EQ(pathOf(BossSound::Puke), "Shared/Puke.wav");
    EXPECT_EQ(pathOf(BossSound::LaughShort0), "SetA/LaughShort0.wav");
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(pathOf(BossSound::Ouch0), "Default/Ouch0.wav");
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(pathOf(BossSound::Scream), "none");  // nowhere: nothing plays, asked again next time
    EXPECT_EQ(boss.voiceClips[static_cast<std::size_t>(BossSound::Scream)], nullptr);
    EXPECT_EQ(pathOf(BossSound::Silence), "none");
    // The sink writes to the local warnings, so it must go before that does.
    engine::Log::RemoveSink(sink);
    engine::Audio::Silent()->ClearPlayed();
    boss.PlaySound(BossSound::Scream);
    EXPECT_TRUE(engine::Audio::Played().empty());
    // The real data folder comes back first, so resources do not point at the folder being
    // deleted.
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    std::filesystem::remove_all(root);
}

TEST_F(BossSpeech, EveryVoiceHasAClipInEverySetAndPlaysThroughTheMixer) {
    auto mixer = std::make_unique<engine::MixerAudioBackend>();
    if (!mixer->IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
    engine::Audio::SetBackend(std::move(mixer));
    BossScript& boss = MakeBoss();
    for (const auto& member : engine::EnumMembers<BossSound>()) {
        if (member.value == BossSound::Silence) continue;
        // One boss for each voice set: the default set, set A and set B, in the order
        // VoiceSetsByBoss confirms above.
        for (const BossID id : {BossID::Principal, static_cast<BossID>(1), static_cast<BossID>(6)}) {
            SCOPED_TRACE(std::string(member.name) + " for " + std::string(BossScript::VoiceSetOf(id, 0)));
            boss.bossID = id;
            // voiceClips has one slot per sound and none per set, so after a change of bossID the
            // clips have to be set up again before the lookup.
            boss.InitSound();
            const auto clip = boss.GetOneSound(member.value);
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length(), 0.05f);
            EXPECT_LT(clip->length(), 3.0f);
            EXPECT_NE(clip->chunk(), nullptr) << "the mixer could not decode it";
            // A non-zero voice shows that the mixer accepted the clip; it is stopped at once so
            // that voices do not pile up over the loop.
            const engine::VoiceId voice = engine::Audio::PlayClipAtPoint(clip, engine::Vector3::zero, 0.1f);
            EXPECT_NE(voice, 0u);
            engine::Audio::Stop(voice);
        }
    }
    // Takes the mixer out again, so it does not stay on for the next test.
    engine::Audio::SetBackend(nullptr);
}

}  // namespace
}  // namespace game::testing
