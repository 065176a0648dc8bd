#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/ui/SpriteText.h"
#include "nlohmann/json.hpp"
#include "game/state/GameModel.h"
#include "game/toolkit/FontModel.h"

namespace {

using game::FontModel;
using game::Language;
using Element = FontModel::Element;
using Name = FontModel::FontName;

TEST(FontChoice, LanguagesPickFontsAndSizes) {
    struct Case {
        Element element;
        Language language;
        Name font;
        // An empty optional is an expectation too: Choose must leave that value unset, so the text
        // keeps what its prefab gave it.
        std::optional<float> size, characterSpacing, lineSpacing;
    };
    // Sizes are compared exactly, so the enlarged ones are written as the product 0.065f * 1.25f,
    // about 0.081, and not as a rounded number.
    const Case cases[] = {
        {Element::BossTalkBubble, Language::Russian, Name::Calibri, 0.07f, {}, {}},
        {Element::BossTalkBubble, Language::English, Name::Cooper, 0.065f, {}, {}},
        {Element::BossTalkBubble, Language::Japanese, Name::HeiticBold, 0.065f * 1.25f, {}, {}},
        {Element::BossTalkBubble, Language::ChineseSimplified, Name::HeiticBold, 0.065f * 1.25f, {}, {}},
        {Element::BossTalkBubble, Language::Korean, Name::KoreanBold, 0.065f * 1.25f, {}, {}},
        {Element::BossTalkBubble, Language::German, Name::Cooper, 0.065f, {}, {}},
        {Element::HUDTab, Language::ChineseTraditional, Name::Heitic, {}, {}, {}},
        {Element::HUDTab, Language::Korean, Name::Korean, {}, {}, {}},
        {Element::HUDTab, Language::Norwegian, Name::Calibri, {}, {}, {}},
        {Element::ChestGamePlayButton, Language::ChineseTraditional, Name::HeiticBold, {}, {}, 1.0f},
        {Element::ChestGamePlayButton, Language::Korean, Name::KoreanBold, {}, {}, {}},
        {Element::ChestGamePlayButton, Language::English, Name::FreePlay, {}, {}, {}},
        {Element::ChestGameContinueReplayButton, Language::English, Name::ContinueReplay, {}, 0.8f, {}},
        {Element::ChestGameContinueReplayButton, Language::Korean, Name::KoreanBold, {}, 1.0f, {}},
        {Element::ChestGameContinueReplayButton, Language::Dutch, Name::Myriad, {}, 0.93f, {}},
        {Element::HUDUniqueWeaponLocked, Language::German, Name::MyriadBrownOutline, 0.075f, 0.8f, {}},
        {Element::MapRequirementLevel, Language::Turkish, Name::Myriad, 0.064f, {}, {}},
        {Element::MapPulsateBuildNow, Language::French, Name::MyriadBlueOutline, 0.07f, {}, 0.8f},
        {Element::AlertPanelDescription, Language::Korean, Name::KoreanBold, {}, {}, 1.2f},
        {Element::AlertPanelDescription, Language::Swedish, Name::Myriad, {}, {}, 0.9f},
        {Element::NinjaKill, Language::Spanish, Name::Ninja, 0.2f, {}, {}},
        {Element::OptionPanelRateText, Language::Korean, Name::Korean, 0.09f, {}, {}},
        // A caption bold in English is bold in Japanese and Korean too.
        {Element::MapComingSoonLabel, Language::Japanese, Name::HeiticBold, {}, {}, {}},
        {Element::MapStageName, Language::Korean, Name::KoreanBold, {}, {}, {}},
        {Element::Narrator, Language::Japanese, Name::Heitic, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const FontModel::Choice choice = FontModel::Choose(c.element, c.language);
        // The traces print the element and language as numbers, which is what identifies the
        // failing row.
        SCOPED_TRACE(static_cast<int>(c.element));
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(choice.font, c.font);
        EXPECT_EQ(choice.characterSize, c.size);
        EXPECT_EQ(choice.characterSpacing, c.characterSpacing);
        EXPECT_EQ(choice.lineSpacing, c.lineSpacing);
    }
}

// The glyphs' em in font pixels per world unit of character size, for a shipped font definition.
float EmPerUnit(Name name) {
    const std::string path = std::string(BRAKKEL_DATA_DIR) + "/" + std::string(FontModel::ResourceName(name)) + ".font.json";
    std::ifstream file(path);
    // Parsing without exceptions: a missing or broken file gives a discarded value, caught on the
    // next line, instead of throwing.
    const nlohmann::json def = nlohmann::json::parse(file, nullptr, false);
    if (def.is_discarded()) return 0.0f;
    const int pixels = def.value("pointSize", 48);
    std::shared_ptr<engine::Font> font = engine::Font::Load(def.value("file", ""), pixels, def.value("faceIndex", 0L));
    return font && font->height() > 0 ? static_cast<float>(pixels) / static_cast<float>(font->height()) : 0.0f;
}

// The bubble's lines read at one size in every script: the shipped faces' em at the chosen
// character size matches the Latin one within a few percent.
TEST(FontChoice, BubbleTextHasOneEmInEveryScript) {
    // German stands for the Latin scripts here. The size is dereferenced directly, so Choose must
    // set one for the bubble in every language this test uses.
    const FontModel::Choice latin = FontModel::Choose(Element::BossTalkBubble, Language::German);
    const float latinEm = *latin.characterSize * EmPerUnit(latin.font);
    ASSERT_GT(latinEm, 0.0f);
    for (const Language language : {Language::ChineseSimplified, Language::ChineseTraditional, Language::Japanese,
                                    Language::Korean, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        const FontModel::Choice choice = FontModel::Choose(Element::BossTalkBubble, language);
        const float em = *choice.characterSize * EmPerUnit(choice.font);
        EXPECT_NEAR(em / latinEm, 1.0f, 0.05f);
    }
}

// The map's captions too, from the prefab's size where the element chooses none.
TEST(FontChoice, MapCaptionsHaveTheLatinEmInEveryScript) {
    constexpr float kPrefabSize = 0.06f;
    // An unset size falls back to the prefab's and an unset face scale to 1. For a caption with a
    // scale of 1.25 that makes 0.06 * 1.25 = 0.075 before the font's own metrics are applied.
    const auto em = [&](Element element, Language language) {
        const FontModel::Choice choice = FontModel::Choose(element, language);
        return choice.characterSize.value_or(kPrefabSize) * choice.faceScale.value_or(1.0f) * EmPerUnit(choice.font);
    };
    for (const Element element : {Element::MapStageName, Element::MapLockedLabel, Element::MapRequirementsLabel,
                                  Element::MapRequirementLevel, Element::MapBuildNow, Element::MapComingSoonLabel}) {
        SCOPED_TRACE(static_cast<int>(element));
        // Each element is measured against its own English form, so captions may differ in size
        // from one another; only the ratio between scripts must stay within 5 percent.
        const float latin = em(element, Language::English);
        ASSERT_GT(latin, 0.0f);
        for (const Language language : {Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional,
                                        Language::Korean}) {
            SCOPED_TRACE(static_cast<int>(language));
            EXPECT_NEAR(em(element, language) / latin, 1.0f, 0.05f);
        }
    }
}

// Supplies a FontModel, a text and a loader under the test's control. The language is static and
// outlives a test, so it is set to English both before and after each one.
class FontSetters : public ::testing::Test {
protected:
    FontSetters() {
        game::GameModel::language = Language::English;
        model = scene.CreateGameObject("fonts").AddComponent<FontModel>();
        text = scene.CreateGameObject("text").AddComponent<engine::SpriteText>();
        model->SetLoader([this](std::string_view name) {
            // Counted before the check for missing names, so failed requests show up in the counts
            // as well.
            ++loads[std::string(name)];
            if (missing.contains(std::string(name))) return FontModel::FontPair{};
            // Every name gets the same font but a new material, so the tests tell fonts apart by
            // the name requested and not by the font received.
            return FontModel::FontPair{font, std::make_shared<engine::Material>()};
        });
    }
    ~FontSetters() override { game::GameModel::language = Language::English; }

    engine::Scene scene;
    FontModel* model = nullptr;
    engine::SpriteText* text = nullptr;
    // Null if the file cannot be loaded from this path, which is why the tests that need a real
    // font assert it first.
    std::shared_ptr<engine::Font> font = engine::Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
    std::map<std::string, int> loads;
    std::set<std::string> missing;
};

// A map caption's size follows the language from its prefab's size, back and forth.
TEST_F(FontSetters, AMapCaptionIsScaledFromItsPrefabSizeOnEachChange) {
    ASSERT_TRUE(font);
    // Set by hand to play the part of the prefab's size, the base the setter scales from.
    text->startCharacterSize = 0.06f;
    // The last step, from Korean to Japanese, goes from one enlarged size to another. Scaling the
    // current size would give 0.075 * 1.25 = 0.094; starting from the prefab's 0.06 gives 0.075
    // again.
    for (const auto& [language, size] : {std::pair{Language::Japanese, 0.075f}, std::pair{Language::English, 0.06f},
                                         std::pair{Language::Korean, 0.075f}, std::pair{Language::Japanese, 0.075f}}) {
        game::GameModel::language = language;
        model->SetMapStageNameFont(text);
        EXPECT_FLOAT_EQ(text->characterSize(), size) << static_cast<int>(language);
    }
}

TEST_F(FontSetters, ApplyingSetsFontThenSizesAndLoadsOnce) {
    ASSERT_TRUE(font);
    game::GameModel::language = Language::Russian;
    model->SetBossTalkBubbleFont(text);
    // The second call repeats the first so that the count below can show that a loaded font is
    // kept and not requested again.
    model->SetBossTalkBubbleFont(text);
    EXPECT_EQ(text->font(), font);
    EXPECT_FLOAT_EQ(text->characterSize(), 0.07f);
    EXPECT_EQ(loads["fonts/Calibri"], 1);
    // Uses contains because the index operator would add the entry it is asked about.
    EXPECT_FALSE(loads.contains("fonts/Heitic"));  // never needed, never loaded
}

TEST_F(FontSetters, AMissingFontLeavesTheElementAsItWas) {
    missing.insert("fonts/KoreanBold");
    game::GameModel::language = Language::Korean;
    text->SetCharacterSize(0.5f);
    engine::LogCapture capture;
    model->SetBossTalkBubbleFont(text);
    // Korean has a bubble size of its own, so an unchanged 0.5 shows that the size is not applied
    // when the font is missing.
    EXPECT_FLOAT_EQ(text->characterSize(), 0.5f);
    EXPECT_EQ(capture.Lines().size(), 0u);
    // A null text is accepted and asks for no font: the count of 2 below comes from the two calls
    // with a real text.
    model->SetBossTalkBubbleFont(nullptr);
    // A failed load is tried again next time.
    model->SetBossTalkBubbleFont(text);
    EXPECT_EQ(loads["fonts/KoreanBold"], 2);
}

TEST_F(FontSetters, ChestPlayButtonTakesLineSpacingEvenWithoutItsFont) {
    missing.insert("fonts/HeiticBold");
    game::GameModel::language = Language::Japanese;
    // Starts at a value other than the expected 1.0, so the check proves that the setter wrote it.
    // Here the spacing is applied though the font failed to load, unlike the bubble's size.
    text->SetLineSpacing(3.0f);
    model->SetChestGamePlayButtonFont(text);
    EXPECT_FLOAT_EQ(text->lineSpacing(), 1.0f);
}

}  // namespace
