/*
 * Apply runs the whole path for one text: Choose picks a font and optional sizes for the element
 * and the current language, EnsureLoaded fills that font's cache slot if needed, and the text
 * receives the values that are present. Choose keeps no state; what lasts between calls is the
 * cache of pairs indexed by FontName, the loader and the load counter. Languages are compared as
 * plain numbers, so changing the numbers behind Language would shift the choices made here without
 * a compile error.
 */
#include "game/toolkit/FontModel.h"

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteText.h"
#include "game/state/GameModel.h"

namespace game {

namespace {

using Element = FontModel::Element;
using FontName = FontModel::FontName;
using Choice = FontModel::Choice;

// The order must follow FontName, whose value is the index used by ResourceName. A font added
// there also needs a name here and a larger fontCount; a name left out leaves an empty view at the
// end.
constexpr std::array<std::string_view, FontModel::fontCount> resourceNames{
    "fonts/Calibri", "fonts/Cooper", "fonts/Myriad", "fonts/MyriadBlueOutline", "fonts/MyriadBrownOutline",
    "fonts/FreePlay", "fonts/ContinueReplay", "fonts/Heitic", "fonts/Ninja", "fonts/Korean",
    "fonts/HeiticBold", "fonts/KoreanBold"};

bool IsOneOf(int language, std::initializer_list<int> values) {
    for (const int value : values) {
        if (value == language) return true;
    }
    return false;
}

bool IsCjk(int language) { return language >= 1 && language <= 3; }
// Language 4 is kept apart from 1 to 3 because it has its own faces, while the size rules mostly
// treat all four alike.
bool IsAsian(int language) { return language >= 1 && language <= 4; }

// The CJK face's line box (ascent plus descent) is a quarter taller than the Latin faces', and a
// character size is a line's height, so the same size draws its glyphs a fifth smaller. Texts
// sized for the Latin faces take this factor in the Asian scripts to keep the same em.
constexpr float kAsianFaceScale = 1.25f;

FontName OwnFont(Element element) {
    switch (element) {
        case Element::HUDTab: case Element::HUDWorkshopButtonLabel: case Element::HUDWeaponIcon:
        case Element::HUDBossIcon: case Element::WorkshopPopupRareness:
        case Element::WorkshopPopupWeaponPartName: case Element::WorkshopPopupChestGamePlay:
        case Element::Narrator: case Element::AlertPanelOkay: case Element::AlertPanelCancel:
        case Element::LevelUpPanelRank: case Element::HUDInGameFreeRewardButton:
        case Element::OptionPanelRateText: case Element::CustomBossBanner:
            return FontName::Calibri;
        case Element::HUDRank: case Element::HUDUniqueWeaponLocked:
            return FontName::MyriadBrownOutline;
        case Element::WorkshopItemGotItLabel: case Element::BossTalkBubble:
            return FontName::Cooper;
        case Element::MapSpeedUp: case Element::MapStageName: case Element::LevelUpPanelCongratulation:
        case Element::HUDMultiplierDescription: case Element::MapBuyNow: case Element::MapBuildNow:
        case Element::MapPulsateBuildNow:
            return FontName::MyriadBlueOutline;
        case Element::NinjaKill:
            return FontName::Ninja;
        // An element not listed above gets Myriad with no compile error, and so counts as bold in
        // ChooseFont.
        default:
            return FontName::Myriad;
    }
}

// The element's own font, replaced for some languages. CJK and Korean always win, in the weight
// of the element's own face: the bold Latin faces take the bold Asian ones, so a caption drawn
// bold in English is not thin and pale in Japanese.
FontName ChooseFont(Element element, int language) {
    // Narrator, whose own font is Calibri, takes Heitic in languages 1 to 3; HUDRank, with an
    // outlined Myriad, takes HeiticBold.
    const bool bold = OwnFont(element) != FontName::Calibri;
    if (IsCjk(language)) return bold ? FontName::HeiticBold : FontName::Heitic;
    if (language == 4) return bold ? FontName::KoreanBold : FontName::Korean;
    const bool cyrillicOrTurkish = IsOneOf(language, {9, 13});
    switch (element) {
        case Element::BossTalkBubble: case Element::LoadingText: case Element::NinjaKill:
            // Languages 9 and 13 replace the own font of just these three elements; other elements
            // keep theirs through the final OwnFont call.
            if (cyrillicOrTurkish) return FontName::Calibri;
            break;
        case Element::ChestGamePlayButton:
            if (language == 0) return FontName::FreePlay;
            break;
        case Element::ChestGameContinueReplayButton:
            if (language == 0) return FontName::ContinueReplay;
            break;
        default:
            break;
    }
    return OwnFont(element);
}

// A spacing left empty makes Apply skip its setter, so the text keeps the one it had; a size left
// empty may still be set through faceScale.
void ChooseSizes(Element element, int l, Choice& c) {
    switch (element) {
        case Element::HUDUniqueWeaponLocked:
            c.characterSize = 0.075f;
            c.characterSpacing = IsAsian(l) ? 1.0f : 0.8f;
            break;
        case Element::HUDMultiplierDescription: c.characterSize = 0.07f; break;
        case Element::HUDInGameFreeRewardButton: c.characterSize = l == 0 ? 0.14f : 0.09f; break;
        case Element::BossTalkBubble:
            // Languages 1 to 4 get 0.065 * 1.25 = 0.08125 here, so this element must not be given
            // a faceScale as well, or it would be enlarged twice.
            c.characterSize = IsOneOf(l, {9, 13}) ? 0.07f : IsAsian(l) ? 0.065f * kAsianFaceScale : 0.065f;
            break;
        case Element::LoadingText: c.characterSize = 0.12f; break;
        case Element::ObjectiveItemCollectNow:
            c.characterSize = IsOneOf(l, {5, 6}) ? 0.064f : l == 12 ? 0.06f : 0.07f;
            break;
        case Element::OptionPanelRateText: c.characterSize = l == 0 ? 0.15f : IsAsian(l) ? 0.09f : 0.11f; break;
        case Element::WorkshopItemAssembleLabel: c.characterSize = l == 5 ? 0.072f : 0.09f; break;
        case Element::ChestGamePlayButton:
            // Only languages 1 to 3 get a line spacing; for the rest the lineSpacingFirst flag has
            // nothing to act on.
            if (IsCjk(l)) c.lineSpacing = 1.0f;
            c.lineSpacingFirst = true;
            break;
        case Element::ChestGameContinueReplayButton:
            c.characterSpacing = l == 0 ? 0.8f : IsAsian(l) ? 1.0f : 0.93f;
            break;
        case Element::MapBuyNow: c.characterSize = IsOneOf(l, {10, 13}) ? 0.08f : 0.09f; break;
        case Element::MapBuildNow: c.characterSize = l == 10 ? 0.08f : 0.09f; break;
        case Element::MapRequirementLevel:
            c.characterSize = l == 6 ? 0.06f : IsOneOf(l, {10, 13}) ? 0.064f : 0.08f;
            break;
        case Element::MapPulsateBuildNow:
            c.characterSize = IsOneOf(l, {6, 8, 9, 10, 12, 13}) ? 0.07f : 0.062f;
            c.lineSpacing = 0.8f;
            break;
        case Element::AlertPanelDescription: c.lineSpacing = IsAsian(l) ? 1.2f : 0.9f; break;
        case Element::NinjaKill: c.characterSize = IsOneOf(l, {9, 13}) ? 0.07f : 0.2f; break;
        case Element::CustomBossBanner: c.characterSize = IsOneOf(l, {5, 9}) ? 0.05f : 0.07f; break;
        default: break;
    }
}

// The map's captions and labels, sized for the Latin faces.
bool IsMapCaption(Element element) {
    switch (element) {
        case Element::MapComingSoonLabel: case Element::MapLockedLabel: case Element::MapRequirementsLabel:
        case Element::MapSpeedUp: case Element::MapStageName: case Element::MapBuyNow: case Element::MapBuildNow:
        case Element::MapRequirementLevel: case Element::MapPulsateBuildNow:
            return true;
        default:
            return false;
    }
}

FontModel::FontPair LoadFromResources(std::string_view name) {
    return {engine::Resources::Load<engine::Font>(name), engine::Resources::Load<engine::Material>(name)};
}

}  // namespace

std::string_view FontModel::ResourceName(FontName name) { return resourceNames[static_cast<int>(name)]; }

FontModel::Choice FontModel::Choose(Element element, Language language) {
    const int l = static_cast<int>(language);
    Choice choice{ChooseFont(element, l), {}, {}, {}, false};
    ChooseSizes(element, l, choice);
    // The Asian faces draw a fifth smaller at the same size: the map's captions keep the em of
    // their Latin cut (scaled from the prefab's size, so switching languages never compounds it).
    if (IsMapCaption(element)) choice.faceScale = IsAsian(l) ? kAsianFaceScale : 1.0f;
    return choice;
}

FontModel::FontPair& FontModel::Slot(FontName name) { return fonts_[static_cast<int>(name)]; }

void FontModel::EnsureLoaded(FontName name) {
    FontPair& slot = Slot(name);
    // A slot counts as loaded only with both halves. While one is missing, each call loads again
    // and fills just the empty half, so pointers already handed out stay the cached ones.
    if (slot.font && slot.material) return;
    ++loadCount_;
    // A loader set later does not replace cached pairs, so SetLoader must come before the first
    // use of a font it is to supply.
    FontPair loaded = loader_ ? loader_(ResourceName(name)) : LoadFromResources(ResourceName(name));
    if (!slot.font) slot.font = std::move(loaded.font);
    if (!slot.material) slot.material = std::move(loaded.material);
}

std::shared_ptr<engine::Font> FontModel::GetFont(FontName name) {
    EnsureLoaded(name);
    return Slot(name).font;
}

std::shared_ptr<engine::Material> FontModel::GetMaterial(FontName name) {
    // Font and material share a slot, so after GetFont has filled both halves this loads nothing.
    EnsureLoaded(name);
    return Slot(name).material;
}

void FontModel::Apply(Element element, engine::SpriteText* text) {
    if (text == nullptr) return;
    // The language is read on each call; after a switch, a text takes its new font only when Apply
    // runs for it again.
    const Choice choice = Choose(element, GameModel::language);
    if (choice.lineSpacingFirst && choice.lineSpacing) text->SetLineSpacing(*choice.lineSpacing);
    EnsureLoaded(choice.font);
    // Copies, so that the moves below empty these locals and not the cache.
    std::shared_ptr<engine::Font> font = Slot(choice.font).font;
    std::shared_ptr<engine::Material> material = Slot(choice.font).material;
    if (!font || !material) return;
    text->SetFont(std::move(font), std::move(material));
    if (choice.characterSize) text->SetCharacterSize(*choice.characterSize);
    // Overrides the size set just above: MapBuyNow in language 1 ends at 0.09 * 1.25 = 0.1125. For
    // map captions the factor is 1 in the non-Asian languages rather than empty, so a caption
    // without a chosen size goes back to startCharacterSize after a switch from an Asian one.
    if (choice.faceScale) text->SetCharacterSize(choice.characterSize.value_or(text->startCharacterSize) * *choice.faceScale);
    if (choice.characterSpacing) text->SetCharacterSpacing(*choice.characterSpacing);
    if (!choice.lineSpacingFirst && choice.lineSpacing) text->SetLineSpacing(*choice.lineSpacing);
}

}  // namespace game
