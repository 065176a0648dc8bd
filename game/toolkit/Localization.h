#pragma once
// Every interface text by id in the current language, read once from the text table
// (columns: id, note, then one per Language). A scene component loads it when it wakes.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/Language.h"
#include "game/toolkit/OrloConst.h"

namespace game {

class Localization : public engine::Behaviour {
    BRAKKEL_COMPONENT(Localization, engine::Behaviour)
public:
    /// Texts of one id, by Language value; absent where the row had no cell.
    using Texts = std::array<std::optional<std::string>, OrloConst::languageCount>;

    /// Loads the text table resource.
    void Awake() override { InitScript(); }
    static void InitScript();
    /// Reads a whole table file (header row first) into the table; later rows of an id replace
    /// earlier ones. Used by InitScript and by tools and tests that hold the text already.
    static void LoadTable(std::string_view tableText);
    /// Empties the table (a new run, a test).
    static void Clear();

    /// The id's text in GameModel::language; the empty text (logged) for an id not in the table.
    static std::string GetLocalizedString(int id);
    /// The id's text in the given language, without the current-language lookup.
    static std::string GetLocalizedString(int id, Language language);
    static bool HasText(int id);

    /// Which word of a counted noun an amount takes: Russian has one (1, 21, 101), few (2 to 4,
    /// 22 to 24; fractions too) and many (0, 5 to 20, 25...); the other languages the singular
    /// for amounts up to 1 and the plural above (and for NaN).
    enum class PluralForm { One, Few, Many };
    static PluralForm PluralFormFor(Language language, float amount);

    /// Currency words for AMOUNT in the current language, in the form PluralFormFor gives. Every
    /// text that counts coins, diamonds or hearts takes its word from here.
    static std::string GetCoinString(float amount);
    static std::string GetDiamondString(float amount);
    static std::string GetHeartString(float amount);

private:
    static std::map<int, Texts>& Table();
};

}  // namespace game
