/*
 * Ties a uniquely named folder under the system's temporary path to the lifetime of one object:
 * the constructor creates it, Write fills its data subfolder, and the destructor deletes the whole
 * tree.
 */
#pragma once
// A throw-away data folder for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace testing_resources {

class TempDataFolder {
public:
    TempDataFolder() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("brakkel-res-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    ~TempDataFolder() {
        // The error_code overload reports a failed removal without throwing filesystem_error,
        // which would end the program if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would share root_, and whichever object died first would delete the folder under the
    // other.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // data() and cache() only build paths; the constructor creates root_ alone, and Write makes
    // data/ when first needed.
    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path cache() const { return root_ / "cache"; }

    /// Writes TEXT to data/RELATIVE, creating folders.
    void Write(std::string_view relative, std::string_view text) const {
        // RELATIVE must not be absolute, because operator/ would then drop the data folder from
        // the result.
        const auto file = data() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

/// A small square SVG of one colour.
inline std::string SquareSvg(int side, std::string_view fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) + "\" height=\"" +
           std::to_string(side) + "\"><rect width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) +
           "\" fill=\"" + std::string(fill) + "\"/></svg>";
}

}  // namespace testing_resources
