/*
 * Feeds damaged NRBF streams to NrbfReader and checks that it refuses them with a useful message
 * and an offset inside the stream. The first tests damage the writer's own output mechanically, by
 * cutting it at each length and by overwriting single bytes. The later ones build streams by hand
 * from StreamBytes and change one detail per case, so the expected reason can be named.
 * Throughout, the reader gets the bytes together with a shape record, which tells it the class,
 * members and types to expect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"
#include "tests/save/SaveFixtures.h"

using engine::NrbfReader;
using engine::NrbfWriter;
using engine::SaveObject;
using engine::SaveValue;
using savetest::StreamBytes;
using testing::HasSubstr;

namespace {

/// True when every record below VALUE has SHAPE's layout.
bool DeepSameLayout(const SaveObject& value, const SaveObject& shape) {
    // This check has to come first: the loop indexes VALUE by SHAPE's size and dereferences
    // VALUE's nested record without a null test, so it relies on both having the same members.
    if (!value.SameLayout(shape)) return false;
    for (std::size_t i = 0; i < shape.Size(); ++i) {
        // AsObject gives null for a member that is not a record; such members need no further
        // descent.
        const SaveObject* nested = shape[i].value.AsObject();
        if (nested && !DeepSameLayout(*value[i].value.AsObject(), *nested)) return false;
    }
    return true;
}

}  // namespace

// Cuts run from 0 bytes to one less than the full size. The full length is left out because that
// stream is valid. A record of every kind puts the cuts inside many different record types.
TEST(NrbfReject, EveryTruncationIsRefused) {
    const SaveObject record = savetest::EveryKindRecord();
    const auto bytes = NrbfWriter::Write(record, savetest::kLibrary);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const auto result = NrbfReader::Read(cut, record);
        ASSERT_FALSE(result.Ok()) << "accepted a stream cut to " << length << " bytes";
        EXPECT_THAT(result.error, HasSubstr("byte "));
        // Equality is allowed, since a reader that runs out of data may point just past the last
        // byte it had.
        EXPECT_LE(result.errorOffset, length);
    }
}

// Tries five byte values at each position. Some changes merely alter a stored number and leave a
// valid stream, so acceptance is allowed, but the result must still have the layout asked for.
TEST(NrbfReject, CorruptedBytesAreRefusedOrReadIntoTheExpectedLayout) {
    const SaveObject record = savetest::EveryKindRecord();
    const auto bytes = NrbfWriter::Write(record, savetest::kLibrary);
    int refused = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const std::uint8_t replacement : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            // Writing the same value back would leave the stream intact and test nothing.
            if (bytes[at] == replacement) continue;
            auto bad = bytes;
            bad[at] = replacement;
            const auto result = NrbfReader::Read(bad, record);
            if (result.Ok()) {
                // Values are not compared, because a changed byte may rightly give a different
                // number or letter. The nested records matter too, hence the recursive comparison.
                EXPECT_TRUE(DeepSameLayout(*result.record, record)) << "byte " << at;
            } else {
                ++refused;
                EXPECT_FALSE(result.error.empty());
                EXPECT_LT(result.errorOffset, bad.size() + 1);
            }
        }
    }
    // Guards against a run in which the reader accepted every corrupted stream, where the checks
    // in the refusal branch would never execute.
    EXPECT_GT(refused, 0);
}

namespace {

/// A valid stream of Box {n: int, s: string, a: int array, b: int array} in pieces, so that
/// each case below replaces one piece.
struct BoxStream {
    // The root id is 1, the header id -1 and the version 1.0. Ids must agree across the pieces: 1
    // is the root, 2 the library, 3 the string, and 4 and 5 the arrays.
    StreamBytes header = StreamBytes().u8(0).i32(1).i32(-1).i32(1).i32(0);
    StreamBytes library = StreamBytes().u8(12).i32(2).str("Lib");
    StreamBytes classInfo = StreamBytes().u8(5).i32(1).str("Box").i32(4).str("n").str("s").str("a").str("b");
    // The member types are primitive, string and two primitive arrays. The three 8s that follow
    // say Int32 for n, a and b; the string has no such entry. The final 2 is the library id. A
    // case that changes a type must keep this list in step, as "int declared as string" does by
    // writing one 8 fewer.
    StreamBytes memberTypes = StreamBytes().u8s({0, 1, 7, 7}).u8(8).u8(8).u8(8).i32(2);
    // The int and the string are stored in place, while the arrays appear as references to 4 and
    // 5, which arrayA and arrayB then supply. Changing an id here without changing the array
    // leaves a reference open or an array unclaimed.
    StreamBytes values = StreamBytes().i32(42).u8(6).i32(3).str("hi").u8(9).i32(4).u8(9).i32(5);
    StreamBytes arrayA = StreamBytes().u8(15).i32(4).i32(2).u8(8).i32(10).i32(20);
    // An array of length 0 ends right after its element type, so this piece is ten bytes with no
    // entries.
    StreamBytes arrayB = StreamBytes().u8(15).i32(5).i32(0).u8(8);
    StreamBytes end = StreamBytes().u8(11);

    std::vector<std::uint8_t> Join() const {
        std::vector<std::uint8_t> out;
        // This list sets the order in the stream. An emptied piece adds no bytes, so the following
        // pieces move forward, which is how the cases with a missing array or a missing end are
        // made.
        for (const auto* piece : {&header, &library, &classInfo, &memberTypes, &values, &arrayA, &arrayB, &end}) {
            out.insert(out.end(), piece->bytes().begin(), piece->bytes().end());
        }
        return out;
    }
};

// The shape passed to the reader for Box streams. Its contents are placeholders: the valid stream
// holds 42, "hi" and two entries in a, against 0, an empty string and an empty array here. Names,
// order and types are what must match.
SaveObject BoxShape() {
    SaveObject box("Box");
    box.Add("n", SaveValue::Int32(0))
        .Add("s", SaveValue::String(""))
        .Add("a", SaveValue::Int32Array({}))
        .Add("b", SaveValue::Int32Array({}));
    return box;
}

}  // namespace

// The baseline for the cases below: if the unmodified stream were refused, a refusal after a tweak
// would say nothing about the tweak.
TEST(NrbfReject, TheUntouchedBoxStreamReads) {
    const auto result = NrbfReader::Read(BoxStream().Join(), BoxShape());
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(*result.record->Find("a")->As<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{10, 20}));
}

// Each case gets a fresh BoxStream, changes it in place and names a part of the message the reader
// must give. Checking the reason, not just the refusal, shows that the intended check fired and
// not some other one.
TEST(NrbfReject, MalformedBoxStreamsAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        // A tweak either assigns a new piece or appends to the existing one, as "bytes after the
        // end" does with s.end.u8(0).
        std::function<void(BoxStream&)> tweak;
        const char* error;
        long offset;  // -1: not checked
    };
    // The offsets follow from the piece sizes. The header takes 17 bytes and the library 9, so the
    // class record starts at 26. Its type byte and id take 5 more, putting the class name at 31.
    // "Box" with its length byte takes 4, so the member count is at 35 and the first member name
    // at 39. Changing an earlier piece of BoxStream moves all of these.
    const Case cases[] = {
        // Framing
        {"empty header", [](BoxStream& s) { s.header = StreamBytes(); s.library = StreamBytes(); s.classInfo = StreamBytes().u8(5); }, "not an MS-NRBF stream", 0},
        {"version 2.0", [](BoxStream& s) { s.header = StreamBytes().u8(0).i32(1).i32(-1).i32(2).i32(0); }, "unsupported format version 2.0", 9},
        {"root id zero", [](BoxStream& s) { s.header = StreamBytes().u8(0).i32(0).i32(-1).i32(1).i32(0); }, "root id 0 is not positive", 1},
        {"no message end", [](BoxStream& s) { s.end = StreamBytes(); }, "stream ends inside", -1},
        {"bytes after the end", [](BoxStream& s) { s.end.u8(0); }, "1 bytes follow the message end", -1},
        {"unknown record type", [](BoxStream& s) { s.arrayB = StreamBytes().u8(99); }, "unexpected unknown record (record type 99)", -1},
        {"method call record", [](BoxStream& s) { s.arrayB = StreamBytes().u8(21); }, "unexpected BinaryMethodCall", -1},
        {"library declared twice", [](BoxStream& s) { s.library.u8(12).i32(2).str("Again"); }, "library id 2 is declared twice", -1},
        {"undeclared library", [](BoxStream& s) { s.memberTypes = StreamBytes().u8s({0, 1, 7, 7}).u8(8).u8(8).u8(8).i32(9); }, "library id 9 is not declared", -1},
        // Wrong shape
        {"other class", [](BoxStream& s) { s.classInfo = StreamBytes().u8(5).i32(1).str("Crate").i32(4).str("n").str("s").str("a").str("b"); }, "expected a record of class 'Box', found class 'Crate'", 31},
        {"member missing", [](BoxStream& s) { s.classInfo = StreamBytes().u8(5).i32(1).str("Box").i32(3).str("n").str("s").str("a"); }, "has 3 members, expected 4", 35},
        {"huge member count", [](BoxStream& s) { s.classInfo = StreamBytes().u8(5).i32(1).str("Box").i32(0x7FFFFFFF); }, "has 2147483647 members", 35},
        {"member renamed", [](BoxStream& s) { s.classInfo = StreamBytes().u8(5).i32(1).str("Box").i32(4).str("m").str("s").str("a").str("b"); }, "member 'm' where 'n' is expected", 39},
        {"members swapped", [](BoxStream& s) { s.classInfo = StreamBytes().u8(5).i32(1).str("Box").i32(4).str("s").str("n").str("a").str("b"); }, "member 's' where 'n' is expected", 39},
        {"int declared as string", [](BoxStream& s) { s.memberTypes = StreamBytes().u8s({1, 1, 7, 7}).u8(8).u8(8).i32(2); }, "member 'n' is declared String, expected int", -1},
        {"int declared as float", [](BoxStream& s) { s.memberTypes = StreamBytes().u8s({0, 1, 7, 7}).u8(11).u8(8).u8(8).i32(2); }, "member 'n' is declared Single, expected int", -1},
        {"float array declared", [](BoxStream& s) { s.memberTypes = StreamBytes().u8s({0, 1, 7, 7}).u8(8).u8(11).u8(8).i32(2); }, "member 'a' is declared Single, expected int array", -1},
        {"array holds floats", [](BoxStream& s) { s.arrayA = StreamBytes().u8(15).i32(4).i32(2).u8(11).i32(10).i32(20); }, "holds Single entries, expected int array", -1},
        {"array as BinaryArray", [](BoxStream& s) { s.arrayA = StreamBytes().u8(7).i32(4).u8(0).i32(1).i32(0).u8(0).u8(8); }, "member 'a' expects its int array, found BinaryArray", -1},
        {"string slot holds a typed primitive", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(8).u8(8).i32(1).u8(9).i32(4).u8(9).i32(5); }, "member 's' expects a string, found MemberPrimitiveTyped", -1},
        {"null array", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).str("hi").u8(10).u8(9).i32(5); }, "expects a reference to its int array, found ObjectNull", -1},
        // Text
        {"malformed UTF-8", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).str("h\xC0\xAF").u8(9).i32(4).u8(9).i32(5); }, "is not valid UTF-8", -1},
        {"six-byte length prefix", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).u8s({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); }, "longer than 31 bits", -1},
        {"string past the end", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).u8s({0xFF, 0xFF, 0x01}); }, "string of 32767 bytes runs past the end", -1},
        // Counts
        {"huge array", [](BoxStream& s) { s.arrayA = StreamBytes().u8(15).i32(4).i32(0x7FFFFFFF).u8(8); }, "claims 2147483647 entries", -1},
        {"negative array length", [](BoxStream& s) { s.arrayA = StreamBytes().u8(15).i32(4).i32(-1).u8(8); }, "claims -1 entries", -1},
        {"array longer than its data", [](BoxStream& s) { s.arrayA = StreamBytes().u8(15).i32(4).i32(3).u8(8).i32(10).i32(20); s.arrayB = StreamBytes(); s.end = StreamBytes(); }, "claims 3 entries but only 8 bytes are left", -1},
        // References and ids
        {"unresolved reference", [](BoxStream& s) { s.arrayB = StreamBytes(); }, "the stream ends without object 5 that member 'b' refers to", -1},
        {"referred to twice", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).str("hi").u8(9).i32(4).u8(9).i32(4); }, "object 4 is referred to twice", -1},
        {"reference loops to the root", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).str("hi").u8(9).i32(1).u8(9).i32(5); }, "refers back to object 1", -1},
        {"reference to a string as an array", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).str("hi").u8(9).i32(3).u8(9).i32(5); }, "refers back to object 3", -1},
        {"string refers to an array", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(9).i32(4).u8(9).i32(4).u8(9).i32(5); }, "which is not a string read before it", -1},
        {"unreferenced record", [](BoxStream& s) { s.arrayB.u8(15).i32(6).i32(0).u8(8); }, "with id 6 is not referred to by any member", -1},
        {"string reuses the root id", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(1).str("hi").u8(9).i32(4).u8(9).i32(5); }, "object id 1 is used twice", -1},
        {"negative reference", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).str("hi").u8(9).i32(-4).u8(9).i32(5); }, "referenced ids must be positive", -1},
        {"id beyond the stream", [](BoxStream& s) { s.values = StreamBytes().i32(42).u8(6).i32(3).str("hi").u8(9).i32(1 << 30).u8(9).i32(5); }, "object id 1073741824 is out of range", -1},
    };
    const SaveObject shape = BoxShape();
    for (const auto& c : cases) {
        BoxStream stream;
        c.tweak(stream);
        const auto bytes = stream.Join();
        const auto result = NrbfReader::Read(bytes, shape);
        // ASSERT stops the whole test at the first accepted stream, so later cases are not run;
        // the EXPECT checks below let the loop continue.
        ASSERT_FALSE(result.Ok()) << c.name;
        EXPECT_THAT(result.error, HasSubstr(c.error)) << c.name;
        EXPECT_LE(result.errorOffset, bytes.size()) << c.name;
        // Test the sign before the cast, since -1 as a size_t would become a huge offset.
        if (c.offset >= 0) {
            EXPECT_EQ(result.errorOffset, static_cast<std::size_t>(c.offset)) << c.name;
        }
    }
}

// Covers what Box has no members for: bools, dates, enumerations, nested records and string
// arrays. Each group has a shape and a lambda that writes the sound part of the stream and takes
// the faulty part as an argument.
TEST(NrbfReject, MalformedValuesEnumerationsAndNestedRecordsAreRefused) {
    SaveObject flags("Flags");
    flags.Add("on", SaveValue::Bool(false)).Add("seen", SaveValue::BoolArray({})).Add("when", SaveValue::Date({}));
    // The arguments are raw stored values, so a case can pass what a SaveValue could not express,
    // such as 2 for a bool. SEEN is the single entry of the array with id 3. A date of
    // 0x3FFFFFFFFFFFFFFF sets all 62 tick bits and leaves the two kind bits at 0.
    const auto flagsStream = [](std::uint8_t on, std::uint8_t seen, std::int64_t when) {
        StreamBytes b;
        b.preamble().u8(5).i32(1).str("Flags").i32(3).str("on").str("seen").str("when").u8s({0, 7, 0})
            .u8(1).u8(1).u8(13).i32(2).u8(on).u8(9).i32(3).i64(when)
            .u8(15).i32(3).i32(1).u8(1).u8(seen).u8(11);
        return b.bytes();
    };

    SaveObject pick("Pick");
    pick.Add("mood", SaveValue::Enum("Mood", 0)).Add("kinds", SaveValue::EnumArray("Kind", {}));
    // The two callbacks fill different places: MOODVALUE writes the enumeration inline among the
    // root's values, and KINDSARRAY writes object 4 after the root is complete. KINDSARRAY must
    // therefore use id 4, or the reference written between them stays open.
    const auto pickStream = [](const std::function<void(StreamBytes&)>& moodValue,
                               const std::function<void(StreamBytes&)>& kindsArray) {
        StreamBytes b;
        b.preamble().u8(5).i32(1).str("Pick").i32(2).str("mood").str("kinds").u8s({4, 4})
            .str("Mood").i32(2).str("Kind[]").i32(2).i32(2);
        moodValue(b);
        b.u8(9).i32(4);
        kindsArray(b);
        b.u8(11);
        return b.bytes();
    };
    // A well-formed Mood with value 1, for cases where the fault lies in the array. It takes id 3,
    // which the layout-reuse case names on purpose: its entry 5 claims layout 3, a Mood where a
    // Kind is due.
    const auto mood = [](StreamBytes& b) { b.u8(5).i32(3).str("Mood").i32(1).str("value__").u8(0).u8(8).i32(2).i32(1); };
    // Writes a one-dimensional Kind array up to its entries, and the caller must append LENGTH of
    // them. With 1 << 20 none follow, so the claimed 1048576 entries have no data behind them.
    const auto kindsHeader = [](StreamBytes& b, std::int32_t length) {
        b.u8(7).i32(4).u8(0).i32(1).i32(length).u8(4).str("Kind").i32(2);
    };

    SaveObject leaf("Leaf");
    SaveObject branch("Branch");
    // The shapes are built from the inside out, so branch already has its member when tree takes
    // it.
    branch.Add("leaf", SaveValue::Object(leaf));
    SaveObject tree("Tree");
    tree.Add("left", SaveValue::Object(branch)).Add("right", SaveValue::Object(leaf));
    // The root refers to object 3 for left and object 4 for right. AFTERROOT supplies those
    // records, and by these cases' numbering the Leaf inside the Branch is object 5.
    const auto treeStream = [](const std::function<void(StreamBytes&)>& afterRoot) {
        StreamBytes b;
        b.preamble().u8(5).i32(1).str("Tree").i32(2).str("left").str("right").u8s({4, 4})
            .str("Branch").i32(2).str("Leaf").i32(2).i32(2).u8(9).i32(3).u8(9).i32(4);
        afterRoot(b);
        b.u8(11);
        return b.bytes();
    };

    SaveObject tags("Tags");
    tags.Add("first", SaveValue::String("")).Add("t", SaveValue::StringArray({}));
    // LENGTH is what the array claims, independent of what ENTRIES writes, so a null run can be
    // made longer than the array. The 100-byte string with id 3 serves the last case: four 5-byte
    // references to it ask for 400 bytes of copied text.
    const auto tagsStream = [](const std::function<void(StreamBytes&)>& entries, std::int32_t length) {
        StreamBytes b;
        b.preamble().u8(5).i32(1).str("Tags").i32(2).str("first").str("t").u8s({1, 6}).i32(2)
            .u8(6).i32(3).str(std::string(100, 'w')).u8(9).i32(4).u8(17).i32(4).i32(length);
        entries(b);
        b.u8(11);
        return b.bytes();
    };

    struct Case {
        const char* name;
        // A reference, so the shapes declared above must outlive the table; several cases share
        // one.
        const SaveObject& shape;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // Null runs are checked against the entries left: record 13 with count 5 overruns an array of
    // 4, and record 14 with count 0 makes no progress. With 1 << 24 the run matches the array
    // exactly, so the refusal must come from the claimed size, not from a mismatch.
    const Case cases[] = {
        {"bool 2", flags, flagsStream(2, 1, 0), "bool value 2 is neither 0 nor 1"},
        {"bool entry 7", flags, flagsStream(1, 7, 0), "bool entry 7 of member 'seen'"},
        {"date past 9999", flags, flagsStream(1, 1, 0x3FFFFFFFFFFFFFFF), "is past the year 9999"},
        {"enumeration of another type",
         pick, pickStream([](StreamBytes& b) { b.u8(5).i32(3).str("Kind").i32(1).str("value__").u8(0).u8(8).i32(2).i32(1); },
                    [&](StreamBytes& b) { kindsHeader(b, 0); }),
         "expects enumeration 'Mood', found class 'Kind'"},
        {"Int64 enumeration",
         pick, pickStream([](StreamBytes& b) { b.u8(5).i32(3).str("Mood").i32(1).str("value__").u8(0).u8(9).i32(2).i64(1); },
                    [&](StreamBytes& b) { kindsHeader(b, 0); }),
         "only Int32 enumerations are read"},
        {"enumeration with two members",
         pick, pickStream([](StreamBytes& b) { b.u8(5).i32(3).str("Mood").i32(2).str("value__").str("x"); },
                    [&](StreamBytes& b) { kindsHeader(b, 0); }),
         "exactly one primitive member 'value__'"},
        {"entry reuses another enumeration's layout",
         pick, pickStream(mood, [&](StreamBytes& b) { kindsHeader(b, 1); b.u8(1).i32(5).i32(3).i32(0); }),
         "does not name a layout of enumeration 'Kind'"},
        {"null entry in an enumeration array",
         pick, pickStream(mood, [&](StreamBytes& b) { kindsHeader(b, 1); b.u8(10).i32(0).i32(0).i32(0); }),
         "expects a value of enumeration 'Kind', found ObjectNull"},
        {"two-dimensional enumeration array",
         pick, pickStream(mood, [](StreamBytes& b) { b.u8(7).i32(4).u8(2).i32(2).i32(1).i32(1).u8(4).str("Kind").i32(2); }),
         "is not a single-dimension array"},
        {"huge enumeration array",
         pick, pickStream(mood, [&](StreamBytes& b) { kindsHeader(b, 1 << 20); }),
         "claims 1048576 entries"},
        {"enumeration array of another type",
         pick, pickStream(mood, [](StreamBytes& b) { b.u8(7).i32(4).u8(0).i32(1).i32(0).u8(4).str("Mood").i32(2); }),
         "does not hold values of enumeration 'Kind'"},
        {"nested record refers to itself",
         tree, treeStream([](StreamBytes& b) {
             // The last reference names 3, the Branch being written, so following it would never
             // end.
             b.u8(5).i32(3).str("Branch").i32(1).str("leaf").u8(4).str("Leaf").i32(2).i32(2).u8(9).i32(3);
         }),
         "refers back to object 3"},
        {"nested record borrows another class's layout",
         tree, treeStream([](StreamBytes& b) {
             // The Branch itself is sound and gives its layout the id 3.
             b.u8(5).i32(3).str("Branch").i32(1).str("leaf").u8(4).str("Leaf").i32(2).i32(2).u8(9).i32(5);
             // Object 4 must be a Leaf, but this short record borrows layout 3. Object 5 is
             // missing as well, so the expected message also fixes that the borrowed layout is
             // reported first.
             b.u8(1).i32(4).i32(3);
         }),
         "reuses the layout of 'Branch'"},
        {"nested record never written",
         tree, treeStream([](StreamBytes& b) {
             b.u8(5).i32(3).str("Branch").i32(1).str("leaf").u8(4).str("Leaf").i32(2).i32(2).u8(9).i32(5);
             // A Leaf has no members, so the library id follows the count of 0 directly. Objects 3
             // and 4 are now complete, and 5 is the one reference left open at the message end.
             b.u8(5).i32(4).str("Leaf").i32(0).i32(2);
         }),
         "the stream ends without object 5 that member 'leaf' refers to"},
        {"null run longer than the array",
         tags, tagsStream([](StreamBytes& b) { b.u8(13).u8(5); }, 4), "covers 5 entries; 4 remain"},
        {"record type 255 in a string array", tags, tagsStream([](StreamBytes& b) { b.u8(255).u8(10).u8(10).u8(10).u8(10); }, 4), "found unknown record (record type 255)"},
        {"empty null run", tags, tagsStream([](StreamBytes& b) { b.u8(14).i32(0); }, 4), "covers 0 entries"},
        {"string array longer than the stream", tags, tagsStream([](StreamBytes& b) { b.u8(14).i32(1 << 24); }, 1 << 24), "claims 16777216 entries, more than the stream's size allows"},
        {"string references multiply text",
         tags, tagsStream([](StreamBytes& b) { for (int i = 0; i < 4; ++i) b.u8(9).i32(3); }, 4),
         "string references copy more text than the stream holds"},
    };
    for (const auto& c : cases) {
        const auto result = NrbfReader::Read(c.bytes, c.shape);
        ASSERT_FALSE(result.Ok()) << c.name;
        EXPECT_THAT(result.error, HasSubstr(c.error)) << c.name;
        // The table gives no exact offsets, so this only requires the reported position to lie
        // within the stream or at its end.
        EXPECT_LE(result.errorOffset, c.bytes.size()) << c.name;
    }
}
