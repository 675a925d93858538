/*
 * Decides in two stages whether a value may stand where a type is declared. accepts needs only the
 * record type, so it lets an array record through for all three array types; fits looks at the
 * object itself and tells those apart by shape and element type. describe puts a declared type
 * into words. No function here keeps state.
 */
#include "nrbf/type_rules.h"

namespace nrbf::detail {

bool is_class_record(RecordType t) {
  // Relies on the class records having the consecutive values 1 to 5.
  return t >= RecordType::ClassWithId && t <= RecordType::ClassWithMembersAndTypes;
}

bool is_array_record(RecordType t) {
  return t == RecordType::BinaryArray || t == RecordType::ArraySinglePrimitive ||
         t == RecordType::ArraySingleObject || t == RecordType::ArraySingleString;
}

bool accepts(const MemberType* declared, RecordType record) {
  if (!declared || declared->binary == BinaryType::Object) return true;
  switch (declared->binary) {
    case BinaryType::String:
      // ObjectNull and MemberReference give false here, as in every case below, so they need
      // handling apart from this check.
      return record == RecordType::BinaryObjectString;
    // A boxed primitive whose own type the writer names (a DateTime in an object field is
    // declared SystemClass 'System.DateTime') comes as MemberPrimitiveTyped.
    case BinaryType::SystemClass:
    case BinaryType::Class:
      return record == RecordType::BinaryObjectString ||
             record == RecordType::MemberPrimitiveTyped || is_class_record(record) ||
             is_array_record(record);
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
    case BinaryType::PrimitiveArray:
      return is_array_record(record);
    // Primitive lands here: the format writes such a value bare, with no record type before it.
    default:
      return false;
  }
}

bool fits(const MemberType* declared, const Object& target) {
  if (!declared) return true;
  const ArrayObject* array = target.as_array();
  // The three array types name exactly a zero-based, single-dimension array.
  bool plain = array && array->kind == ArrayKind::Single;
  switch (declared->binary) {
    case BinaryType::String:
      return target.as_string() != nullptr;
    case BinaryType::StringArray:
      return plain && array->element.binary == BinaryType::String;
    case BinaryType::ObjectArray:
      return plain && array->element.binary == BinaryType::Object;
    case BinaryType::PrimitiveArray:
      // Declared Int32, a Single array of Int32 fits, but one of Int64 or a Rectangular one of
      // Int32 does not.
      return plain && array->element.binary == BinaryType::Primitive &&
             array->element.primitive == declared->primitive;
    // A primitive is stored in place, so no object can stand for it.
    case BinaryType::Primitive:
      return false;
    default:
      return true;
  }
}

std::string describe(const MemberType& t) {
  switch (t.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      return std::string(name_of(t.binary)) + " " + std::string(name_of(t.primitive));
    case BinaryType::SystemClass:
    case BinaryType::Class:
      return std::string(name_of(t.binary)) + " '" + t.class_name + "'";
    default:
      return std::string(name_of(t.binary));
  }
}

}  // namespace nrbf::detail
