#pragma once
// The identity of a scene object or component: a slot in the object registry and the slot's
// generation when the object was made. Generation 0 is never used, so a zero id is "none".

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    /// One number for saves and logs: generation in the high half, slot in the low half.
    constexpr std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | index; }
    static constexpr ObjectId FromPacked(std::uint64_t packed) {
        return {static_cast<std::uint32_t>(packed & 0xffffffffu), static_cast<std::uint32_t>(packed >> 32)};
    }
    friend constexpr bool operator==(const ObjectId&, const ObjectId&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<std::uint64_t>{}(id.Packed());
    }
};
