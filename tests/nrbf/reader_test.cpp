// Valid streams the reference writer does not make but the format allows.
#include <gtest/gtest.h>

#include "nrbf/reader.h"
#include "nrbf/view.h"
#include "nrbf/writer.h"
#include "stream_bytes.h"

namespace nrbf_test {
namespace {

// Classes without member types carry every value as a record, primitives included.
TEST(Reader, ReadsClassesWithoutMemberTypes) {
  StreamBytes b;
  b.header().library(2);
  b.u8(3).i32(1).str("Slot").i32(4).str("count").str("name").str("next").str("none").i32(2);
  b.u8(8).u8(8).i32(7).u8(6).i32(3).str("key").u8(9).i32(4).u8(10);
  b.u8(2).i32(4).str("System.Tail").i32(1).str("label").u8(9).i32(3);
  b.end();
  nrbf::Document doc = nrbf::read(b.bytes);
  nrbf::ClassView slot(doc, doc.root());
  EXPECT_FALSE(slot.type().has_member_types);
  EXPECT_EQ(slot.library(), "Lib");
  EXPECT_EQ(slot.get<std::int32_t>("count"), 7);
  EXPECT_EQ(slot.text("name"), "key");
  EXPECT_TRUE(slot.value("none").is_null());
  nrbf::ClassView tail = slot.object("next");
  EXPECT_EQ(tail.name(), "System.Tail");
  EXPECT_EQ(tail.library(), "");
  EXPECT_EQ(tail.text("label"), "key");  // the forward reference resolved to the shared string

  // Their member types are unknown, so they cannot be written back as typed records.
  try {
    nrbf::write(doc);
    FAIL() << "wrote a class without member types";
  } catch (const nrbf::Error& e) {
    EXPECT_NE(std::string(e.what()).find("read without member types"), std::string::npos)
        << e.what();
  }
}

// Libraries may stand before any record, also inside members and between elements; value types
// nest inline with negative ids and may share their class through ClassWithId.
TEST(Reader, ReadsInlineLibrariesAndNestedValueTypes) {
  StreamBytes b;
  b.header();
  b.u8(16).i32(1).i32(2);
  b.library(2, "Geometry");
  b.u8(5).i32(-3).str("Point").i32(2).str("x").str("y").u8(0).u8(0).u8(8).u8(8).i32(2).i32(4).i32(
      5);
  b.library(6, "Other");
  b.u8(1).i32(-7).i32(-3).i32(8).i32(9);
  b.end();
  nrbf::Document doc = nrbf::read(b.bytes);
  const nrbf::ArrayObject& array = nrbf::array_of(doc, nrbf::Value(doc.root()));
  ASSERT_EQ(array.items.size(), 2u);
  nrbf::ClassView first(doc, array.items[0]);
  nrbf::ClassView second(doc, array.items[1]);
  EXPECT_EQ(first.library(), "Geometry");
  EXPECT_EQ(first.get<std::int32_t>("y"), 5);
  EXPECT_EQ(second.name(), "Point");
  EXPECT_EQ(second.get<std::int32_t>("x"), 8);
  EXPECT_EQ(doc.library_count(), 2u);
}

// A value type goes out inline where it is held. One that a hostile stream holds twice, or
// that holds itself, goes out inline once and is referred to after; the output reads back
// to the same graph and writes to the same bytes.
TEST(Reader, ValueTypesHeldTwiceOrHoldingThemselvesWriteOnceInline) {
  StreamBytes b;
  b.header();
  b.u8(16).i32(1).i32(2);
  b.library(2, "Lib");
  b.u8(5).i32(-3).str("Pair").i32(1).str("self").u8(2).i32(2).u8(9).i32(-3);
  b.u8(9).i32(-3);
  b.end();
  std::vector<std::uint8_t> once = nrbf::write(nrbf::read(b.bytes));
  nrbf::Document again = nrbf::read(once);
  const nrbf::ArrayObject& array = nrbf::array_of(again, nrbf::Value(again.root()));
  ASSERT_EQ(array.items.size(), 2u);
  nrbf::ClassView pair(again, array.items[0]);
  EXPECT_LT(again.object(pair.ref()).id, 0) << "still inline";
  EXPECT_EQ(pair.object("self").ref(), pair.ref());
  EXPECT_EQ(array.items[1].as<nrbf::ObjectRef>(), pair.ref());
  EXPECT_EQ(nrbf::write(again), once);
}

TEST(Reader, ResolvesForwardReferencesAndCycles) {
  StreamBytes b;
  b.header();
  // Node {next: Object}: 1 -> 2 -> 1, with 2 defined after the reference to it.
  b.u8(4).i32(1).str("Node").i32(1).str("next").u8(2).u8(9).i32(2);
  b.u8(1).i32(2).i32(1).u8(9).i32(1);
  b.end();
  nrbf::Document doc = nrbf::read(b.bytes);
  nrbf::ClassView one(doc, doc.root());
  nrbf::ClassView two = one.object("next");
  EXPECT_EQ(two.object("next").ref(), one.ref());
  EXPECT_EQ(doc.object(two.ref()).id, 2);
}

}  // namespace
}  // namespace nrbf_test
