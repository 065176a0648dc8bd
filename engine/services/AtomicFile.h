#pragma once
// Crash-safe replacement of a file: the bytes go to a temporary file in the same folder, which
// is flushed to disk and renamed over the target; the folder is then flushed so the rename
// itself survives a power loss.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <cstddef>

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

    /// The system calls a write goes through. Tests put in a layer that fails like a full or
    /// broken disk (ENOSPC, EIO, short or zero-progress writes, a failed rename).
    struct SystemCalls {
        std::function<long(int fd, const std::uint8_t* data, std::size_t size)> write;
        std::function<int(int fd)> fsync;
        std::function<int(const char* from, const char* to)> rename;
    };
    /// The plain calls of the system.
    static SystemCalls PosixCalls();
    /// Replaces the calls for every later write (any thread); PosixCalls() puts the real ones back.
    static void SetSystemCalls(SystemCalls calls);

    /// A write that moves no byte this many times in a row fails instead of retrying for ever.
    static constexpr int kMaxZeroWrites = 8;
};

}  // namespace engine
