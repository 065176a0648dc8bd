/*
 * Rebuilds a SaveObject from an MS-NRBF stream, accepting only the classes, member names and types
 * of a given shape. ReadSession runs once over the bytes: the header announces the root id, and
 * reading a class fills plain values, strings and enumerations in place. Nested records and arrays
 * appear there as references, which wait in a pending table until their own record comes up in the
 * main loop. A message end is accepted only when no reference is still waiting. A broken rule
 * throws NrbfCursor::Failure, which NrbfReader::Read turns into an error text.
 */
#include "engine/save/NrbfReader.h"

#include <bit>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/save/NrbfCursor.h"
#include "engine/save/NrbfFormat.h"
#include "engine/save/Utf8.h"

namespace engine {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Raw bytes are compared through this cast, so a byte that is no known record type never has to
// become an enumerator first.
constexpr std::uint8_t Code(RecordType type) { return static_cast<std::uint8_t>(type); }

/// Stream text quoted for a message: cut short and escaped, since it comes from the file.
std::string Quote(std::string_view text) { return "'" + EscapeForLog(text, 48) + "'"; }

// Gives the name and the number, since bytes without a name all read "unknown record".
std::string Record(std::uint8_t type) {
    return std::string(nrbf::RecordTypeName(type)) + " (record type " + std::to_string(type) + ")";
}

// State of one pass over one stream. It cannot be run again, because Run moves the root out and
// the cursor does not go back. The input bytes and the shape must outlive it: the tables hold
// views and pointers into both.
class ReadSession {
public:
    // The stream's length sets three limits. With 1000 bytes, ids run up to 1000 in magnitude,
    // repeated strings may copy 1000 bytes in total, and string arrays may claim 1000 entries in
    // total.
    ReadSession(std::span<const std::uint8_t> bytes, const SaveObject& shape)
        : cur_(bytes),
          shape_(shape),
          idLimit_(bytes.size()),
          copyBudget_(bytes.size()),
          entryBudget_(bytes.size()) {}

    // Handles the records that stand between objects. The loop ends at a message end or by a
    // throw, since U8 also fails when the bytes run out. The root is itself a pending reference,
    // so Finish throws if its record never came, and an unfilled root_ is not returned.
    SaveObject Run() {
        ReadHeader();
        for (;;) {
            const std::size_t at = cur_.Offset();
            const std::uint8_t type = cur_.U8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary: ReadLibrary(); break;
                case RecordType::MessageEnd: Finish(); return std::move(root_);
                // These five types can answer a pending reference. Strings, nulls and references
                // belong inside a class or an array and are refused at this level.
                case RecordType::ClassWithId:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleString: ReadReferenced(type, at); break;
                default:
                    NrbfCursor::Fail(at, "unexpected " + Record(type) + " between objects");
            }
        }
    }

private:
    /// What an object id stands for so far.
    enum class IdUse : std::uint8_t { Free, Pending, String, RecordLayout, EnumLayout, Used };
    // A referenced object goes from Free to Pending to Used, and on to RecordLayout if its record
    // declares a layout. Strings and boxed enumeration values leave Free directly through Define.
    // Free and Used leave index without a meaning.
    struct IdSlot {
        IdUse use = IdUse::Free;
        std::uint32_t index = 0;  // into pending_, strings_, recordLayouts_ or enumLayouts_
    };
    /// A member or entry waiting for the record its reference names.
    struct Pending {
        SaveValue* value = nullptr;         // the member to fill, or null for the root
        const SaveValue* expect = nullptr;  // the shape's value (kind and type name)
        // Decides the route in ReadReferenced: non-null means a class record is due, null means an
        // array of the kind that expect gives.
        const SaveObject* shape = nullptr;  // the expected layout when a record is due
        std::string_view member;
    };

    // ---- ids -------------------------------------------------------------------------------

    /// Ids are at most as large as the stream is long (each object takes bytes), which bounds
    /// the dense id tables by the input.
    IdSlot& Slot(std::int32_t id, std::size_t at) {
        // Widened before the sign flips, because the smallest 32-bit value has no positive
        // counterpart in 32 bits.
        const std::int64_t magnitude = id < 0 ? -static_cast<std::int64_t>(id) : id;
        if (id == 0 || static_cast<std::uint64_t>(magnitude) > idLimit_) {
            NrbfCursor::Fail(at, "object id " + std::to_string(id) + " is out of range");
        }
        // Id 3 lives at positiveIds_[3] and id -3 at negativeIds_[3]; entry 0 of either table
        // stays unused.
        auto& table = id > 0 ? positiveIds_ : negativeIds_;
        const auto index = static_cast<std::size_t>(magnitude);
        // Growing the table invalidates references that earlier calls returned, so a caller has to
        // finish with its slot, or copy it, before anything else looks up an id.
        if (index >= table.size()) table.resize(index + 1);
        return table[index];
    }

    // Claims an id that no reference announced, as strings and boxed enumeration values do. A
    // Pending slot is refused as well, so a string cannot answer a reference that is waiting for a
    // record or an array.
    void Define(std::int32_t id, std::size_t at, IdUse use, std::uint32_t index = 0) {
        IdSlot& slot = Slot(id, at);
        if (slot.use != IdUse::Free) {
            NrbfCursor::Fail(at, "object id " + std::to_string(id) + " is used twice");
        }
        slot = {use, index};
    }

    // ---- header, libraries, end ------------------------------------------------------------

    void ReadHeader() {
        // The header takes 17 bytes: the record type, then the root id, the header id and the two
        // version numbers at 4 bytes each.
        const std::uint8_t type = cur_.U8();
        if (type != Code(RecordType::SerializedStreamHeader)) {
            NrbfCursor::Fail(0, "not an MS-NRBF stream: it starts with " + Record(type) +
                                    " instead of a serialisation header");
        }
        const std::size_t rootAt = cur_.Offset();
        const std::int32_t rootId = cur_.I32();
        cur_.I32();  // header id: unused by object streams
        const std::size_t versionAt = cur_.Offset();
        const std::int32_t major = cur_.I32();
        const std::int32_t minor = cur_.I32();
        if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
            NrbfCursor::Fail(versionAt, "unsupported format version " + std::to_string(major) + "." +
                                            std::to_string(minor));
        }
        // AddPending would refuse this id too, but its message speaks of a member's reference
        // instead of the root.
        if (rootId <= 0) {
            NrbfCursor::Fail(rootAt, "root id " + std::to_string(rootId) + " is not positive");
        }
        // The header refers to the root like a member reference would.
        AddPending(rootId, rootAt, Pending{nullptr, nullptr, &shape_, shape_.ClassName()});
    }

    void ReadLibrary() {
        const std::size_t at = cur_.Offset();
        const std::int32_t id = cur_.I32();
        cur_.Text();  // any library name: the layout check is on class and member names
        // Only the id is kept, for CheckLibrary to look up later. Zero and negative ids are
        // accepted, as library ids do not go through Slot.
        if (!libraries_.insert(id).second) {
            NrbfCursor::Fail(at, "library id " + std::to_string(id) + " is declared twice");
        }
    }

    // AT serves the message alone. Callers pass cur_.Offset(), which is evaluated before the id is
    // read and so points at it.
    void CheckLibrary(std::size_t at) {
        const std::int32_t id = cur_.I32();
        if (!libraries_.contains(id)) {
            NrbfCursor::Fail(at, "library id " + std::to_string(id) + " is not declared before use");
        }
    }

    /// Library records may precede any record that could need them.
    std::uint8_t NextRecord(std::size_t& at) {
        // AT is set anew on each round, so it ends at the type byte of the returned record, not at
        // a library skipped before it. The cursor is left just behind that byte.
        for (;;) {
            at = cur_.Offset();
            const std::uint8_t type = cur_.U8();
            if (type != Code(RecordType::BinaryLibrary)) return type;
            ReadLibrary();
        }
    }

    void Finish() {
        // The counter makes the normal case cheap; the scan runs just to name the first missing
        // object in the order the references were read.
        if (outstanding_ > 0) {
            for (std::size_t i = 0; i < pendingIds_.size(); ++i) {
                // The id passed the range check when it was referenced, so this lookup neither
                // fails nor grows a table.
                const IdSlot& slot = Slot(pendingIds_[i], 0);
                if (slot.use == IdUse::Pending) {
                    // The cursor is already past the message end byte, so one is subtracted to
                    // point at it.
                    NrbfCursor::Fail(cur_.Offset() - 1,
                                     "the stream ends without object " +
                                         std::to_string(pendingIds_[i]) + " that member " +
                                         Quote(pending_[i].member) + " refers to");
                }
            }
        }
        // Data after the message end is refused, so a stream with something appended does not pass
        // as complete.
        if (cur_.Remaining() > 0) {
            NrbfCursor::Fail(cur_.Offset(), std::to_string(cur_.Remaining()) +
                                                " bytes follow the message end");
        }
    }

    // ---- references ------------------------------------------------------------------------

    void AddPending(std::int32_t id, std::size_t at, Pending pending) {
        // Records and arrays are referenced by positive ids here; negative ones can still be
        // defined by strings and boxed values.
        if (id <= 0) {
            NrbfCursor::Fail(at, "reference to object " + std::to_string(id) +
                                     ": referenced ids must be positive");
        }
        IdSlot& slot = Slot(id, at);
        // A second reference to a waiting object would give it two owners. Together with the check
        // below this makes the result a tree, in which each record or array fills exactly one
        // place.
        if (slot.use == IdUse::Pending) {
            NrbfCursor::Fail(at, "object " + std::to_string(id) + " is referred to twice");
        }
        if (slot.use != IdUse::Free) {
            NrbfCursor::Fail(at, "member " + Quote(pending.member) + " refers back to object " +
                                     std::to_string(id) +
                                     "; shared and cyclic references are not accepted");
        }
        // The index is taken before the push, so it is the position the new entry gets. pending_
        // and pendingIds_ grow together and share that index.
        slot = {IdUse::Pending, static_cast<std::uint32_t>(pending_.size())};
        pending_.push_back(pending);
        pendingIds_.push_back(id);
        ++outstanding_;
    }

    /// An array or record that a member reference announced earlier.
    void ReadReferenced(std::uint8_t type, std::size_t at) {
        // Reads the id, finds who waits for it and hands the body to the matching reader. Those
        // readers take over with the cursor just behind the id.
        const std::int32_t id = cur_.I32();
        // The id follows the one-byte record type, hence at + 1 as its position in messages.
        IdSlot& slot = Slot(id, at + 1);
        if (slot.use != IdUse::Pending) {
            NrbfCursor::Fail(at, Record(type) + " with id " + std::to_string(id) +
                                     (slot.use == IdUse::Free ? " is not referred to by any member"
                                                              : " reuses an object id"));
        }
        // Copied, because reading a class adds pending entries and can move the vector's storage.
        const Pending pending = pending_[slot.index];
        // Marked before the body is read, so a member that refers to its own record is refused by
        // AddPending as a reference back.
        slot.use = IdUse::Used;
        --outstanding_;

        if (pending.shape != nullptr) {
            if (type != Code(RecordType::ClassWithMembersAndTypes) &&
                type != Code(RecordType::ClassWithId)) {
                Mismatch(at, pending, Record(type));
            }
            SaveObject* target = &root_;
            // A null value stands for the root, which is written to root_. Otherwise an empty
            // object is put into the waiting member and filled there through its pointer.
            if (pending.value != nullptr) {
                *pending.value = SaveValue::Object(SaveObject());
                target = pending.value->AsObject();
            }
            ReadClass(type, id, at, *pending.shape, *target);
            return;
        }
        // The record type has to fit the expected kind before any of the body is read, since each
        // array record lays out its length and entry type differently.
        switch (pending.expect->Kind()) {
            case SaveKind::BoolArray:
            case SaveKind::Int32Array:
            case SaveKind::FloatArray:
            case SaveKind::DateTimeArray:
                if (type != Code(RecordType::ArraySinglePrimitive)) Mismatch(at, pending, Record(type));
                ReadPrimitiveArray(pending);
                return;
            case SaveKind::StringArray:
                if (type != Code(RecordType::ArraySingleString)) Mismatch(at, pending, Record(type));
                ReadStringArray(pending);
                return;
            case SaveKind::EnumArray:
                if (type != Code(RecordType::BinaryArray)) Mismatch(at, pending, Record(type));
                ReadEnumArray(pending, at);
                return;
            default: Mismatch(at, pending, Record(type));
        }
    }

    // Shape is tested first because expect is null for the root.
    [[noreturn]] static void Mismatch(std::size_t at, const Pending& pending, const std::string& found) {
        const std::string expected = pending.shape != nullptr
                                         ? "record " + Quote(pending.shape->ClassName())
                                         : std::string(SaveKindName(pending.expect->Kind()));
        NrbfCursor::Fail(at, "member " + Quote(pending.member) + " expects its " + expected +
                                 ", found " + found);
    }

    // ---- class records ---------------------------------------------------------------------

    void ReadClass(std::uint8_t type, std::int32_t id, std::size_t at, const SaveObject& shape,
                   SaveObject& target) {
        // A record either brings its own layout or names an earlier record whose layout it shares.
        // Both ways the member list ends up equal to SHAPE's, so the values can be read in the
        // shape's order without looking at names again.
        if (type == Code(RecordType::ClassWithMembersAndTypes)) {
            ReadClassLayout(shape);
            // The slot is already Used, which Define would refuse, so it is overwritten directly.
            // From here on a ClassWithId can name this id as its layout.
            Slot(id, at) = {IdUse::RecordLayout, static_cast<std::uint32_t>(recordLayouts_.size())};
            recordLayouts_.push_back(&shape);
        } else {
            const std::size_t metaAt = cur_.Offset();
            const IdSlot& meta = Slot(cur_.I32(), metaAt);
            // The named id must belong to a record read earlier; a string, an array or an
            // enumeration layout does not count.
            if (meta.use != IdUse::RecordLayout) {
                NrbfCursor::Fail(metaAt, "ClassWithId for " + Quote(shape.ClassName()) +
                                             " names an object that declares no record layout");
            }
            const SaveObject* layout = recordLayouts_[meta.index];
            // The pointer test is a shortcut for another record read with the very same shape;
            // otherwise the two layouts are compared.
            if (layout != &shape && !layout->SameLayout(shape)) {
                NrbfCursor::Fail(metaAt, "ClassWithId for " + Quote(shape.ClassName()) +
                                             " reuses the layout of " + Quote(layout->ClassName()));
            }
        }
        // Members are created empty under the shape's names first, and filled in a second pass.
        // Room is reserved up front, so adding them does not move the ones already there.
        target = SaveObject(shape.ClassName());
        target.Reserve(shape.Size());
        for (const auto& member : shape.Members()) target.Add(member.name, SaveValue());
        // Member slots stay where they are from here on: pending references point at them.
        for (std::size_t i = 0; i < shape.Size(); ++i) {
            // Nested records and arrays only leave the address of target[i].value behind here;
            // their content arrives later through ReadReferenced.
            ReadMemberValue(shape[i], target[i].value);
        }
    }

    /// ClassInfo and MemberTypeInfo of a ClassWithMembersAndTypes, checked against SHAPE.
    void ReadClassLayout(const SaveObject& shape) {
        // The stream holds the class name, the member count, then three lists one after another:
        // names, type codes and extra type details, closed by the library id. That is why the
        // members are walked three times. For an Int32 and a String member the codes are 0 and 1,
        // followed by a single detail byte, 8, for the Int32.
        const std::size_t nameAt = cur_.Offset();
        const std::string_view name = cur_.Text();
        if (name != shape.ClassName()) {
            NrbfCursor::Fail(nameAt, "expected a record of class " + Quote(shape.ClassName()) +
                                         ", found class " + Quote(name));
        }
        const std::size_t countAt = cur_.Offset();
        const std::int32_t count = cur_.I32();
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        if (count < 0 || static_cast<std::size_t>(count) != shape.Size()) {
            NrbfCursor::Fail(countAt, "class " + Quote(name) + " has " + std::to_string(count) +
                                          " members, expected " + std::to_string(shape.Size()));
        }
        for (const auto& member : shape.Members()) {
            const std::size_t at = cur_.Offset();
            const std::string_view found = cur_.Text();
            // Names must agree position by position, so the same members in another order are
            // refused.
            if (found != member.name) {
                NrbfCursor::Fail(at, "class " + Quote(name) + " has member " + Quote(found) +
                                         " where " + Quote(member.name) + " is expected");
            }
        }
        for (const auto& member : shape.Members()) {
            const std::size_t at = cur_.Offset();
            const std::uint8_t binary = cur_.U8();
            if (binary != static_cast<std::uint8_t>(nrbf::MemberTypeOf(member.value.Kind()).binary)) {
                NrbfCursor::Fail(at, "member " + Quote(member.name) + " is declared " +
                                         std::string(nrbf::BinaryTypeName(binary)) + ", expected " +
                                         std::string(SaveKindName(member.value.Kind())));
            }
        }
        for (const auto& member : shape.Members()) ReadAdditionalInfo(member);
        CheckLibrary(cur_.Offset());
    }

    // What follows depends on the declared type: one byte for a primitive or an array of
    // primitives, a class name and library id for a class, nothing for strings and string arrays.
    // Reading too much or too little here would shift each later read.
    void ReadAdditionalInfo(const SaveMember& member) {
        const nrbf::MemberType type = nrbf::MemberTypeOf(member.value.Kind());
        const std::size_t at = cur_.Offset();
        if (type.primitive != PrimitiveType::None) {
            const std::uint8_t primitive = cur_.U8();
            if (primitive != static_cast<std::uint8_t>(type.primitive)) {
                NrbfCursor::Fail(at, "member " + Quote(member.name) + " is declared " +
                                         std::string(nrbf::PrimitiveTypeName(primitive)) +
                                         ", expected " +
                                         std::string(SaveKindName(member.value.Kind())));
            }
        } else if (type.binary == BinaryType::Class) {
            const std::string_view found = cur_.Text();
            const std::string_view want = member.value.TypeName();
            // Compares with "[]" appended but without building a string: for "Color", the text
            // "Color[]" has 5 + 2 characters, starts with the name and ends with the brackets.
            const bool matches = type.classArray
                                     ? found.size() == want.size() + 2 && found.starts_with(want) &&
                                           found.ends_with("[]")
                                     : found == want;
            if (!matches) {
                NrbfCursor::Fail(at, "member " + Quote(member.name) + " is of class " +
                                         Quote(found) + ", expected " + Quote(want) +
                                         (type.classArray ? " array" : ""));
            }
            CheckLibrary(cur_.Offset());
        }
    }

    // ---- member values ---------------------------------------------------------------------

    void ReadMemberValue(const SaveMember& member, SaveValue& target) {
        // The layout has already fixed the types, so primitives stand in the stream as bare bytes
        // without a record type. Strings and enumerations carry a record of their own on the spot;
        // the kinds left for the default case are stored as references.
        const std::size_t at = cur_.Offset();
        switch (member.value.Kind()) {
            case SaveKind::Bool: target = SaveValue::Bool(ReadBool(at)); return;
            case SaveKind::Int32: target = SaveValue::Int32(cur_.I32()); return;
            case SaveKind::Float: target = SaveValue::Float(cur_.F32()); return;
            case SaveKind::DateTime: target = SaveValue::Date(ReadDate(cur_.U64(), at)); return;
            case SaveKind::TimeSpan: target = SaveValue::Duration(TimeSpan(cur_.I64())); return;
            case SaveKind::String: {
                std::size_t recordAt = 0;
                const std::uint8_t record = NextRecord(recordAt);
                SaveString text = ReadStringObject(member.name, false, record, recordAt);
                // A null string and an empty one stay distinct values.
                target = text ? SaveValue::String(std::move(*text)) : SaveValue::NullString();
                return;
            }
            case SaveKind::Enum: {
                const std::string_view type = member.value.TypeName();
                // A lone value has no cache to carry on, so a ClassWithId has its type name
                // compared each time.
                std::uint32_t layout = kNoLayout;
                const std::int32_t v = ReadEnumObject(type, member.name, layout);
                target = SaveValue::Enum(std::string(type), v);
                return;
            }
            default: ReadMemberReference(member, target);
        }
    }

    bool ReadBool(std::size_t at) {
        const std::uint8_t b = cur_.U8();
        // Other non-zero bytes are not taken as true; entries of a bool array follow the same
        // rule.
        if (b > 1) NrbfCursor::Fail(at, "bool value " + std::to_string(b) + " is neither 0 nor 1");
        return b == 1;
    }

    static DateTime ReadDate(std::uint64_t raw, std::size_t at) {
        // The mask keeps the low 62 bits, so ticks cannot be negative and an upper limit is
        // enough. For example 0x4000000000000000 holds 0 ticks with kind 1, which is Utc.
        const auto ticks = static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFull);
        if (ticks > nrbf::kMaxDateTimeTicks) {
            NrbfCursor::Fail(at, "date of " + std::to_string(ticks) + " ticks is past the year 9999");
        }
        // Kind 3 is a local time in the repeated hour of a daylight-saving change.
        const auto kind = static_cast<std::uint8_t>(raw >> 62);
        // Kinds 2 and 3 both become Local, so the distinction made by kind 3 is not kept.
        return DateTime(ticks, kind == 0   ? DateTimeKind::Unspecified
                               : kind == 1 ? DateTimeKind::Utc
                                           : DateTimeKind::Local);
    }

    /// The rest of a BinaryObjectString, ObjectNull or reference to an earlier string, whose
    /// record type byte at AT was TYPE. Inside string arrays null runs are handled by the caller.
    SaveString ReadStringObject(std::string_view member, bool inArray, std::uint8_t type,
                                std::size_t at) {
        // Handles the three ways a string can appear: its text, a null, or the id of a string read
        // before. The caller has consumed the type byte already, because string arrays must look
        // at it first to catch null runs.
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryObjectString: {
                const std::size_t idAt = cur_.Offset();
                const std::int32_t id = cur_.I32();
                const std::size_t textAt = cur_.Offset();
                const std::string_view text = cur_.Text();
                // Checked before the text is stored, so later references to it need no second
                // check.
                if (!IsValidUtf8(text)) {
                    NrbfCursor::Fail(textAt, "string of member " + Quote(member) +
                                                 " is not valid UTF-8");
                }
                // The index is the position that the push_back on the next line fills. The table
                // keeps a view into the input, not a copy.
                Define(id, idAt, IdUse::String, static_cast<std::uint32_t>(strings_.size()));
                strings_.push_back(text);
                return std::string(text);
            }
            case RecordType::ObjectNull: return std::nullopt;
            case RecordType::MemberReference: {
                const std::size_t idAt = cur_.Offset();
                const std::int32_t id = cur_.I32();
                const IdSlot& slot = Slot(id, idAt);
                // Strings can be referenced backwards only. An id not seen yet is Free at this
                // point and fails here.
                if (slot.use != IdUse::String) {
                    NrbfCursor::Fail(idAt, "member " + Quote(member) + " refers to object " +
                                               std::to_string(id) +
                                               ", which is not a string read before it");
                }
                const std::string_view text = strings_[slot.index];
                // Repeated references must not turn a small stream into a large allocation.
                if (text.size() > copyBudget_) {
                    NrbfCursor::Fail(idAt, "string references copy more text than the stream holds");
                }
                // Only repeats are charged, since the first copy is paid for by its own bytes. In
                // a 1000 byte stream a 300 byte string can be repeated three times; the fourth
                // repeat finds 100 left and fails.
                copyBudget_ -= text.size();
                return std::string(text);
            }
            default:
                NrbfCursor::Fail(at, "member " + Quote(member) + " expects a string" +
                                         (inArray ? " entry" : "") + ", found " + Record(type));
        }
    }

    // Marks a cache that has not matched a layout yet, so the first ClassWithId has its type name
    // compared.
    static constexpr std::uint32_t kNoLayout = 0xFFFFFFFF;

    /// A boxed enumeration value. LAYOUT caches the enumLayouts_ index that a ClassWithId
    /// of this type matched, so long arrays check the type name once.
    std::int32_t ReadEnumObject(std::string_view type, std::string_view member,
                                std::uint32_t& layout) {
        // The value comes wrapped in a class record. The first form holds id, layout and value;
        // the short form holds id, the id of a record with the layout, and value. Both branches
        // leave the cursor at the value, which the last line reads. These ids may be negative, as
        // Slot keeps a table for them.
        std::size_t at = 0;
        const std::uint8_t record = NextRecord(at);
        const std::size_t idAt = cur_.Offset();
        if (record == Code(RecordType::ClassWithMembersAndTypes)) {
            const std::int32_t id = cur_.I32();
            ReadEnumLayout(type, member);
            Define(id, idAt, IdUse::EnumLayout, static_cast<std::uint32_t>(enumLayouts_.size()));
            // The stored view is the shape's type name, which equals the name just read from the
            // stream.
            enumLayouts_.push_back(type);
        } else if (record == Code(RecordType::ClassWithId)) {
            const std::int32_t id = cur_.I32();
            const std::size_t metaAt = cur_.Offset();
            // Taken as a copy, so it stays valid when the Define below grows an id table.
            const IdSlot meta = Slot(cur_.I32(), metaAt);
            if (meta.use != IdUse::EnumLayout ||
                (meta.index != layout && enumLayouts_[meta.index] != type)) {
                NrbfCursor::Fail(metaAt, "ClassWithId for member " + Quote(member) +
                                             " does not name a layout of enumeration " +
                                             Quote(type));
            }
            // In an array whose first entry declares the layout under id 5, the second entry names
            // 5, compares the type name and sets the cache. The third finds the same index and
            // skips the comparison.
            layout = meta.index;
            // A short record declares no layout, so its own id cannot be named by a later
            // ClassWithId.
            Define(id, idAt, IdUse::Used);
        } else {
            NrbfCursor::Fail(at, "member " + Quote(member) + " expects a value of enumeration " +
                                     Quote(type) + ", found " + Record(record));
        }
        return cur_.I32();
    }

    // Reads the layout part of a boxed value: class name, member count, member name, type code,
    // primitive type and library id, in that order.
    void ReadEnumLayout(std::string_view type, std::string_view member) {
        const std::size_t nameAt = cur_.Offset();
        const std::string_view name = cur_.Text();
        if (name != type) {
            NrbfCursor::Fail(nameAt, "member " + Quote(member) + " expects enumeration " +
                                         Quote(type) + ", found class " + Quote(name));
        }
        const std::size_t layoutAt = cur_.Offset();
        const std::int32_t count = cur_.I32();
        // The && chain stops at the first mismatch, so a wrong count means that no name is read.
        // The three tests share one message, placed at the count.
        const bool oneMember = count == 1 && cur_.Text() == nrbf::kEnumValueMember;
        const bool primitive = oneMember && cur_.U8() == static_cast<std::uint8_t>(BinaryType::Primitive);
        if (!primitive) {
            NrbfCursor::Fail(layoutAt, "enumeration " + Quote(type) +
                                           " must have exactly one primitive member 'value__'");
        }
        const std::size_t typeAt = cur_.Offset();
        const std::uint8_t underlying = cur_.U8();
        // The value is read as four bytes afterwards; an enumeration of another width would throw
        // off the reads that follow.
        if (underlying != static_cast<std::uint8_t>(PrimitiveType::Int32)) {
            NrbfCursor::Fail(typeAt, "enumeration " + Quote(type) + " has " +
                                         std::string(nrbf::PrimitiveTypeName(underlying)) +
                                         " values; only Int32 enumerations are read");
        }
        CheckLibrary(cur_.Offset());
    }

    // Stores where the value belongs and what it must look like, and reads none of its content.
    // TARGET must keep its address until the object arrives, which ReadClass ensures by creating
    // its members beforehand.
    void ReadMemberReference(const SaveMember& member, SaveValue& target) {
        std::size_t at = 0;
        const std::uint8_t type = NextRecord(at);
        // A null is refused as well: a nested record or an array has to be present, unlike a
        // string.
        if (type != Code(RecordType::MemberReference)) {
            const std::string what = member.value.Kind() == SaveKind::Object
                                         ? "record " + Quote(member.value.TypeName())
                                         : std::string(SaveKindName(member.value.Kind()));
            NrbfCursor::Fail(at, "member " + Quote(member.name) + " expects a reference to its " +
                                     what + ", found " + Record(type));
        }
        const std::size_t idAt = cur_.Offset();
        const std::int32_t id = cur_.I32();
        // Stands in when the shape's member has no object of its own. The pointer must not be
        // null, as ReadReferenced would then look for an array, and static lifetime keeps it valid
        // after this call.
        static const SaveObject kNoShape;
        const SaveObject* shape = nullptr;
        if (member.value.Kind() == SaveKind::Object) {
            shape = member.value.AsObject() ? member.value.AsObject() : &kNoShape;
        }
        AddPending(id, idAt, Pending{&target, &member.value, shape, member.name});
    }

    // ---- arrays ----------------------------------------------------------------------------

    /// A length that the bytes left can hold at MIN_ENTRY_BYTES per entry (0: not checked here).
    std::size_t ReadLength(const Pending& pending, std::size_t minEntryBytes) {
        const std::size_t at = cur_.Offset();
        const std::int32_t length = cur_.I32();
        if (length < 0) {
            NrbfCursor::Fail(at, "array of member " + Quote(pending.member) + " has negative length " +
                                     std::to_string(length));
        }
        const auto count = static_cast<std::size_t>(length);
        // Divides instead of multiplying, so a huge count cannot overflow: with 130 bytes left and
        // 13 per entry, 10 entries pass and 11 fail.
        if (minEntryBytes > 0 && count > cur_.Remaining() / minEntryBytes) {
            NrbfCursor::Fail(at, "array of member " + Quote(pending.member) + " claims " +
                                     std::to_string(count) + " entries but only " +
                                     std::to_string(cur_.Remaining()) + " bytes are left");
        }
        return count;
    }

    // Reads the length, the entry type and then the entries as one block. The length is judged
    // after the type byte, when what remains is what the entries can use.
    void ReadPrimitiveArray(const Pending& pending) {
        const SaveKind kind = pending.expect->Kind();
        const PrimitiveType want = nrbf::MemberTypeOf(kind).primitive;
        const std::size_t lengthAt = cur_.Offset();
        const std::int32_t length = cur_.I32();
        const std::size_t typeAt = cur_.Offset();
        const std::uint8_t primitive = cur_.U8();
        if (primitive != static_cast<std::uint8_t>(want)) {
            NrbfCursor::Fail(typeAt, "array of member " + Quote(pending.member) + " holds " +
                                         std::string(nrbf::PrimitiveTypeName(primitive)) +
                                         " entries, expected " + std::string(SaveKindName(kind)));
        }
        // Non-zero for the four kinds that ReadReferenced sends here: 1 for bool, 4 for Int32 and
        // float, 8 for dates.
        const auto size = static_cast<std::size_t>(nrbf::PrimitiveSize(want));
        if (length < 0 || static_cast<std::size_t>(length) > cur_.Remaining() / size) {
            NrbfCursor::Fail(lengthAt, "array of member " + Quote(pending.member) + " claims " +
                                           std::to_string(length) + " entries but only " +
                                           std::to_string(cur_.Remaining()) + " bytes are left");
        }
        const auto count = static_cast<std::size_t>(length);
        const std::size_t dataAt = cur_.Offset();
        // One bounds check covers the whole block, so the loops below can index p directly as long
        // as they stay under count entries. For an empty array they do not run.
        const std::uint8_t* p = cur_.Take(count * size).data();
        // Same low-byte-first assembly as the cursor's reads, applied to the block already taken.
        const auto u32 = [](const std::uint8_t* q) {
            return static_cast<std::uint32_t>(q[0]) | (static_cast<std::uint32_t>(q[1]) << 8) |
                   (static_cast<std::uint32_t>(q[2]) << 16) |
                   (static_cast<std::uint32_t>(q[3]) << 24);
        };
        switch (kind) {
            case SaveKind::BoolArray: {
                std::vector<bool> values(count);
                for (std::size_t i = 0; i < count; ++i) {
                    if (p[i] > 1) {
                        // The cursor is past the block by now, so the position of the faulty entry
                        // is worked out from the start of the data.
                        NrbfCursor::Fail(dataAt + i, "bool entry " + std::to_string(p[i]) +
                                                         " of member " + Quote(pending.member) +
                                                         " is neither 0 nor 1");
                    }
                    values[i] = p[i] == 1;
                }
                *pending.value = SaveValue::BoolArray(std::move(values));
                return;
            }
            case SaveKind::Int32Array: {
                std::vector<std::int32_t> values(count);
                for (std::size_t i = 0; i < count; ++i) {
                    values[i] = static_cast<std::int32_t>(u32(p + 4 * i));
                }
                *pending.value = SaveValue::Int32Array(std::move(values));
                return;
            }
            case SaveKind::FloatArray: {
                std::vector<float> values(count);
                // The bits are carried over unchanged, so NaN and infinity come through as stored.
                for (std::size_t i = 0; i < count; ++i) values[i] = std::bit_cast<float>(u32(p + 4 * i));
                *pending.value = SaveValue::FloatArray(std::move(values));
                return;
            }
            // Only dates are left here. Each is 8 bytes with the low half first and passes the
            // same range check as a single date.
            default: {
                std::vector<DateTime> values(count);
                for (std::size_t i = 0; i < count; ++i) {
                    const std::uint64_t raw = u32(p + 8 * i) |
                                              (static_cast<std::uint64_t>(u32(p + 8 * i + 4)) << 32);
                    values[i] = ReadDate(raw, dataAt + 8 * i);
                }
                *pending.value = SaveValue::DateArray(std::move(values));
                return;
            }
        }
    }

    /// Null runs let a few bytes stand for many entries, so all string arrays of a stream
    /// together may hold at most one entry per byte of the stream.
    void ReadStringArray(const Pending& pending) {
        // Passes 0 to ReadLength because no minimum of bytes per entry holds: a null run of 2
        // bytes can cover 255 entries. The shared entry budget limits the count instead, before
        // the vector is allocated.
        const std::size_t at = cur_.Offset();
        const std::size_t count = ReadLength(pending, 0);
        if (count > entryBudget_) {
            NrbfCursor::Fail(at, "array of member " + Quote(pending.member) + " claims " +
                                     std::to_string(count) +
                                     " entries, more than the stream's size allows");
        }
        // The budget is not given back. In a 1000 byte stream an array of 600 leaves 400, so a
        // second one of 600 is refused.
        entryBudget_ -= count;
        std::vector<SaveString> values(count);
        std::size_t i = 0;
        while (i < count) {
            std::size_t at = 0;
            const std::uint8_t type = NextRecord(at);
            std::size_t nulls = 0;
            if (type == Code(RecordType::ObjectNullMultiple256)) {
                nulls = cur_.U8();
            } else if (type == Code(RecordType::ObjectNullMultiple)) {
                const std::int32_t n = cur_.I32();
                // Zero and negative runs both become 0, which the check below refuses.
                nulls = n > 0 ? static_cast<std::size_t>(n) : 0;
            } else {
                values[i++] = ReadStringObject(pending.member, true, type, at);
                continue;
            }
            // A run has to advance and must end inside the array: with 5 entries and 3 done, a run
            // of 2 fits and a run of 3 fails.
            if (nulls == 0 || nulls > count - i) {
                NrbfCursor::Fail(at, Record(type) + " in the array of member " +
                                         Quote(pending.member) + " covers " +
                                         std::to_string(nulls) + " entries; " +
                                         std::to_string(count - i) + " remain");
            }
            i += nulls;  // the entries are already null
        }
        *pending.value = SaveValue::StringArray(std::move(values));
    }

    // The body holds the array type, rank, length, entry type, class name and library id, then one
    // boxed value per entry.
    void ReadEnumArray(const Pending& pending, std::size_t at) {
        const std::string_view type = pending.expect->TypeName();
        const std::uint8_t arrayType = cur_.U8();
        const std::int32_t rank = cur_.I32();
        // Other array types and ranks would put further lengths or lower bounds into the stream,
        // which the reads below do not expect.
        if (arrayType != static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single) || rank != 1) {
            NrbfCursor::Fail(at, "array of member " + Quote(pending.member) +
                                     " is not a single-dimension array from index 0");
        }
        // The smallest entry is a ClassWithId (9 bytes) and its Int32 value.
        const std::size_t count = ReadLength(pending, 13);
        const std::size_t typeAt = cur_.Offset();
        const std::uint8_t binary = cur_.U8();
        // The name is read only after the class code, as other entry types need not have one. It
        // is the plain type name here, without the "[]" used in the member's declaration.
        const std::string_view name =
            binary == static_cast<std::uint8_t>(BinaryType::Class) ? cur_.Text() : std::string_view();
        if (binary != static_cast<std::uint8_t>(BinaryType::Class) || name != type) {
            NrbfCursor::Fail(typeAt, "array of member " + Quote(pending.member) +
                                         " does not hold values of enumeration " + Quote(type));
        }
        CheckLibrary(cur_.Offset());
        std::vector<std::int32_t> values(count);
        // Shared by the entries of this array, which is what lets ReadEnumObject skip repeated
        // name comparisons.
        std::uint32_t layout = kNoLayout;
        for (auto& v : values) v = ReadEnumObject(type, pending.member, layout);
        *pending.value = SaveValue::EnumArray(std::string(type), std::move(values));
    }

    NrbfCursor cur_;
    // Held by reference; pending entries and layouts point into it.
    const SaveObject& shape_;
    // Moved out by Run after Finish has passed; until then the root's pending references point
    // into its members.
    SaveObject root_;
    std::size_t idLimit_;
    // Bytes that references to earlier strings may still copy.
    std::size_t copyBudget_;
    // Entries that string arrays may still claim, null ones included.
    std::size_t entryBudget_;
    // Indexed by the id's magnitude and grown on demand, up to idLimit_.
    std::vector<IdSlot> positiveIds_;
    std::vector<IdSlot> negativeIds_;
    // Entries are never removed, so the indexes kept in id slots stay right after a reference has
    // been answered.
    std::vector<Pending> pending_;
    // The id for each entry of pending_, needed by Finish to name an object that did not arrive.
    std::vector<std::int32_t> pendingIds_;
    // Number of slots still Pending: AddPending raises it and ReadReferenced lowers it.
    std::size_t outstanding_ = 0;
    // Views into the input bytes, in the order the strings were read.
    std::vector<std::string_view> strings_;
    // The shape each layout was checked against, so a later record can be compared with it without
    // keeping the stream's own lists.
    std::vector<const SaveObject*> recordLayouts_;
    std::vector<std::string_view> enumLayouts_;
    std::set<std::int32_t> libraries_;
};

}  // namespace

// Failure does not leave this function: it becomes an error text starting with the byte offset.
// The record is assigned only after a complete run, so what was read before an error is dropped
// with the session. Strings are copied into the result, so it does not depend on the input bytes.
NrbfReadResult NrbfReader::Read(std::span<const std::uint8_t> bytes, const SaveObject& shape) {
    NrbfReadResult result;
    try {
        ReadSession session(bytes, shape);
        result.record = session.Run();
    } catch (const NrbfCursor::Failure& failure) {
        result.errorOffset = failure.offset;
        result.error = "byte " + std::to_string(failure.offset) + ": " + failure.message;
    } catch (const std::bad_alloc&) {
        result.error = "out of memory while reading the stream";
    }
    return result;
}

}  // namespace engine
