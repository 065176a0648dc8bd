/*
 * Implements file access with std::filesystem and streams, passing writes to AtomicFile. The
 * error_code overloads turn file system failures into a logged message and an empty or false
 * result instead of an exception.
 */
#include "engine/services/DiskFileSystem.h"

#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/services/AtomicFile.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> DiskFileSystem::Read(const std::filesystem::path& path,
                                                              std::size_t maxBytes) const {
    std::error_code error;
    // A missing path or a folder gives an empty result without a log line.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        Log::Error("cannot read " + path.string() + ": " + error.message());
        return std::nullopt;
    }
    // Checked before the buffer is allocated; a file of exactly maxBytes is accepted.
    if (size > maxBytes) {
        Log::Error("file too large: " + path.string() + " (" + std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank after it was measured fails here, because read must fill the whole
    // buffer. An empty file succeeds with an empty vector.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("cannot read " + path.string());
        return std::nullopt;
    }
    return bytes;
}

bool DiskFileSystem::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return AtomicFile::Write(path, bytes);
}

bool DiskFileSystem::Exists(const std::filesystem::path& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool DiskFileSystem::Delete(const std::filesystem::path& path) {
    std::error_code error;
    // Removing a path that doesn't exist sets no error, so Delete returns true for it.
    std::filesystem::remove(path, error);
    if (error) {
        Log::Error("cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

bool DiskFileSystem::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // On POSIX this replaces an existing target file, and it fails between different file systems.
    std::filesystem::rename(from, to, error);
    if (error) {
        Log::Error("cannot move " + from.string() + " to " + to.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
