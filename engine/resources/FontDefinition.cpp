/*
 * Turns the text of a font resource into a FontDefinition, and supplies the hex colour parser that
 * the field and material readers use as well. Parse leaves the default in place for an absent
 * optional key and keeps going after a bad value, so one call can report several problems. A
 * definition comes back only if the call added no error.
 */
#include "engine/resources/FontDefinition.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // The digits of a pair sit at text[i + 1] and text[i + 2], and i / 2 is the channel. "#ff8000"
    // gives 255, 128 and 0, stored as 1, about 0.502 and 0, with alpha left at 1.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int value = 0;
        for (std::size_t k = 1; k <= 2; ++k) {
            const char c = text[i + k];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<FontDefinition> FontDefinition::Parse(std::string_view text, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    // The last two arguments turn exceptions off and allow comments; a syntax error then yields a
    // discarded value.
    const json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back("not a JSON object");
        return std::nullopt;
    }
    FontDefinition def;
    for (const auto& [key, v] : root.items()) {
        if (key == "file") {
            if (!v.is_string() || v.get<std::string>().empty()) errors.push_back("file: expected a font file path");
            else def.file = v.get<std::string>();
        } else if (key == "faceIndex") {
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 255) errors.push_back("faceIndex: expected 0 to 255");
            else def.faceIndex = v.get<long>();
        } else if (key == "pointSize") {
            if (!v.is_number_integer() || v.get<long long>() < 4 || v.get<long long>() > 256) errors.push_back("pointSize: expected 4 to 256");
            else def.pointSize = v.get<int>();
        } else if (key == "outline") {
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 32) errors.push_back("outline: expected 0 to 32");
            else def.outline = v.get<int>();
        } else if (key == "color" || key == "outlineColor") {
            const auto c = v.is_string() ? ParseHexColor(v.get<std::string>()) : std::nullopt;
            if (!c) errors.push_back(key + ": expected \"#rrggbb\" or \"#rrggbbaa\"");
            else (key == "color" ? def.color : def.outlineColor) = *c;
        } else if (key != "role") {
            // A misspelt key fails the file, while "role" is let through without being stored.
            errors.push_back("unknown key \"" + key + "\"");
        }
    }
    // Checked only when nothing else went wrong, so a malformed "file" value is not reported as
    // missing too.
    if (def.file.empty() && errors.size() == before) errors.push_back("file: missing");
    if (errors.size() != before) return std::nullopt;
    return def;
}

}  // namespace engine
