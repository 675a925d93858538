#pragma once
// Which values may stand where a member or an element type is declared; the reader and the
// writer hold streams to the same rules.

#include <string>

#include "nrbf/document.h"

namespace nrbf::detail {

bool is_class_record(RecordType type);
bool is_array_record(RecordType type);

// Whether a record of this type may stand where `declared` is declared (null: untyped member).
bool accepts(const MemberType* declared, RecordType record);

// Whether the object that a reference or an inline record gives fits the declared type. Class
// types are not compared by name: a member may hold a derived class, and the caller's mapping
// checks the names it expects.
bool fits(const MemberType* declared, const Object& target);

// "String", "Class 'Game[]'", "PrimitiveArray Int32".
std::string describe(const MemberType& type);

}  // namespace nrbf::detail
