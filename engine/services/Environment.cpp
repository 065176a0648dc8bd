/*
 * Supplies a reader that looks up process environment variables at each call, keeping an unset
 * variable distinct from an empty one.
 */
#include "engine/services/Environment.h"

#include <cstdlib>

namespace engine {

EnvironmentReader ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const std::string key(name);
        const char* value = std::getenv(key.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

}  // namespace engine
