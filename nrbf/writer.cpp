/*
 * Serializes an object graph by draining a queue into a single byte sink. run() numbers the root
 * and writes the header, write_object() picks the record for each queued object, and write_slot()
 * handles members and elements not declared primitive, either writing the object in place or
 * giving it an id and queueing it. Everything draws on one id counter, so the order of lookups is
 * part of the output: adding, dropping or moving a call to id_of(), next_id() or library_id() can
 * change the ids that follow. A Writer serves one run.
 */
#include "nrbf/writer.h"

#include <deque>
#include <limits>
#include <map>
#include <string>

#include "nrbf/byte_sink.h"
#include "nrbf/error.h"
#include "nrbf/type_rules.h"
#include "nrbf/utf8.h"

namespace nrbf {

namespace {

class Writer {
 public:
  // The id tables are sized to the document up front and filled with 0, which stands for no id
  // yet.
  explicit Writer(const Document& doc)
      : doc_(doc),
        ids_(doc.object_count(), 0),
        library_ids_(doc.library_count(), 0),
        metadata_of_class_(doc.class_count(), 0) {}

  std::vector<std::uint8_t> run(ObjectRef root) {
    doc_.object(root);
    bool is_new = false;
    // The root takes id 1, where counter_ starts. As it then has an id, a member that refers back
    // to it does not queue it again.
    std::int32_t root_id = id_of(root, is_new);
    out_.u8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    out_.i32(root_id);
    out_.i32(-1);  // no header objects
    out_.i32(1);
    out_.i32(0);
    queue_.push_back(root);
    while (!queue_.empty()) {
      ObjectRef next = queue_.front();
      queue_.pop_front();
      write_object(next);
    }
    out_.u8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return out_.take();
  }

 private:
  // The first full record for a class name and library: the id it went out under, and the class it
  // laid out, kept so that later classes can be compared with it.
  struct Metadata {
    std::int32_t object_id;
    ClassRef type;
  };

  // The reference writer's id lookup: a repeat of the previous lookup is free, any other lookup
  // advances the counter whether or not the object already has an id.
  std::int32_t id_of(ObjectRef ref, bool& is_new) {
    if (previous_ == static_cast<std::int64_t>(ref.index)) {
      is_new = false;
      return ids_[ref.index];
    }
    // Drawn before the table is checked, so a repeat uses up a number. From a fresh counter,
    // looking up A, A, B, A, C returns 1, 1, 2, 1, 4: the last look at A spends 3.
    std::int32_t candidate = next_id();
    is_new = ids_[ref.index] == 0;
    if (is_new) ids_[ref.index] = candidate;
    previous_ = ref.index;
    return ids_[ref.index];
  }

  std::int32_t next_id() {
    // Throws before the increment could overflow, so the largest id handed out is one below the
    // maximum.
    if (counter_ == std::numeric_limits<std::int32_t>::max())
      throw Error("too many objects to number");
    return counter_++;
  }

  // Id of a library, writing its BinaryLibrary record the first time.
  std::int32_t library_id(LibraryRef ref) {
    if (ref == kSystemLibrary) return 0;
    std::int32_t& id = library_ids_.at(ref);
    if (id != 0) return id;
    id = next_id();
    previous_ = -1;  // the reference writer looks libraries up under a fresh key
    out_.u8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    out_.i32(id);
    out_.string(doc_.library_name(ref));
    return id;
  }

  // Only BinaryType::Class names a library. For the other kinds kSystemLibrary makes library_id()
  // return 0 and write nothing.
  static LibraryRef declared_library(const MemberType& type) {
    return type.binary == BinaryType::Class ? type.library : kSystemLibrary;
  }

  // An array counts under its element type's library, and a string needs none.
  LibraryRef library_of(const Object& o) const {
    if (const ClassObject* c = o.as_class()) return doc_.class_type(c->type).library;
    if (const ArrayObject* a = o.as_array()) return declared_library(a->element);
    return kSystemLibrary;
  }

  void write_object(ObjectRef ref) {
    const Object& o = doc_.object(ref);
    // Assigned earlier, by run() for the root or by write_slot() when it queued the object.
    std::int32_t id = ids_[ref.index];
    if (const StringObject* s = o.as_string()) {
      out_.u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
      out_.i32(id);
      out_.string(s->text);
    } else if (const ClassObject* c = o.as_class()) {
      write_class(ref, id, *c);
    } else {
      write_array(ref, id, *o.as_array());
    }
  }

  void write_class(ObjectRef ref, std::int32_t id, const ClassObject& object) {
    const ClassType& cls = doc_.class_type(object.type);
    if (!cls.has_member_types) {
      throw Error(doc_.describe(ref) +
                  ": its class was read without member types, so it cannot be written");
    }
    // The loops below index values by member position, so the two counts must agree.
    if (object.values.size() != cls.members.size()) {
      throw Error(doc_.describe(ref) + " holds " + std::to_string(object.values.size()) +
                  " values for " + std::to_string(cls.members.size()) + " members");
    }
    // Libraries come out in the order the reference writer asks for them: the class's own,
    // then each member's, taken from the value it holds or, for a null, from its declared type.
    library_id(cls.library);
    for (std::size_t i = 0; i < cls.members.size(); ++i) {
      const MemberType& type = cls.members[i].type;
      if (type.binary == BinaryType::Primitive || type.binary == BinaryType::String) continue;
      const Value& v = object.values[i];
      // The object held may come from another library than the declared type does, so its own
      // library is the one asked for here.
      if (v.is_ref()) library_id(library_of(doc_.object(v.as<ObjectRef>())));
      if (v.is_null()) library_id(declared_library(type));
    }
    // Member type records name their libraries by id, so every one must be out before them.
    for (const Member& m : cls.members) library_id(declared_library(m.type));

    // The id can be negative, when an inline value type was the first of its class to be laid out,
    // so the test is against 0 and not for a positive number.
    if (std::int32_t meta = metadata_of_class_[object.type]; meta != 0) {
      write_class_with_id(id, meta);
    } else {
      // Like the reference writer, one class record per class name (and library here); a later
      // layout of that name with other members gets a full record every time.
      std::string key = cls.name + '\n' + std::to_string(cls.library);
      auto seen = metadata_.find(key);
      // Two ClassRefs can share name, library and members. The second then reuses the first one's
      // record, and the table remembers that so the next object skips the map.
      if (seen != metadata_.end() && doc_.class_type(seen->second.type).members == cls.members) {
        metadata_of_class_[object.type] = seen->second.object_id;
        write_class_with_id(id, seen->second.object_id);
      } else {
        write_class_layout(id, cls);
        if (seen == metadata_.end()) {
          // Recorded before the member values go out, so a value type of the same class nested
          // inline among them can already use ClassWithId.
          metadata_.emplace(std::move(key), Metadata{id, object.type});
          metadata_of_class_[object.type] = id;
        }
      }
    }
    for (std::size_t i = 0; i < cls.members.size(); ++i) {
      const Member& m = cls.members[i];
      try {
        // A declared primitive goes out as bare bytes, since the class record already gives its
        // type; any other member needs a record of its own.
        if (m.type.binary == BinaryType::Primitive) {
          write_primitive(object.values[i], m.type.primitive);
        } else {
          write_slot(object.values[i], m.type, false);
        }
      } catch (Error& e) {
        e.add_context("member '" + m.name + "' of " + doc_.describe(ref));
        throw;
      }
    }
  }

  void write_class_with_id(std::int32_t id, std::int32_t metadata_id) {
    out_.u8(static_cast<std::uint8_t>(RecordType::ClassWithId));
    out_.i32(id);
    out_.i32(metadata_id);
  }

  void write_class_layout(std::int32_t id, const ClassType& cls) {
    bool system = cls.library == kSystemLibrary;
    out_.u8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
    out_.i32(id);
    out_.string(cls.name);
    out_.i32(static_cast<std::int32_t>(cls.members.size()));
    for (const Member& m : cls.members) out_.string(m.name);
    // Names, type tags and extra type info form three separate runs, not one group per member,
    // because the format lays them out that way.
    for (const Member& m : cls.members) out_.u8(static_cast<std::uint8_t>(m.type.binary));
    for (const Member& m : cls.members) write_type_info(m.type);
    if (!system) out_.i32(library_id(cls.library));
  }

  void write_type_info(const MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        out_.u8(static_cast<std::uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        out_.string(type.class_name);
        break;
      case BinaryType::Class:
        out_.string(type.class_name);
        out_.i32(library_id(type.library));
        break;
      default:
        break;
    }
  }

  void write_array(ObjectRef ref, std::int32_t id, const ArrayObject& array) {
    library_id(library_of(doc_.object(ref)));
    // The lengths must multiply to the item count: {2, 3} needs 6 items and {0} needs none. Empty
    // lengths are refused separately, as the product would stay at 1 and lengths[0] is read below.
    std::size_t count = 1;
    for (std::int32_t length : array.lengths) count *= static_cast<std::size_t>(length);
    if (array.lengths.empty() || count != array.items.size()) {
      throw Error(doc_.describe(ref) + " has dimensions that do not match its items");
    }
    const MemberType& element = array.element;
    bool single = array.kind == ArrayKind::Single;
    if (single && element.binary == BinaryType::Primitive) {
      out_.u8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
      out_.i32(id);
      out_.i32(array.lengths[0]);
      out_.u8(static_cast<std::uint8_t>(element.primitive));
    } else if (single &&
               (element.binary == BinaryType::String || element.binary == BinaryType::Object)) {
      out_.u8(static_cast<std::uint8_t>(element.binary == BinaryType::String
                                            ? RecordType::ArraySingleString
                                            : RecordType::ArraySingleObject));
      out_.i32(id);
      out_.i32(array.lengths[0]);
    } else {
      // Whatever the short records cannot express, such as an offset array or one with class
      // elements, takes the general record, which spells out kind, rank and element type.
      out_.u8(static_cast<std::uint8_t>(RecordType::BinaryArray));
      out_.i32(id);
      out_.u8(static_cast<std::uint8_t>(array.kind));
      out_.i32(static_cast<std::int32_t>(array.rank()));
      for (std::int32_t length : array.lengths) out_.i32(length);
      for (std::int32_t bound : array.lower_bounds) out_.i32(bound);
      out_.u8(static_cast<std::uint8_t>(element.binary));
      write_type_info(element);
    }
    // Declared outside the try so that the handler can read it.
    std::size_t index = 0;
    try {
      if (element.binary == BinaryType::Primitive) {
        // Char arrays of the other kinds go unit by unit through write_primitive(), which refuses
        // every surrogate, paired or not.
        if (single && element.primitive == PrimitiveType::Char) {
          write_chars(array.items);
        } else {
          for (; index < array.items.size(); ++index)
            write_primitive(array.items[index], element.primitive);
        }
        return;
      }
      // Only single-dimension arrays gather nulls into runs; the others write each one.
      bool runs = array.kind == ArrayKind::Single || array.kind == ArrayKind::SingleOffset;
      for (; index < array.items.size(); ++index) write_slot(array.items[index], element, runs);
      // Nulls at the end of the array are still only counted, and must be out before another
      // record starts.
      flush_nulls();
    } catch (Error& e) {
      e.add_context("element " + std::to_string(index) + " of " + doc_.describe(ref));
      throw;
    }
  }

  // A zero-based char array goes out as the UTF-8 of all its units at once, so a surrogate pair
  // becomes one four-byte sequence.
  void write_chars(const std::vector<Value>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
      char16_t unit = items[i].as<char16_t>();
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < items.size()) {
        char16_t low = items[i + 1].as<char16_t>();
        if (low >= 0xDC00 && low <= 0xDFFF) {
          // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          utf8::append(text, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
          ++i;
          continue;
        }
      }
      // Reached by a high unit with no low one after it, and by a low unit that no pair above
      // consumed.
      if (unit >= 0xD800 && unit <= 0xDFFF) throw Error("a char array holds an unpaired surrogate");
      utf8::append(text, unit);
    }
    out_.raw(text);
  }

  void write_slot(const Value& v, const MemberType& declared, bool null_runs) {
    if (v.is_null()) {
      if (null_runs) {
        // Nothing is written yet; flush_nulls() emits the run when a non-null element or the end
        // of the array comes.
        ++pending_nulls_;
        return;
      }
      flush_nulls();
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
      return;
    }
    // The counted nulls stand before this element, so their record has to precede anything written
    // for it.
    flush_nulls();
    if (v.is_primitive()) {
      if (!detail::accepts(&declared, RecordType::MemberPrimitiveTyped)) {
        throw Error("a " + v.type_name() + " value where " + detail::describe(declared) +
                    " is declared");
      }
      // The slot's declaration does not fix which primitive it holds, so the value carries its
      // type in front.
      out_.u8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
      out_.u8(static_cast<std::uint8_t>(*v.primitive_type()));
      write_primitive(v, *v.primitive_type());
      return;
    }
    ObjectRef ref = v.as<ObjectRef>();
    const Object& target = doc_.object(ref);
    // Stands for the target's general kind in the check below. What is written may differ, for
    // instance ClassWithId or MemberReference.
    RecordType record = target.as_string()  ? RecordType::BinaryObjectString
                        : target.as_class() ? RecordType::ClassWithMembersAndTypes
                                            : RecordType::BinaryArray;
    if (!detail::accepts(&declared, record) || !detail::fits(&declared, target)) {
      throw Error(doc_.describe(ref) + " where " + detail::describe(declared) + " is declared");
    }
    // An id of 0 means the value has not been written yet. The depth test allows 32 levels inline;
    // a 33rd falls through, gets an ordinary positive id and is queued.
    if (target.as_class() && target.id < 0 && ids_[ref.index] == 0 &&
        inline_depth_ < kMaxInlineDepth) {
      write_value_type(ref, *target.as_class());
      return;
    }
    bool is_new = false;
    std::int32_t id = id_of(ref, is_new);
    // A string written here is never queued; later mentions find its id and become references.
    if (is_new && target.as_string()) {
      out_.u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
      out_.i32(id);
      out_.string(target.as_string()->text);
      return;
    }
    // is_new is true only at an object's first numbering, so no object enters the queue twice.
    if (is_new) queue_.push_back(ref);
    out_.u8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out_.i32(id);
  }

  // A value type (a struct, such as a dictionary's key-value pair) has no identity: the
  // reference writer puts it inline where it is held, under a negative id of its own that takes
  // a turn of the counter but is no lookup. Written as a reference instead, the reference
  // runtime reads it back as null.
  // A hostile graph could hold one more time (it is then referred to, as the reader allows) or
  // nest them deeper than a reader takes (the rest then go out as references).
  void write_value_type(ObjectRef ref, const ClassObject& object) {
    std::int32_t id = -next_id();
    // Set before the members are written, so a cycle back to this value finds a nonzero id and
    // becomes a reference instead of recursing.
    ids_[ref.index] = id;
    // Not restored if write_class() throws: the handlers in this class rethrow, so an Error ends
    // the whole run.
    ++inline_depth_;
    write_class(ref, id, object);
    --inline_depth_;
  }

  void flush_nulls() {
    if (pending_nulls_ == 0) return;
    if (pending_nulls_ == 1) {
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (pending_nulls_ < 256) {
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
      // One byte holds counts up to 255; the cast would turn 256 into 0, hence the four-byte form
      // below.
      out_.u8(static_cast<std::uint8_t>(pending_nulls_));
    } else {
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
      out_.i32(static_cast<std::int32_t>(pending_nulls_));
    }
    pending_nulls_ = 0;
  }

  void write_primitive(const Value& v, PrimitiveType type) {
    // A null has no primitive type and a reference has none either, so both are refused here and
    // never reach the visitor, whose branches would write nothing for them.
    if (v.primitive_type() != type) {
      throw Error("a " + v.type_name() + " value where " + std::string(name_of(type)) +
                  " is declared");
    }
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          // bool and char16_t count as arithmetic too, so their branches must stay ahead of the
          // is_arithmetic_v one.
          if constexpr (std::is_same_v<T, bool>) {
            out_.u8(x ? 1 : 0);
          } else if constexpr (std::is_same_v<T, char16_t>) {
            if (x >= 0xD800 && x <= 0xDFFF) throw Error("a Char holds a lone surrogate");
            std::string text;
            utf8::append(text, x);
            out_.raw(text);
          } else if constexpr (std::is_same_v<T, Decimal>) {
            if (!Decimal::valid(x.text))
              throw Error("Decimal text '" + x.text + "' is not a decimal number");
            out_.string(x.text);
          } else if constexpr (std::is_same_v<T, TimeSpan>) {
            out_.fixed(x.ticks);
          } else if constexpr (std::is_same_v<T, DateTime>) {
            if (!x.valid()) throw Error("a DateTime past year 9999");
            out_.fixed(x.raw);
          } else if constexpr (std::is_arithmetic_v<T>) {
            out_.fixed(x);
          }
        },
        v.storage());
  }

  const Document& doc_;
  detail::ByteSink out_;
  // By object index: 0 until numbered, negative for a value type written inline.
  std::vector<std::int32_t> ids_;
  std::vector<std::int32_t> library_ids_;
  // Keyed by class name and library number, joined by a newline.
  std::map<std::string, Metadata> metadata_;
  std::vector<std::int32_t> metadata_of_class_;  // object id whose record laid out the class
  std::deque<ObjectRef> queue_;
  // Starts at 1 because 0 marks a missing id in the tables.
  std::int32_t counter_ = 1;
  // Wider than ObjectRef::index, so -1 can mean no previous lookup without equalling any index.
  std::int64_t previous_ = -1;
  std::uint32_t pending_nulls_ = 0;
  // Well inside the reader's bound on records nested inline.
  static constexpr int kMaxInlineDepth = 32;
  int inline_depth_ = 0;
};

}  // namespace

std::vector<std::uint8_t> write(const Document& doc) {
  return write(doc, doc.root());
}

// Each call builds a new Writer, so numbering restarts at 1. Running out of memory is turned into
// an Error, the type the other failures here use.
std::vector<std::uint8_t> write(const Document& doc, ObjectRef root) {
  try {
    return Writer(doc).run(root);
  } catch (const std::bad_alloc&) {
    throw Error("out of memory while writing the stream");
  }
}

}  // namespace nrbf
