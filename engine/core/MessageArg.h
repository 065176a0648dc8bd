#pragma once
// The one argument of a call by name (SendMessage, StartCoroutine("Name", arg)). Numbers
// convert between the arithmetic types, text between std::string, string_view and const char*,
// and integers to enumerations, so a caller need not match the receiver's exact type.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

using MessageArg = std::any;

namespace detail {

template <typename N, typename A>
bool TryNumber(const std::any& arg, std::optional<A>& out) {
    if (const N* n = std::any_cast<N>(&arg)) {
        if constexpr (std::is_enum_v<A>) {
            if constexpr (std::is_integral_v<N>) out = static_cast<A>(*n);
        } else {
            out = static_cast<A>(*n);
        }
        return true;
    }
    return false;
}

}  // namespace detail

/// arg as an A, or nullopt when it holds nothing convertible.
template <typename A>
std::optional<std::decay_t<A>> ArgAs(const std::any& arg) {
    using D = std::decay_t<A>;
    if (const D* exact = std::any_cast<D>(&arg)) return *exact;
    std::optional<D> out;
    if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>) {
        detail::TryNumber<int>(arg, out) || detail::TryNumber<float>(arg, out) ||
            detail::TryNumber<double>(arg, out) || detail::TryNumber<bool>(arg, out) ||
            detail::TryNumber<long>(arg, out) || detail::TryNumber<long long>(arg, out) ||
            detail::TryNumber<unsigned>(arg, out);
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (const auto* s = std::any_cast<const char*>(&arg)) {
            out = std::string(*s);
        } else if (const auto* v = std::any_cast<std::string_view>(&arg)) {
            out = std::string(*v);
        }
    }
    return out;
}

}  // namespace engine
