/*
 * Gives each test a folder of its own on disk, together with small helpers to turn text into bytes
 * and to read and write whole files. The folder lives exactly as long as its object, so anything
 * that uses the files must be finished with them before that object goes out of scope.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its content afterwards.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brakkel_test {

class TempFolder {
public:
    TempFolder() {
        // The process id separates test programs running at the same time, and the counter
        // separates folders within one process.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("brakkel-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a crashed run may have left a folder of this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace brakkel_test
