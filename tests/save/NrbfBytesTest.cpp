// Streams written out byte by byte from the published MS-NRBF record layouts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"
#include "tests/save/SaveFixtures.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::NrbfReader;
using engine::NrbfWriter;
using engine::SaveObject;
using engine::SaveValue;
using Bytes = std::vector<std::uint8_t>;

TEST(NrbfBytes, ClassWithIntStringFloatArrayAndDate) {
    SaveObject record("Sample");
    record.Add("count", SaveValue::Int32(7))
        .Add("name", SaveValue::String("Ab"))
        .Add("weights", SaveValue::FloatArray({1.0f, -2.5f}))
        .Add("when", SaveValue::Date(DateTime(savetest::kY2k, DateTimeKind::Utc)));
    const Bytes expected = {
        // SerializationHeaderRecord: type 0, RootId 1, HeaderId -1, MajorVersion 1, MinorVersion 0
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        // BinaryLibrary: type 12, LibraryId 2, LibraryName "Lib" (length prefix 3)
        0x0C, 0x02, 0x00, 0x00, 0x00, 0x03, 'L', 'i', 'b',
        // ClassWithMembersAndTypes: type 5, ObjectId 1, Name "Sample", MemberCount 4
        0x05, 0x01, 0x00, 0x00, 0x00, 0x06, 'S', 'a', 'm', 'p', 'l', 'e', 0x04, 0x00, 0x00, 0x00,
        //   MemberNames
        0x05, 'c', 'o', 'u', 'n', 't', 0x04, 'n', 'a', 'm', 'e',
        0x07, 'w', 'e', 'i', 'g', 'h', 't', 's', 0x04, 'w', 'h', 'e', 'n',
        //   BinaryTypeEnums: Primitive, String, PrimitiveArray, Primitive
        0x00, 0x01, 0x07, 0x00,
        //   AdditionalInfos: Int32 (8), Single (11) for the array, DateTime (13)
        0x08, 0x0B, 0x0D,
        //   LibraryId 2
        0x02, 0x00, 0x00, 0x00,
        //   count = 7
        0x07, 0x00, 0x00, 0x00,
        //   name: BinaryObjectString, type 6, ObjectId 3, "Ab"
        0x06, 0x03, 0x00, 0x00, 0x00, 0x02, 'A', 'b',
        //   weights: MemberReference, type 9, IdRef 4
        0x09, 0x04, 0x00, 0x00, 0x00,
        //   when: 630822816000000000 ticks (2000-01-01) | kind Utc (1) << 62
        0x00, 0x40, 0xE4, 0x47, 0x02, 0x22, 0xC1, 0x48,
        // ArraySinglePrimitive: type 15, ObjectId 4, Length 2, PrimitiveType Single (11)
        0x0F, 0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x0B,
        //   1.0f = 0x3F800000, -2.5f = 0xC0200000
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x20, 0xC0,
        // MessageEnd: type 11
        0x0B,
    };
    EXPECT_EQ(NrbfWriter::Write(record, "Lib"), expected);
    const auto result = NrbfReader::Read(expected, record);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(*result.record, record);
}

TEST(NrbfBytes, EnumerationsNullStringAndStringArray) {
    SaveObject record("Pick");
    record.Add("boss", SaveValue::Enum("BossID", 3))
        .Add("states", SaveValue::EnumArray("StageState", {2, 0}))
        .Add("nick", SaveValue::NullString())
        .Add("tags", SaveValue::StringArray({"x", std::nullopt, std::nullopt, "y"}));
    const Bytes expected = {
        // SerializationHeaderRecord: RootId 1, HeaderId -1, version 1.0
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        // BinaryLibrary: LibraryId 2, "Lib"
        0x0C, 0x02, 0x00, 0x00, 0x00, 0x03, 'L', 'i', 'b',
        // ClassWithMembersAndTypes: ObjectId 1, "Pick", 4 members
        0x05, 0x01, 0x00, 0x00, 0x00, 0x04, 'P', 'i', 'c', 'k', 0x04, 0x00, 0x00, 0x00,
        0x04, 'b', 'o', 's', 's', 0x06, 's', 't', 'a', 't', 'e', 's',
        0x04, 'n', 'i', 'c', 'k', 0x04, 't', 'a', 'g', 's',
        //   BinaryTypeEnums: Class, Class, String, StringArray
        0x04, 0x04, 0x01, 0x06,
        //   AdditionalInfos: ClassTypeInfo "BossID" library 2, ClassTypeInfo "StageState[]" library 2
        0x06, 'B', 'o', 's', 's', 'I', 'D', 0x02, 0x00, 0x00, 0x00,
        0x0C, 'S', 't', 'a', 'g', 'e', 'S', 't', 'a', 't', 'e', '[', ']', 0x02, 0x00, 0x00, 0x00,
        //   LibraryId 2
        0x02, 0x00, 0x00, 0x00,
        //   boss: the boxed enumeration inline, ClassWithMembersAndTypes ObjectId 3, "BossID",
        //   1 member "value__", Primitive Int32, library 2, then value 3
        0x05, 0x03, 0x00, 0x00, 0x00, 0x06, 'B', 'o', 's', 's', 'I', 'D', 0x01, 0x00, 0x00, 0x00,
        0x07, 'v', 'a', 'l', 'u', 'e', '_', '_', 0x00, 0x08, 0x02, 0x00, 0x00, 0x00,
        0x03, 0x00, 0x00, 0x00,
        //   states: MemberReference 4
        0x09, 0x04, 0x00, 0x00, 0x00,
        //   nick: ObjectNull
        0x0A,
        //   tags: MemberReference 5
        0x09, 0x05, 0x00, 0x00, 0x00,
        // BinaryArray: ObjectId 4, Single (0), Rank 1, Lengths [2], Class, "StageState" library 2
        0x07, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04,
        0x0A, 'S', 't', 'a', 'g', 'e', 'S', 't', 'a', 't', 'e', 0x02, 0x00, 0x00, 0x00,
        //   entry 0: ClassWithMembersAndTypes ObjectId 6, "StageState", value__ Int32, value 2
        0x05, 0x06, 0x00, 0x00, 0x00, 0x0A, 'S', 't', 'a', 'g', 'e', 'S', 't', 'a', 't', 'e',
        0x01, 0x00, 0x00, 0x00, 0x07, 'v', 'a', 'l', 'u', 'e', '_', '_', 0x00, 0x08,
        0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
        //   entry 1: ClassWithId ObjectId 7, MetadataId 6, value 0
        0x01, 0x07, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        // ArraySingleString: ObjectId 5, Length 4
        0x11, 0x05, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
        //   BinaryObjectString 8 "x", ObjectNullMultiple256 count 2, BinaryObjectString 9 "y"
        0x06, 0x08, 0x00, 0x00, 0x00, 0x01, 'x', 0x0D, 0x02, 0x06, 0x09, 0x00, 0x00, 0x00, 0x01, 'y',
        // MessageEnd
        0x0B,
    };
    EXPECT_EQ(NrbfWriter::Write(record, "Lib"), expected);
    const auto result = NrbfReader::Read(expected, record);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(*result.record, record);
}

// Layouts the format allows that our writer never emits but the .NET formatter does.
TEST(NrbfBytes, ReadsOtherValidLayoutsOfTheSameRecord) {
    using savetest::StreamBytes;
    SaveObject pick("Pick");
    pick.Add("mood", SaveValue::Enum("Mood", 0)).Add("kinds", SaveValue::EnumArray("Kind", {}));
    const auto pickClass = [](StreamBytes& b) -> StreamBytes& {
        return b.u8(5).i32(1).str("Pick").i32(2).str("mood").str("kinds").u8s({4, 4})
            .str("Mood").i32(2).str("Kind[]").i32(2).i32(2);
    };
    SaveObject twin("Twin");
    twin.Add("a", SaveValue::String("")).Add("b", SaveValue::String("")).Add("d", SaveValue::Date({}));

    struct Case {
        const char* name;
        const SaveObject& shape;
        std::vector<std::uint8_t> bytes;
        SaveObject expected;
    };
    SaveObject negativeIds("Pick");
    negativeIds.Add("mood", SaveValue::Enum("Mood", 4)).Add("kinds", SaveValue::EnumArray("Kind", {7, 8}));
    SaveObject shared("Twin");
    shared.Add("a", SaveValue::String("same")).Add("b", SaveValue::String("same"))
        .Add("d", SaveValue::Date(DateTime(12345, DateTimeKind::Local)));

    StreamBytes negative;
    negative.preamble();
    pickClass(negative)
        // Value types nested inline carry negative ids; entries reuse the layout by negative id.
        .u8(5).i32(-3).str("Mood").i32(1).str("value__").u8(0).u8(8).i32(2).i32(4)
        .u8(9).i32(4)
        .u8(7).i32(4).u8(0).i32(1).i32(2).u8(4).str("Kind").i32(2)
        .u8(5).i32(-4).str("Kind").i32(1).str("value__").u8(0).u8(8).i32(2).i32(7)
        .u8(1).i32(-5).i32(-4).i32(8)
        .u8(11);
    StreamBytes extraLibrary;
    extraLibrary.preamble();
    pickClass(extraLibrary)
        // A second library declared just before the value that needs it.
        .u8(12).i32(9).str("Other").u8(5).i32(3).str("Mood").i32(1).str("value__").u8(0).u8(8).i32(9).i32(4)
        .u8(9).i32(4)
        .u8(7).i32(4).u8(0).i32(1).i32(2).u8(4).str("Kind").i32(2)
        .u8(5).i32(5).str("Kind").i32(1).str("value__").u8(0).u8(8).i32(2).i32(7)
        .u8(12).i32(10).str("Third").u8(1).i32(6).i32(5).i32(8)
        .u8(11);
    StreamBytes backReference;
    backReference.preamble()
        .u8(5).i32(1).str("Twin").i32(3).str("a").str("b").str("d").u8s({1, 1, 0}).u8(13).i32(2)
        // b refers back to a's string, as the formatter does for one string object used twice;
        // d has kind 3 (local time in a repeated daylight-saving hour).
        .u8(6).i32(3).str("same").u8(9).i32(3).i64(12345 | static_cast<std::int64_t>(0xC000000000000000ull))
        .u8(11);

    const Case cases[] = {
        {"negative ids", pick, negative.bytes(), negativeIds},
        {"library records between values", pick, extraLibrary.bytes(), negativeIds},
        {"string back reference and date kind 3", twin, backReference.bytes(), shared},
    };
    for (const auto& c : cases) {
        const auto result = NrbfReader::Read(c.bytes, c.shape);
        ASSERT_TRUE(result.Ok()) << c.name << ": " << result.error;
        EXPECT_EQ(*result.record, c.expected) << c.name;
    }
}

TEST(NrbfBytes, StringLengthsUseSevenBitGroupsLowFirst) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& c : cases) {
        SaveObject record("S");
        record.Add("t", SaveValue::String(std::string(c.length, 'q')));
        const Bytes bytes = NrbfWriter::Write(record, "Lib");
        // Header 17 bytes, library 9, class record 18 (05, id, "S", count, "t", String, library),
        // then the string's 06 and 4-byte id.
        constexpr std::size_t kPrefixAt = 17 + 9 + 18 + 5;
        ASSERT_GT(bytes.size(), kPrefixAt + c.prefix.size());
        EXPECT_EQ(Bytes(bytes.begin() + kPrefixAt, bytes.begin() + static_cast<std::ptrdiff_t>(kPrefixAt + c.prefix.size())),
                  c.prefix)
            << c.length;
        const auto result = NrbfReader::Read(bytes, record);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(*result.record, record);
    }
}
