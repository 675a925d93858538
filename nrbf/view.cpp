/*
 * Resolves references in a Document and turns mismatches into Errors that say where they arose. A
 * Value passes through ref_of(), which insists on a reference, before the object behind it is
 * looked up and its kind tested. The ClassView accessors add the member and the object to an
 * error, while the free functions know only the value. Views and returned references point into
 * the Document, so it must outlive them.
 */
#include "nrbf/view.h"

namespace nrbf {

namespace {

ObjectRef ref_of(const Value& value, std::string_view wanted) {
  if (!value.is_ref()) {
    throw Error("expected a reference to " + std::string(wanted) + ", found " + value.type_name());
  }
  return value.as<ObjectRef>();
}

}  // namespace

ClassView::ClassView(const Document& doc, ObjectRef ref)
    : doc_(&doc), ref_(ref), object_(doc.object(ref).as_class()), type_(&doc.class_of(ref)) {}

ClassView::ClassView(const Document& doc, const Value& value)
    : ClassView(doc, ref_of(value, "a class object")) {}

// Compares the name alone; the class's library plays no part.
const ClassView& ClassView::expect(std::string_view class_name) const {
  if (type_->name != class_name) {
    throw Error(doc_->describe(ref_) + " is of class '" + type_->name + "', expected '" +
                    std::string(class_name) + "'",
                doc_->object(ref_).offset);
  }
  return *this;
}

Error ClassView::error(std::string_view member, const std::string& message) const {
  Error e(message, doc_->object(ref_).offset);
  e.add_context("member '" + std::string(member) + "' of " + doc_->describe(ref_));
  return e;
}

const Value& ClassView::value(std::string_view member) const {
  auto index = type_->find(member);
  if (!index) throw error(member, "no such member");
  // find() gives the member's position, and values runs parallel to the class's members, so one
  // index serves both.
  return object_->values[*index];
}

std::string ClassView::text(std::string_view member) const {
  auto t = optional_text(member);
  if (!t) throw error(member, "expected a string, found null");
  return *t;
}

std::optional<std::string> ClassView::optional_text(std::string_view member) const {
  try {
    return optional_text_of(*doc_, value(member));
  } catch (Error& e) {
    // The Error is caught by reference and rethrown with a bare throw, so the caller gets the same
    // object with this context added.
    e.add_context("member '" + std::string(member) + "' of " + doc_->describe(ref_));
    throw;
  }
}

ClassView ClassView::object(std::string_view member) const {
  auto o = optional_object(member);
  if (!o) throw error(member, "expected a class object, found null");
  return *o;
}

std::optional<ClassView> ClassView::optional_object(std::string_view member) const {
  const Value& v = value(member);
  // Null is settled before the ClassView is built, since ref_of() would throw on it.
  if (v.is_null()) return std::nullopt;
  try {
    return ClassView(*doc_, v);
  } catch (Error& e) {
    e.add_context("member '" + std::string(member) + "' of " + doc_->describe(ref_));
    throw;
  }
}

std::string text_of(const Document& doc, const Value& value) {
  auto t = optional_text_of(doc, value);
  if (!t) throw Error("expected a string, found null");
  return *t;
}

// Null gives none, but a primitive or a reference to another kind of object still throws.
std::optional<std::string> optional_text_of(const Document& doc, const Value& value) {
  if (value.is_null()) return std::nullopt;
  ObjectRef ref = ref_of(value, "a string");
  const Object& o = doc.object(ref);
  if (const StringObject* s = o.as_string()) return s->text;
  throw Error("expected a string, found " + doc.describe(ref), o.offset);
}

const ArrayObject& array_of(const Document& doc, const Value& value) {
  ObjectRef ref = ref_of(value, "an array");
  const Object& o = doc.object(ref);
  if (const ArrayObject* a = o.as_array()) return *a;
  throw Error("expected an array, found " + doc.describe(ref), o.offset);
}

}  // namespace nrbf
