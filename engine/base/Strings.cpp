/*
 * Handles UTF-8 text at the level of code points and converts numbers to and from text without
 * using the locale. Trimming and capitalising both walk the text through DecodeAt, which reports
 * malformed bytes as length 0 so that callers can stop or copy them. Formatting runs in two
 * stages: SignificantDigits reduces a value to digits and an exponent, then Layout places the
 * point or writes an exponent. Parsing trims first, then demands that from_chars consume
 * everything left.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// Decodes the code point starting at text[pos]; returns its byte length, or 0 when invalid.
std::size_t DecodeAt(std::string_view text, std::size_t pos, char32_t& out) {
    // The caller must pass pos < text.size(). out is written only on success.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80u) {
        out = lead;
        return 1;
    }
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this check also keeps the loop below
    // inside the view.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if ((byte & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: for é, bytes C3 A9, value starts at 3 and becomes
        // 3 * 64 + 0x29 = 0xE9.
        value = (value << 6u) | (byte & 0x3Fu);
    }
    out = value;
    return length;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80u) {
        out += static_cast<char>(c);
    } else if (c < 0x800u) {
        out += static_cast<char>(0xC0u | (c >> 6u));
        out += static_cast<char>(0x80u | (c & 0x3Fu));
    } else if (c < 0x10000u) {
        out += static_cast<char>(0xE0u | (c >> 12u));
        out += static_cast<char>(0x80u | ((c >> 6u) & 0x3Fu));
        out += static_cast<char>(0x80u | (c & 0x3Fu));
    } else {
        out += static_cast<char>(0xF0u | (c >> 18u));
        out += static_cast<char>(0x80u | ((c >> 12u) & 0x3Fu));
        out += static_cast<char>(0x80u | ((c >> 6u) & 0x3Fu));
        out += static_cast<char>(0x80u | (c & 0x3Fu));
    }
}

// The capital of C, or C when it has none in the ranges the game's languages use.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20u;
    if (c >= 0xE0u && c <= 0xFEu && c != 0xF7u) return c - 0x20u;  // à..þ, not ÷
    if (c == 0xFFu) return 0x178u;                                   // ÿ
    if (c == 0x131u) return U'I';                                    // dotless ı
    // Latin Extended-A pairs capital and small: capital first up to ķ and from Ŋ to ŷ, small
    // first in Ĺ..ň and Ź..ž; ĸ and ŉ have no capital.
    if ((c >= 0x100u && c <= 0x137u) || (c >= 0x14Au && c <= 0x177u)) return (c & 1u) != 0u ? c - 1u : c;
    // Here the small letter is the even one: ĺ is U+013A and its capital Ĺ is U+0139.
    if ((c >= 0x139u && c <= 0x148u) || (c >= 0x179u && c <= 0x17Eu)) return (c & 1u) == 0u ? c - 1u : c;
    if (c >= 0x430u && c <= 0x44Fu) return c - 0x20u;  // а..я
    if (c >= 0x450u && c <= 0x45Fu) return c - 0x50u;  // ѐ..џ (ё)
    return c;
}

// Splits the shortest (or rounded) scientific form into significant digits and the exponent.
struct Decimal {
    std::string digits;  // no leading or trailing zeros, at least one digit
    int exponent = 0;    // power of ten of the first digit
};

// Expects to_chars scientific output: "1.5e+03" becomes digits "15" and exponent 3. The sign is
// dropped here, and Layout gets it separately.
Decimal ToDecimal(const char* begin, const char* end) {
    Decimal d;
    const char* p = begin;
    if (p != end && *p == '-') ++p;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    // from_chars accepts a leading '-' but not a '+', so the plus sign of the exponent is stepped
    // over.
    if (p != end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

template <typename F>
Decimal SignificantDigits(F value, int precision) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest form that reads back to the same value, so
    // 0.1f gives "1e-01" rather than its long binary expansion.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    Decimal d = ToDecimal(buffer, result.ptr);
    if (static_cast<int>(d.digits.size()) > precision) {
        // The precision counts digits after the point, hence one less than the significant digits
        // wanted. The float 123456789 has the shortest form 1.2345679e+08, eight digits, and is
        // rounded to 1.234568e+08.
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
        // The exponent must be read again because rounding can carry: the double 999999999999999.9
        // at 15 digits becomes digits "1" with exponent 15, which Layout writes as "1E+15".
        d = ToDecimal(buffer, result.ptr);
    }
    return d;
}

// Expects d already cut to at most precision digits; precision serves here only as the exponent
// from which scientific form starts.
std::string Layout(const Decimal& d, bool negative, int precision) {
    std::string text = negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    if (e >= precision || e < -4) {
        text += d.digits[0];
        if (n > 1) {
            text += '.';
            text.append(d.digits, 1, std::string::npos);
        }
        text += e < 0 ? "E-" : "E+";
        const int magnitude = e < 0 ? -e : e;
        // Pads the exponent to at least two digits, as in "1E-05"; three-digit exponents of
        // doubles are written whole.
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
        return text;
    }
    if (e < 0) {
        text += "0.";
        // The first digit sits at place -e after the point, so -e - 1 zeros precede it: 0.00015
        // has e = -4 and gets three zeros before "15".
        text.append(static_cast<std::size_t>(-e - 1), '0');
        text += d.digits;
        return text;
    }
    if (n <= e + 1) {
        text += d.digits;
        // A whole number whose trailing zeros were stripped gets them back: 2000 is digits "2"
        // with e = 3, so three zeros are added.
        text.append(static_cast<std::size_t>(e + 1 - n), '0');
        return text;
    }
    // The first e + 1 digits form the whole part: 12.5 is "125" with e = 1, split into "12" and
    // "5".
    text.append(d.digits, 0, static_cast<std::size_t>(e + 1));
    text += '.';
    text.append(d.digits, static_cast<std::size_t>(e + 1), std::string::npos);
    return text;
}

template <typename F>
std::string FormatFloating(F value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0, so it loses its sign here.
    if (value == 0) return "0";
    return Layout(SignificantDigits(value, precision), value < 0, precision);
}

// The trimmed text with one leading '+' removed, for from_chars.
std::string_view NumberBody(std::string_view text) {
    // Returns a view into the caller's text. An empty result means there is no number, and
    // ParseWhole rejects it.
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-1" and "++1" must not pass.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return {};
    }
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    const std::string_view body = NumberBody(text);
    if (body.empty()) return std::nullopt;
    if (body.size() > 1 && body[0] == '-' && body[1] == '+') return std::nullopt;
    T value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        // The general format takes both plain and exponent notation, and from_chars also reads
        // "nan" and "infinity" in either case, so what FormatNumber writes for those parses back.
        result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    } else {
        result = std::from_chars(body.data(), body.data() + body.size(), value);
    }
    // Overflow is reported through ec, while leftovers show as ptr short of the end: "12px" stops
    // at 'p', and "1.5" read as an int stops at the point.
    if (result.ec != std::errc{} || result.ptr != body.data() + body.size()) return std::nullopt;
    return value;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D)) return true;
    // Settles the remaining ASCII characters early, before the longer list of comparisons.
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// The result is a view into the argument, so it is valid only as long as the caller's buffer.
std::string_view TrimStart(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeAt(text, pos, c);
        // A malformed byte counts as content and ends the trimming.
        if (length == 0 || !IsWhiteSpace(c)) break;
        pos += length;
    }
    return text.substr(pos);
}

std::string_view TrimEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        // UTF-8 is decoded forwards, so the loop steps back over at most three continuation bytes
        // to find where the last character starts.
        std::size_t start = end - 1;
        while (start > 0 && IsContinuation(text[start]) && end - start < 4) --start;
        char32_t c = 0;
        const std::size_t length = DecodeAt(text, start, c);
        // The decoded character must end exactly at end. For a space followed by a stray 0x80,
        // start backs up to the space, which decodes to one byte out of two, so both are kept.
        if (length != end - start || !IsWhiteSpace(c)) break;
        end = start;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

bool IsNullOrWhiteSpace(std::string_view text) { return Trim(text).empty(); }

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeAt(text, pos, c);
        if (length == 0) {
            // Copies one malformed byte and retries at the next, so a bad byte does not swallow
            // valid text after it.
            out += text[pos++];
            continue;
        }
        const char32_t upper = UpperOf(c);
        if (upper == c) {
            out.append(text.substr(pos, length));
        } else {
            AppendUtf8(out, upper);
        }
        pos += length;
    }
    return out;
}

std::string FormatNumber(float value) { return FormatFloating(value, 7); }
std::string FormatNumber(double value) { return FormatFloating(value, 15); }

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

}  // namespace engine
