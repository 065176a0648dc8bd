#pragma once
// Bounded little-endian reads over untrusted bytes. Every read checks what remains and throws
// NrbfCursor::Failure (caught by the reader) instead of reading past the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class NrbfCursor {
public:
    /// Why and where a stream was refused.
    struct Failure {
        std::size_t offset = 0;
        std::string message;
    };

    explicit NrbfCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::uint8_t U8();
    std::uint8_t PeekU8() const;
    std::int32_t I32();
    std::int64_t I64();
    std::uint64_t U64();
    float F32();
    /// The next COUNT bytes.
    std::span<const std::uint8_t> Take(std::size_t count);
    /// A length-prefixed string: its length in 7-bit groups (at most five bytes, at most
    /// 2^31 - 1), then that many bytes. The bytes are not checked as UTF-8 here.
    std::string_view Text();

    [[noreturn]] static void Fail(std::size_t offset, std::string message);

private:
    void Need(std::size_t count, std::string_view what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine
