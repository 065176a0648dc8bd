/*
 * Supplies the save-format tests with input of two sorts. EveryKindRecord builds a filled
 * SaveObject to send through the writer and reader, while StreamBytes puts together raw streams
 * byte by byte, without the writer. StreamBytes calls chain, and the order of the calls is the
 * order of the bytes, so a stream normally begins with preamble().
 */
#pragma once
// Records and a byte builder shared by the save-format tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/save/SaveObject.h"

namespace savetest {

inline constexpr std::string_view kLibrary = "Brakkel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// 2000-01-01 00:00 in ticks.
inline constexpr std::int64_t kY2k = 630822816000000000;

/// A small record holding one member of every kind, a nested record included.
inline engine::SaveObject EveryKindRecord() {
    using engine::DateTime;
    using engine::DateTimeKind;
    using engine::SaveValue;
    // The floats in this record are exact in binary, so they can be compared with == after a round
    // trip.
    engine::SaveObject inner("Vec2");
    inner.Add("x", SaveValue::Float(1.5f)).Add("y", SaveValue::Float(-2.0f));
    engine::SaveObject record("Probe");
    // Several values are picked for their edges: negative numbers, a non-ASCII letter, a null
    // string beside a filled one, two nulls in a row within "notes", and dates of different kinds.
    // A new SaveKind should get a member here, or the every-kind test will not cover it.
    record.Add("flag", SaveValue::Bool(true))
        .Add("count", SaveValue::Int32(-7))
        .Add("ratio", SaveValue::Float(0.25f))
        .Add("name", SaveValue::String("Zoë"))
        .Add("nothing", SaveValue::NullString())
        .Add("when", SaveValue::Date(DateTime(kY2k, DateTimeKind::Utc)))
        .Add("played", SaveValue::Duration(engine::TimeSpan(0, 1, 2, 3)))
        .Add("boss", SaveValue::Enum("BossID", 3))
        .Add("where", SaveValue::Object(inner))
        .Add("isNew", SaveValue::BoolArray({true, false, true}))
        .Add("levels", SaveValue::Int32Array({-3, 0, 5}))
        .Add("spent", SaveValue::FloatArray({0.5f, 100.0f}))
        .Add("started", SaveValue::DateArray({DateTime(kY2k, DateTimeKind::Local), DateTime()}))
        .Add("notes", SaveValue::StringArray({"a", std::nullopt, std::nullopt, "b"}))
        .Add("states", SaveValue::EnumArray("StageState", {2, 0, 1}));
    return record;
}

/// Little-endian bytes written by hand, for streams the writer would never produce.
class StreamBytes {
public:
    // Like the other appenders it returns the builder itself, so calls can be chained.
    StreamBytes& u8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    StreamBytes& u8s(std::initializer_list<std::uint8_t> values) {
        bytes_.insert(bytes_.end(), values);
        return *this;
    }
    StreamBytes& i32(std::int32_t v) {
        // Lowest byte first: 1 gives 01 00 00 00 and -1 gives FF FF FF FF. The cast to unsigned
        // keeps the sign bit from being smeared in by the shift.
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBytes& i64(std::int64_t v) {
        for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
        return *this;
    }
    /// A length-prefixed string (lengths below 128 only).
    StreamBytes& str(std::string_view text) {
        // The length takes a single byte. From 128 on its top bit would be set, which the format
        // reads as "another length byte follows".
        bytes_.push_back(static_cast<std::uint8_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    /// Header with root id 1 and the library record with id 2.
    StreamBytes& preamble() {
        // Makes 26 bytes: a 17-byte header of one tag and four integers, then a library record of
        // 1 + 4 + 4 bytes. Objects added afterwards need ids other than 2, and the root object
        // must use id 1.
        return u8(0).i32(1).i32(-1).i32(1).i32(0).u8(12).i32(2).str("Lib");
    }
    // Refers to the builder's own storage, so the builder must outlive the use, and further
    // appends change what is seen.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace savetest
