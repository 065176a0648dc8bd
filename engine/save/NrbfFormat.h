#pragma once
// Constants of Microsoft's MS-NRBF binary serialisation format, shared by the writer and the
// reader, and the mapping from our member kinds to the format's member types.

#include <cstdint>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/save/SaveValue.h"

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,  // not a format value: "no primitive type" in MemberType
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
/// The header id the .NET formatter writes; readers ignore it.
inline constexpr std::int32_t kHeaderId = -1;
/// The single member of a boxed enumeration value.
inline constexpr std::string_view kEnumValueMember = "value__";
/// 9999-12-31 23:59:59.9999999, the last representable date.
inline constexpr std::int64_t kMaxDateTimeTicks = DateTime::MaxTicks;
/// Longest string the 7-bit length prefix can announce.
inline constexpr std::uint32_t kMaxStringBytes = 0x7FFFFFFF;

/// How a member of each kind is declared in a class record's member type list.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    /// For Primitive and PrimitiveArray members.
    PrimitiveType primitive = PrimitiveType::None;
    /// Class members carry a type name; arrays of a class add "[]" to it.
    bool classArray = false;
};
MemberType MemberTypeOf(SaveKind kind);

/// Byte size of the primitive in the stream (0 for types this module does not read or write).
int PrimitiveSize(PrimitiveType type);

/// The 64-bit date value: ticks in the low 62 bits, the kind in the top two.
std::uint64_t PackDateTime(DateTime value);

/// "ClassWithMembersAndTypes", ... or "unknown record" for messages.
std::string_view RecordTypeName(std::uint8_t type);
std::string_view PrimitiveTypeName(std::uint8_t type);
std::string_view BinaryTypeName(std::uint8_t type);

}  // namespace engine::nrbf
