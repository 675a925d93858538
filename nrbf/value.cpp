/*
 * Tells which type a Value holds and builds zero values. primitive_type() derives its answer from
 * the variant's active alternative, so there is no separate tag to keep in step with the storage.
 * type_name() builds on it, and throw_mismatch(), which as() calls when the type is wrong, puts
 * that name in its message.
 */
#include "nrbf/value.h"

#include "nrbf/error.h"

namespace nrbf {

std::optional<PrimitiveType> Value::primitive_type() const {
  return std::visit(
      [](const auto& v) -> std::optional<PrimitiveType> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, ObjectRef>) {
          return std::nullopt;
        } else {
          return primitive_type_of<T>();
        }
      },
      storage_);
}

std::string Value::type_name() const {
  // Null and references must be ruled out first, as primitive_type() is empty for both and is
  // dereferenced below.
  if (is_null()) return "null";
  if (is_ref()) return "reference";
  return std::string(name_of(*primitive_type()));
}

void Value::throw_mismatch(std::string_view wanted) const {
  throw Error("expected " + std::string(wanted) + ", found " + type_name());
}

// Each argument is spelled in its exact C++ type because that picks the constructor, and with it
// the type the Value reports: std::int8_t{0} gives SByte, 0.0f gives Single. A type without a case
// is an Error.
Value Value::zero(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return Value(false);
    case PrimitiveType::Byte:
      return Value(std::uint8_t{0});
    case PrimitiveType::SByte:
      return Value(std::int8_t{0});
    case PrimitiveType::Char:
      return Value(char16_t{0});
    case PrimitiveType::Decimal:
      return Value(Decimal{"0"});
    case PrimitiveType::Double:
      return Value(0.0);
    case PrimitiveType::Int16:
      return Value(std::int16_t{0});
    case PrimitiveType::Int32:
      return Value(std::int32_t{0});
    case PrimitiveType::Int64:
      return Value(std::int64_t{0});
    case PrimitiveType::Single:
      return Value(0.0f);
    case PrimitiveType::TimeSpan:
      return Value(TimeSpan{});
    case PrimitiveType::DateTime:
      return Value(DateTime{});
    case PrimitiveType::UInt16:
      return Value(std::uint16_t{0});
    case PrimitiveType::UInt32:
      return Value(std::uint32_t{0});
    case PrimitiveType::UInt64:
      return Value(std::uint64_t{0});
    default:
      throw Error("no value of primitive type " + std::string(name_of(type)));
  }
}

}  // namespace nrbf
