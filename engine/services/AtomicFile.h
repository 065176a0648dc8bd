#pragma once
// Crash-safe replacement of a file: the bytes go to a temporary file in the same folder, which
// is flushed to disk and renamed over the target; the folder is then flushed so the rename
// itself survives a power loss.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace engine {

class AtomicFile {
public:
    /// Called after the temporary file is on disk and before the rename (tests use it to
    /// simulate a crash at the worst moment).
    using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

    /// Writes BYTES to PATH atomically; false (error logged, old file untouched, temporary
    /// removed) on any failure.
    static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      const BeforeRename& beforeRename = {});

    /// The temporary file used for PATH.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& path);
};

}  // namespace engine
