/*
 * Saves records as bytes with NrbfWriter, reads them back with NrbfReader and compares the result
 * with what went in. The reader takes a second record, the shape, which gives the expected layout,
 * so the tests vary that shape: blanked copies, the record itself, or arrays of other lengths.
 * RoundTrip joins the two halves, and BlankShape derives a shape that shares no set values with
 * its source. Beyond plain equality, the tests look at bits, date kinds and name counts, where
 * comparing records would miss a difference.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"
#include "tests/save/SaveFixtures.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::NrbfReader;
using engine::NrbfWriter;
using engine::SaveObject;
using engine::SaveValue;
using engine::TimeSpan;

namespace {

// Writes RECORD, then reads the bytes using SHAPE for the layout. A failed read is reported with
// EXPECT, since ASSERT cannot be used in a function that returns a value; the caller then gets a
// default SaveObject and its own comparison fails too.
SaveObject RoundTrip(const SaveObject& record, const SaveObject& shape) {
    const auto bytes = NrbfWriter::Write(record, savetest::kLibrary);
    auto result = NrbfReader::Read(bytes, shape);
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.Ok() ? *result.record : SaveObject();
}

/// The same layout as RECORD with every value reset, so nothing can leak from shape to result.
SaveObject BlankShape(const SaveObject& record) {
    SaveObject shape(record.ClassName());
    for (const auto& member : record.Members()) {
        // Both enum kinds carry a type name, which has to be passed on to the blank value; the
        // other cases ignore it.
        const auto type = std::string(member.value.TypeName());
        switch (member.value.Kind()) {
            case engine::SaveKind::Bool: shape.Add(member.name, SaveValue::Bool(false)); break;
            case engine::SaveKind::Float: shape.Add(member.name, SaveValue::Float(0)); break;
            // A null string comes through here as well, so its blank is an empty text and the
            // reader has to bring the null back from the stream.
            case engine::SaveKind::String: shape.Add(member.name, SaveValue::String("")); break;
            case engine::SaveKind::DateTime: shape.Add(member.name, SaveValue::Date({})); break;
            case engine::SaveKind::TimeSpan: shape.Add(member.name, SaveValue::Duration({})); break;
            case engine::SaveKind::Enum: shape.Add(member.name, SaveValue::Enum(type, 0)); break;
            case engine::SaveKind::Object:
                // Nested records are blanked by recursion, so values deep in the tree cannot leak
                // either.
                shape.Add(member.name, SaveValue::Object(BlankShape(*member.value.AsObject())));
                break;
            case engine::SaveKind::BoolArray: shape.Add(member.name, SaveValue::BoolArray({})); break;
            case engine::SaveKind::Int32Array: shape.Add(member.name, SaveValue::Int32Array({})); break;
            case engine::SaveKind::FloatArray: shape.Add(member.name, SaveValue::FloatArray({})); break;
            case engine::SaveKind::DateTimeArray: shape.Add(member.name, SaveValue::DateArray({})); break;
            case engine::SaveKind::StringArray: shape.Add(member.name, SaveValue::StringArray({})); break;
            case engine::SaveKind::EnumArray: shape.Add(member.name, SaveValue::EnumArray(type, {})); break;
            // Int32 members land here, as would a kind that has no case above. Such a kind would
            // be given the wrong type, so add a case for each new one.
            default: shape.Add(member.name, SaveValue::Int32(0)); break;
        }
    }
    return shape;
}

}  // namespace

TEST(NrbfRoundTrip, EveryKindReadsBackEqualIntoABlankShape) {
    const SaveObject record = savetest::EveryKindRecord();
    const SaveObject shape = BlankShape(record);
    // These two checks make the test meaningful: the layouts agree but the values differ, so
    // equality after the read can only come from the stream.
    ASSERT_TRUE(shape.SameLayout(record));
    ASSERT_NE(shape, record);
    const SaveObject back = RoundTrip(record, shape);
    EXPECT_EQ(back, record);
    // The date kind survives (DateTime's own == looks at ticks only).
    EXPECT_EQ(back.Find("when")->As<DateTime>()->Kind(), DateTimeKind::Utc);
    // The list holds a Local date followed by a default one, so the kind has to be kept per
    // element.
    EXPECT_EQ(back.Find("started")->As<std::vector<DateTime>>()->at(0).Kind(), DateTimeKind::Local);
    EXPECT_FALSE(back.Find("nothing")->As<engine::SaveString>()->has_value());
}

TEST(NrbfRoundTrip, ExtremeValuesSurviveBitForBit) {
    // A quiet NaN with extra low bits set. A reader that turned it into the usual 0x7FC00000 would
    // still return a NaN, but not these bits.
    const float nan = std::bit_cast<float>(0x7FC01234u);
    const std::string longText(20000, 'x');  // a three-byte length prefix
    SaveObject record("Edges");
    // The text lengths sit on the edges of a prefix that holds seven bits per byte: 127 fits in
    // one byte, 128 needs two, and 16384 and above need three. The text with a NUL is built with
    // an explicit length of 3, or it would end after the first letter. Despite its name, noFloats
    // holds one NaN, to check that array elements keep their bits as well.
    record.Add("intMin", SaveValue::Int32(std::numeric_limits<std::int32_t>::min()))
        .Add("intMax", SaveValue::Int32(std::numeric_limits<std::int32_t>::max()))
        .Add("nan", SaveValue::Float(nan))
        .Add("negZero", SaveValue::Float(-0.0f))
        .Add("inf", SaveValue::Float(std::numeric_limits<float>::infinity()))
        .Add("tiny", SaveValue::Float(std::numeric_limits<float>::denorm_min()))
        .Add("lastDate", SaveValue::Date(DateTime(DateTime::MaxTicks, DateTimeKind::Local)))
        .Add("firstDate", SaveValue::Date(DateTime::MinValue))
        .Add("spanMin", SaveValue::Duration(TimeSpan::MinValue))
        .Add("spanMax", SaveValue::Duration(TimeSpan::MaxValue))
        .Add("empty", SaveValue::String(""))
        .Add("len127", SaveValue::String(std::string(127, 'a')))
        .Add("len128", SaveValue::String(std::string(128, 'b')))
        .Add("long", SaveValue::String(longText))
        .Add("nul", SaveValue::String(std::string("a\0b", 3)))
        .Add("emoji", SaveValue::String("\xF0\x9F\x92\xA3 boom"))
        .Add("noBools", SaveValue::BoolArray({}))
        .Add("noInts", SaveValue::Int32Array({}))
        .Add("noFloats", SaveValue::FloatArray({nan}))
        .Add("noDates", SaveValue::DateArray({}))
        .Add("noStrings", SaveValue::StringArray({}))
        .Add("noEnums", SaveValue::EnumArray("Kind", {}))
        .Add("negativeEnum", SaveValue::Enum("Kind", -3));
    // Null runs of every encoding: one, up to 255, and longer.
    std::vector<engine::SaveString> nulls(1 + 255 + 300 + 3);
    // With 559 entries, index 0 is a lone null, 2 to 256 are 255 nulls, 258 to 557 are 300 nulls
    // and 558 is the last text. The 3 in the size counts the three texts, so changing a run means
    // moving the indices too.
    nulls[1] = "after one";
    nulls[1 + 1 + 255] = "after 255";
    nulls.back() = "last";
    record.Add("nullRuns", SaveValue::StringArray(nulls));

    // The record is its own shape here, so a value copied from the shape would go unnoticed; the
    // blank-shape test covers that.
    const SaveObject back = RoundTrip(record, record);
    // NaN never compares equal: check it by bits, then compare the rest.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*back.Find("nan")->As<float>()), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.Find("noFloats")->As<std::vector<float>>()->at(0)), 0x7FC01234u);
    // -0.0f equals 0.0f under ==, so the loop below would accept a lost sign.
    EXPECT_TRUE(std::signbit(*back.Find("negZero")->As<float>()));
    for (std::size_t i = 0; i < record.Size(); ++i) {
        // Both skipped members contain a NaN and would fail the comparison even when read
        // correctly.
        if (record[i].name == "nan" || record[i].name == "noFloats") continue;
        EXPECT_EQ(back[i], record[i]) << record[i].name;
    }
}

TEST(NrbfRoundTrip, ArraysKeepTheStreamsLengthsWhateverTheShapeHolds) {
    // Older saves keep their array lengths; newer enumerations may be longer or shorter.
    SaveObject shape("Counts");
    // The shape's lengths 8, 12 and 1 meet 3, 200 and 0 in the stream: one shorter, one longer and
    // one empty.
    shape.Add("kills", SaveValue::Int32Array(std::vector<std::int32_t>(8, 0)))
        .Add("states", SaveValue::EnumArray("StageState", std::vector<std::int32_t>(12, 0)))
        .Add("found", SaveValue::BoolArray({false}));
    SaveObject older("Counts");
    older.Add("kills", SaveValue::Int32Array({1, 2, 3}))
        .Add("states", SaveValue::EnumArray("StageState", std::vector<std::int32_t>(200, 2)))
        .Add("found", SaveValue::BoolArray({}));
    // The first argument is what gets written, the second only the layout; swapped, the test would
    // check the opposite case.
    EXPECT_EQ(RoundTrip(older, shape), older);
}

TEST(NrbfRoundTrip, RepeatedClassesAndNestedRecordsReadBack) {
    // The second Vec2 and the second BossID reuse their layouts (ClassWithId).
    SaveObject a("Vec2");
    a.Add("x", SaveValue::Float(1)).Add("y", SaveValue::Float(2));
    SaveObject b("Vec2");
    b.Add("x", SaveValue::Float(3)).Add("y", SaveValue::Float(4));
    SaveObject deepest("Leaf");
    deepest.Add("tag", SaveValue::String("leaf"));
    SaveObject middle("Branch");
    // A date array two levels down checks that arrays inside nested records are still filled in.
    middle.Add("leaf", SaveValue::Object(deepest)).Add("when", SaveValue::DateArray({DateTime(5)}));
    SaveObject record("Scene");
    record.Add("from", SaveValue::Object(a))
        .Add("to", SaveValue::Object(b))
        .Add("boss", SaveValue::Enum("BossID", 1))
        .Add("next", SaveValue::Enum("BossID", 2))
        .Add("tree", SaveValue::Object(middle));
    const auto bytes = NrbfWriter::Write(record, savetest::kLibrary);
    const auto result = NrbfReader::Read(bytes, BlankShape(record));
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(*result.record, record);
    // Each name appears once per member type entry and once for the one layout both share.
    const std::string text(bytes.begin(), bytes.end());
    const auto occurrences = [&](std::string_view name) {
        int n = 0;
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) ++n;
        return n;
    };
    // For Vec2 that is one entry for "from", one for "to" and one layout. A count of 4 would mean
    // that the layout was written again for the second object.
    EXPECT_EQ(occurrences("Vec2"), 3);
    EXPECT_EQ(occurrences("BossID"), 3);
}

TEST(NrbfRoundTrip, WriterRepairsMalformedTextSoTheSaveStillReads) {
    SaveObject record("Profile");
    // 0xFF never occurs in UTF-8, and 0xC3 starts a two-byte character whose second byte is absent
    // here. The two cover a bad byte in the middle and a cut-off one at the end.
    record.Add("playerName", SaveValue::String("Bad\xFFName\xC3"));
    const SaveObject back = RoundTrip(record, record);
    // Each bad byte becomes U+FFFD, which is EF BF BD in UTF-8, and the letters around it stay.
    // The first star follows the pointer from As, the second opens the optional text.
    EXPECT_EQ(**back.Find("playerName")->As<engine::SaveString>(), "Bad\xEF\xBF\xBDName\xEF\xBF\xBD");
}
