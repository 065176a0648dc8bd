/*
 * Checks that files read back byte for byte into a string or a byte vector, and that an unreadable
 * path gives an empty optional. Each test works in a temporary folder named after the process id
 * and removed afterwards.
 */
#include "engine/base/FileBytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_file_bytes_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Write(const std::string& name, const std::string& bytes) const {
        const fs::path file = dir_ / name;
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before a test reads them.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    fs::path dir_;
};

// Every byte comes back as written, whatever it is and however long the file.
TEST_F(FileBytesTest, ReadsEveryByteOfAFileAsWritten) {
    std::string large(3 * 1024 * 1024 + 7, '\0');
    // The pattern repeats every 251 bytes, which divides no power-of-two block, so a lost or
    // swapped block shows.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 131 % 251);
    // The explicit length 7 keeps the text after the embedded zero byte.
    const std::vector<std::string> contents = {"", std::string("a\0b\x1a\r\n\xff", 7), large};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const fs::path file = Write("file" + std::to_string(i), contents[i]);
        const auto text = engine::FileBytes::Read(file);
        ASSERT_TRUE(text.has_value()) << i;
        EXPECT_EQ(*text, contents[i]) << i;
        const auto bytes = engine::FileBytes::Read<std::vector<unsigned char>>(file);
        ASSERT_TRUE(bytes.has_value()) << i;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), contents[i]) << i;
    }
}

TEST_F(FileBytesTest, AMissingFileOrAFolderReadsAsNothing) {
    EXPECT_FALSE(engine::FileBytes::Read(dir_ / "missing").has_value());
    EXPECT_FALSE(engine::FileBytes::Read(dir_).has_value());
}

}  // namespace
