// Building documents and writing them: what the builders and the writer refuse.
#include <gtest/gtest.h>

#include <functional>

#include "nrbf/list.h"
#include "nrbf/reader.h"
#include "nrbf/view.h"
#include "nrbf/writer.h"

namespace nrbf_test {
namespace {

using nrbf::Document;
using nrbf::MemberType;
using nrbf::Value;
using P = nrbf::PrimitiveType;

// The order of these members matters: lib is made from doc, and item from both, as members are
// initialised in the order they are declared. Values for an Item must follow its layout, count
// first and then name.
struct Fixture {
  Document doc;
  nrbf::LibraryRef lib = doc.add_library("Lib");
  nrbf::ClassRef item = doc.add_class(
      "Item", lib, {{"count", MemberType::primitive_of(P::Int32)}, {"name", MemberType::string()}});
};

// Passes when f throws nrbf::Error and its text contains message, so a fragment is enough. An
// exception of another type is not caught here and fails the test by itself.
void expect_error(const std::function<void()>& f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const nrbf::Error& e) {
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
  }
}

TEST(Builder, RefusesInconsistentLayouts) {
  Fixture f;
  // Repeating an identical layout is no error: it gives back the class that already exists.
  EXPECT_EQ(f.doc.add_class(
                "Item", f.lib,
                {{"count", MemberType::primitive_of(P::Int32)}, {"name", MemberType::string()}}),
            f.item);
  expect_error(
      [&] {
        f.doc.add_class("Item", f.lib, {{"count", MemberType::string()}});
      },
      "class 'Item' is already laid out with other members");
  expect_error(
      [&] {
        f.doc.add_class("Pair", f.lib, {{"a", MemberType::string()}, {"a", MemberType::string()}});
      },
      "class 'Pair' has two members named 'a'");
  expect_error(
      [&] {
        // String is a value of PrimitiveType, yet a string member has to be declared with
        // MemberType::string().
        f.doc.add_class("Box", f.lib, {{"v", MemberType::primitive_of(P::String)}});
      },
      "primitive type String cannot type a member");
  expect_error([&] { f.doc.add_object(f.item, {Value(std::int32_t{1})}); },
               "class 'Item' has 2 members, given 1");
  expect_error(
      [&] {
        // The count is valid, so the unknown handle is the one thing left to refuse.
        f.doc.add_object(f.item, {Value(std::int32_t{1}), Value(nrbf::ObjectRef{99})});
      },
      "object handle 99 is not in this document");
  expect_error(
      [&] {
        // Lengths 2 and 2 call for 2 * 2 = 4 items, but one is given.
        f.doc.add_array(nrbf::ArrayObject{
            nrbf::ArrayKind::Rectangular, {2, 2}, {}, MemberType::object(), {Value()}});
      },
      "array of 4 elements given 1 items");
  // The byte 0xFF cannot occur anywhere in UTF-8.
  expect_error([&] { f.doc.add_string("\xFF"); }, "string is not valid UTF-8");
  expect_error([&] { nrbf::write(Document{}); }, "the document has no root object");
}

TEST(Builder, WriterRefusesValuesThatDoNotFitTheirTypes) {
  // The values come from functions because a string or an array must first be added to the
  // document of the fixture that will hold it.
  struct Case {
    std::function<Value(Fixture&)> name;   // the value given to Item.name
    std::function<Value(Fixture&)> count;  // the value given to Item.count
    std::string message;
  };
  const std::vector<Case> cases = {
      {[](Fixture& f) { return Value(f.doc.string("x")); }, [](Fixture&) { return Value(true); },
       "member 'count' of object #1 (Item): a Boolean value where Int32 is declared"},
      {[](Fixture&) { return Value(std::int32_t{3}); },
       [](Fixture&) { return Value(std::int32_t{1}); },
       "member 'name' of object #0 (Item): a Int32 value where String is declared"},
      {[](Fixture& f) { return Value(f.doc.add_array(MemberType::string(), {})); },
       [](Fixture&) { return Value(std::int32_t{1}); }, "(array) where String is declared"},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Built before the object, which decides the number in the message: in the first case the
    // string takes handle 0 and the Item becomes #1, while in the second nothing precedes the Item
    // and it is #0.
    Value name = c.name(f);
    Value count = c.count(f);
    // add_object checks the number of values and their handles, but accepts a value of the wrong
    // type. That mismatch comes out in write, so this line stands outside expect_error.
    f.doc.set_root(f.doc.add_object(f.item, {count, name}));
    expect_error([&] { nrbf::write(f.doc); }, c.message);
  }
}

TEST(Builder, WriterRefusesPrimitivesItCannotEncode) {
  // The DateTime is one tick past the largest allowed, and the Decimal has a comma where a point
  // belongs.
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(char16_t{0xD800}), "a Char holds a lone surrogate"},
      {Value(nrbf::Decimal{"1,5"}), "Decimal text '1,5' is not a decimal number"},
      {Value(nrbf::DateTime::from(nrbf::DateTime::kMaxTicks + 1, nrbf::DateTimeKind::Utc)),
       "a DateTime past year 9999"},
  };
  for (const auto& [value, message] : cases) {
    Document doc;
    // Elements declared as object may hold any kind of value, so no type mismatch can hide the
    // encoding error.
    doc.set_root(doc.add_array(MemberType::object(), {value}));
    expect_error([&] { nrbf::write(doc); }, message);
  }
  Document chars;
  // 0xDC00 is the second half of a surrogate pair, and the 'a' before it is not a first half.
  chars.set_root(chars.add_array(MemberType::primitive_of(P::Char), {u'a', char16_t{0xDC00}}));
  expect_error([&] { nrbf::write(chars); }, "a char array holds an unpaired surrogate");
}

TEST(Builder, ListsTakeTheShapeOfAListFilledByAdding) {
  Document doc;
  std::vector<Value> five;
  for (std::int32_t i = 0; i < 5; ++i) five.emplace_back(i);
  nrbf::ObjectRef numbers = nrbf::add_list(doc, nrbf::ListElement::of_primitive(P::Int32), five);
  nrbf::ClassView view(doc, numbers);
  EXPECT_EQ(view.get<std::int32_t>("_size"), 5);
  // Adding raises the version by one per item, so five additions give 5.
  EXPECT_EQ(view.get<std::int32_t>("_version"), 5);
  const nrbf::ArrayObject& items = nrbf::array_of(doc, view.value("_items"));
  // The capacity starts at 4 and doubles when full, so the fifth item makes it 8. The three spare
  // places hold Int32 zeros, not nulls.
  ASSERT_EQ(items.items.size(), 8u);
  EXPECT_EQ(items.items[7], Value(std::int32_t{0}));
  // Reading back stops at _size, so the spare places are not returned as items.
  EXPECT_EQ(nrbf::list_items(doc, Value(numbers)).size(), 5u);

  // Lists that never held an item share one empty array per element type.
  nrbf::ObjectRef a = nrbf::add_string_list(doc, {});
  nrbf::ObjectRef b = nrbf::add_string_list(doc, {});
  EXPECT_EQ(nrbf::ClassView(doc, a).value("_items"), nrbf::ClassView(doc, b).value("_items"));

  expect_error(
      [&] {
        nrbf::add_list(doc, nrbf::ListElement::of_string(), {Value(), Value()}, {.capacity = 1});
      },
      "a list of 2 items cannot have capacity 1");
  // A count past the array is refused on reading.
  nrbf::ClassRef list = nrbf::list_class(doc, nrbf::ListElement::of_string());
  // The values follow the list's layout: _items, _size, _version. A size of 1 over an empty array
  // would make a reader run past its end.
  nrbf::ObjectRef bad = doc.add_object(list, {Value(doc.empty_array(MemberType::string())),
                                              Value(std::int32_t{1}), Value(std::int32_t{0})});
  expect_error([&] { nrbf::list_items(doc, Value(bad)); },
               "a count of 1 for an _items array of 0 places");
}

TEST(Builder, StringsAreSharedByTextOnlyWhenInterned) {
  Document doc;
  // string() returns the same handle for equal text, whereas add_string() makes a new object even
  // if the text is already there.
  EXPECT_EQ(doc.string("a"), doc.string("a"));
  EXPECT_NE(doc.add_string("a"), doc.string("a"));
  nrbf::ObjectRef shared = doc.string("a");
  doc.set_root(doc.add_array(MemberType::string(), {shared, shared, doc.add_string("a")}));
  // Written once and then referred to; the string of its own is written again.
  nrbf::Document back = nrbf::read(nrbf::write(doc));
  const nrbf::ArrayObject& items = nrbf::array_of(back, Value(back.root()));
  // These comparisons look at handles, not text: the two shared places come back as one object and
  // the third as another, though all three read "a".
  EXPECT_EQ(items.items[0], items.items[1]);
  EXPECT_NE(items.items[0], items.items[2]);
  EXPECT_EQ(nrbf::string_array(back, Value(back.root())),
            (std::vector<std::string>{"a", "a", "a"}));
}

}  // namespace
}  // namespace nrbf_test
