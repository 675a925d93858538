/*
 * Builds and edits the object graph of an NRBF document. Libraries, classes and objects sit in
 * lists, and a handle is a position in one of them, so entries are appended and not removed here.
 * The add methods check their arguments first and append last, so an Error from a check leaves the
 * lists as they were. A reference must point to an object already added; a cycle is therefore made
 * by adding one object first and filling its link later with set_member or set_item.
 */
#include "nrbf/document.h"

#include <cstdint>
#include <utility>

#include "nrbf/error.h"
#include "nrbf/utf8.h"

namespace nrbf {

// Int32 is only a filler: equality ignores primitive for classes, but empty_array puts it in its
// key, so it must stay the same for each class type made here.
MemberType MemberType::user_class(std::string name, LibraryRef library) {
  if (library == kSystemLibrary) return system_class(std::move(name));
  return make(BinaryType::Class, PrimitiveType::Int32, std::move(name), library);
}

// Compares only what the kind uses, so leftovers in other fields do not make equal types differ.
bool MemberType::operator==(const MemberType& other) const {
  if (binary != other.binary) return false;
  switch (binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      return primitive == other.primitive;
    case BinaryType::SystemClass:
      return class_name == other.class_name;
    case BinaryType::Class:
      return class_name == other.class_name && library == other.library;
    default:
      return true;
  }
}

// The index found also selects the value in a ClassObject, since values follow member order.
std::optional<std::size_t> ClassType::find(std::string_view member) const {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == member) return i;
  }
  return std::nullopt;
}

std::string_view Object::kind_name() const {
  if (as_class()) return "class object";
  if (as_array()) return "array";
  return "string";
}

// Adding a known name returns its first handle: A, B, A gives 0, 1, 0 in an empty document.
LibraryRef Document::add_library(std::string name) {
  if (name.empty() || !utf8::valid(name)) throw Error("a library needs a name in UTF-8");
  for (std::size_t i = 0; i < libraries_.size(); ++i) {
    if (libraries_[i] == name) return static_cast<LibraryRef>(i);
  }
  libraries_.push_back(std::move(name));
  return static_cast<LibraryRef>(libraries_.size() - 1);
}

void Document::check_library(LibraryRef ref) const {
  if (ref != kSystemLibrary && ref >= libraries_.size()) {
    throw Error("library handle " + std::to_string(ref) + " is not in this document");
  }
}

void Document::check_member_type(const MemberType& type) const {
  if (!is_known(type.binary)) throw Error("unknown binary type in a member type");
  switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      if (!is_value_type(type.primitive)) {
        throw Error("primitive type " + std::string(name_of(type.primitive)) +
                    " cannot type a member or an element");
      }
      break;
    case BinaryType::SystemClass:
    case BinaryType::Class:
      if (type.class_name.empty() || !utf8::valid(type.class_name)) {
        throw Error("a class type needs a name in UTF-8");
      }
      if (type.binary == BinaryType::Class) {
        // A Class type must name a library of this document; a system class has a kind of its own.
        if (type.library == kSystemLibrary)
          throw Error("class type '" + type.class_name + "' names no library");
        check_library(type.library);
      }
      break;
    default:
      break;
  }
}

ClassRef Document::add_class(std::string name, LibraryRef library, std::vector<Member> members) {
  if (name.empty() || !utf8::valid(name)) throw Error("a class needs a name in UTF-8");
  check_library(library);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (!utf8::valid(members[i].name)) throw Error("member names of '" + name + "' must be UTF-8");
    check_member_type(members[i].type);
    for (std::size_t j = 0; j < i; ++j) {
      if (members[j].name == members[i].name) {
        throw Error("class '" + name + "' has two members named '" + members[i].name + "'");
      }
    }
  }
  // A class is identified by name and library. The same layout again yields the existing handle; a
  // different one, or an entry without member types, is refused.
  for (std::size_t i = 0; i < classes_.size(); ++i) {
    const ClassType& c = classes_[i];
    if (c.name != name || c.library != library) continue;
    if (c.members == members && c.has_member_types) return static_cast<ClassRef>(i);
    throw Error("class '" + name + "' is already laid out with other members");
  }
  classes_.push_back(ClassType{std::move(name), library, std::move(members), true});
  return static_cast<ClassRef>(classes_.size() - 1);
}

ObjectRef Document::add_object(ClassRef type, std::vector<Value> values) {
  const ClassType& cls = class_type(type);
  if (values.size() != cls.members.size()) {
    throw Error("class '" + cls.name + "' has " + std::to_string(cls.members.size()) +
                " members, given " + std::to_string(values.size()) + " values");
  }
  // Only the lookup matters: object() throws for a handle that is not here yet.
  for (const Value& v : values) {
    if (v.is_ref()) object(v.as<ObjectRef>());
  }
  return push(ClassObject{type, std::move(values)});
}

ObjectRef Document::add_array(ArrayObject array) {
  check_member_type(array.element);
  if (!is_known(array.kind)) throw Error("unknown array kind");
  if (array.lengths.empty()) throw Error("an array needs at least one dimension");
  bool single = array.kind == ArrayKind::Single || array.kind == ArrayKind::SingleOffset ||
                array.kind == ArrayKind::Jagged || array.kind == ArrayKind::JaggedOffset;
  if (single && array.rank() != 1) {
    throw Error(std::string(name_of(array.kind)) + " arrays have one dimension");
  }
  if (has_lower_bounds(array.kind) ? array.lower_bounds.size() != array.rank()
                                   : !array.lower_bounds.empty()) {
    throw Error(
        std::string(name_of(array.kind)) + " arrays need " +
        (has_lower_bounds(array.kind) ? "one lower bound per dimension" : "no lower bounds"));
  }
  std::size_t count = 1;
  bool huge = false;
  for (std::int32_t length : array.lengths) {
    if (length < 0) throw Error("negative array length");
    // The division tests for overflow before multiplying, and the zero test keeps it from dividing
    // by zero.
    if (length != 0 && count > SIZE_MAX / static_cast<std::size_t>(length)) huge = true;
    count *= static_cast<std::size_t>(length);
  }
  // One zero length empties the whole array, even if the others overflow: with a 64-bit size_t,
  // {65536, 65536, 65536, 65536, 0} sets huge at the fourth length and ends here with a count of
  // 0.
  for (std::int32_t length : array.lengths) {
    if (length == 0) count = 0, huge = false;
  }
  if (huge || count != array.items.size()) {
    throw Error("array of " + (huge ? std::string("too many") : std::to_string(count)) +
                " elements given " + std::to_string(array.items.size()) + " items");
  }
  for (const Value& v : array.items) {
    if (v.is_ref()) object(v.as<ObjectRef>());
  }
  return push(std::move(array));
}

ObjectRef Document::add_array(MemberType element, std::vector<Value> items) {
  ArrayObject array;
  // Taken before items is moved away. A size above INT32_MAX turns negative or smaller here, and
  // the other overload then throws on the sign or the count.
  array.lengths = {static_cast<std::int32_t>(items.size())};
  array.element = std::move(element);
  array.items = std::move(items);
  return add_array(std::move(array));
}

void Document::set_member(ObjectRef ref, std::string_view member, Value value) {
  const ClassType& cls = class_of(ref);
  auto index = cls.find(member);
  if (!index) throw Error(describe(ref) + " has no member '" + std::string(member) + "'");
  if (value.is_ref()) object(value.as<ObjectRef>());
  // class_of has already checked the handle and the kind, so plain indexing and std::get cannot
  // fail here.
  std::get<ClassObject>(objects_[ref.index].body).values[*index] = std::move(value);
}

void Document::set_item(ObjectRef ref, std::size_t index, Value value) {
  auto* array = std::get_if<ArrayObject>(&objects_.at(ref.index).body);
  if (!array) throw Error(describe(ref) + " is not an array");
  if (index >= array->items.size())
    throw Error("element " + std::to_string(index) + " is past the end of " + describe(ref));
  if (value.is_ref()) object(value.as<ObjectRef>());
  array->items[index] = std::move(value);
}

ObjectRef Document::empty_array(const MemberType& element) {
  // The name comes last: the fields before it are numbers, so a colon inside a name cannot make
  // two types share a key.
  std::string key = std::to_string(static_cast<int>(element.binary)) + ':' +
                    std::to_string(static_cast<int>(element.primitive)) + ':' +
                    std::to_string(element.library) + ':' + element.class_name;
  if (auto it = empty_arrays_.find(key); it != empty_arrays_.end()) return it->second;
  // One shared array per element type is enough, as an empty array has no item to set.
  ObjectRef ref = add_array(element, {});
  empty_arrays_.emplace(std::move(key), ref);
  return ref;
}

// Returns one shared object per text, unlike add_string, which makes a new one each time and does
// not enter it in interned_.
ObjectRef Document::string(std::string_view text) {
  if (auto it = interned_.find(text); it != interned_.end()) return it->second;
  ObjectRef ref = add_string(std::string(text));
  interned_.emplace(std::string(text), ref);
  return ref;
}

ObjectRef Document::add_string(std::string text) {
  if (!utf8::valid(text)) throw Error("string is not valid UTF-8");
  return push(StringObject{std::move(text)});
}

// Makes no checks, so callers must finish theirs first.
ObjectRef Document::push(Object::Body body) {
  Object& o = objects_.emplace_back();
  o.body = std::move(body);
  return ObjectRef{static_cast<std::uint32_t>(objects_.size() - 1)};
}

void Document::set_root(ObjectRef root) {
  // Called for its check alone; a bad handle throws before the old root is replaced.
  object(root);
  root_ = root;
}

ObjectRef Document::root() const {
  if (!root_) throw Error("the document has no root object");
  return *root_;
}

const Object& Document::object(ObjectRef ref) const {
  if (ref.index >= objects_.size()) {
    throw Error("object handle " + std::to_string(ref.index) + " is not in this document");
  }
  return objects_[ref.index];
}

const ClassType& Document::class_type(ClassRef ref) const {
  if (ref >= classes_.size()) {
    throw Error("class handle " + std::to_string(ref) + " is not in this document");
  }
  return classes_[ref];
}

const std::string& Document::library_name(LibraryRef ref) const {
  // Static because a reference is returned and the system library has no entry in libraries_.
  static const std::string kNone;
  if (ref == kSystemLibrary) return kNone;
  check_library(ref);
  return libraries_[ref];
}

const ClassType& Document::class_of(ObjectRef ref) const {
  const Object& o = object(ref);
  const ClassObject* c = o.as_class();
  if (!c)
    throw Error(describe(ref) + " is " + std::string(o.kind_name()) + ", not a class object",
                o.offset);
  return class_type(c->type);
}

// Uses the object's id unless it is 0, then the index marked with #: id 7 of class Foo gives
// "object 7 (Foo)", and a string with id 0 at index 3 gives "object #3 (string)".
std::string Document::describe(ObjectRef ref) const {
  const Object& o = object(ref);
  std::string text =
      o.id != 0 ? "object " + std::to_string(o.id) : "object #" + std::to_string(ref.index);
  // Goes through class_type because class_of itself calls describe for its error.
  if (const ClassObject* c = o.as_class()) return text + " (" + class_type(c->type).name + ")";
  return text + " (" + std::string(o.kind_name()) + ")";
}

}  // namespace nrbf
