/*
 * Maps save kinds to the type codes a class record declares, gives the stream size of primitives
 * and turns raw type bytes into names for messages. MemberTypeOf is the central table: NrbfReader
 * compares declared members and array entries with it, so a changed row changes which streams are
 * accepted. The functions keep no state and can be called in any order.
 */
#include "engine/save/NrbfFormat.h"

namespace engine::nrbf {

// Rows that name fewer than three fields take the rest from MemberType's defaults, so a string has
// primitive None and classArray false. The switch has no default label, which lets compilers that
// warn about unhandled enumerators point at a kind added without a row.
MemberType MemberTypeOf(SaveKind kind) {
    switch (kind) {
        case SaveKind::Bool: return {BinaryType::Primitive, PrimitiveType::Boolean};
        case SaveKind::Int32: return {BinaryType::Primitive, PrimitiveType::Int32};
        case SaveKind::Float: return {BinaryType::Primitive, PrimitiveType::Single};
        case SaveKind::String: return {BinaryType::String};
        case SaveKind::DateTime: return {BinaryType::Primitive, PrimitiveType::DateTime};
        case SaveKind::TimeSpan: return {BinaryType::Primitive, PrimitiveType::TimeSpan};
        // An enumeration is declared like a record, since its value is stored boxed in a small
        // class of its own.
        case SaveKind::Enum: return {BinaryType::Class};
        case SaveKind::Object: return {BinaryType::Class};
        case SaveKind::BoolArray: return {BinaryType::PrimitiveArray, PrimitiveType::Boolean};
        case SaveKind::Int32Array: return {BinaryType::PrimitiveArray, PrimitiveType::Int32};
        case SaveKind::FloatArray: return {BinaryType::PrimitiveArray, PrimitiveType::Single};
        case SaveKind::DateTimeArray: return {BinaryType::PrimitiveArray, PrimitiveType::DateTime};
        case SaveKind::StringArray: return {BinaryType::StringArray};
        // The flag is what separates this row from a single enumeration: the reader then expects
        // "[]" after the type name.
        case SaveKind::EnumArray: return {BinaryType::Class, PrimitiveType::None, true};
    }
    // Reached only for a value outside the listed kinds; the result is Primitive with no primitive
    // type.
    return {};
}

// NrbfReader divides the bytes left by this size to bound an array's length. A primitive used for
// an array kind in MemberTypeOf therefore needs a size other than 0 here.
int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return 1;
        case PrimitiveType::Int32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

// ReadDate in NrbfReader splits the same 64-bit layout by hand, so a change to the packing has to
// be made in both places.
std::uint64_t PackDateTime(DateTime value) { return value.ToRaw(); }

// Takes the raw byte because the names go into errors about bytes that may be no record type. The
// enumeration has a fixed underlying type, so casting any byte is defined, and an unlisted one
// such as 200 drops out of the switch to the fallback text.
std::string_view RecordTypeName(std::uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::SerializedStreamHeader: return "SerializationHeaderRecord";
        case RecordType::ClassWithId: return "ClassWithId";
        case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
        case RecordType::ClassWithMembers: return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString: return "BinaryObjectString";
        case RecordType::BinaryArray: return "BinaryArray";
        case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
        case RecordType::MemberReference: return "MemberReference";
        case RecordType::ObjectNull: return "ObjectNull";
        case RecordType::MessageEnd: return "MessageEnd";
        case RecordType::BinaryLibrary: return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject: return "ArraySingleObject";
        case RecordType::ArraySingleString: return "ArraySingleString";
        case RecordType::MethodCall: return "BinaryMethodCall";
        case RecordType::MethodReturn: return "BinaryMethodReturn";
    }
    return "unknown record";
}

std::string_view PrimitiveTypeName(std::uint8_t type) {
    switch (static_cast<PrimitiveType>(type)) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
        // None is this module's own marker for code 0, so a 0 in a stream is reported as unknown.
        case PrimitiveType::None: break;
    }
    return "unknown primitive type";
}

std::string_view BinaryTypeName(std::uint8_t type) {
    switch (static_cast<BinaryType>(type)) {
        case BinaryType::Primitive: return "Primitive";
        case BinaryType::String: return "String";
        case BinaryType::Object: return "Object";
        case BinaryType::SystemClass: return "SystemClass";
        case BinaryType::Class: return "Class";
        case BinaryType::ObjectArray: return "ObjectArray";
        case BinaryType::StringArray: return "StringArray";
        case BinaryType::PrimitiveArray: return "PrimitiveArray";
    }
    return "unknown member type";
}

}  // namespace engine::nrbf
