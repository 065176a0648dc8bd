#pragma once
// Lines logged on a worker thread are held back and written later on the main thread, where they
// land in a known frame: a headless run with a seed then logs the same lines in the same frames.

#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// While alive, every line logged on the thread that made it is kept here instead of being
/// written (nor counted). Emit them later, on the main thread, with Log::Emit.
class LogDeferral {
public:
    LogDeferral();
    ~LogDeferral();
    LogDeferral(const LogDeferral&) = delete;
    LogDeferral& operator=(const LogDeferral&) = delete;

    /// The lines held so far; the deferral goes on holding later ones.
    std::vector<LogLine> Take();

    /// Writes held lines as if they were logged now.
    static void Emit(const std::vector<LogLine>& lines);

private:
    std::vector<LogLine> lines_;
    std::vector<LogLine>* previous_ = nullptr;
};

}  // namespace engine
