#pragma once
// Checked reading of a Document for typed mappings. Every mismatch (a missing member, a wrong
// type, a null where a value is needed, another class than expected) is an nrbf::Error that
// names the object, the member and, for documents read from bytes, the record's byte offset.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "nrbf/document.h"
#include "nrbf/error.h"

namespace nrbf {

class ClassView {
 public:
  ClassView(const Document& doc, ObjectRef ref);
  // The class object a member or an element refers to; null and other values are Errors.
  ClassView(const Document& doc, const Value& value);

  const Document& document() const { return *doc_; }
  ObjectRef ref() const { return ref_; }
  const ClassType& type() const { return *type_; }
  const std::string& name() const { return type_->name; }
  const std::string& library() const { return doc_->library_name(type_->library); }

  // Throws unless the class has this name; returns *this for chaining.
  const ClassView& expect(std::string_view class_name) const;

  bool has(std::string_view member) const { return type_->find(member).has_value(); }
  const Value& value(std::string_view member) const;

  // A primitive member: bool, std::int32_t, float, DateTime, ...
  template <class T>
  T get(std::string_view member) const {
    const Value& v = value(member);
    if (const T* x = v.get_if<T>()) return *x;
    throw error(member,
                "expected " + std::string(Value::describe_type<T>()) + ", found " + v.type_name());
  }

  // A string member; null is an Error for text() and none for optional_text().
  std::string text(std::string_view member) const;
  std::optional<std::string> optional_text(std::string_view member) const;

  // A member holding a class object.
  ClassView object(std::string_view member) const;
  std::optional<ClassView> optional_object(std::string_view member) const;

  // An Error about one member of this object.
  Error error(std::string_view member, const std::string& message) const;

 private:
  const Document* doc_;
  ObjectRef ref_;
  const ClassObject* object_;
  const ClassType* type_;
};

// The text of a value that refers to a string object; null is an Error or none.
std::string text_of(const Document& doc, const Value& value);
std::optional<std::string> optional_text_of(const Document& doc, const Value& value);

// The array object a value refers to.
const ArrayObject& array_of(const Document& doc, const Value& value);

}  // namespace nrbf
