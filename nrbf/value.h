#pragma once
// One member value or array element: null, a primitive, or a reference to an object of the
// document (a class instance, an array or a string).

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "nrbf/primitives.h"
#include "nrbf/types.h"

namespace nrbf {

// A handle on an object of one Document.
struct ObjectRef {
  std::uint32_t index = 0;
  auto operator<=>(const ObjectRef&) const = default;
};

class Value {
 public:
  using Storage = std::variant<std::monostate, ObjectRef, bool, std::uint8_t, std::int8_t, char16_t,
                               Decimal, double, std::int16_t, std::int32_t, std::int64_t, float,
                               TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

  Value() = default;
  Value(ObjectRef ref) : storage_(ref) {}
  Value(bool v) : storage_(v) {}
  Value(std::uint8_t v) : storage_(v) {}
  Value(std::int8_t v) : storage_(v) {}
  Value(char16_t v) : storage_(v) {}
  Value(Decimal v) : storage_(std::move(v)) {}
  Value(double v) : storage_(v) {}
  Value(std::int16_t v) : storage_(v) {}
  Value(std::int32_t v) : storage_(v) {}
  Value(std::int64_t v) : storage_(v) {}
  Value(float v) : storage_(v) {}
  Value(TimeSpan v) : storage_(v) {}
  Value(DateTime v) : storage_(v) {}
  Value(std::uint16_t v) : storage_(v) {}
  Value(std::uint32_t v) : storage_(v) {}
  Value(std::uint64_t v) : storage_(v) {}
  // Texts are string objects of a document (Document::string), never inline values; and a
  // plain char would silently pick a numeric type.
  Value(const char*) = delete;
  Value(const std::string&) = delete;
  Value(char) = delete;

  bool is_null() const { return storage_.index() == 0; }
  bool is_ref() const { return storage_.index() == 1; }
  bool is_primitive() const { return storage_.index() > 1; }

  // The primitive type held, or none for null and references.
  std::optional<PrimitiveType> primitive_type() const;

  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&storage_);
  }
  // The value as T; an Error naming both types when it holds something else.
  template <class T>
  const T& as() const {
    if (const T* v = std::get_if<T>(&storage_)) return *v;
    throw_mismatch(describe_type<T>());
  }

  // "Int32", "null", "reference"...
  std::string type_name() const;

  const Storage& storage() const { return storage_; }
  bool operator==(const Value&) const = default;

  // The zero of a primitive type, as .NET fills unused array slots.
  static Value zero(PrimitiveType type);

  template <class T>
  static constexpr std::string_view describe_type();

 private:
  [[noreturn]] void throw_mismatch(std::string_view wanted) const;

  Storage storage_;
};

// The primitive type of a C++ type that Value holds.
template <class T>
constexpr PrimitiveType primitive_type_of() {
  if constexpr (std::is_same_v<T, bool>)
    return PrimitiveType::Boolean;
  else if constexpr (std::is_same_v<T, std::uint8_t>)
    return PrimitiveType::Byte;
  else if constexpr (std::is_same_v<T, std::int8_t>)
    return PrimitiveType::SByte;
  else if constexpr (std::is_same_v<T, char16_t>)
    return PrimitiveType::Char;
  else if constexpr (std::is_same_v<T, Decimal>)
    return PrimitiveType::Decimal;
  else if constexpr (std::is_same_v<T, double>)
    return PrimitiveType::Double;
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return PrimitiveType::Int16;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return PrimitiveType::Int32;
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return PrimitiveType::Int64;
  else if constexpr (std::is_same_v<T, float>)
    return PrimitiveType::Single;
  else if constexpr (std::is_same_v<T, TimeSpan>)
    return PrimitiveType::TimeSpan;
  else if constexpr (std::is_same_v<T, DateTime>)
    return PrimitiveType::DateTime;
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return PrimitiveType::UInt16;
  else if constexpr (std::is_same_v<T, std::uint32_t>)
    return PrimitiveType::UInt32;
  else if constexpr (std::is_same_v<T, std::uint64_t>)
    return PrimitiveType::UInt64;
  else
    static_assert(!sizeof(T), "not a primitive that Value holds");
}

template <class T>
constexpr std::string_view Value::describe_type() {
  if constexpr (std::is_same_v<T, ObjectRef>)
    return "reference";
  else if constexpr (std::is_same_v<T, std::monostate>)
    return "null";
  else
    return name_of(primitive_type_of<T>());
}

}  // namespace nrbf
