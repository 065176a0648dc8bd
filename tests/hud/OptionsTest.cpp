// The options panel: each toggle applied at once and written to the save, the site button's hold,
// the backdrop, and the language flags switching every listening text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/SpriteText.h"
#include "game/services/ServerHandler.h"
#include "game/toolkit/Localization.h"
#include "game/ui/EnumLanguage.h"
#include "game/ui/MultiplierBarScript.h"
#include "game/ui/OptionPanelScript.h"
#include "game/ui/WeaponMenuItemScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

// Drives the options panel through its button handlers, then reads the off markers, the settings
// in GameModel, the save and the texts on the HUD. The fixture's Open goes by way of the menu to a
// fresh panel and Panel looks it up by name, so a null there is how the tests see that it has
// closed. Settings, language and the URL service are shared by the whole program, which is why
// SetUp and TearDown both put them to known values. The opener declared here stands in for the
// real one and only keeps the addresses it is given.
class RecordingUrls : public engine::UrlOpener {
public:
    // Reports success without leaving the test. The hold test checks how many entries were added,
    // not what they say.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class OptionsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::Services::SetUrls(urls_);
        // All three start switched on: the panel shows no off marker for a boss voice of 0.25, and
        // 1.0 is the volume its sound toggle sets.
        GameModel::gameVolume = 1.0f;
        GameModel::bossVoiceVolume = 0.25f;
        GameModel::bossTalkBubbleIsOn = true;
    }
    void TearDown() override {
        engine::Services::SetUrls(nullptr);
        GameModel::gameVolume = 1.0f;
        GameModel::bossVoiceVolume = 0.25f;
        GameModel::bossTalkBubbleIsOn = true;
        // The language outlives the test, so one that ended in German or Chinese would hand its
        // texts to the next.
        GameModel::ChangeLanguage(Language::English);
        HudTest::TearDown();
    }
    // Gives the menu 20 frames before pressing its option button, then the panel two. The pointer
    // is good for this opening only: after a close, call it again.
    OptionPanelScript* Open() {
        hud_->OpenMenu();
        Run(20);
        hud_->optionButton->onPressed(*hud_->optionButton);
        Run(2);
        return Panel();
    }
    // Returns null when no panel is open. A closing panel is looked for only after a further frame
    // has run.
    static OptionPanelScript* Panel() {
        engine::GameObject* panel = engine::GameObject::Find("OptionPanel(Clone)");
        return panel != nullptr ? panel->GetComponent<OptionPanelScript>() : nullptr;
    }
    // Matches on the language each flag carries and not on its place in the list, so the order of
    // the flags is free. Empty slots are skipped, and an empty reference comes back when no flag
    // fits.
    static engine::Ref<engine::UIButton> FlagOf(const OptionPanelScript& panel, Language language) {
        for (const auto& flag : panel.flagButtons) {
            if (flag && flag->gameObject().GetComponent<EnumLanguage>()->value == language) return flag;
        }
        return {};
    }
    // The off markers are switched by alpha: 1 while the setting is off, 0 while it is on.
    static float Alpha(const engine::Ref<engine::SpriteRenderer>& marker) { return marker->color.a; }
    // Calls the handler directly, with no hit test and no down or up event. Tests that depend on
    // those raise them or query the UI system themselves.
    static void Press(const engine::Ref<engine::UIButton>& button) { button->onPressed(*button); }
    std::shared_ptr<RecordingUrls> urls_ = std::make_shared<RecordingUrls>();
};

TEST_F(OptionsTest, EachToggleTakesEffectAtOnceAndIsSaved) {
    GameModel::gameVolume = 0.5f;  // not one the panel makes: it counts as off
    OptionPanelScript* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Alpha(panel->soundOffMarker), 1.0f);
    EXPECT_EQ(Alpha(panel->bossVoiceOffMarker), 0.0f);
    EXPECT_EQ(Alpha(panel->talkBubbleOffMarker), 0.0f);
    // The language panel exists from the start and is parked at a hidden position; opening it
    // moves it into place.
    EXPECT_EQ(panel->languagePanel->transform().localPosition(), OptionPanelScript::languagePanelHiddenPosition);

    Press(panel->soundButton);
    EXPECT_EQ(GameModel::gameVolume, 1.0f);
    EXPECT_EQ(Alpha(panel->soundOffMarker), 0.0f);
    Press(panel->bossVoiceButton);
    EXPECT_EQ(GameModel::bossVoiceVolume, 0.0f);
    EXPECT_EQ(Alpha(panel->bossVoiceOffMarker), 1.0f);
    Press(panel->talkBubbleButton);
    EXPECT_FALSE(GameModel::bossTalkBubbleIsOn);
    EXPECT_EQ(Alpha(panel->talkBubbleOffMarker), 1.0f);
    // The volume has gone from 0.5, read as off, to 1.0; this second press takes it to 0, so the
    // odd starting value does not come back.
    Press(panel->soundButton);
    EXPECT_EQ(GameModel::gameVolume, 0.0f);

    // Taken while the panel is still open, so the values must come from the presses and not from
    // closing it.
    const SaveFile& saved = model_->SaveToSaveFile();
    EXPECT_EQ(saved.gameVolume, 0.0f);
    EXPECT_EQ(saved.bossVoiceVolume, 0.0f);
    EXPECT_FALSE(saved.bossTalkBubbleIsOn);

    Press(panel->backdropButton);
    Run(1);
    EXPECT_EQ(Panel(), nullptr) << "the backdrop closes the panel";
    EXPECT_EQ(Open()->soundOffMarker->color.a, 1.0f) << "a new panel shows the stored settings";
}

// The two times lie 0.2 s either side of the two-second limit, far enough that cutting the time
// down to whole frames cannot change the result.
struct HoldCase {
    const char* what;
    float heldSeconds;
    bool idShown;
    bool siteOpened;
};

TEST_F(OptionsTest, HoldingTheSiteButtonTwoSecondsShowsTheIdInsteadOfTheSite) {
    const HoldCase cases[] = {{"held 2.2 s", 2.2f, true, false}, {"held 1.8 s", 1.8f, false, true}};
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        urls_->opened.clear();
        OptionPanelScript* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Down, wait, up, press is the order of a real touch. The press follows even a long hold,
        // so a hold that has fired must keep it from opening the site: 2.2 s leaves no address,
        // 1.8 s leaves one.
        panel->siteButton->onDown(*panel->siteButton);
        Run(static_cast<int>(c.heldSeconds / kFrame));
        // Checked before the release: the hold fires while the button is still down.
        EXPECT_EQ(panel->holdFired, c.idShown);
        panel->siteButton->onUp(*panel->siteButton);
        Press(panel->siteButton);
        EXPECT_EQ(urls_->opened.size(), c.siteOpened ? 1u : 0u);
        // The old panel has to be gone before the next case, or the lookup by name could find it
        // instead of the new one.
        Press(panel->closeButton);
        Run(1);
    }
}

TEST_F(OptionsTest, AFlagSwitchesEveryListeningTextAndClosesThePanel) {
    OptionPanelScript* panel = Open();
    ASSERT_NE(panel, nullptr);
    Press(panel->languageButton);
    EXPECT_EQ(panel->languagePanel->transform().localPosition(), OptionPanelScript::languagePanelShownPosition);
    ASSERT_EQ(panel->flagButtons.size(), 15u);
    const engine::Ref<engine::UIButton> german = FlagOf(*panel, Language::German);
    ASSERT_TRUE(german);
    Press(german);
    Run(1);
    EXPECT_EQ(GameModel::language, Language::German);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(hud_->weaponTabLabel->Text(), Localization::GetLocalizedString(101));
    const auto* bar = hud_->multiplierBar->GetComponent<MultiplierBarScript>();
    EXPECT_EQ(bar->descriptionText->Text(), Localization::GetLocalizedString(MultiplierBarScript::descriptionTextId));
    // A literal, because the comparison above would also pass if the label and the lookup both
    // stayed in the same wrong language.
    EXPECT_EQ(bar->descriptionText->Text(), "Münzbonus");

    // The flag of the language in use still raises the change, and closes the panel.
    int changes = 0;
    // Subscribed after the first switch, so only the second press is counted, the one that picks
    // German while German is in use.
    auto token = GameModel::ChangedLanguageDelegate.Subscribe([&changes](Language) { ++changes; });
    panel = Open();
    Press(panel->languageButton);
    Press(FlagOf(*panel, Language::German));
    EXPECT_EQ(changes, 1);
    Run(1);
    EXPECT_EQ(Panel(), nullptr);
    // The handler holds a reference to a local counter, and TearDown changes the language again,
    // so it must be gone before the test returns.
    GameModel::ChangedLanguageDelegate.Unsubscribe(token);
}

// The language panel covers the options board with its own, title bar and all: that bar carries
// the options' title in every language, in the title's face and size, inside the board.
TEST_F(OptionsTest, TheLanguagePanelsTitleBarCarriesTheTitleInEachLanguage) {
    // English has to come first: its font is kept and the Chinese one is compared with it.
    const Language languages[] = {Language::English, Language::German, Language::ChineseSimplified};
    std::shared_ptr<engine::Font> latinFont;
    for (const Language language : languages) {
        SCOPED_TRACE(std::string(engine::EnumName(language)));
        GameModel::ChangeLanguage(language);
        OptionPanelScript* panel = Open();
        ASSERT_NE(panel, nullptr);
        Press(panel->languageButton);
        Run(1);
        ASSERT_TRUE(panel->languageTitleText);
        ASSERT_TRUE(panel->titleText);
        const engine::SpriteText& title = *panel->languageTitleText;
        EXPECT_FALSE(title.Text().empty());
        EXPECT_EQ(title.Text(), Localization::GetLocalizedString(OptionPanelScript::titleTextId));
        ASSERT_NE(title.font(), nullptr);
        EXPECT_EQ(title.font(), panel->titleText->font());
        EXPECT_FLOAT_EQ(title.characterSize(), panel->titleText->characterSize());
        if (language == Language::English) latinFont = title.font();
        if (language == Language::ChineseSimplified) {
            EXPECT_NE(title.font(), latinFont) << "the CJK face";
        }
        EXPECT_EQ(title.transform().parent(), &panel->languagePanel->transform());
        const engine::Transform* board = panel->languagePanel->transform().Find("board");
        ASSERT_NE(board, nullptr);
        const engine::Bounds bounds = board->gameObject().GetComponent<engine::SpriteRenderer>()->GetBounds();
        const engine::Vector3 at = title.transform().localPosition();
        EXPECT_LE(title.width(), bounds.max().x - bounds.min().x);
        // The title's position is taken as its centre. Half the height upwards gives the edge that
        // must stay under the board's top, half downwards the edge the flags must stay below.
        EXPECT_LT(at.y + title.height() * 0.5f, bounds.max().y);
        for (const auto& flag : panel->flagButtons) {
            const auto* sprite = flag->gameObject().GetComponent<engine::SpriteRenderer>();
            const float flagTop = flag->transform().localPosition().y + sprite->GetBounds().max().y;
            EXPECT_LT(flagTop, at.y - title.height() * 0.5f) << "the flags stay below the title";
        }
        Press(panel->closeButton);
        Run(1);
    }
}

// The options opened while the narrator says a line and points at a weapon row (brought in front
// of everything, over a dimming overlay): the line steps above the panel's board and the row goes
// back behind the panel, its overlay and arrow hidden, so every flag and button takes its own tap
// (none lands on the bubble or the row). Once the panel closes, the line and the highlight are
// back where they were.
TEST_F(OptionsTest, ALineAndAHighlightStepAsideForTheOpenPanelAndComeBack) {
    hud_->OpenMenu();
    Run(20);
    WeaponMenuItemScript* pipe = hud_->MenuItem(WeaponID::Pipe);
    ASSERT_NE(pipe, nullptr);
    const engine::Ref<engine::GameObject> row(&pipe->gameObject());
    narrator_->PlayMessage("A word from the narrator.", true);
    narrator_->HighlightObject(row.Get());
    Run(15);
    ASSERT_TRUE(narrator_->isShowingLine());
    ASSERT_TRUE(narrator_->highlightInstance);
    ASSERT_TRUE(narrator_->arrowInstance);
    // Both values are read with the line up and the row already brought forward, so the end of the
    // test expects the highlighted place, not the row's home in the menu.
    const float lineY = narrator_->transform().localPosition().y;
    const float rowZ = row->transform().position().z;
    hud_->optionButton->onPressed(*hud_->optionButton);
    Run(2);
    OptionPanelScript* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(narrator_->highlightInstance->activeSelf()) << "the overlay does not dim the panel";
    EXPECT_FALSE(narrator_->arrowInstance->activeSelf());
    EXPECT_GT(row->transform().position().z, panel->transform().position().z) << "the row lies behind the panel";

    const engine::Camera* camera = built_.playScene->hudCamera.Get();
    ASSERT_NE(camera, nullptr);
    // Projects the button's centre to the screen and asks the UI system what a touch there would
    // hit. Anything lying over the button, such as the bubble or the row, makes the comparison
    // fail.
    const auto tapLandsOn = [camera](const engine::Ref<engine::UIButton>& button) {
        const engine::Vector3 at = camera->WorldToScreenPoint(button->transform().position());
        return engine::UISystem::HitTest({at.x, at.y}) == button.Get();
    };
    for (const auto* button : {&panel->soundButton, &panel->bossVoiceButton, &panel->talkBubbleButton, &panel->rateButton,
                               &panel->siteButton, &panel->languageButton, &panel->closeButton}) {
        ASSERT_TRUE(*button);
        EXPECT_TRUE(tapLandsOn(*button)) << (*button)->gameObject().name();
    }
    // The language board covers the options, so its flags and its own close button can be tried
    // only once it is shown.
    Press(panel->languageButton);
    Run(2);
    ASSERT_EQ(panel->flagButtons.size(), 15u);
    for (const auto& flag : panel->flagButtons) {
        ASSERT_TRUE(flag);
        EXPECT_TRUE(tapLandsOn(flag)) << flag->gameObject().name();
    }
    EXPECT_TRUE(tapLandsOn(panel->closeLanguageButton));
    // The bubble's lower edge lies above the board's upper edge, and its top on the screen.
    const float bubbleY = narrator_->bubbleObject->transform().position().y;
    const float halfBubble = 0.22f * narrator_->transform().localScale().y;
    EXPECT_GT(bubbleY - halfBubble, panel->transform().position().y + 0.55f);
    // The orthographic size is half the view's height, so camera y plus that size is the screen's
    // top edge. The small margin lets the bubble sit exactly on it.
    EXPECT_LE(bubbleY + halfBubble, camera->transform().position().y + camera->orthographicSize + 1e-4f);

    Press(panel->closeLanguageButton);
    Press(panel->closeButton);
    Run(2);
    ASSERT_EQ(Panel(), nullptr);
    EXPECT_FLOAT_EQ(narrator_->transform().localPosition().y, lineY) << "back where the line was said";
    // The highlight was set aside and not dropped: the narrator still holds the same row.
    EXPECT_EQ(narrator_->highlightedObject.Get(), row.Get());
    EXPECT_FLOAT_EQ(row->transform().position().z, rowZ) << "the row in front again";
    EXPECT_TRUE(narrator_->highlightInstance->activeSelf());
    EXPECT_TRUE(narrator_->arrowInstance->activeSelf());
}

}  // namespace
}  // namespace game::testing
