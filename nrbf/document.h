#pragma once
// The object graph of one stream: libraries, class layouts, and objects that refer to each other
// by handle. The reader fills a Document from bytes; a typed mapping builds one and the writer
// lays it out.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "nrbf/types.h"
#include "nrbf/value.h"

namespace nrbf {

using LibraryRef = std::uint32_t;
// Classes of the system library (mscorlib) name no library in the stream.
inline constexpr LibraryRef kSystemLibrary = 0xFFFFFFFF;

using ClassRef = std::uint32_t;

// The declared type of a member or of an array's elements.
struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string class_name;                          // SystemClass and Class only
  LibraryRef library = kSystemLibrary;             // Class only

  static MemberType make(BinaryType binary, PrimitiveType primitive = PrimitiveType::Int32,
                         std::string class_name = {}, LibraryRef library = kSystemLibrary) {
    MemberType t;
    t.binary = binary;
    t.primitive = primitive;
    t.class_name = std::move(class_name);
    t.library = library;
    return t;
  }
  static MemberType primitive_of(PrimitiveType type) { return make(BinaryType::Primitive, type); }
  static MemberType string() { return make(BinaryType::String); }
  static MemberType object() { return make(BinaryType::Object); }
  static MemberType system_class(std::string name) {
    return make(BinaryType::SystemClass, PrimitiveType::Int32, std::move(name));
  }
  // A class of the given library; a system-library class when library is kSystemLibrary.
  static MemberType user_class(std::string name, LibraryRef library);
  static MemberType object_array() { return make(BinaryType::ObjectArray); }
  static MemberType string_array() { return make(BinaryType::StringArray); }
  static MemberType primitive_array(PrimitiveType type) {
    return make(BinaryType::PrimitiveArray, type);
  }

  bool operator==(const MemberType& other) const;
};

struct Member {
  std::string name;
  MemberType type;
  bool operator==(const Member&) const = default;
};

struct ClassType {
  std::string name;
  LibraryRef library = kSystemLibrary;
  std::vector<Member> members;
  // False for classes read from records without member types; their types are then unknown
  // (Object) and the writer refuses them.
  bool has_member_types = true;

  // Index of the member of that name, or none.
  std::optional<std::size_t> find(std::string_view member) const;
};

struct ClassObject {
  ClassRef type = 0;
  std::vector<Value> values;  // one per member, in member order
};

struct ArrayObject {
  ArrayKind kind = ArrayKind::Single;
  std::vector<std::int32_t> lengths{0};
  std::vector<std::int32_t> lower_bounds;  // empty, or one per dimension for offset kinds
  MemberType element;
  std::vector<Value> items;  // all elements, last index fastest

  std::size_t rank() const { return lengths.size(); }
};

struct StringObject {
  std::string text;  // UTF-8
};

struct Object {
  using Body = std::variant<ClassObject, ArrayObject, StringObject>;
  Body body;
  // The id in the stream it was read from; 0 for built objects. Negative for a value type
  // written inline, which the writer writes inline again.
  std::int32_t id = 0;
  std::optional<std::size_t> offset;  // byte offset of its record in that stream

  const ClassObject* as_class() const { return std::get_if<ClassObject>(&body); }
  const ArrayObject* as_array() const { return std::get_if<ArrayObject>(&body); }
  const StringObject* as_string() const { return std::get_if<StringObject>(&body); }
  // "class object", "array", "string".
  std::string_view kind_name() const;
};

class Document {
 public:
  // The library of that name, added when new.
  LibraryRef add_library(std::string name);
  // A class layout. Adding the same layout again gives the same ClassRef; the same name and
  // library with other members is an Error, as are repeated member names.
  ClassRef add_class(std::string name, LibraryRef library, std::vector<Member> members);

  // One value per member of the class.
  ObjectRef add_object(ClassRef type, std::vector<Value> values);
  ObjectRef add_array(ArrayObject array);
  // A single-dimension, zero-based array.
  ObjectRef add_array(MemberType element, std::vector<Value> items);
  // Changes one member or element after the fact, which is how cycles are built.
  void set_member(ObjectRef object, std::string_view member, Value value);
  void set_item(ObjectRef array, std::size_t index, Value value);

  // The one zero-length array of an element type, shared the way .NET's List<T> shares one
  // empty array between every list that never held an item.
  ObjectRef empty_array(const MemberType& element);

  // A string object for this text, shared by every call with the same text, as .NET shares
  // literal strings; the writer then writes it once and refers to it afterwards.
  ObjectRef string(std::string_view text);
  // A string object of its own, as .NET builds a string at run time.
  ObjectRef add_string(std::string text);

  void set_root(ObjectRef root);
  // The root object; an Error when none is set.
  ObjectRef root() const;
  bool has_root() const { return root_.has_value(); }

  const Object& object(ObjectRef ref) const;
  const ClassType& class_type(ClassRef ref) const;
  // The library's name; "" for kSystemLibrary.
  const std::string& library_name(LibraryRef ref) const;

  std::size_t object_count() const { return objects_.size(); }
  std::size_t class_count() const { return classes_.size(); }
  std::size_t library_count() const { return libraries_.size(); }

  // Class of a class object; an Error for other objects.
  const ClassType& class_of(ObjectRef ref) const;
  // "object 4 (Game)" or "object 7 (array)", for messages.
  std::string describe(ObjectRef ref) const;

 private:
  friend class Reader;

  void check_library(LibraryRef ref) const;
  void check_member_type(const MemberType& type) const;
  ObjectRef push(Object::Body body);

  std::vector<std::string> libraries_;
  std::deque<ClassType> classes_;  // deque: references stay valid while the reader adds more
  std::deque<Object> objects_;
  std::optional<ObjectRef> root_;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, ObjectRef, TextHash, std::equal_to<>> interned_;
  std::map<std::string, ObjectRef> empty_arrays_;
};

}  // namespace nrbf
