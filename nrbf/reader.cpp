/*
 * Parses a byte stream into a Document in one forward pass, followed by a step that links
 * references. run() checks the header, handles top-level records until MessageEnd and then calls
 * resolve(). Class and array records read their slots through read_item(), which may recurse into
 * further records. A reference leaves a null in its slot and an entry in fixups_; resolve() looks
 * its id up in by_id_ after the whole stream is read, so references may point forward. Counts and
 * lengths are compared with the Limits before storage is made for them.
 */
#include "nrbf/reader.h"

#include <algorithm>
#include <new>
#include <string>
#include <unordered_map>

#include "nrbf/byte_cursor.h"
#include "nrbf/error.h"
#include "nrbf/type_rules.h"
#include "nrbf/utf8.h"

namespace nrbf {

namespace {

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

using detail::accepts;
using detail::fits;
using detail::is_array_record;
using detail::is_class_record;

}  // namespace

// Serves for one run(), which moves the document out at the end. As a friend it fills the
// Document's containers directly, past the checks of add_class() and add_object(), so ids,
// duplicate members and declared types have to be checked here. The Limits are held by reference
// and must outlive the Reader.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, const Limits& limits) : in_(bytes), limits_(limits) {}

  Document run() {
    read_header();
    for (;;) {
      std::size_t at = in_.pos();
      auto type = static_cast<RecordType>(in_.u8("a record type"));
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        read_library();
      } else if (is_class_record(type)) {
        read_class(type, at);
      } else if (is_array_record(type)) {
        read_array(type, at);
      } else if (type == RecordType::BinaryObjectString) {
        read_string_record(at);
      } else if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
        throw Error("a " + std::string(name_of(type)) +
                        " record: only streams of objects are read, not remote calls",
                    at);
      } else if (is_known(type)) {
        throw Error("a " + std::string(name_of(type)) + " record cannot stand at the top level",
                    at);
      } else {
        throw Error("unknown record type " + std::to_string(static_cast<unsigned>(type)), at);
      }
    }
    if (!in_.at_end()) {
      throw Error(std::to_string(in_.left()) + " trailing bytes follow the MessageEnd record",
                  in_.pos());
    }
    // References and the root are looked up only now, when each object of the stream has its entry
    // in by_id_. Doing this earlier would refuse a root or target that stands later in the stream.
    resolve();
    auto root = by_id_.find(root_id_);
    // Offset 1 in this error is where the root id stands, right after the header's one-byte record
    // type.
    if (root == by_id_.end()) {
      throw Error("the header names root object " + std::to_string(root_id_) +
                      ", which is not in the stream",
                  1);
    }
    doc_.root_ = ObjectRef{root->second};
    return std::move(doc_);
  }

 private:
  // What a member or an element slot read: a value, a reference still to resolve, or nulls.
  struct Item {
    // A default Item is a value that is null, which is how a single ObjectNull is returned. The
    // field id has meaning for kReference and nulls for kNulls.
    enum Kind { kValue, kReference, kNulls } kind = kValue;
    Value value;
    std::int32_t id = 0;
    std::uint32_t nulls = 0;
    std::size_t offset = 0;
  };

  // One slot still to be linked: owner is an index into objects_, slot an index into that object's
  // values or items, and id the stream id it refers to. expect is null when the class declares no
  // member types.
  struct Fixup {
    std::uint32_t owner;
    std::uint32_t slot;
    std::int32_t id;
    std::size_t offset;
    const MemberType* expect;  // points into a ClassType or ArrayObject, both stable in deques
  };

  // Holds one level of nesting for as long as a nested record is being read, so the recursion
  // between read_item(), read_class() and read_array() stays bounded. With a limit of 64 the 65th
  // level throws.
  class DepthGuard {
   public:
    DepthGuard(Reader& r, std::size_t at) : r_(r) {
      if (++r_.depth_ > r_.limits_.max_depth) {
        throw Error("records nest deeper than " + std::to_string(r_.limits_.max_depth), at);
      }
    }
    ~DepthGuard() { --r_.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

   private:
    Reader& r_;
  };

  void read_header() {
    if (in_.left() > limits_.max_input_bytes) {
      throw Error("the stream is " + std::to_string(in_.left()) + " bytes, over the limit of " +
                      std::to_string(limits_.max_input_bytes),
                  0);
    }
    auto type = in_.u8("the header record");
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      throw Error("the stream does not begin with a SerializationHeaderRecord (record type " +
                      std::to_string(type) + ")",
                  0);
    }
    root_id_ = in_.i32("the header's root id");
    // The header id is read to move past it and is not kept.
    in_.i32("the header's header id");
    std::size_t at = in_.pos();
    std::int32_t major = in_.i32("the header's major version");
    std::int32_t minor = in_.i32("the header's minor version");
    if (major != 1 || minor != 0) {
      throw Error("format version " + std::to_string(major) + "." + std::to_string(minor) +
                      ", only 1.0 is known",
                  at);
    }
  }

  std::string read_string(std::string_view what) {
    std::size_t at = in_.pos();
    // The length is tested against the limit and against the bytes left before text is copied, so
    // a false length costs no memory. Errors point at the length prefix, the UTF-8 one included,
    // and not at the first bad byte.
    std::uint32_t length = in_.length_prefix(what);
    if (length > limits_.max_string_bytes) {
      throw Error(std::string(what) + " of " + std::to_string(length) +
                      " bytes is over the limit of " + std::to_string(limits_.max_string_bytes),
                  at);
    }
    if (length > in_.left()) {
      throw Error(std::string(what) + " of " + std::to_string(length) +
                      " bytes runs past the end of the stream (" + std::to_string(in_.left()) +
                      " left)",
                  at);
    }
    std::string_view text = in_.take(length, what);
    if (!utf8::valid(text)) throw Error(std::string(what) + " is not valid UTF-8", at);
    return std::string(text);
  }

  void budget(std::size_t count, std::size_t at) {
    // Written as a subtraction because items_ + count could wrap. With a limit of 100 and 90 used,
    // 10 more pass and 11 are refused. The min() keeps the subtraction itself from going below
    // zero. Callers charge the budget before they reserve space.
    if (count > limits_.max_items - std::min(items_, limits_.max_items)) {
      throw Error("the stream holds more than " + std::to_string(limits_.max_items) +
                      " members and array elements",
                  at);
    }
    items_ += count;
  }

  std::int32_t read_count(std::string_view what, std::size_t limit) {
    std::size_t at = in_.pos();
    std::int32_t count = in_.i32(what);
    // The sign is tested first, since the cast below would turn -1 into a huge count and report it
    // as over the limit.
    if (count < 0)
      throw Error(std::string(what) + " " + std::to_string(count) + " is negative", at);
    if (static_cast<std::size_t>(count) > limit) {
      throw Error(std::string(what) + " " + std::to_string(count) + " is over the limit of " +
                      std::to_string(limit),
                  at);
    }
    return count;
  }

  // Adds an object under its stream id; the caller fills its body.
  std::uint32_t add_object(std::int32_t id, std::size_t id_at, std::size_t record_at) {
    if (id == 0) throw Error("object id 0 is not a valid id", id_at);
    if (doc_.objects_.size() >= limits_.max_objects) {
      throw Error("the stream holds more than " + std::to_string(limits_.max_objects) + " objects",
                  record_at);
    }
    // The position in objects_ becomes the ObjectRef; the stream id serves for lookup, for
    // messages and as Object::id. Negative ids are accepted like positive ones.
    auto index = static_cast<std::uint32_t>(doc_.objects_.size());
    // emplace() leaves an existing entry alone and returns it, which is how the error can name the
    // byte of the first record with this id.
    auto [it, added] = by_id_.emplace(id, index);
    if (!added) {
      throw Error("object id " + std::to_string(id) +
                      " is used twice (first by the record at byte " +
                      std::to_string(*doc_.objects_[it->second].offset) + ")",
                  id_at);
    }
    // Until the caller sets the body, the variant holds its first alternative, an empty
    // ClassObject of class 0. Callers therefore set it before they read on, as nested records may
    // look this object up.
    Object& o = doc_.objects_.emplace_back();
    o.id = id;
    o.offset = record_at;
    return index;
  }

  // The caller passes the position before the id, so errors point at the id. Unlike object
  // references, library ids cannot point forward: a class layout needs its LibraryRef at once.
  LibraryRef library_by_id(std::size_t at) {
    std::int32_t id = in_.i32("a library id");
    auto it = libraries_by_id_.find(id);
    if (it == libraries_by_id_.end()) {
      throw Error("library id " + std::to_string(id) + " is not defined before its use", at);
    }
    return it->second;
  }

  void read_library() {
    std::size_t at = in_.pos();
    std::int32_t id = in_.i32("a library id");
    std::string name = read_string("a library name");
    if (id == 0) throw Error("library id 0 is not a valid id", at);
    if (doc_.libraries_.size() >= limits_.max_libraries) {
      throw Error(
          "the stream defines more than " + std::to_string(limits_.max_libraries) + " libraries",
          at);
    }
    // The ref is the index the name will have after the push_back() below, so nothing may be added
    // to libraries_ in between.
    auto ref = static_cast<LibraryRef>(doc_.libraries_.size());
    if (!libraries_by_id_.emplace(id, ref).second) {
      throw Error("library id " + std::to_string(id) + " is defined twice", at);
    }
    doc_.libraries_.push_back(std::move(name));
  }

  BinaryType read_binary_type() {
    std::size_t at = in_.pos();
    auto type = static_cast<BinaryType>(in_.u8("a binary type"));
    if (!is_known(type)) {
      throw Error("unknown binary type " + std::to_string(static_cast<unsigned>(type)), at);
    }
    return type;
  }

  PrimitiveType read_primitive_type() {
    std::size_t at = in_.pos();
    auto type = static_cast<PrimitiveType>(in_.u8("a primitive type"));
    if (!is_known(type)) {
      throw Error("unknown primitive type " + std::to_string(static_cast<unsigned>(type)), at);
    }
    if (!is_value_type(type)) {
      throw Error("primitive type " + std::string(name_of(type)) + " cannot type a value here", at);
    }
    return type;
  }

  // The additional type information that follows a binary type.
  MemberType read_type_info(BinaryType binary) {
    MemberType t;
    t.binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = read_primitive_type();
        break;
      case BinaryType::SystemClass:
        t.class_name = read_string("a class name");
        break;
      case BinaryType::Class: {
        t.class_name = read_string("a class name");
        // The library id follows the class name in the stream, so its position is taken after the
        // name has been read.
        t.library = library_by_id(in_.pos());
        break;
      }
      default:
        break;
    }
    return t;
  }

  // One UTF-8 sequence of a Char or a char array.
  char32_t read_code_point(std::string_view what) {
    std::size_t at = in_.pos();
    std::uint8_t lead = in_.u8(what);
    // The high bits of the lead byte give the sequence length: 0xC3 masked with 0xE0 is 0xC0,
    // hence 2 bytes. A continuation byte such as 0x80 matches no pattern and gives 0. The bytes
    // after the lead are checked by decode().
    std::size_t length = lead < 0x80             ? 1
                         : (lead & 0xE0) == 0xC0 ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    if (length == 0) throw Error(std::string(what) + " is not valid UTF-8", at);
    std::string text(1, static_cast<char>(lead));
    text += in_.take(length - 1, what);
    auto d = utf8::decode(text, 0);
    if (!d) throw Error(std::string(what) + " is not valid UTF-8", at);
    return d->code_point;
  }

  char16_t read_char() {
    std::size_t at = in_.pos();
    char32_t cp = read_code_point("a Char");
    // A Char is a single UTF-16 unit, so a code point such as 0x1F600, which needs two, has no
    // place in it.
    if (cp > 0xFFFF) throw Error("a Char outside the 16-bit range", at);
    return static_cast<char16_t>(cp);
  }

  Value read_primitive(PrimitiveType type) {
    std::size_t at = in_.pos();
    switch (type) {
      case PrimitiveType::Boolean: {
        std::uint8_t b = in_.u8("a Boolean");
        if (b > 1) throw Error("a Boolean of byte value " + std::to_string(b) + ", not 0 or 1", at);
        return Value(b == 1);
      }
      case PrimitiveType::Byte:
        return Value(in_.u8("a Byte"));
      case PrimitiveType::SByte:
        return Value(in_.fixed<std::int8_t>("an SByte"));
      case PrimitiveType::Char:
        return Value(read_char());
      case PrimitiveType::Decimal: {
        std::string text = read_string("a Decimal");
        if (!Decimal::valid(text))
          throw Error("Decimal text '" + text + "' is not a decimal number", at);
        return Value(Decimal{std::move(text)});
      }
      case PrimitiveType::Double:
        return Value(in_.fixed<double>("a Double"));
      case PrimitiveType::Single:
        return Value(in_.fixed<float>("a Single"));
      case PrimitiveType::Int16:
        return Value(in_.fixed<std::int16_t>("an Int16"));
      case PrimitiveType::Int32:
        return Value(in_.fixed<std::int32_t>("an Int32"));
      case PrimitiveType::Int64:
        return Value(in_.fixed<std::int64_t>("an Int64"));
      case PrimitiveType::UInt16:
        return Value(in_.fixed<std::uint16_t>("a UInt16"));
      case PrimitiveType::UInt32:
        return Value(in_.fixed<std::uint32_t>("a UInt32"));
      case PrimitiveType::UInt64:
        return Value(in_.fixed<std::uint64_t>("a UInt64"));
      case PrimitiveType::TimeSpan:
        return Value(TimeSpan{in_.fixed<std::int64_t>("a TimeSpan")});
      case PrimitiveType::DateTime: {
        DateTime d{in_.fixed<std::uint64_t>("a DateTime")};
        // Just the tick part is bounded; the two kind bits are kept as read, so writing the value
        // again gives the same bits.
        if (!d.valid()) {
          throw Error("a DateTime of " + std::to_string(d.ticks()) + " ticks is past year 9999",
                      at);
        }
        return Value(d);
      }
      default:
        throw Error("primitive type " + std::string(name_of(type)) + " has no value", at);
    }
  }

  // The primitive elements of an array, checking first that the input can hold them all.
  void read_primitive_items(ArrayObject& array, std::size_t count) {
    PrimitiveType type = array.element.primitive;
    // A size of 0 means that the width varies from value to value. For fixed widths the whole
    // block is required up front: 1000 Int32 elements need 4000 bytes before the first is read.
    std::size_t size = wire_size(type);
    if (size != 0) in_.need(count * size, "the elements of a primitive array");
    // Chars and decimals take at least a byte each.
    if (size == 0) in_.need(count == 0 ? 0 : 1, "the elements of a primitive array");
    // With at least one byte per element, the bytes left bound the places that can be filled,
    // whatever length the array claims.
    array.items.reserve(std::min(count, in_.left()));
    if (type != PrimitiveType::Char) {
      for (std::size_t i = 0; i < count; ++i) array.items.push_back(read_primitive(type));
      return;
    }
    // A char array is the UTF-8 of its UTF-16 units, so one four-byte sequence is two elements.
    while (array.items.size() < count) {
      std::size_t at = in_.pos();
      char32_t cp = read_code_point("a Char array");
      if (cp < 0x10000) {
        array.items.emplace_back(static_cast<char16_t>(cp));
        continue;
      }
      if (count - array.items.size() < 2)
        throw Error("a Char array ends inside a surrogate pair", at);
      // Splits the code point into a surrogate pair. For 0x1F600, v is 0xF600; its upper bits 0x3D
      // give 0xD83D and its lower ten bits 0x200 give 0xDE00.
      char32_t v = cp - 0x10000;
      array.items.emplace_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      array.items.emplace_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
  }

  // Reads what fills one slot, or several for a run of nulls. Nulls, references and typed
  // primitives return from the switch; strings, classes and arrays are read as nested objects
  // below it, and the slot gets a reference to them. declared is null when the class gives no
  // member types.
  Item read_item(const MemberType* declared, bool in_array) {
    for (;;) {
      std::size_t at = in_.pos();
      auto type = static_cast<RecordType>(in_.u8("a record type"));
      if (type == RecordType::BinaryLibrary) {
        // A library may be defined between the slot and the record that fills it, as a nested
        // class needs its library beforehand. It fills no slot itself, so the loop goes on to the
        // next record.
        read_library();
        continue;
      }
      Item item;
      item.offset = at;
      switch (type) {
        case RecordType::ObjectNull:
          return item;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!in_array) throw Error("a run of nulls stands in a class member", at);
          // The short form has a one-byte count and the long form a signed 32-bit one. Both fit
          // the 64-bit variable, so zero and negative counts are caught by one test.
          std::int64_t count = type == RecordType::ObjectNullMultiple256 ? in_.u8("a null count")
                                                                         : in_.i32("a null count");
          if (count <= 0) throw Error("a run of " + std::to_string(count) + " nulls", at);
          item.kind = Item::kNulls;
          item.nulls = static_cast<std::uint32_t>(count);
          return item;
        }
        case RecordType::MemberReference: {
          // The id is not looked up here, because its object may come later or may still be in the
          // middle of being read. store() records it for resolve().
          item.kind = Item::kReference;
          item.id = in_.i32("a referenced id");
          if (item.id == 0) throw Error("a reference to object id 0", at);
          return item;
        }
        case RecordType::MemberPrimitiveTyped: {
          // Leaving the switch here ends in the same accepts() test further down, which throws the
          // error with the declared type in it.
          if (!accepts(declared, type)) break;
          item.value = read_primitive(read_primitive_type());
          return item;
        }
        default:
          break;
      }
      if (!is_known(type)) {
        throw Error("unknown record type " + std::to_string(static_cast<unsigned>(type)), at);
      }
      if (!accepts(declared, type)) {
        throw Error("a " + std::string(name_of(type)) + " record where " +
                        (declared ? detail::describe(*declared) : std::string("a value")) +
                        " is declared",
                    at);
      }
      // Counted from here on, so nulls, references and typed primitives take up no depth.
      DepthGuard guard(*this, at);
      std::uint32_t index;
      if (type == RecordType::BinaryObjectString) {
        index = read_string_record(at);
      } else if (is_class_record(type)) {
        index = read_class(type, at);
      } else {
        index = read_array(type, at);
        // The record type alone does not settle an array's rank or element type, so the fit is
        // tested after the array has been read and stored.
        if (!fits(declared, doc_.objects_[index])) {
          throw Error(
              "an array record that does not fit the declared " + detail::describe(*declared), at);
        }
      }
      item.value = Value(ObjectRef{index});
      return item;
    }
  }

  // Stores a member value or one element; references wait for resolve().
  void store(std::uint32_t owner, std::vector<Value>& values, const Item& item,
             const MemberType* declared) {
    // The slot number is the size before push_back(), so the fixup has to be recorded first. The
    // value pushed for a reference is a null that resolve() overwrites, which keeps later slots at
    // their right index.
    if (item.kind == Item::kReference) {
      fixups_.push_back(
          Fixup{owner, static_cast<std::uint32_t>(values.size()), item.id, item.offset, declared});
    }
    values.push_back(item.value);
  }

  std::uint32_t read_string_record(std::size_t at) {
    std::size_t id_at = in_.pos();
    std::int32_t id = in_.i32("an object id");
    std::string text = read_string("a string");
    std::uint32_t index = add_object(id, id_at, at);
    doc_.objects_[index].body = StringObject{std::move(text)};
    return index;
  }

  // Reads one object of a class, whose layout either follows in the record or is taken over from
  // an earlier object (ClassWithId). at is the position of the record type byte and id_at that of
  // the id, so errors can point at the right field.
  std::uint32_t read_class(RecordType type, std::size_t at) {
    std::size_t id_at = in_.pos();
    std::int32_t id = in_.i32("an object id");
    ClassRef class_ref;
    if (type == RecordType::ClassWithId) {
      std::size_t meta_at = in_.pos();
      std::int32_t meta = in_.i32("a metadata id");
      auto it = by_id_.find(meta);
      const ClassObject* source =
          it == by_id_.end() ? nullptr : doc_.objects_[it->second].as_class();
      if (!source) {
        throw Error("ClassWithId takes its class from object " + std::to_string(meta) +
                        ", which is no class object defined before it",
                    meta_at);
      }
      // Just the ClassRef is taken, so the source object may itself be unfinished: a list node
      // nested in node 1 can name node 1 as its source.
      class_ref = source->type;
    } else {
      class_ref = read_class_layout(type, at);
    }
    std::uint32_t index = add_object(id, id_at, at);
    // Set before the members are read, because a record nested in them may use this object as its
    // ClassWithId source.
    doc_.objects_[index].body = ClassObject{class_ref, {}};
    const ClassType& cls = doc_.classes_[class_ref];
    // Declarations and values are charged separately: a layout of 3 members with 2 objects costs 3
    // + 3 + 3 = 9 items. This way a few bytes per ClassWithId record cannot multiply a large
    // layout without limit.
    budget(cls.members.size(), at);
    // This reference and cls stay valid while nested records append to objects_ and classes_,
    // since push_back() on a deque does not move its elements. With vectors both could dangle
    // after the first nested object.
    auto& values = std::get<ClassObject>(doc_.objects_[index].body).values;
    values.reserve(cls.members.size());
    for (const Member& member : cls.members) {
      try {
        // A member declared primitive is stored as its bare value with no record type before it,
        // so read_item() would take its first byte for a record type.
        if (cls.has_member_types && member.type.binary == BinaryType::Primitive) {
          values.push_back(read_primitive(member.type.primitive));
        } else {
          const MemberType* declared = cls.has_member_types ? &member.type : nullptr;
          store(index, values, read_item(declared, false), declared);
        }
      } catch (Error& e) {
        // For nested objects this runs from the inside out, and add_context() keeps the innermost
        // member.
        e.add_context("member " + quoted(member.name) + " of object " + std::to_string(id) + " (" +
                      cls.name + ")");
        throw;
      }
    }
    return index;
  }

  // Reads the layout in stream order: names, then the binary types of all members, then their
  // additional information, then the library id. For a Primitive and a Class member, both binary
  // types come first, followed by the primitive type, the class name and its library. That is why
  // the types take two loops.
  ClassRef read_class_layout(RecordType type, std::size_t at) {
    ClassType cls;
    cls.name = read_string("a class name");
    std::int32_t count = read_count("member count", limits_.max_members);
    budget(static_cast<std::size_t>(count), at);
    cls.members.resize(static_cast<std::size_t>(count));
    for (Member& m : cls.members) m.name = read_string("a member name");
    cls.has_member_types = type == RecordType::SystemClassWithMembersAndTypes ||
                           type == RecordType::ClassWithMembersAndTypes;
    if (cls.has_member_types) {
      for (Member& m : cls.members) m.type.binary = read_binary_type();
      for (Member& m : cls.members) m.type = read_type_info(m.type.binary);
    }
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
      cls.library = library_by_id(in_.pos());
    }
    // Member names must be unique, as lookups go by name. Comparing pairs is bounded by
    // max_members: 4096 members make about 8.4 million comparisons.
    for (std::size_t i = 0; i < cls.members.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (cls.members[i].name == cls.members[j].name) {
          throw Error("class " + quoted(cls.name) + " names member " + quoted(cls.members[i].name) +
                          " twice",
                      at);
        }
      }
    }
    // Equal layouts are not merged as add_class() does, so a stream that spells a class out twice
    // gets two ClassRefs.
    doc_.classes_.push_back(std::move(cls));
    return static_cast<ClassRef>(doc_.classes_.size() - 1);
  }

  // Reads the general BinaryArray, with its kind, rank, lengths, optional lower bounds and element
  // type, or one of the short forms, which have one length and an element type fixed by the record
  // or given as a primitive type. Both then share the budget, the storing and the reading of
  // elements.
  std::uint32_t read_array(RecordType type, std::size_t at) {
    std::size_t id_at = in_.pos();
    std::int32_t id = in_.i32("an object id");
    ArrayObject array;
    std::size_t count = 0;
    if (type == RecordType::BinaryArray) {
      std::size_t kind_at = in_.pos();
      array.kind = static_cast<ArrayKind>(in_.u8("an array kind"));
      if (!is_known(array.kind)) {
        throw Error("unknown array kind " + std::to_string(static_cast<unsigned>(array.kind)),
                    kind_at);
      }
      std::size_t rank_at = in_.pos();
      std::int32_t rank = in_.i32("an array rank");
      // Kinds that are not rectangular must have rank 1; a jagged array nests further arrays as
      // its elements instead.
      bool one_dimension =
          array.kind != ArrayKind::Rectangular && array.kind != ArrayKind::RectangularOffset;
      if (rank < 1 || static_cast<std::size_t>(rank) > limits_.max_rank ||
          (one_dimension && rank != 1)) {
        throw Error(
            "a " + std::string(name_of(array.kind)) + " array of rank " + std::to_string(rank),
            rank_at);
      }
      array.lengths.clear();
      std::size_t product = 1;
      bool empty = false;
      for (std::int32_t i = 0; i < rank; ++i) {
        std::int32_t length = read_count("an array length", limits_.max_array_length);
        array.lengths.push_back(length);
        // A zero length makes the array empty but is left out of the product, which also keeps it
        // from being a divisor. The other lengths are still read and checked: 3, 0 and 5 give a
        // product of 15 and a count of 0.
        if (length == 0) {
          empty = true;
          continue;
        }
        // Dividing avoids an overflow of the product. At the default limit of 4194304, 2048 by
        // 2048 passes because the quotient is 2048; for 2048 by 2049 the quotient is 2047, so it
        // is refused.
        if (product > limits_.max_array_length / static_cast<std::size_t>(length)) {
          throw Error(
              "an array of more than " + std::to_string(limits_.max_array_length) + " elements",
              rank_at);
        }
        product *= static_cast<std::size_t>(length);
      }
      count = empty ? 0 : product;
      if (has_lower_bounds(array.kind)) {
        for (std::int32_t i = 0; i < rank; ++i)
          array.lower_bounds.push_back(in_.i32("a lower bound"));
      }
      array.element = read_type_info(read_binary_type());
    } else {
      count = static_cast<std::size_t>(read_count("an array length", limits_.max_array_length));
      array.lengths = {static_cast<std::int32_t>(count)};
      if (type == RecordType::ArraySinglePrimitive) {
        array.element = MemberType::primitive_of(read_primitive_type());
      } else {
        array.element =
            type == RecordType::ArraySingleString ? MemberType::string() : MemberType::object();
      }
    }
    budget(count, at);
    std::uint32_t index = add_object(id, id_at, at);
    // Moved into the document before its elements are read: fixups keep a pointer to the stored
    // element type, which would dangle if it pointed into the local array.
    doc_.objects_[index].body = std::move(array);
    ArrayObject& stored = std::get<ArrayObject>(doc_.objects_[index].body);
    try {
      // Primitive elements follow one another as bare values, while other elements come as records
      // that may be nulls, references or nested objects.
      if (stored.element.binary == BinaryType::Primitive) {
        read_primitive_items(stored, count);
      } else {
        read_reference_items(index, stored, count);
      }
    } catch (Error& e) {
      // Elements are appended once they are read, so the current size is the index of the one that
      // failed.
      e.add_context("element " + std::to_string(stored.items.size()) + " of array object " +
                    std::to_string(id));
      throw;
    }
    return index;
  }

  void read_reference_items(std::uint32_t index, ArrayObject& array, std::size_t count) {
    // A run of nulls can fill more places than it has bytes, so the bytes left are just a first
    // guess; the vector grows when a run really asks for more.
    array.items.reserve(std::min(count, in_.left()));
    while (array.items.size() < count) {
      Item item = read_item(&array.element, true);
      if (item.kind == Item::kNulls) {
        // With 10 elements declared and 4 read, a run of 6 completes the array and a run of 7 is
        // refused before resize() adds its nulls.
        std::size_t left = count - array.items.size();
        if (item.nulls > left) {
          throw Error("a run of " + std::to_string(item.nulls) + " nulls overruns the array (" +
                          std::to_string(left) + " elements left)",
                      item.offset);
        }
        array.items.resize(array.items.size() + item.nulls);
      } else {
        store(index, array.items, item, &array.element);
      }
    }
  }

  // Uses the same wording as the contexts added in read_class() and read_array(), so an error
  // found while linking reads like one found while parsing.
  std::string slot_name(const Fixup& f) const {
    const Object& owner = doc_.objects_[f.owner];
    if (const ClassObject* c = owner.as_class()) {
      const ClassType& cls = doc_.classes_[c->type];
      return "member " + quoted(cls.members[f.slot].name) + " of object " +
             std::to_string(owner.id) + " (" + cls.name + ")";
    }
    return "element " + std::to_string(f.slot) + " of array object " + std::to_string(owner.id);
  }

  // Overwrites the nulls left by store(). No slots are added any more at this point, so the
  // recorded indices still match, and cycles need no special care because a target is stored as an
  // index and not followed.
  void resolve() {
    for (const Fixup& f : fixups_) {
      auto it = by_id_.find(f.id);
      if (it == by_id_.end()) {
        Error e("a reference to object " + std::to_string(f.id) + ", which is not in the stream",
                f.offset);
        e.add_context(slot_name(f));
        throw e;
      }
      const Object& target = doc_.objects_[it->second];
      // expect may be null, and the message below dereferences it, so fits() has to accept any
      // target when no type is declared.
      if (!fits(f.expect, target)) {
        Error e("a reference to object " + std::to_string(f.id) + ", " +
                    std::string(target.kind_name()) + ", where " + detail::describe(*f.expect) +
                    " is declared",
                f.offset);
        e.add_context(slot_name(f));
        throw e;
      }
      Object& owner = doc_.objects_[f.owner];
      // Fixups are recorded for class members and array elements, so an owner that is no class
      // object is an array.
      std::vector<Value>& values = owner.as_class() ? std::get<ClassObject>(owner.body).values
                                                    : std::get<ArrayObject>(owner.body).items;
      values[f.slot] = Value(ObjectRef{it->second});
    }
  }

  detail::ByteCursor in_;
  const Limits& limits_;
  Document doc_;
  std::int32_t root_id_ = 0;
  // Stream object id to index in objects_. Library ids have a map of their own, so a library and
  // an object may bear the same number.
  std::unordered_map<std::int32_t, std::uint32_t> by_id_;
  std::unordered_map<std::int32_t, LibraryRef> libraries_by_id_;
  std::vector<Fixup> fixups_;
  // Members and elements charged so far by budget(), over the whole stream.
  std::size_t items_ = 0;
  std::size_t depth_ = 0;
};

Document read(std::span<const std::uint8_t> bytes, const Limits& limits) {
  try {
    return Reader(bytes, limits).run();
  } catch (const std::bad_alloc&) {
    // Turns failed allocations into Error, so callers have one exception type to handle. An Error
    // from the Reader passes through unchanged, being neither a bad_alloc nor a length_error.
    throw Error("out of memory while reading the stream");
  } catch (const std::length_error&) {
    throw Error("out of memory while reading the stream");
  }
}

}  // namespace nrbf
