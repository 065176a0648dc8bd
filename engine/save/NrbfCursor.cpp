/*
 * Reads little-endian values from a byte span while moving one offset forward. Reads check the
 * remaining length before they touch the data, and a failed check throws Failure with the offset
 * to report. Take and Text return views into the span, so the underlying bytes must outlive them.
 */
#include "engine/save/NrbfCursor.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

// Built byte by byte, so host byte order and alignment do not matter: 2C 01 00 00 gives 300.
// Widening before the shift keeps a top byte of 0x80 or more out of the sign bit of int.
std::uint32_t LoadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

void NrbfCursor::Fail(std::size_t offset, std::string message) {
    throw Failure{offset, std::move(message)};
}

void NrbfCursor::Need(std::size_t count, std::string_view what) const {
    // Compared with what is left, not as offset plus count, which could wrap for a huge count.
    if (count > Remaining()) {
        Fail(offset_, "stream ends inside " + std::string(what) + " (" + std::to_string(count) +
                          " bytes needed, " + std::to_string(Remaining()) + " left)");
    }
}

std::uint8_t NrbfCursor::U8() {
    Need(1, "a byte");
    return bytes_[offset_++];
}

std::uint8_t NrbfCursor::PeekU8() const {
    Need(1, "a record");
    return bytes_[offset_];
}

std::int32_t NrbfCursor::I32() {
    Need(4, "a 32-bit value");
    const std::uint32_t v = LoadU32(bytes_.data() + offset_);
    offset_ += 4;
    return static_cast<std::int32_t>(v);
}

std::uint64_t NrbfCursor::U64() {
    Need(8, "a 64-bit value");
    const std::uint64_t low = LoadU32(bytes_.data() + offset_);
    const std::uint64_t high = LoadU32(bytes_.data() + offset_ + 4);
    offset_ += 8;
    return low | (high << 32);
}

std::int64_t NrbfCursor::I64() { return static_cast<std::int64_t>(U64()); }

float NrbfCursor::F32() { return std::bit_cast<float>(static_cast<std::uint32_t>(I32())); }

std::span<const std::uint8_t> NrbfCursor::Take(std::size_t count) {
    Need(count, "a block");
    const auto block = bytes_.subspan(offset_, count);
    offset_ += count;
    return block;
}

std::string_view NrbfCursor::Text() {
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        const std::uint8_t b = U8();
        if (group == 4) {
            // The fifth group holds only the top three bits of a 31-bit length.
            if (b > 0x07) Fail(start, "string length prefix is longer than 31 bits");
            length |= static_cast<std::uint32_t>(b) << 28;
            break;
        }
        // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) break;
    }
    // Tested here instead of through Need, so that the error points at the length prefix.
    if (length > Remaining()) {
        Fail(start, "string of " + std::to_string(length) + " bytes runs past the end (" +
                        std::to_string(Remaining()) + " left)");
    }
    const auto* data = reinterpret_cast<const char*>(bytes_.data() + offset_);
    offset_ += length;
    return {data, length};
}

}  // namespace engine
