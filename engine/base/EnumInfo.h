#pragma once
// Reflection for enumerations declared once: member count, name to value, value to name,
// is-defined and declaration order. Identifier enumerations are table keys, resource names and
// save-array indices, so their names and values are data formats.
//
//   #define BOSS_ID_MEMBERS(X) X(Default, 0) X(Zombie, 1) X(Photo, 8)
//   BRAKKEL_ENUM(BossID, int, BOSS_ID_MEMBERS)
//
//   EnumName(BossID::Zombie)        -> "Zombie"
//   EnumParse<BossID>("Photo")      -> BossID::Photo
//   EnumIsDefined<BossID>(3)        -> false
//   EnumCount<BossID>()             -> 3

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// BRAKKEL_ENUM defines BrakkelEnumMembers(E) beside the enumeration; it is found by
/// argument-dependent lookup, so enumerations may live in any namespace.
template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) { BrakkelEnumMembers(e); };

/// Members in declaration order.
template <ReflectedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return BrakkelEnumMembers(E{});
}

template <ReflectedEnum E>
constexpr int EnumCount() {
    return static_cast<int>(BrakkelEnumMembers(E{}).size());
}

template <typename E>
constexpr auto ToInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The member's name, or an empty view for a value that is no member.
template <ReflectedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : BrakkelEnumMembers(E{})) {
        if (member.value == value) return member.name;
    }
    return {};
}

/// Exact, case-sensitive name lookup.
template <ReflectedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const auto& member : BrakkelEnumMembers(E{})) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

template <ReflectedEnum E>
constexpr bool EnumIsDefined(std::underlying_type_t<E> value) {
    for (const auto& member : BrakkelEnumMembers(E{})) {
        if (ToInt(member.value) == value) return true;
    }
    return false;
}

/// Position in declaration order, or -1 for a value that is no member.
template <ReflectedEnum E>
constexpr int EnumIndex(E value) {
    int index = 0;
    for (const auto& member : BrakkelEnumMembers(E{})) {
        if (member.value == value) return index;
        ++index;
    }
    return -1;
}

}  // namespace engine

#define BRAKKEL_ENUM_DECLARE_MEMBER_(name, value) name = value,
#define BRAKKEL_ENUM_COUNT_MEMBER_(name, value) +1
#define BRAKKEL_ENUM_TABLE_MEMBER_(name, value) ::engine::EnumMember<EnumType>{EnumType::name, #name},

/// Declares `enum class NAME : TYPE` from an X-macro list of (member, value) and its reflection.
/// Use at namespace scope.
#define BRAKKEL_ENUM(NAME, TYPE, MEMBERS)                                                        \
    enum class NAME : TYPE { MEMBERS(BRAKKEL_ENUM_DECLARE_MEMBER_) };                             \
    struct NAME##EnumTable_ {                                                                     \
        using EnumType = NAME;                                                                    \
        static constexpr std::array<::engine::EnumMember<NAME>, 0 MEMBERS(BRAKKEL_ENUM_COUNT_MEMBER_)> \
            members{{MEMBERS(BRAKKEL_ENUM_TABLE_MEMBER_)}};                                       \
    };                                                                                            \
    constexpr std::span<const ::engine::EnumMember<NAME>> BrakkelEnumMembers(NAME) {              \
        return NAME##EnumTable_::members;                                                         \
    }
