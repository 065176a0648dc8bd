#pragma once
// Text helpers with the game's runtime conventions: which characters count as white space, how
// numbers are written by default, and locale-independent number parsing. Texts are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// White space as the game's runtime classified it: U+0009..U+000D, U+0020, U+0085, U+00A0,
/// U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool IsWhiteSpace(char32_t c);

/// The text without leading and trailing white space (UTF-8 aware; invalid bytes are kept).
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
/// True for an empty text or one of white space only.
bool IsNullOrWhiteSpace(std::string_view text);

/// Capitals of the letters that have them in the game's Latin and Cyrillic languages: ASCII,
/// Latin-1 (é -> É, ÿ -> Ÿ; ß stays), Latin Extended-A (ş -> Ş, ğ -> Ğ, ı -> I, ł -> Ł) and
/// Cyrillic (ж -> Ж, ё -> Ё). Other characters, scripts without capitals and invalid bytes are
/// kept as they are.
std::string ToUpper(std::string_view text);

/// A float as the runtime's default text form wrote it: at most 7 significant digits (the
/// shortest form that reads back when that fits, else rounded to 7), no trailing zeros,
/// scientific from 1E+07 up and below 1E-04: "2000", "1.5", "0.1", "1E+07", "1.234568E+08",
/// "1E-05", "NaN", "Infinity", "-Infinity"; negative zero is "0".
std::string FormatNumber(float value);
/// The same with at most 15 significant digits and scientific from 1E+15 up.
std::string FormatNumber(double value);
/// Integers plainly, e.g. "-42".
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
std::string FormatNumber(T value) {
    return std::to_string(value);
}

/// Locale-independent parsing of a whole text (surrounding white space and a leading '+' are
/// allowed; anything else left over, overflow or an empty text gives nullopt).
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace engine
