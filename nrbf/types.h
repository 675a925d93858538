#pragma once
// The enumerations that the MS-NRBF stream format writes as single bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nrbf {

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

// How a member or an array element is typed.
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
  // Only method-call records use these two; anywhere else they are refused.
  Null = 17,
  String = 18,
};

// The shape of a BinaryArray record.
enum class ArrayKind : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

std::string_view name_of(RecordType type);
std::string_view name_of(BinaryType type);
std::string_view name_of(PrimitiveType type);
std::string_view name_of(ArrayKind kind);

bool is_known(RecordType type);
bool is_known(BinaryType type);
bool is_known(PrimitiveType type);
bool is_known(ArrayKind kind);

// A primitive that a member, an array element or a typed value may hold (not Null or String).
bool is_value_type(PrimitiveType type);

// Bytes of one value on the wire; 0 for Char and Decimal, whose length varies.
std::size_t wire_size(PrimitiveType type);

// Arrays with offsets carry a lower bound per dimension.
bool has_lower_bounds(ArrayKind kind);

}  // namespace nrbf
