#pragma once
// The desktop's advertising identifier: a random UUID made on first use and kept in a small
// file of its own in the config folder, so it stays the same for the install.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class AdvertisingIdentifier {
public:
    /// Supplies random 64-bit words; the default draws from the system's random device.
    using RandomWords = std::function<std::uint64_t()>;

    explicit AdvertisingIdentifier(std::filesystem::path file, RandomWords random = {});

    /// The install's identifier as upper-case UUID text (8-4-4-4-12 hex digits). Made and
    /// stored on the first call; a missing or malformed file is replaced by a new identifier.
    std::string Get();

    /// True for UUID text of the 8-4-4-4-12 hex-digit form.
    static bool IsUuid(std::string_view text);
    /// A version-4 UUID from two random words.
    static std::string MakeUuid(std::uint64_t high, std::uint64_t low);

private:
    std::filesystem::path file_;
    RandomWords random_;
};

}  // namespace game
