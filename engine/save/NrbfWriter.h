#pragma once
// Writes one save record as an MS-NRBF stream, the way the .NET binary formatter lays out an
// object graph: header, library, the record's class with its member names and types and its
// inline values, then every array and nested record it refers to, then the message end.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/save/SaveObject.h"

namespace engine {

class NrbfWriter {
public:
    /// The stream for ROOT, all its types declared in the library LIBRARY_NAME (an assembly
    /// display name such as "Brakkel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null").
    /// Never fails: malformed UTF-8 in strings is written as U+FFFD, so that every stream reads
    /// back. Arrays and strings
    /// must hold fewer than 2^31 entries and bytes.
    static std::vector<std::uint8_t> Write(const SaveObject& root, std::string_view libraryName);
};

}  // namespace engine
