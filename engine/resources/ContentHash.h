#pragma once
// A 64-bit FNV-1a hash for cache keys (content identity, not security).

#include <cstdint>
#include <string_view>

namespace engine {

class ContentHash {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            value_ ^= static_cast<unsigned char>(c);
            value_ *= 0x100000001b3ull;
        }
    }
    /// Adds a length first, so ("ab", "c") and ("a", "bc") hash apart.
    void AddPart(std::string_view bytes) {
        const std::uint64_t n = bytes.size();
        Add(std::string_view(reinterpret_cast<const char*>(&n), sizeof n));
        Add(bytes);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
