/*
 * Stores one item at a time as a folder of entry files and lets readers reach it through a
 * symbolic link. ReplaceItem fills a new folder, swings the link to it and only then deletes the
 * older folders, so a failure at any earlier step leaves the link on the previous item. The
 * reading methods go through the link on each call and keep no state between calls.
 */
#include "game/native/SavePasteboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DiskFileSystem.h"

namespace game {
namespace {

constexpr const char* kCurrentLink = "current";
constexpr const char* kItemPrefix = "item-";
constexpr std::size_t kMaxEntryBytes = 64u * 1024u * 1024u;

// An entry type becomes a file name, so "save0" passes while "../save0" is refused for its slash.
// A NUL is refused because system calls would cut the path there.
bool IsPlainName(const std::string& type) {
    return !type.empty() && type != "." && type != ".." && type.find('/') == std::string::npos &&
           type.find('\0') == std::string::npos;
}

// Time, process id and counter together keep names apart: process 40 at 2.5 s after the epoch
// makes "item-2500000-40-0", and a second call in the same microsecond ends in "-1".
std::string NewItemName() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::string(kItemPrefix) + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) +
           "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Syncing the directory itself asks the disk to keep the renamed link. It is best effort: a
// failure is ignored.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SavePasteboard::SavePasteboard(const std::filesystem::path& sharedFolder, const std::string& name)
    : folder_(sharedFolder / name) {}

std::filesystem::path SavePasteboard::CurrentItem() const { return folder_ / kCurrentLink; }

bool SavePasteboard::HasItem() const {
    std::error_code error;
    return std::filesystem::is_directory(CurrentItem(), error);
}

bool SavePasteboard::HasEntry(const std::string& type) const {
    if (!IsPlainName(type)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(CurrentItem() / type, error);
}

std::optional<std::vector<std::uint8_t>> SavePasteboard::ReadEntry(const std::string& type) const {
    if (!IsPlainName(type)) return std::nullopt;
    return engine::DiskFileSystem().Read(CurrentItem() / type, kMaxEntryBytes);
}

bool SavePasteboard::ReplaceItem(const std::vector<Entry>& entries) {
    const std::string itemName = NewItemName();
    const std::filesystem::path item = folder_ / itemName;
    std::error_code error;
    std::filesystem::create_directories(item, error);
    if (error) {
        engine::Log::Error("cannot create pasteboard item " + item.string() + ": " + error.message());
        return false;
    }
    // An empty list still publishes an empty item, and HasItem is then true.
    for (const auto& [type, bytes] : entries) {
        if (!IsPlainName(type) || !engine::AtomicFile::Write(item / type, bytes)) {
            engine::Log::Error("cannot write pasteboard entry \"" + type + "\"", folder_.string());
            std::filesystem::remove_all(item, error);
            return false;
        }
    }
    const std::filesystem::path link = CurrentItem();
    std::filesystem::path pendingLink = link;
    pendingLink += ".tmp";
    std::filesystem::remove(pendingLink, error);
    // The link target is the bare item name, resolved relative to the link's own folder, so it
    // still holds if that folder is moved.
    std::filesystem::create_directory_symlink(itemName, pendingLink, error);
    // Rename replaces the old link in one step; creating the link directly would fail while
    // "current" exists.
    if (!error) std::filesystem::rename(pendingLink, link, error);
    if (error) {
        engine::Log::Error("cannot publish pasteboard item: " + error.message(), folder_.string());
        std::filesystem::remove(pendingLink, error);
        std::filesystem::remove_all(item, error);
        return false;
    }
    FlushFolder(folder_);
    RemoveStaleItems(itemName);
    return true;
}

void SavePasteboard::RemoveStaleItems(const std::string& keep) const {
    std::error_code error;
    for (const auto& child : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = child.path().filename().string();
        if (name.starts_with(kItemPrefix) && name != keep) {
            std::error_code removeError;
            std::filesystem::remove_all(child.path(), removeError);
        }
    }
}

}  // namespace game
