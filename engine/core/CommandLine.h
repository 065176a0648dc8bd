#pragma once
// Parses the executable's flags. Every flag takes its value as the next argument
// ("--frames 600"); "--flag=value" is accepted too.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/AppOptions.h"

namespace engine {

struct CommandLineError {
    std::string message;
};

class CommandLine {
public:
    /// Options, or the first problem (unknown flag, missing or bad value).
    static std::variant<AppOptions, CommandLineError> Parse(std::span<const std::string_view> args);
    static std::variant<AppOptions, CommandLineError> Parse(int argc, const char* const* argv);
    /// The --help text.
    static std::string Usage();
};

}  // namespace engine
