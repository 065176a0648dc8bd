/*
 * Declares a FileSystem that adds no data members, so a temporary instance works as well as a
 * lasting one. Callers learn of failure from an empty optional or false.
 */
#pragma once
// The real file system; every write is atomic (AtomicFile).

#include "engine/services/FileSystem.h"

namespace engine {

class DiskFileSystem final : public FileSystem {
public:
    std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                  std::size_t maxBytes) const override;
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    bool Exists(const std::filesystem::path& path) const override;
    bool Delete(const std::filesystem::path& path) override;
    bool Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

}  // namespace engine
