#pragma once
// Reads a whole file in one call. Reading through stream iterators went a character at a time,
// which dominated start-up under the sanitizers (the sprite atlases are megabytes).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace engine {

class FileBytes {
public:
    /// The file's bytes in a container of char-sized elements (std::string, std::vector<char>,
    /// std::vector<unsigned char>...). Empty optional when the file cannot be opened or read.
    template <typename Bytes = std::string>
    static std::optional<Bytes> Read(const std::filesystem::path& file) {
        std::error_code error;
        if (std::filesystem::is_directory(file, error)) return std::nullopt;  // opens, reads as empty
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        if (!in) return std::nullopt;
        const std::streamoff size = in.tellg();
        if (size < 0) return ReadStreamed<Bytes>(in);  // not seekable: a pipe or a device
        Bytes bytes(static_cast<std::size_t>(size), typename Bytes::value_type{});
        in.seekg(0);
        if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
        return bytes;
    }

private:
    template <typename Bytes>
    static std::optional<Bytes> ReadStreamed(std::ifstream& in) {
        in.clear();
        std::ostringstream text;
        text << in.rdbuf();
        const std::string all = std::move(text).str();
        return Bytes(all.begin(), all.end());
    }
};

}  // namespace engine
