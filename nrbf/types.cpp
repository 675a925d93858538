/*
 * Turns the stream's enumeration bytes into names and answers questions about their ranges and
 * sizes. The enums have a fixed underlying type, so any byte can be cast to one, even a byte that
 * no enumerator has. The is_known overloads tell such values apart, and the other functions still
 * give a defined answer for them: a fallback name, a size of 0 or false. The names are views of
 * string literals, so they stay valid for the whole run.
 */
#include "nrbf/types.h"

namespace nrbf {

// The switch has no default, so a compiler can warn when a new enumerator lacks a name. A value
// outside the enum matches no case and reaches the return at the end; the other name_of overloads
// work the same way.
std::string_view name_of(RecordType type) {
  switch (type) {
    case RecordType::SerializedStreamHeader:
      // Here and for the two method records, the text is the record's name in the MS-NRBF
      // specification, not the enumerator's.
      return "SerializationHeaderRecord";
    case RecordType::ClassWithId:
      return "ClassWithId";
    case RecordType::SystemClassWithMembers:
      return "SystemClassWithMembers";
    case RecordType::ClassWithMembers:
      return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes:
      return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes:
      return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString:
      return "BinaryObjectString";
    case RecordType::BinaryArray:
      return "BinaryArray";
    case RecordType::MemberPrimitiveTyped:
      return "MemberPrimitiveTyped";
    case RecordType::MemberReference:
      return "MemberReference";
    case RecordType::ObjectNull:
      return "ObjectNull";
    case RecordType::MessageEnd:
      return "MessageEnd";
    case RecordType::BinaryLibrary:
      return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256:
      return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple:
      return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive:
      return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject:
      return "ArraySingleObject";
    case RecordType::ArraySingleString:
      return "ArraySingleString";
    case RecordType::MethodCall:
      return "BinaryMethodCall";
    case RecordType::MethodReturn:
      return "BinaryMethodReturn";
  }
  return "unknown record";
}

std::string_view name_of(BinaryType type) {
  switch (type) {
    case BinaryType::Primitive:
      return "Primitive";
    case BinaryType::String:
      return "String";
    case BinaryType::Object:
      return "Object";
    case BinaryType::SystemClass:
      return "SystemClass";
    case BinaryType::Class:
      return "Class";
    case BinaryType::ObjectArray:
      return "ObjectArray";
    case BinaryType::StringArray:
      return "StringArray";
    case BinaryType::PrimitiveArray:
      return "PrimitiveArray";
  }
  return "unknown binary type";
}

std::string_view name_of(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "Boolean";
    case PrimitiveType::Byte:
      return "Byte";
    case PrimitiveType::Char:
      return "Char";
    case PrimitiveType::Decimal:
      return "Decimal";
    case PrimitiveType::Double:
      return "Double";
    case PrimitiveType::Int16:
      return "Int16";
    case PrimitiveType::Int32:
      return "Int32";
    case PrimitiveType::Int64:
      return "Int64";
    case PrimitiveType::SByte:
      return "SByte";
    case PrimitiveType::Single:
      return "Single";
    case PrimitiveType::TimeSpan:
      return "TimeSpan";
    case PrimitiveType::DateTime:
      return "DateTime";
    case PrimitiveType::UInt16:
      return "UInt16";
    case PrimitiveType::UInt32:
      return "UInt32";
    case PrimitiveType::UInt64:
      return "UInt64";
    case PrimitiveType::Null:
      return "Null";
    case PrimitiveType::String:
      return "String";
  }
  return "unknown primitive type";
}

std::string_view name_of(ArrayKind kind) {
  switch (kind) {
    case ArrayKind::Single:
      return "Single";
    case ArrayKind::Jagged:
      return "Jagged";
    case ArrayKind::Rectangular:
      return "Rectangular";
    case ArrayKind::SingleOffset:
      return "SingleOffset";
    case ArrayKind::JaggedOffset:
      return "JaggedOffset";
    case ArrayKind::RectangularOffset:
      return "RectangularOffset";
  }
  return "unknown array kind";
}

bool is_known(RecordType type) {
  auto v = static_cast<unsigned>(type);
  // The values have a gap: 17 and 21 pass, 18 to 20 do not. A new record type must be added here
  // as well as to the enum.
  return v <= 17 || v == 21 || v == 22;
}

bool is_known(BinaryType type) {
  // The values run from 0 to 7 without a gap, and the unsigned cast rules out negatives, so one
  // upper bound is enough.
  return static_cast<unsigned>(type) <= 7;
}

bool is_known(PrimitiveType type) {
  auto v = static_cast<unsigned>(type);
  // 0 and 4 have no enumerator. Null (17) and String (18) pass, so this check alone does not show
  // that a member may hold the type; is_value_type does.
  return v >= 1 && v <= 18 && v != 4;
}

bool is_known(ArrayKind kind) {
  return static_cast<unsigned>(kind) <= 5;
}

bool is_value_type(PrimitiveType type) {
  // is_known comes first because an undefined value such as 4 also differs from Null and String
  // and would otherwise pass.
  return is_known(type) && type != PrimitiveType::Null && type != PrimitiveType::String;
}

std::size_t wire_size(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    // Besides Char and Decimal, this gives 0 for Null, String and undefined values. A caller must
    // therefore treat 0 as "no fixed size", never as an empty value, and must not divide by it.
    default:
      return 0;
  }
}

bool has_lower_bounds(ArrayKind kind) {
  // Jagged and Rectangular without an offset give false, since their dimensions all start at zero.
  return kind == ArrayKind::SingleOffset || kind == ArrayKind::JaggedOffset ||
         kind == ArrayKind::RectangularOffset;
}

}  // namespace nrbf
