#pragma once
// A named pasteboard both editions of the game can reach: a folder under the shared data
// folder holding one item, whose entries are files named by their type ("save0", ...).
// An item is written into a fresh folder and published by atomically repointing the link
// "current" at it, so a reader sees the old item or the new one, never a mix of both.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class SavePasteboard {
public:
    using Entry = std::pair<std::string, std::vector<std::uint8_t>>;

    /// The pasteboard named NAME inside SHARED_FOLDER.
    SavePasteboard(const std::filesystem::path& sharedFolder, const std::string& name);

    /// True when the pasteboard holds an item.
    bool HasItem() const;
    bool HasEntry(const std::string& type) const;
    /// The bytes stored under TYPE, or nullopt.
    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& type) const;
    /// Replaces the item with one holding ENTRIES (types are plain names, no separators);
    /// false (old item kept) on failure.
    bool ReplaceItem(const std::vector<Entry>& entries);

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path CurrentItem() const;
    void RemoveStaleItems(const std::string& keep) const;

    std::filesystem::path folder_;
};

}  // namespace game
