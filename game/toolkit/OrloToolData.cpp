// Table files, weighted draws, countdown and version texts, range tests and small text helpers.
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/toolkit/OrloTool.h"

namespace game {

// The text after the last newline is a row too: "a\r\nb\n" gives "a", "b" and an empty row, and an
// empty text gives one empty row. Callers must expect that trailing row.
std::vector<std::string> OrloTool::SplitTableRows(std::string_view text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (;;) {
        const std::size_t newline = text.find('\n', start);
        std::string_view row = text.substr(start, newline == std::string_view::npos ? std::string_view::npos
                                                                                     : newline - start);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        rows.emplace_back(row);
        if (newline == std::string_view::npos) return rows;
        start = newline + 1;
    }
}

// Weights 1, 2, 3 become 1, 3, 6. After the first entry, a weight of zero repeats the sum before
// it, so the strict comparison in the draw passes over it. Weights should not be negative, as the
// draw expects sums that never fall.
std::vector<float> OrloTool::GetIncrementalArray(std::span<const float> weights) {
    std::vector<float> sums(weights.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        sums[i] = total;
    }
    return sums;
}

// Each index owns the stretch between the sum before it and its own. With sums 1, 3, 6 a draw of
// 0.5 gives index 0, a draw of exactly 1 gives index 1, and 4.2 gives index 2.
int OrloTool::GetRandomIndexFromIncrementalArray(std::span<const float> runningSums) {
    // This also keeps back() from being called on an empty span.
    if (runningSums.size() <= 1) return 0;
    const float r = engine::Random::Range(0.0f, runningSums.back());
    for (std::size_t i = 0; i < runningSums.size(); ++i) {
        if (runningSums[i] > r) return static_cast<int>(i);
    }
    return 0;
}

namespace {

// Only one-digit values need the pad text; larger ones are written as they are.
void AppendPadded(std::string& out, int value) {
    if (value < 10) out.append(OrloConst::zeroPadText);
    out.append(std::to_string(value));
}

}  // namespace

// A span of 93,784 seconds is one day plus 02:03:04. The sign is tested first, so the parts below
// are only taken from a span of zero or more.
std::string OrloTool::GetTimeSpanInString(std::int64_t ticks) {
    if (ticks < 0) return std::string(OrloConst::negativeSpanText);
    const engine::TimeSpan span = engine::TimeSpan::FromTicks(ticks);
    std::string text;
    // Integer division counts whole days only. A span shorter than a day gets no day part at all,
    // so 90 minutes starts directly with the hours.
    const std::int64_t days = ticks / engine::TimeSpan::TicksPerDay;
    if (days > 0) {
        text.append(std::to_string(days));
        // One and two days share a word form; three and more take the other.
        text.append(days <= 2 ? OrloConst::dayWordOneOrTwo : OrloConst::dayWordThreeOrMore);
    }
    AppendPadded(text, span.Hours());
    text.append(OrloConst::timeSeparatorText);
    AppendPadded(text, span.Minutes());
    text.append(OrloConst::timeSeparatorText);
    AppendPadded(text, span.Seconds());
    return text;
}

// The whole text is cut at its dots, but only the first two parts are used. A trailing dot counts
// as a separator, so "1." has two parts, the second empty.
std::string OrloTool::ConvertVersionTo2Digits(std::string_view version) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(version.substr(start));
            break;
        }
        parts.push_back(version.substr(start, dot - start));
        start = dot + 1;
    }
    engine::Log::Error(std::string(OrloConst::versionLogText) + std::to_string(parts.size()));
    if (parts.size() < 2) return std::string(version);
    std::string text(parts[0]);
    text.append(OrloConst::versionJoinText).append(parts[1]);
    return text;
}

engine::Vector3 OrloTool::GetWorldPos(const engine::Vector2& screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return engine::Vector3::zero;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0.0f));
    if (ray.direction.z == 0.0f) return ray.origin;  // parallel to the plane: no crossing
    // Solves origin.z + t * direction.z = 0 for t: from z = -10 with direction z = 1, t is 10. A
    // negative t means the plane lies behind the ray's origin, and the point is still returned.
    const float t = -ray.origin.z / ray.direction.z;
    return ray.origin + ray.direction * t;
}

engine::Vector3 OrloTool::GetScreenPos(const engine::Vector2& screen) {
    return GetScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
}

engine::Vector3 OrloTool::GetScreenToWorldPoint(const engine::Vector3& screen) {
    const engine::Camera* camera = engine::Camera::main();
    return camera == nullptr ? engine::Vector3::zero : camera->ScreenToWorldPoint(screen);
}

// Compares squares to spare the square root, so both bounds must be zero or more: squaring would
// turn -1 into 1. Points (0, 0) and (3, 4) give 25, which passes for bounds 4 and 6 but fails for
// 5 and 6.
bool OrloTool::CheckRange(const engine::Vector3& a, const engine::Vector3& b, double min, double max) {
    const double dx = static_cast<double>(a.x) - static_cast<double>(b.x);
    const double dy = static_cast<double>(a.y) - static_cast<double>(b.y);
    const double d2 = dx * dx + dy * dy;
    return min * min < d2 && d2 < max * max;
}

bool OrloTool::CheckRange(const engine::GameObject& a, const engine::GameObject& b, double min, double max) {
    return CheckRange(a.transform().position(), b.transform().position(), min, max);
}

// True when the objects are more than r apart, up to a fixed outer bound of 999; at that distance
// or beyond the answer is false.
bool OrloTool::CheckMaxRange(const engine::GameObject& a, const engine::GameObject& b, double r) {
    return CheckRange(a, b, r, 999.0);
}

// True when the objects are closer than r. The lower bound of 0 is exclusive too, so two objects
// at exactly the same x and y give false.
bool OrloTool::CheckMinRange(const engine::GameObject& a, const engine::GameObject& b, double r) {
    return CheckRange(a, b, 0.0, r);
}

// The buffer has room for the largest digest the library knows, and length reports the bytes
// really written, 20 for SHA-1. A failed digest is logged and gives an empty text, so callers can
// tell it from a real sum.
std::string OrloTool::SHA1Sum(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1) {
        engine::Log::Error("SHA-1 digest failed");
        return {};
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first, so 0x3f is written as "3f".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0f]);
    }
    return out;
}

std::string OrloTool::PutColonsInMacAddress(std::string_view text) {
    std::string out;
    const std::size_t pairs = text.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        out.append(text.substr(i * 2, 2));
        // The separator goes between pairs only: three pairs get two of them, and none trails at
        // the end.
        if (i + 1 < pairs) out.append(OrloConst::timeSeparatorText);
    }
    return out;
}

std::string OrloTool::ReplaceStringInString(std::string_view text, std::string_view oldText,
                                            std::string_view newText) {
    std::string out(text);
    // An empty search text would be found at position 0 and put newText in front, so it is turned
    // away first.
    if (oldText.empty()) return out;
    const std::size_t at = out.find(oldText);
    if (at != std::string::npos) out.replace(at, oldText.size(), newText);
    return out;
}

// The join text also follows the last element; an empty span gives an empty text.
std::string OrloTool::PrintArray(std::span<const float> values) {
    std::string out;
    for (const float value : values) out.append(engine::FormatNumber(value)).append(OrloConst::rowJoinText);
    return out;
}

std::string OrloTool::PrintArray(std::span<const int> values) {
    std::string out;
    for (const int value : values) out.append(std::to_string(value)).append(OrloConst::rowJoinText);
    return out;
}

void OrloTool::Log(std::string_view message) {
    if (logEnabled) engine::Log::Info(message);
}

}  // namespace game
