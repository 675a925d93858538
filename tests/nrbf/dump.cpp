/*
 * Turns a document into text by walking its object graph breadth first from the root. Formatting a
 * reference to an array or class object gives that object a number on first sight and queues it;
 * the main loop prints queued objects, which may number and queue more. Strings are printed where
 * they are held and get no number. Since numbers follow the order of first sight and not the ids
 * of a stream, graphs that link their objects alike give the same text.
 */
#include "dump.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <deque>
#include <map>

#include "nrbf/utf8.h"

namespace nrbf_test {

namespace {

// Pads with zeros to the given width, so a float of 0 prints as 0x00000000 and not 0x0.
std::string hex(std::uint64_t v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%0*" PRIX64, digits, v);
  return buf;
}

std::string quote(const std::string& text) {
  std::string out = "\"";
  for (char16_t c : nrbf::utf8::to_utf16(text)) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    }
  }
  return out + "\"";
}

class Dumper {
 public:
  explicit Dumper(const nrbf::Document& doc) : doc_(doc) {}

  std::string run() {
    // Formatting the root also seeds the queue: an array or class root becomes #1, while a string
    // root leaves the loop nothing to do.
    out_ = "root = " + value(nrbf::Value(doc_.root())) + "\n";
    while (!queue_.empty()) {
      nrbf::ObjectRef ref = queue_.front();
      queue_.pop_front();
      const nrbf::Object& o = doc_.object(ref);
      // at() finds an entry because value() numbers a reference before it queues it.
      std::string id = "#" + std::to_string(ids_.at(ref.index));
      if (const nrbf::ArrayObject* a = o.as_array()) {
        out_ += id + " array rank=" + std::to_string(a->rank()) + " lengths=";
        for (std::size_t i = 0; i < a->rank(); ++i)
          out_ += (i ? "," : "") + std::to_string(a->lengths[i]);
        out_ += " lower=";
        for (std::size_t i = 0; i < a->rank(); ++i) {
          // An array that stores no lower bounds prints 0 for each dimension.
          out_ += (i ? "," : "") + std::to_string(a->lower_bounds.empty() ? 0 : a->lower_bounds[i]);
        }
        out_ += "\n";
        for (std::size_t i = 0; i < a->items.size(); ++i) {
          // The index is the flat position in items, also for higher ranks: a 2 by 3 grid prints
          // [0] to [5].
          out_ += "  [" + std::to_string(i) + "] = " + value(a->items[i]) + "\n";
        }
        continue;
      }
      // value() never queues a string, so what is not an array is taken as a class object.
      const nrbf::ClassObject& c = *o.as_class();
      const nrbf::ClassType& type = doc_.class_type(c.type);
      out_ += id + " class " + type.name + "\n";
      for (std::size_t i = 0; i < type.members.size(); ++i) {
        out_ += "  " + type.members[i].name + " = " + value(c.values[i]) + "\n";
      }
    }
    return out_;
  }

 private:
  std::string value(const nrbf::Value& v) {
    if (v.is_null()) return "null";
    if (v.is_ref()) {
      nrbf::ObjectRef ref = v.as<nrbf::ObjectRef>();
      if (const nrbf::StringObject* s = doc_.object(ref).as_string())
        return "str " + quote(s->text);
      // size() is read before the insertion, so the first number is 1. For a known object emplace
      // changes nothing and yields the old number.
      auto [it, added] = ids_.emplace(ref.index, static_cast<int>(ids_.size()) + 1);
      // Queuing only on first sight is what ends the walk on cycles.
      if (added) queue_.push_back(ref);
      return "#" + std::to_string(it->second);
    }
    // The tag keeps i32 7 and i64 7 apart. Floats print as bits, so -0.0 differs from 0.0.
    return std::visit(
        [](const auto& x) -> std::string {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, bool>)
            return x ? "bool true" : "bool false";
          else if constexpr (std::is_same_v<T, std::uint8_t>)
            return "u8 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, std::int8_t>)
            return "i8 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, char16_t>) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "char U+%04X", static_cast<unsigned>(x));
            return buf;
          } else if constexpr (std::is_same_v<T, std::int16_t>)
            return "i16 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, std::uint16_t>)
            return "u16 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, std::int32_t>)
            return "i32 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, std::uint32_t>)
            return "u32 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, std::int64_t>)
            return "i64 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, std::uint64_t>)
            return "u64 " + std::to_string(x);
          else if constexpr (std::is_same_v<T, float>)
            return "f32 " + hex(std::bit_cast<std::uint32_t>(x), 8);
          else if constexpr (std::is_same_v<T, double>)
            return "f64 " + hex(std::bit_cast<std::uint64_t>(x), 16);
          else if constexpr (std::is_same_v<T, nrbf::Decimal>)
            return "decimal " + x.text;
          else if constexpr (std::is_same_v<T, nrbf::TimeSpan>)
            return "timespan " + std::to_string(x.ticks);
          else if constexpr (std::is_same_v<T, nrbf::DateTime>) {
            // .NET reports the repeated-hour local kind as Local.
            int kind = static_cast<int>(x.kind());
            return "datetime " + std::to_string(x.ticks()) + " kind " +
                   std::to_string(kind == 3 ? 2 : kind);
          } else
            return "?";
        },
        v.storage());
  }

  const nrbf::Document& doc_;
  std::string out_;
  // From object index to printed number. Entries stay after printing, since later references still
  // need them.
  std::map<std::uint32_t, int> ids_;
  std::deque<nrbf::ObjectRef> queue_;
};

}  // namespace

std::string dump(const nrbf::Document& doc) {
  return Dumper(doc).run();
}

}  // namespace nrbf_test
