#pragma once
// Reads one save record from untrusted MS-NRBF bytes, accepting only the layout the caller
// expects. Never throws, never reads out of bounds, allocates at most in proportion to the input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/save/SaveObject.h"

namespace engine {

struct NrbfReadResult {
    /// The record read; empty when the stream was refused.
    std::optional<SaveObject> record;
    /// "byte 42: ..." describing the first problem; empty on success.
    std::string error;
    /// Where the refused item starts.
    std::size_t errorOffset = 0;

    bool Ok() const { return record.has_value(); }
};

class NrbfReader {
public:
    /// Reads the one record of BYTES. It must have SHAPE's layout (SaveObject::SameLayout, nested
    /// records likewise); array lengths are whatever the stream holds. Accepted: the records the
    /// writer emits, library records anywhere the format allows them, strings referred to again
    /// by a later member reference, and (negative or positive) object ids in any order. Refused,
    /// with the byte offset: anything truncated, unknown or of another layout, references that do
    /// not resolve, arrays or records referred to twice (which also rules out loops), malformed
    /// UTF-8, out-of-range dates, bools other than 0 and 1, counts larger than the bytes left can
    /// hold (string arrays, whose null runs take few bytes, may hold one entry per byte of the
    /// whole stream, all of them together), and bytes after the message end.
    static NrbfReadResult Read(std::span<const std::uint8_t> bytes, const SaveObject& shape);
};

}  // namespace engine
