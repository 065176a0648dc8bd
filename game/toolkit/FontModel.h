#pragma once
// Chooses, for every text element of the interface, the font, material, character size and
// spacing in the current language. The Latin fonts lack CJK glyphs, so languages 1 to 3 take
// Heitic and language 4 takes Korean whatever the element's own font. Fonts load on first use.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/Language.h"

namespace engine {
class Font;
class Material;
class SpriteText;
}  // namespace engine

namespace game {

class FontModel : public engine::Behaviour {
    BRAKKEL_COMPONENT(FontModel, engine::Behaviour)
public:
    enum class FontName : int {
        Calibri, Cooper, Myriad, MyriadBlueOutline, MyriadBrownOutline,
        FreePlay, ContinueReplay, Heitic, Ninja, Korean, HeiticBold, KoreanBold
    };
    static constexpr int fontCount = 12;

    /// A loaded font with its material; either may be null when the resource is missing.
    struct FontPair {
        std::shared_ptr<engine::Font> font;
        std::shared_ptr<engine::Material> material;
    };
    /// Loads one font by its resource name (fonts/<FontName>); the default reads the resources.
    using Loader = std::function<FontPair(std::string_view resourceName)>;
    void SetLoader(Loader loader) { loader_ = std::move(loader); }

    /// What a setter applies for an element in a language.
    struct Choice {
        FontName font;
        std::optional<float> characterSize;
        std::optional<float> characterSpacing;
        std::optional<float> lineSpacing;
        /// Line spacing is set before the font, so it applies even without the font.
        bool lineSpacingFirst = false;
        /// The size (the chosen one, else the prefab's) is drawn this much larger: the Asian
        /// faces' glyphs are smaller at the same size.
        std::optional<float> faceScale;
    };

#define BRAKKEL_FONT_ELEMENTS(X)                                                                   \
    X(HUDTab) X(HUDWorkshopButtonLabel) X(HUDWeaponIcon) X(HUDBossIcon) X(WorkshopPopupRareness)   \
    X(WorkshopPopupWeaponPartName) X(WorkshopPopupChestGamePlay) X(Narrator) X(AlertPanelOkay)     \
    X(AlertPanelCancel) X(LevelUpPanelRank) X(HUDRank) X(HUDStageName) X(ObjectivePanelTitle)      \
    X(ObjectiveItemTitle) X(ObjectiveItemDescription) X(OptionPanelTitle) X(WorkshopPanelTitle)    \
    X(WorkshopPopupBuy) X(WorkshopPopupSell) X(WorkshopItemWeaponName) X(ChestGameSpeechBubble)    \
    X(ChestGameFreeTokenLabel) X(MapComingSoonLabel) X(MapLockedLabel) X(MapRequirementsLabel)     \
    X(AlertPanelTitle) X(LevelUpPanelBonusLabel) X(WorkshopItemGotItLabel) X(MapSpeedUp)           \
    X(MapStageName) X(LevelUpPanelCongratulation) X(HUDUniqueWeaponLocked)                         \
    X(HUDMultiplierDescription) X(HUDInGameFreeRewardButton) X(BossTalkBubble) X(LoadingText)      \
    X(ObjectiveItemCollectNow) X(OptionPanelRateText) X(WorkshopItemAssembleLabel)                 \
    X(ChestGamePlayButton) X(ChestGameContinueReplayButton) X(MapBuyNow) X(MapBuildNow)            \
    X(MapRequirementLevel) X(MapPulsateBuildNow) X(AlertPanelDescription) X(NinjaKill)             \
    X(CustomBossBanner)

#define BRAKKEL_FONT_ELEMENT_ENUM(name) name,
    enum class Element : int { BRAKKEL_FONT_ELEMENTS(BRAKKEL_FONT_ELEMENT_ENUM) };
#undef BRAKKEL_FONT_ELEMENT_ENUM

    /// The font and sizes of an element in a language (pure: loads nothing).
    static Choice Choose(Element element, Language language);
    /// Applies the element's choice in GameModel::language. A missing element, font or
    /// material leaves the element as it is, silently.
    void Apply(Element element, engine::SpriteText* text);

    // One setter per text element, e.g. SetBossTalkBubbleFont(text).
#define BRAKKEL_FONT_ELEMENT_SETTER(name) \
    void Set##name##Font(engine::SpriteText* text) { Apply(Element::name, text); }
    BRAKKEL_FONT_ELEMENTS(BRAKKEL_FONT_ELEMENT_SETTER)
#undef BRAKKEL_FONT_ELEMENT_SETTER

    /// The cached font or material, loaded on first use; a failed load is tried again next time.
    std::shared_ptr<engine::Font> GetFont(FontName name);
    std::shared_ptr<engine::Material> GetMaterial(FontName name);
    std::shared_ptr<engine::Font> GetCalibriFont() { return GetFont(FontName::Calibri); }
    std::shared_ptr<engine::Font> GetCooperFont() { return GetFont(FontName::Cooper); }
    std::shared_ptr<engine::Font> GetMyriadFont() { return GetFont(FontName::Myriad); }
    std::shared_ptr<engine::Font> GetHeiticFont() { return GetFont(FontName::Heitic); }
    std::shared_ptr<engine::Font> GetKoreanFont() { return GetFont(FontName::Korean); }
    /// Loads attempted so far (a test's view of the laziness).
    int loadCount() const { return loadCount_; }

    static std::string_view ResourceName(FontName name);

private:
    FontPair& Slot(FontName name);
    void EnsureLoaded(FontName name);

    Loader loader_;
    std::array<FontPair, fontCount> fonts_{};
    int loadCount_ = 0;
};

}  // namespace game
