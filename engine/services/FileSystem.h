#pragma once
// File access as the game needs it: whole-file reads and writes, existence, delete, move.
// Behind an interface so tests can substitute a fake.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The whole file, or nullopt (error logged unless the file is simply missing) when it
    /// cannot be read or exceeds MAX_BYTES.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                          std::size_t maxBytes) const = 0;
    /// Replaces the file's content atomically: after a crash the file holds either its old or
    /// its new bytes, never a mix. Creates the parent folder when missing. False on failure,
    /// with the old content untouched.
    virtual bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    /// Removes a file; true when it is gone afterwards (also when it never existed).
    virtual bool Delete(const std::filesystem::path& path) = 0;
    /// Renames FROM to TO, replacing TO; false on failure.
    virtual bool Move(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

}  // namespace engine
