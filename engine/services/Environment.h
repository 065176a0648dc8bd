#pragma once
// Reading environment variables through a replaceable function, so tests never touch the real
// environment.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Returns the value of a variable, or nullopt when it is unset.
using EnvironmentReader = std::function<std::optional<std::string>(std::string_view name)>;

/// The process environment (getenv).
EnvironmentReader ProcessEnvironment();

}  // namespace engine
