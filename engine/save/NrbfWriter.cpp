/*
 * Turns a record tree into bytes in one forward pass that only appends to the output. A class puts
 * its inline values right behind its header, while arrays and nested records leave an id there and
 * join a queue, which is drained in order and may grow while nested records are written. The list
 * of class layouts already spelled out lets later instances name the first one by id. Layouts and
 * queue point into the caller's records, which must stay alive and unchanged until the pass ends.
 */
#include "engine/save/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "engine/save/NrbfFormat.h"
#include "engine/save/Utf8.h"

namespace engine {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// The root and the library draw on the same id space as the other objects, so ids handed out later
// start above both.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

/// A class whose member list has been written once; later instances refer to it by id.
struct ClassLayout {
    // A view into the record that declared the class, not a copy.
    std::string_view name;
    const SaveObject* shape = nullptr;  // null for enumeration classes
    std::int32_t objectId = 0;
};

class StreamBuilder {
public:
    explicit StreamBuilder(std::vector<std::uint8_t>& out) : out_(out) {}

    void WriteStream(const SaveObject& root, std::string_view libraryName) {
        Record(RecordType::SerializedStreamHeader);
        I32(kRootId);
        I32(nrbf::kHeaderId);
        I32(nrbf::kMajorVersion);
        I32(nrbf::kMinorVersion);

        Record(RecordType::BinaryLibrary);
        I32(kLibraryId);
        Text(libraryName);

        // The root goes first because it fills the queue; draining it then writes the tree breadth
        // first.
        WriteClass(root, kRootId);
        // Referenced arrays and records follow in the order their references were written.
        while (!queue_.empty()) {
            // Copied out before the pop, since writing a nested record can push new entries onto
            // the queue.
            const auto [id, value] = queue_.front();
            queue_.pop_front();
            WriteReferenced(*value, id);
        }
        Record(RecordType::MessageEnd);
    }

private:
    // Appends COUNT zero bytes and returns where they start. The pointer holds only until the next
    // append, which may move the buffer, so callers fill it at once.
    std::uint8_t* Grow(std::size_t count) {
        const std::size_t at = out_.size();
        out_.resize(at + count);
        return out_.data() + at;
    }
    void U8(std::uint8_t v) { out_.push_back(v); }
    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    // Low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
    static void PutU32(std::uint8_t* p, std::uint32_t v) {
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
        p[3] = static_cast<std::uint8_t>(v >> 24);
    }
    static void PutU64(std::uint8_t* p, std::uint64_t v) {
        PutU32(p, static_cast<std::uint32_t>(v));
        PutU32(p + 4, static_cast<std::uint32_t>(v >> 32));
    }
    void I32(std::int32_t v) { PutU32(Grow(4), static_cast<std::uint32_t>(v)); }
    void I64(std::int64_t v) { PutU64(Grow(8), static_cast<std::uint64_t>(v)); }
    void F32(float v) { PutU32(Grow(4), std::bit_cast<std::uint32_t>(v)); }
    void Date(DateTime v) { PutU64(Grow(8), nrbf::PackDateTime(v)); }
    // The format stores counts as Int32, so a larger size would be cut here without notice.
    void Count(std::size_t n) { I32(static_cast<std::int32_t>(n)); }

    /// A length-prefixed string: the UTF-8 byte count in 7-bit groups, low group first.
    void Text(std::string_view text) {
        if (!IsValidUtf8(text)) {
            const std::string repaired = RepairUtf8(text);
            // Recurses once at most, because repaired text passes the check. The length must be
            // taken from the repaired text, which can be longer than the original.
            Text(repaired);
            return;
        }
        // The high bit of a byte says that another group follows. A length of 300 gives AC 02: the
        // low seven bits are 44, sent as 0x2C with 0x80 set, and 300 >> 7 leaves 2.
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            U8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<std::uint8_t>(length));
        std::memcpy(Grow(text.size()), text.data(), text.size());
    }

    std::int32_t NextId() { return nextId_++; }

    /// The id of an earlier record with the same class layout, or 0.
    std::int32_t FindLayout(std::string_view name, const SaveObject* shape) const {
        for (const auto& layout : layouts_) {
            // An enumeration and a record sharing a name must not match, as their member lists
            // differ.
            if (layout.name != name || (layout.shape == nullptr) != (shape == nullptr)) continue;
            // For enumerations the name is enough, since they share one fixed member list. For
            // records the pointer test merely saves the member by member comparison.
            if (shape == nullptr || layout.shape == shape || layout.shape->SameLayout(*shape)) {
                return layout.objectId;
            }
        }
        // Zero can mean "none" because real ids start at 1.
        return 0;
    }

    void MemberTypeInfo(const SaveObject& object) {
        // Two passes, because the format wants the type bytes of all members together before the
        // first piece of additional type information.
        for (const auto& member : object.Members()) {
            U8(static_cast<std::uint8_t>(nrbf::MemberTypeOf(member.value.Kind()).binary));
        }
        for (const auto& member : object.Members()) {
            const nrbf::MemberType type = nrbf::MemberTypeOf(member.value.Kind());
            if (type.primitive != PrimitiveType::None) {
                U8(static_cast<std::uint8_t>(type.primitive));
            } else if (type.binary == BinaryType::Class) {
                const std::string_view name = member.value.TypeName();
                // An array of class type is declared by its element name plus brackets, so values
                // of type "Color" are declared as "Color[]".
                Text(type.classArray ? std::string(name) + "[]" : std::string(name));
                I32(kLibraryId);
            }
        }
    }

    void WriteClass(const SaveObject& object, std::int32_t id) {
        // A repeated class costs only two ids ahead of its values. A match compares nested records
        // by class name only, which is enough here because each nested record looks up its own
        // layout when its turn comes.
        if (const std::int32_t metadataId = FindLayout(object.ClassName(), &object)) {
            Record(RecordType::ClassWithId);
            I32(id);
            I32(metadataId);
        } else {
            Record(RecordType::ClassWithMembersAndTypes);
            I32(id);
            Text(object.ClassName());
            Count(object.Size());
            for (const auto& member : object.Members()) Text(member.name);
            MemberTypeInfo(object);
            I32(kLibraryId);
            // ID becomes the metadata id for later instances, so it must be the id just written
            // with the full member list.
            layouts_.push_back({object.ClassName(), &object, id});
        }
        // Values carry no names or tags of their own, so they must follow the order in which the
        // members were declared.
        for (const auto& member : object.Members()) MemberValue(member.value);
    }

    /// A boxed enumeration value: a class of the enumeration type with one Int32 `value__`.
    void EnumObject(std::string_view type, std::int32_t& layoutId, std::int32_t value) {
        const std::int32_t id = NextId();
        if (layoutId == 0) layoutId = FindLayout(type, nullptr);
        if (layoutId != 0) {
            Record(RecordType::ClassWithId);
            I32(id);
            I32(layoutId);
        } else {
            Record(RecordType::ClassWithMembersAndTypes);
            I32(id);
            Text(type);
            I32(1);
            Text(nrbf::kEnumValueMember);
            U8(static_cast<std::uint8_t>(BinaryType::Primitive));
            U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
            I32(kLibraryId);
            layouts_.push_back({type, nullptr, id});
            layoutId = id;
        }
        I32(value);
    }

    void StringObject(const SaveString& text) {
        // A null string uses up no id. Other strings each get a fresh one, even when the text
        // repeats.
        if (!text) {
            Record(RecordType::ObjectNull);
            return;
        }
        Record(RecordType::BinaryObjectString);
        I32(NextId());
        Text(*text);
    }

    // What is written per kind must agree with the types MemberTypeInfo declared. The pointers
    // from As are not null here, because the switch has already fixed the kind.
    void MemberValue(const SaveValue& value) {
        switch (value.Kind()) {
            case SaveKind::Bool: U8(*value.As<bool>() ? 1 : 0); return;
            case SaveKind::Int32: I32(*value.As<std::int32_t>()); return;
            case SaveKind::Float: F32(*value.As<float>()); return;
            case SaveKind::DateTime: Date(*value.As<DateTime>()); return;
            case SaveKind::TimeSpan: I64(value.As<TimeSpan>()->Ticks()); return;
            case SaveKind::String: StringObject(*value.As<SaveString>()); return;
            case SaveKind::Enum: {
                const auto& e = *value.As<SaveEnum>();
                std::int32_t layoutId = 0;
                EnumObject(e.type, layoutId, e.value);
                return;
            }
            default: {
                // Arrays and nested records are separate objects, written after this one.
                const std::int32_t id = NextId();
                Record(RecordType::MemberReference);
                I32(id);
                queue_.emplace_back(id, &value);
                return;
            }
        }
    }

    // PUT must write exactly PrimitiveSize(TYPE) bytes. The space is grown once up front, and PUT
    // must not append to the stream or the pointer would go stale.
    template <typename T, typename Put>
    void PrimitiveArray(std::int32_t id, PrimitiveType type, const std::vector<T>& values,
                        Put put) {
        Record(RecordType::ArraySinglePrimitive);
        I32(id);
        Count(values.size());
        U8(static_cast<std::uint8_t>(type));
        const auto size = static_cast<std::size_t>(nrbf::PrimitiveSize(type));
        std::uint8_t* p = Grow(values.size() * size);
        for (const auto& v : values) {
            put(p, v);
            p += size;
        }
    }

    /// Null entries go as runs: one ObjectNull, up to 255 in ObjectNullMultiple256, more in
    /// ObjectNullMultiple.
    void StringArray(std::int32_t id, const std::vector<SaveString>& values) {
        Record(RecordType::ArraySingleString);
        I32(id);
        Count(values.size());
        // For "a", null, null, null, "b" this writes a string, one run record with count 3, and a
        // string. The count in the header is still 5, as it covers entries and not records.
        std::size_t i = 0;
        while (i < values.size()) {
            if (values[i]) {
                StringObject(values[i]);
                ++i;
                continue;
            }
            // Ends up at least 1, since entry i is null, so the outer loop always advances.
            std::size_t run = 0;
            while (i + run < values.size() && !values[i + run]) ++run;
            if (run == 1) {
                Record(RecordType::ObjectNull);
            } else if (run < 256) {
                Record(RecordType::ObjectNullMultiple256);
                U8(static_cast<std::uint8_t>(run));
            } else {
                // A run of 256 no longer fits the one-byte count and needs the four-byte form.
                Record(RecordType::ObjectNullMultiple);
                Count(run);
            }
            i += run;
        }
    }

    void EnumArray(std::int32_t id, const SaveEnumArray& array) {
        Record(RecordType::BinaryArray);
        I32(id);
        U8(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single));
        I32(1);  // rank
        Count(array.values.size());
        U8(static_cast<std::uint8_t>(BinaryType::Class));
        Text(array.type);
        I32(kLibraryId);
        std::int32_t layoutId = 0;
        // The entries follow the array header directly instead of being queued. An empty array
        // therefore writes no enumeration class at all.
        for (const std::int32_t v : array.values) EnumObject(array.type, layoutId, v);
    }

    // Writes a queued value under the id its member reference already announced; a different id
    // would leave that reference unresolved.
    void WriteReferenced(const SaveValue& value, std::int32_t id) {
        switch (value.Kind()) {
            case SaveKind::BoolArray:
                PrimitiveArray(id, PrimitiveType::Boolean, *value.As<std::vector<bool>>(),
                               [](std::uint8_t* p, bool v) { *p = v ? 1 : 0; });
                return;
            case SaveKind::Int32Array:
                PrimitiveArray(id, PrimitiveType::Int32, *value.As<std::vector<std::int32_t>>(),
                               [](std::uint8_t* p, std::int32_t v) {
                                   PutU32(p, static_cast<std::uint32_t>(v));
                               });
                return;
            case SaveKind::FloatArray:
                PrimitiveArray(id, PrimitiveType::Single, *value.As<std::vector<float>>(),
                               [](std::uint8_t* p, float v) {
                                   PutU32(p, std::bit_cast<std::uint32_t>(v));
                               });
                return;
            case SaveKind::DateTimeArray:
                PrimitiveArray(id, PrimitiveType::DateTime,
                               *value.As<std::vector<DateTime>>(),
                               [](std::uint8_t* p, DateTime v) {
                                   PutU64(p, nrbf::PackDateTime(v));
                               });
                return;
            case SaveKind::StringArray: StringArray(id, *value.As<std::vector<SaveString>>()); return;
            case SaveKind::EnumArray: EnumArray(id, *value.As<SaveEnumArray>()); return;
            case SaveKind::Object: {
                // Stands in for a nested record that has been moved away, so its reference still
                // resolves. It is static because layouts_ may keep a pointer to it after this
                // call.
                static const SaveObject empty;
                const SaveObject* object = value.AsObject();
                WriteClass(object ? *object : empty, id);
                return;
            }
            default: return;  // inline kinds are never queued
        }
    }

    std::vector<std::uint8_t>& out_;
    // The first id above the root and the library, which is 3.
    std::int32_t nextId_ = kLibraryId + 1;
    std::vector<ClassLayout> layouts_;
    // Ids still owed an object, oldest first.
    std::deque<std::pair<std::int32_t, const SaveValue*>> queue_;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const SaveObject& root, std::string_view libraryName) {
    std::vector<std::uint8_t> out;
    out.reserve(4096);
    StreamBuilder(out).WriteStream(root, libraryName);
    return out;
}

}  // namespace engine
