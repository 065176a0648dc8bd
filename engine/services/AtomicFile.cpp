/*
 * Replaces a file's content by writing a sibling temporary file, flushing it and renaming it over
 * the target. Write drives the sequence: create the folder, open the temporary, copy the bytes,
 * fsync, close, rename, then flush the folder. The write, fsync and rename steps go through a
 * replaceable set of calls shared by the whole process under callsMutex. Failures up to the rename
 * remove the temporary and return false.
 */
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Reads errno, so it must run before another call can overwrite the value.
std::string ErrorText() { return std::strerror(errno); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now and reports whether the close succeeded (a failed close can mean lost data).
    bool Close() {
        // The member is cleared before closing, so the destructor can't close the same number
        // again, even when this close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::mutex callsMutex;

AtomicFile::SystemCalls& InstalledCalls() {
    static AtomicFile::SystemCalls calls = AtomicFile::PosixCalls();
    return calls;
}

// Returns a copy, so the lock isn't held during slow disk work and a write keeps one set of calls
// from start to end.
AtomicFile::SystemCalls CurrentCalls() {
    std::lock_guard lock(callsMutex);
    return InstalledCalls();
}

/// Writes every byte; an error (errno set) or a run of writes that move nothing fails. A short
/// write is simply continued.
bool WriteAllBytes(const AtomicFile::SystemCalls& calls, int fd, std::span<const std::uint8_t> bytes,
                   std::string& error) {
    // With 10 bytes to write and a first call that takes 4, the next call starts at offset 4 and
    // asks for 6. Empty input skips the loop and succeeds, leaving an empty file.
    std::size_t done = 0;
    int idle = 0;
    while (done < bytes.size()) {
        const long written = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // A signal interrupted the call before it moved anything, so it is retried without
            // counting as idle.
            if (errno == EINTR) continue;
            error = ErrorText();
            return false;
        }
        if (written == 0) {
            if (++idle >= AtomicFile::kMaxZeroWrites) {
                error = "the disk takes no more bytes (" + std::to_string(done) + " of " + std::to_string(bytes.size()) +
                        " written)";
                return false;
            }
            continue;
        }
        // Only zero writes in a row count: any progress restarts the tally, and the eighth
        // consecutive zero fails.
        idle = 0;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool FlushFolder(const std::filesystem::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return false;
    return ::fsync(fd.get()) == 0;
}

}  // namespace

AtomicFile::SystemCalls AtomicFile::PosixCalls() {
    return {[](int fd, const std::uint8_t* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); },
            [](int fd) { return ::fsync(fd); },
            [](const char* from, const char* to) { return ::rename(from, to); }};
}

void AtomicFile::SetSystemCalls(SystemCalls calls) {
    std::lock_guard lock(callsMutex);
    InstalledCalls() = std::move(calls);
}

std::filesystem::path AtomicFile::TemporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       const BeforeRename& beforeRename) {
    // A bare name such as "save.dat" has no parent, so the current folder is the one created and
    // flushed.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        Log::Error("cannot create folder " + folder.string() + ": " + folderError.message());
        return false;
    }
    const std::filesystem::path temporary = TemporaryFor(path);
    // O_TRUNC clears whatever an interrupted earlier write left under the temporary name.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        Log::Error("cannot create " + temporary.string() + ": " + ErrorText());
        return false;
    }
    const SystemCalls calls = CurrentCalls();
    std::string writeError;
    bool written = WriteAllBytes(calls, fd.get(), bytes, writeError);
    // The data must reach the disk before the rename does, or a power loss could leave the new
    // name pointing at incomplete content.
    if (written && calls.fsync(fd.get()) != 0) {
        written = false;
        writeError = ErrorText();
    }
    // Close comes first in the condition so that it runs even when writing failed; writeError was
    // captured earlier because closing may change errno.
    if (!fd.Close() || !written) {
        Log::Error("cannot write " + temporary.string() + ": " + (written ? ErrorText() : writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (beforeRename) beforeRename(temporary);
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace " + path.string() + ": " + ErrorText());
        ::unlink(temporary.c_str());
        return false;
    }
    if (!FlushFolder(folder)) {
        // The new content is in place; only its durability across a power cut is in doubt.
        Log::Warning("cannot flush folder " + folder.string() + ": " + ErrorText());
    }
    return true;
}

}  // namespace engine
