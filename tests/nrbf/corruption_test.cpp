// Damaged and hostile streams: each is refused with an Error that says what and at which byte.
#include <gtest/gtest.h>

#include <functional>

#include "nrbf/reader.h"
#include "stream_bytes.h"

namespace nrbf_test {
namespace {

using Build = std::function<void(StreamBytes&)>;

// ClassWithMembersAndTypes "Item" {count: Int32, name: String} of library 2, before its values.
void item_class(StreamBytes& b, std::int32_t id) {
  // The two type bytes are 0 for a primitive and 1 for a string. Of these the primitive alone
  // needs further information, the 8 for Int32, and the library id comes last. The caller must
  // have written the header and library 2 already.
  b.u8(5).i32(id).str("Item").i32(2).str("count").str("name").u8(0).u8(1).u8(8).i32(2);
}

// A header and a system class "Box" with one member of the given binary type (and its type
// information), before the member's value.
void box_class(StreamBytes& b, std::int32_t id, std::uint8_t binary,
               std::optional<std::uint8_t> info = {}) {
  // Unlike item_class, this writes the header too, so a case must not call header() before it.
  b.header().u8(4).i32(id).str("Box").i32(1).str("value").u8(binary);
  // Left out for types that carry no information, such as 2 and 6 in the cases below. A case may
  // also leave it out to write and mark that byte itself.
  if (info) b.u8(*info);
}

// One broken stream. build must call mark() just before the byte at which the error is to be
// reported, and message is a fragment of the error's text. Cases that set limits lower them so
// that a stream of a few bytes goes over.
struct Case {
  std::string name;
  Build build;
  std::string message;
  nrbf::Limits limits = {};
};

// Lets GoogleTest print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) {
  return os << c.name;
}

std::vector<Case> cases() {
  return {
      {"unknown_record_type", [](StreamBytes& b) { b.header().mark().u8(99); },
       "unknown record type 99"},
      {"no_header", [](StreamBytes& b) { b.mark().library(2).end(); },
       "does not begin with a SerializationHeaderRecord"},
      {"other_version", [](StreamBytes& b) { b.u8(0).i32(1).i32(-1).mark().i32(2).i32(0); },
       "format version 2.0"},
      {"string_past_end", [](StreamBytes& b) { b.header().u8(6).i32(1).mark().u8(100).raw("abc"); },
       "a string of 100 bytes runs past the end of the stream (3 left)"},
      {"length_prefix_too_long",
       [](StreamBytes& b) {
         // Each byte carries seven bits, and a set top bit says that another follows. These five
         // give 35 one bits, more than a 32-bit length can hold.
         b.header().u8(6).i32(1).mark().u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F);
       },
       "length of a string is out of range"},
      {"huge_member_count",
       [](StreamBytes& b) {
         // No member names follow, so the count has to be refused by itself, before memory is set
         // aside or a name is read.
         b.header().library(2).u8(5).i32(1).str("Item").mark().i32(0x7FFFFFFF);
       },
       "member count 2147483647 is over the limit of 4096"},
      {"negative_member_count",
       [](StreamBytes& b) { b.header().u8(4).i32(1).str("Item").mark().i32(-1); },
       "member count -1 is negative"},
      {"huge_array", [](StreamBytes& b) { b.header().u8(16).i32(1).mark().i32(0x7FFFFFFF); },
       "an array length 2147483647 is over the limit"},
      {"huge_rectangular_array",
       [](StreamBytes& b) {
         // Each length is below the limit and so is 1000 * 1000; the third raises the product to
         // 1,000,000,000. The error is placed at the rank, where the mark stands, not at the
         // length that goes over.
         b.header().u8(7).i32(1).u8(2).mark().i32(3).i32(1000).i32(1000).i32(1000);
       },
       "an array of more than 4194304 elements"},
      {"negative_array_length",
       [](StreamBytes& b) { b.header().u8(7).i32(1).u8(0).i32(1).mark().i32(-1); },
       "an array length -1 is negative"},
      {"unknown_array_kind", [](StreamBytes& b) { b.header().u8(7).i32(1).mark().u8(6); },
       "unknown array kind 6"},
      {"rank_too_large", [](StreamBytes& b) { b.header().u8(7).i32(1).u8(2).mark().i32(33); },
       "a Rectangular array of rank 33"},
      {"single_array_of_rank_two",
       [](StreamBytes& b) { b.header().u8(7).i32(1).u8(0).mark().i32(2); },
       "a Single array of rank 2"},
      {"null_run_overruns_array",
       [](StreamBytes& b) { b.header().u8(16).i32(1).i32(3).mark().u8(13).u8(5); },
       "a run of 5 nulls overruns the array (3 elements left)"},
      {"empty_null_run",
       [](StreamBytes& b) { b.header().u8(16).i32(1).i32(3).mark().u8(13).u8(0); },
       "a run of 0 nulls"},
      {"null_run_in_a_member",
       [](StreamBytes& b) {
         box_class(b, 1, 2);
         // A run may fill several array elements, but a member is a single place.
         b.mark().u8(13).u8(2);
       },
       "a run of nulls stands in a class member"},
      {"too_many_items", [](StreamBytes& b) { b.header().mark().u8(16).i32(1).i32(11); },
       "more than 10 members and array elements", nrbf::Limits{.max_items = 10}},
      {"too_many_objects",
       [](StreamBytes& b) { b.header().u8(6).i32(1).str("a").mark().u8(6).i32(2).str("b"); },
       "more than 1 objects", nrbf::Limits{.max_objects = 1}},
      {"dangling_reference",
       [](StreamBytes& b) {
         b.header().library(2);
         item_class(b, 1);
         // A reference may point forward, so a missing target is known only once the stream has
         // ended; hence the end(). The error still gives the byte of the reference itself.
         b.i32(5).mark().u8(9).i32(99).end();
       },
       "member 'name' of object 1 (Item): a reference to object 99, which is not in the stream"},
      {"object_id_reused",
       [](StreamBytes& b) { b.header().u8(6).i32(3).str("a").u8(6).mark().i32(3).str("b"); },
       "object id 3 is used twice (first by the record at byte 17)"},
      {"object_id_zero", [](StreamBytes& b) { b.header().u8(6).mark().i32(0).str("a"); },
       "object id 0 is not a valid id"},
      {"string_member_refers_to_a_class",
       [](StreamBytes& b) {
         b.header().library(2);
         item_class(b, 1);
         // The target exists, for it is the Item that holds the reference, but it is not a string.
         b.i32(5).mark().u8(9).i32(1).end();
       },
       "a reference to object 1, class object, where String is declared"},
      {"string_member_holds_a_primitive",
       [](StreamBytes& b) {
         b.header().library(2);
         item_class(b, 1);
         // A well-formed record holding the Int32 7, which is refused for its kind and not for its
         // contents.
         b.i32(5).mark().u8(8).u8(8).i32(7);
       },
       "a MemberPrimitiveTyped record where String is declared"},
      {"string_array_member_refers_to_an_int_array",
       [](StreamBytes& b) {
         box_class(b, 1, 6);
         // The target comes after the reference, so its type can be checked only later. An array
         // of length 0 is refused like a longer one.
         b.mark().u8(9).i32(2).u8(15).i32(2).i32(0).u8(8).end();
       },
       "a reference to object 2, array, where StringArray is declared"},
      {"int_array_member_holds_a_string_array",
       [](StreamBytes& b) {
         box_class(b, 1, 7, 8);
         // Here the array stands in the member's place, with no reference between, so its record
         // can be judged at once.
         b.mark().u8(17).i32(2).i32(0);
       },
       "an array record that does not fit the declared PrimitiveArray Int32"},
      {"unknown_binary_type",
       [](StreamBytes& b) { b.header().u8(4).i32(1).str("Box").i32(1).str("v").mark().u8(9); },
       "unknown binary type 9"},
      {"unknown_primitive_type",
       [](StreamBytes& b) {
         box_class(b, 1, 0);
         // box_class got no type information, so this byte takes its place and the mark falls
         // exactly on it.
         b.mark().u8(4);
       },
       "unknown primitive type 4"},
      {"string_as_a_primitive_member_type",
       [](StreamBytes& b) {
         // Type 18 is known, unlike the 4 above, but strings have records of their own; hence the
         // different message.
         b.header().u8(4).i32(1).str("Box").i32(1).str("v").u8(0).mark().u8(18);
       },
       "primitive type String cannot type a value here"},
      {"undefined_library",
       [](StreamBytes& b) { b.header().u8(5).i32(1).str("Item").i32(0).mark().i32(7); },
       "library id 7 is not defined before its use"},
      {"library_defined_twice",
       [](StreamBytes& b) { b.header().library(2).u8(12).mark().i32(2).str("Lib"); },
       "library id 2 is defined twice"},
      {"class_from_unknown_metadata", [](StreamBytes& b) { b.header().u8(1).i32(1).mark().i32(9); },
       "ClassWithId takes its class from object 9, which is no class object defined before it"},
      {"root_not_in_stream",
       [](StreamBytes& b) {
         // The header is written by hand to name root 5, while the one object in the stream has id
         // 1. end() is needed because the root may be any object up to the end.
         b.u8(0).mark().i32(5).i32(-1).i32(1).i32(0).u8(6).i32(1).str("a").end();
       },
       "the header names root object 5, which is not in the stream"},
      {"trailing_bytes",
       [](StreamBytes& b) { b.header().u8(6).i32(1).str("a").end().mark().u8(0); },
       "1 trailing bytes follow the MessageEnd record"},
      {"boolean_of_two",
       [](StreamBytes& b) {
         box_class(b, 1, 0, 1);
         b.mark().u8(2);
       },
       "a Boolean of byte value 2, not 0 or 1"},
      {"datetime_past_9999",
       [](StreamBytes& b) {
         box_class(b, 1, 0, 13);
         // The top two bits hold the kind and are zero here. The other 62 are all ones, about
         // 4.6e18 ticks, while year 9999 ends near 3.2e18.
         b.mark().fixed<std::uint64_t>(0x3FFFFFFFFFFFFFFF);
       },
       "is past year 9999"},
      {"decimal_not_a_number",
       [](StreamBytes& b) {
         box_class(b, 1, 0, 5);
         // Decimals travel as text, and an exponent is not part of the accepted form.
         b.mark().str("1e5");
       },
       "Decimal text '1e5' is not a decimal number"},
      {"string_not_utf8", [](StreamBytes& b) { b.header().u8(6).i32(1).mark().str("\xC3\x28"); },
       "a string is not valid UTF-8"},
      {"char_not_utf8",
       [](StreamBytes& b) {
         box_class(b, 1, 0, 3);
         // 0xC3 opens a sequence of two bytes, but 0x28 is not a continuation byte.
         b.mark().u8(0xC3).u8(0x28);
       },
       "a Char is not valid UTF-8"},
      {"char_array_splits_a_surrogate_pair",
       [](StreamBytes& b) { b.header().u8(15).i32(1).i32(1).u8(3).mark().raw("\xF0\x9F\x98\x80"); },
       "a Char array ends inside a surrogate pair"},
      {"nesting_too_deep",
       [](StreamBytes& b) {
         box_class(b, 1, 2);
         // Each record reuses the class of object 1, and its single member is the next record, so
         // every pass goes one level deeper. The ids run from -2 down to -65, all different, so
         // that no reused id is reported first.
         for (int depth = 0; depth < 64; ++depth) b.u8(1).i32(-2 - depth).i32(1);
         // One level more than the loop reaches, with an id outside the loop's range.
         b.mark().u8(1).i32(-100).i32(1);
       },
       "records nest deeper than 64"},
      {"member_named_twice",
       [](StreamBytes& b) { b.header().mark().u8(2).i32(1).str("Pair").i32(2).str("a").str("a"); },
       "class 'Pair' names member 'a' twice"},
      {"method_call", [](StreamBytes& b) { b.header().mark().u8(21); },
       "only streams of objects are read"},
      {"reference_at_top_level", [](StreamBytes& b) { b.header().mark().u8(9).i32(1); },
       "a MemberReference record cannot stand at the top level"},
      {"input_too_large", [](StreamBytes& b) { b.mark().header().u8(6).i32(1).str("a").end(); },
       "over the limit of 10", nrbf::Limits{.max_input_bytes = 10}},
  };
}

class Corruption : public ::testing::TestWithParam<Case> {};

TEST_P(Corruption, IsRefusedWithWhatAndWhere) {
  const Case& c = GetParam();
  StreamBytes b;
  c.build(b);
  // A case that forgets mark() has no position to compare with, so it stops here.
  ASSERT_TRUE(b.marked.has_value());
  try {
    nrbf::read(b.bytes, c.limits);
    FAIL() << "read without error";
  } catch (const nrbf::Error& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    // The offset must match exactly: a reader that notices the fault a field later fails even if
    // its message is right.
    EXPECT_EQ(e.offset(), b.marked) << e.what();
  }
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Streams, Corruption, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nrbf_test
