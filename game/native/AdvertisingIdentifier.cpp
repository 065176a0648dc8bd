/*
 * Get first looks for an identifier in the file and falls back to making one from two random
 * words, which it stores before returning. IsUuid guards the reading side and MakeUuid the making
 * side, so both must agree on the same 36-character layout. Nothing is cached in the object: each
 * Get reads the file again.
 */
#include "game/native/AdvertisingIdentifier.h"

#include <array>
#include <cctype>
#include <random>

#include "engine/base/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DiskFileSystem.h"

namespace game {
namespace {

constexpr std::size_t kUuidLength = 36;

// Get stores the identifier with a newline, and IsUuid accepts exactly 36 characters, so the line
// end has to go before the check.
std::string TrimLineEnd(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

}  // namespace

AdvertisingIdentifier::AdvertisingIdentifier(std::filesystem::path file, RandomWords random)
    : file_(std::move(file)), random_(std::move(random)) {
    // Calling an empty std::function throws, so a missing source is replaced here, before Get can
    // use it.
    if (!random_) {
        random_ = [] {
            std::random_device device;
            // One draw from the device gives an unsigned int, so two are joined to fill 64 bits.
            return (std::uint64_t{device()} << 32) ^ std::uint64_t{device()};
        };
    }
}

bool AdvertisingIdentifier::IsUuid(std::string_view text) {
    if (text.size() != kUuidLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string AdvertisingIdentifier::MakeUuid(std::uint64_t high, std::uint64_t low) {
    // Bits 12 to 15 of the high word become text digit 12, the first of the third group, which
    // therefore reads 4.
    high = (high & ~std::uint64_t{0xF000}) | std::uint64_t{0x4000};            // version 4
    // The top two bits become 10, so the fourth group starts with 8, 9, A or B.
    low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);     // RFC 4122 variant
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(kUuidLength);
    for (int nibble = 0; nibble < 32; ++nibble) {
        if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20) text += '-';
        const std::uint64_t word = nibble < 16 ? high : low;
        // The highest digit comes first: nibble 0 shifts by 60, nibble 15 by 0, and nibble 16
        // starts again at 60 in the low word.
        const int shift = 60 - 4 * (nibble % 16);
        text += kHex[(word >> shift) & 0xF];
    }
    return text;
}

std::string AdvertisingIdentifier::Get() {
    if (const auto bytes = engine::DiskFileSystem().Read(file_, 256)) {
        std::string stored = TrimLineEnd(std::string(bytes->begin(), bytes->end()));
        if (IsUuid(stored)) {
            for (char& c : stored) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return stored;
        }
        engine::Log::Warning("install identifier file is malformed; making a new one", file_.string());
    }
    // Separate statements fix which word is drawn first; as call arguments their order would be
    // unspecified.
    const std::uint64_t high = random_();
    const std::uint64_t low = random_();
    const std::string made = MakeUuid(high, low);
    const std::string line = made + "\n";
    const auto* begin = reinterpret_cast<const std::uint8_t*>(line.data());
    if (!engine::AtomicFile::Write(file_, std::span<const std::uint8_t>(begin, line.size()))) {
        engine::Log::Error("cannot store the install identifier; it will change next run", file_.string());
    }
    return made;
}

}  // namespace game
