/*
 * Fills one static map from text id to per-language texts and answers text lookups from it.
 * InitScript or a direct LoadTable call has to come first, since a lookup in the empty map logs an
 * error and gives an empty text. The currency words first turn an amount into a plural form, which
 * picks the row id for the ordinary lookup.
 */
#include "game/toolkit/Localization.h"

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

// Language value 0 is read from cell 2, value 3 from cell 5.
constexpr int firstLanguageColumn = 2;

// Rows of the currency words: the singular, the plural right after it, and the form Russian
// takes after 2, 3 and 4 (the plural again in every other language).
constexpr int kCoinOne = 6, kCoinFew = 260;
constexpr int kDiamondOne = 8, kDiamondFew = 261;
constexpr int kHeartOne = 10, kHeartFew = 262;

// In Russian, 21 coins read row 6, 3 coins row 260 and 5 coins row 7, so the plural row must stay
// directly after the singular one.
std::string AmountWord(float amount, int singularId, int fewId) {
    switch (Localization::PluralFormFor(GameModel::language, amount)) {
        case Localization::PluralForm::One: return Localization::GetLocalizedString(singularId);
        case Localization::PluralForm::Few: return Localization::GetLocalizedString(fewId);
        default: return Localization::GetLocalizedString(singularId + 1);
    }
}

}  // namespace

// Built on the first call, so the map exists however early a caller needs it.
std::map<int, Localization::Texts>& Localization::Table() {
    static std::map<int, Texts> table;
    return table;
}

void Localization::Clear() { Table().clear(); }

void Localization::InitScript() {
    const std::shared_ptr<engine::TextAsset> asset =
        engine::Resources::Load<engine::TextAsset>(OrloConst::textTableResource);
    if (!asset) {
        engine::Log::Error("Text table is missing; every text lookup will miss",
                           OrloConst::textTableResource);
        return;
    }
    LoadTable(asset->text());
}

void Localization::LoadTable(std::string_view tableText) {
    const std::vector<std::string> rows = OrloTool::SplitTableRows(tableText);
    // Row 0 is the header.
    for (std::size_t line = 1; line < rows.size(); ++line) {
        if (engine::Trim(rows[line]).empty()) continue;
        const OrloTool::Row cells = OrloTool::ParseRow(rows[line]);
        // The first cell may be absent, so this test must precede the dereference below.
        if (!cells[0]) continue;
        const std::string_view first = engine::Trim(*cells[0]);
        if (first.empty() || first == OrloConst::tableCommentMarker) continue;
        // An id that doesn't parse becomes 0, so such rows share entry 0 and the last one wins.
        const int id = engine::ParseInt(*cells[0]).value_or(0);
        Texts texts;
        for (int language = 0; language < OrloConst::languageCount; ++language) {
            texts[language] = cells[firstLanguageColumn + language];
        }
        Table()[id] = std::move(texts);
    }
}

bool Localization::HasText(int id) { return Table().contains(id); }

std::string Localization::GetLocalizedString(int id, Language language) {
    const auto found = Table().find(id);
    const int column = static_cast<int>(language);
    if (found == Table().end() || column < 0 || column >= OrloConst::languageCount) {
        engine::Log::Error("No text for id " + std::to_string(id) + " in language " + std::to_string(column) +
                           "; showing an empty text");
        return {};
    }
    // A known id whose cell was absent gives an empty text without a log entry.
    return found->second[column].value_or(std::string());
}

std::string Localization::GetLocalizedString(int id) { return GetLocalizedString(id, GameModel::language); }

Localization::PluralForm Localization::PluralFormFor(Language language, float amount) {
    // Tested first because NaN differs from itself and would pass for a fraction in the Russian
    // branch.
    if (std::isnan(amount)) return PluralForm::Many;
    if (language != Language::Russian) {
        // The sign is kept here, so 0 and negative amounts take the singular.
        return amount <= 1.0f ? PluralForm::One : PluralForm::Many;
    }
    const float whole = std::floor(std::fabs(amount));
    if (whole != std::fabs(amount)) return PluralForm::Few;  // "1,5 монеты"
    const auto n = static_cast<long long>(whole);
    const long long last = n % 10;
    const long long lastTwo = n % 100;
    // The last two digits decide the exceptions: 21 is One, but 11 and 111 fall through to Many.
    if (last == 1 && lastTwo != 11) return PluralForm::One;
    // Likewise 22 is Few, while 12 and 112 are Many.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

std::string Localization::GetCoinString(float amount) { return AmountWord(amount, kCoinOne, kCoinFew); }
std::string Localization::GetDiamondString(float amount) { return AmountWord(amount, kDiamondOne, kDiamondFew); }
std::string Localization::GetHeartString(float amount) { return AmountWord(amount, kHeartOne, kHeartFew); }

}  // namespace game
