/*
 * Builds through the document API the graphs that the peer serializes, one builder for each name
 * build_shape accepts. A builder declares its library and classes, creates the strings, lists,
 * arrays and objects that use them, and sets the root before it returns the document. Values are
 * matched to members by position alone, so a class and the code that fills it must change
 * together. The written bytes are compared with the peer's, so sharing, declared types and null
 * runs are as much part of a shape as its values.
 */
#include "shapes.h"

#include <bit>
#include <limits>
#include <stdexcept>

#include "nrbf/list.h"

namespace nrbf_test {

using nrbf::ArrayKind;
using nrbf::ArrayObject;
using nrbf::ClassRef;
using nrbf::DateTime;
using nrbf::DateTimeKind;
using nrbf::Decimal;
using nrbf::Document;
using nrbf::LibraryRef;
using nrbf::ListElement;
using nrbf::ListShape;
using nrbf::MemberType;
using nrbf::ObjectRef;
using nrbf::TimeSpan;
using nrbf::Value;
using P = nrbf::PrimitiveType;

// Counts 100 ns ticks from midnight on 0001-01-01: days, hours and minutes are folded into seconds
// and scaled by ten million. One day, 0001-01-02 at midnight, is 864000000000. The fields are not
// checked for range.
std::int64_t ticks_of(int year, int month, int day, int hour, int minute, int second) {
  // Days from the civil date, counted from 0001-01-01.
  auto days = [](int y, int m, int d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // the shifted year. 0001-01-01 therefore has y = 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down by 399 first to round
    // toward the earlier 400-year era.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    // Day within the year that starts on March 1, from 0. For May 17 the month index is 2, (153 *
    // 2 + 2) / 5 is 61, the days of March and April, and adding 16 gives 77.
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // Adds a leap day every fourth year and takes one back each century. The 400-year case needs
    // no term, since yoe stays below 400. For 2021-03-04, yoe is 21 and doy 3, so doe is 7665 + 5
    // - 0 + 3 = 7673.
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
  };
  // The lambda counts from March 1 of year 0, where 0001-01-01 is day 306; subtracting that makes
  // it day 0. For 2021-03-04 this is 738158 - 306 = 737852.
  std::int64_t d = days(year, month, day) - days(1, 1, 1);
  return ((d * 24 + hour) * 60 + minute) * 60 * std::int64_t{10'000'000} +
         second * std::int64_t{10'000'000};
}

namespace {

MemberType prim(P type) {
  return MemberType::primitive_of(type);
}

// The game library's record classes, laid out as the peer declares them.
struct GameClasses {
  LibraryRef lib;
  ClassRef item;
  ClassRef game;
  ListElement items;  // List<Inventory_item>
  ListElement games;  // List<Game>
};

// The order follows the dependencies: the item class must exist before its list element, that
// element before the Game class with its inventory member, and Game before the list of games.
GameClasses game_classes(Document& doc) {
  GameClasses g;
  g.lib = doc.add_library(std::string(kGameLibrary));
  g.item = doc.add_class("Inventory_item", g.lib,
                         {{"quantity", prim(P::Int32)}, {"name", MemberType::string()}});
  g.items = ListElement::of_class(doc, g.item);
  ListElement strings = ListElement::of_string();
  g.game = doc.add_class("Game", g.lib,
                         {{"play_date", prim(P::DateTime)},
                          {"saved_events", nrbf::list_member_type(strings)},
                          {"inventory", nrbf::list_member_type(g.items)},
                          {"pantalla_actual", MemberType::string()},
                          {"chapter", prim(P::Int32)},
                          {"time_played", prim(P::Int32)},
                          {"char_position_x", prim(P::Single)},
                          {"char_position_y", prim(P::Single)},
                          {"new_game", prim(P::Boolean)},
                          {"change", prim(P::Boolean)},
                          {"variables", nrbf::list_member_type(strings)}});
  g.games = ListElement::of_class(doc, g.game);
  return g;
}

// The class declares quantity before name, so the values go in the opposite order to the
// parameters. Taking the name as a reference leaves it to the caller how the string is created.
ObjectRef item(Document& doc, const GameClasses& g, ObjectRef name, std::int32_t quantity) {
  return doc.add_object(g.item, {Value(quantity), Value(name)});
}

// What game() needs to fill one Game object. Events and inventory are references to objects
// already in the same document, while scene and variables are plain text that game() adds itself.
// nulls() uses the defaults unchanged.
struct GameState {
  DateTime play_date;
  std::vector<ObjectRef> events;
  std::vector<ObjectRef> inventory;
  std::string scene = "cid_hall";
  std::int32_t chapter = 0;
  std::int32_t time_played = 0;
  float x = 0;
  float y = 0;
  bool new_game = true;
  bool change = false;
  std::vector<std::string> variables;
};

ObjectRef game(Document& doc, const GameClasses& g, const GameState& s) {
  // Wraps each reference in a Value, the element type that add_list is given.
  auto values = [](const std::vector<ObjectRef>& refs) {
    return std::vector<Value>(refs.begin(), refs.end());
  };
  // Eleven values in the member order of game_classes. Braces evaluate from left to right, so the
  // events list, the inventory list, the scene and the variables enter the document in that order
  // whatever the compiler.
  return doc.add_object(
      g.game, {Value(s.play_date), nrbf::add_list(doc, ListElement::of_string(), values(s.events)),
               nrbf::add_list(doc, g.items, values(s.inventory)), doc.string(s.scene),
               Value(s.chapter), Value(s.time_played), Value(s.x), Value(s.y), Value(s.new_game),
               Value(s.change), nrbf::add_string_list(doc, s.variables)});
}

// A single object with a member for each primitive type, followed by strings, boxed values and
// nulls.
Document primitives() {
  Document doc;
  LibraryRef lib = doc.add_library(std::string(kGameLibrary));
  // Members declared as object say nothing about what they hold, so the 42 in boxed_int has to
  // carry its own type. boxed_date is declared under the class name System.DateTime although its
  // value is a plain DateTime.
  ClassRef cls = doc.add_class("AllPrimitives", lib,
                               {{"flag", prim(P::Boolean)},
                                {"u8", prim(P::Byte)},
                                {"i8", prim(P::SByte)},
                                {"letter", prim(P::Char)},
                                {"euro", prim(P::Char)},
                                {"money", prim(P::Decimal)},
                                {"tiny", prim(P::Decimal)},
                                {"d", prim(P::Double)},
                                {"f", prim(P::Single)},
                                {"i16", prim(P::Int16)},
                                {"i32", prim(P::Int32)},
                                {"i64", prim(P::Int64)},
                                {"u16", prim(P::UInt16)},
                                {"u32", prim(P::UInt32)},
                                {"u64", prim(P::UInt64)},
                                {"span", prim(P::TimeSpan)},
                                {"utc", prim(P::DateTime)},
                                {"local", prim(P::DateTime)},
                                {"unspecified", prim(P::DateTime)},
                                {"text", MemberType::string()},
                                {"boxed_int", MemberType::object()},
                                {"boxed_text", MemberType::object()},
                                {"boxed_date", MemberType::system_class("System.DateTime")},
                                {"nothing", MemberType::object()},
                                {"no_text", MemberType::string()}});
  // The explicit integer types choose what a Value holds and must agree with the member. The
  // unsigned values lie above the signed range of the same width, such as 200 over 127 and 65000
  // over 32767, so a mix-up of signs would show. The span is 1 day, 2 h, 3 min, 4 s and 5 ms:
  // 93784 s make 937840000000 ticks, plus 50000 for the milliseconds.
  doc.set_root(doc.add_object(
      cls,
      {Value(true),
       Value(std::uint8_t{200}),
       Value(std::int8_t{-100}),
       Value(u'q'),
       Value(u'\u20ac'),
       Value(Decimal{"-12345.678"}),
       Value(Decimal{"0.0000000001"}),
       Value(-1.0 / 3.0),
       Value(3.25e-7f),
       Value(std::int16_t{-31000}),
       Value(std::int32_t{-2000000000}),
       Value(std::int64_t{-9000000000000000000}),
       Value(std::uint16_t{65000}),
       Value(std::uint32_t{4000000000u}),
       Value(std::uint64_t{18000000000000000000ull}),
       Value(TimeSpan{((std::int64_t{1} * 24 + 2) * 3600 + 3 * 60 + 4) * 10'000'000 + 5 * 10'000}),
       Value(DateTime::from(637000000000000000, DateTimeKind::Utc)),
       Value(DateTime::from(ticks_of(2021, 3, 4, 5, 6, 7), DateTimeKind::Local)),
       Value(DateTime::from(DateTime::kMaxTicks, DateTimeKind::Unspecified)),
       doc.string("plain"),
       Value(std::int32_t{42}),
       doc.string("boxed"),
       Value(DateTime::from(1000, DateTimeKind::Utc)),
       Value(),
       Value()}));
  return doc;
}

Document primitive_arrays() {
  Document doc;
  LibraryRef lib = doc.add_library(std::string(kGameLibrary));
  // The order here is also the order of the arrays given to add_object below. The declared type of
  // each member is derived from this table, but the contents are not.
  const std::vector<std::pair<std::string, P>> fields = {
      {"flags", P::Boolean}, {"bytes", P::Byte},       {"sbytes", P::SByte},
      {"chars", P::Char},    {"decimals", P::Decimal}, {"doubles", P::Double},
      {"floats", P::Single}, {"shorts", P::Int16},     {"ints", P::Int32},
      {"longs", P::Int64},   {"ushorts", P::UInt16},   {"uints", P::UInt32},
      {"ulongs", P::UInt64}, {"spans", P::TimeSpan},   {"dates", P::DateTime},
      {"empty", P::Int32}};
  std::vector<nrbf::Member> members;
  for (const auto& [name, type] : fields)
    members.push_back({name, MemberType::primitive_array(type)});
  // Not among the format's primitive array types, though their elements are primitives.
  members[4].type = MemberType::system_class("System.Decimal[]");
  // The indexes 4, 13 and 14 are the places of decimals, spans and dates in fields, so a field
  // inserted before them would retype the wrong members.
  members[13].type = MemberType::system_class("System.TimeSpan[]");
  members[14].type = MemberType::system_class("System.DateTime[]");
  ClassRef cls = doc.add_class("PrimitiveArrays", lib, members);
  // Sets the element type of the array itself, which is separate from the member's declared type:
  // decimals is declared by class name but still has primitive elements.
  auto array = [&](P type, std::vector<Value> items) {
    return Value(doc.add_array(prim(type), std::move(items)));
  };
  // A NaN with the sign bit set. Both the dump and the streams are compared down to the bits, so a
  // NaN with another sign would not match.
  constexpr auto nan = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
  // Mostly limits and odd cases of each type. -0.0f equals 0.0f in a comparison but differs in its
  // bits, and the last two chars are the halves of one surrogate pair, kept as separate elements.
  // The closing array has no elements at all, which is not the same as a null member.
  doc.set_root(doc.add_object(
      cls, {array(P::Boolean, {true, false, true}),
            array(P::Byte, {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{255}}),
            array(P::SByte, {std::int8_t{-128}, std::int8_t{0}, std::int8_t{127}}),
            array(P::Char, {u'a', u'\u00e9', u'\u4e2d', char16_t{0xD83D}, char16_t{0xDE00}}),
            array(P::Decimal,
                  {Decimal{"1.5"}, Decimal{"-0.25"}, Decimal{"79228162514264337593543950335"}}),
            array(P::Double, {0.5, nan, -std::numeric_limits<double>::infinity()}),
            array(P::Single, {-0.0f, 1e30f}),
            array(P::Int16, {std::numeric_limits<std::int16_t>::min(),
                             std::numeric_limits<std::int16_t>::max()}),
            array(P::Int32, {std::numeric_limits<std::int32_t>::min(), std::int32_t{0},
                             std::numeric_limits<std::int32_t>::max()}),
            array(P::Int64, {std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max()}),
            array(P::UInt16, {std::numeric_limits<std::uint16_t>::max()}),
            array(P::UInt32, {std::numeric_limits<std::uint32_t>::max()}),
            array(P::UInt64, {std::numeric_limits<std::uint64_t>::max()}),
            array(P::TimeSpan, {TimeSpan{std::numeric_limits<std::int64_t>::min()}, TimeSpan{0}}),
            array(P::DateTime, {DateTime{}, DateTime::from(5, DateTimeKind::Local)}),
            array(P::Int32, {})}));
  return doc;
}

Document strings() {
  Document doc;
  LibraryRef lib = doc.add_library(std::string(kGameLibrary));
  ListElement text = ListElement::of_string();
  ClassRef cls = doc.add_class("Texts", lib,
                               {{"list", nrbf::list_member_type(text)},
                                {"array", MemberType::string_array()},
                                {"first", MemberType::string()},
                                {"again", MemberType::string()},
                                {"copy", MemberType::string()}});
  // Kept in a variable because this one string object is held three times: at both ends of the
  // list and once in the array.
  ObjectRef cafe = doc.string("caf\u00e9");
  ObjectRef list = nrbf::add_list(doc, text,
                                  {cafe, doc.string("\u4e2d\u6587"), doc.string("\U0001F600 smile"),
                                   doc.string(""), Value(), cafe});
  // Has two nulls side by side where the list has a single one, and an empty string in the list
  // sits next to a null, so the two must stay distinct.
  ObjectRef array =
      doc.add_array(MemberType::string(), {doc.string("x"), Value(), Value(), cafe, doc.string("x"),
                                           doc.string("line\nbreak \"quoted\"")});
  // first and again ask for the same text through string, while copy goes through add_string,
  // which makes a string object of its own with equal text.
  doc.set_root(doc.add_object(cls, {list, array, doc.string("shared text"),
                                    doc.string("shared text"), doc.add_string("shared text")}));
  return doc;
}

Document nested_lists() {
  Document doc;
  GameClasses g = game_classes(doc);
  ListElement text = ListElement::of_string();
  // List shapes nest by passing one element description to the next: words describes a list whose
  // elements are lists of strings.
  ListElement words = ListElement::of_list(text);
  ListElement numbers = ListElement::of_primitive(P::Int32);
  ListElement bags = ListElement::of_list(g.items);
  ListElement dates = ListElement::of_primitive(P::DateTime);
  ClassRef cls = doc.add_class("NestedLists", g.lib,
                               {{"words", nrbf::list_member_type(words)},
                                {"numbers", nrbf::list_member_type(numbers)},
                                {"bags", nrbf::list_member_type(bags)},
                                {"dates", nrbf::list_member_type(dates)}});
  const std::vector<std::string> some = {"one", "two", "three"};
  // An empty list, a filled one, a null and another empty list. The two empty ones are separate
  // objects, as each call adds its own.
  ObjectRef w = nrbf::add_list(doc, words,
                               {nrbf::add_string_list(doc, {}), nrbf::add_string_list(doc, some),
                                Value(), nrbf::add_string_list(doc, {})});
  std::vector<Value> squares;
  // Gives 0, 1, 4, 9 and 16; i * i is a 32-bit int, which matches the declared Int32 element.
  for (std::int32_t i = 0; i < 5; ++i) squares.emplace_back(i * i);
  ObjectRef n = nrbf::add_list(doc, numbers, squares);
  // Inner lists are added before the list that holds them, since the outer one needs their
  // references.
  ObjectRef bag = nrbf::add_list(doc, g.items, {item(doc, g, doc.string("coin"), 3)});
  ObjectRef b = nrbf::add_list(doc, bags, {bag, nrbf::add_list(doc, g.items, {})});
  ObjectRef d = nrbf::add_list(doc, dates, {DateTime::from(77, DateTimeKind::Utc)});
  doc.set_root(doc.add_object(cls, {w, n, b, d}));
  return doc;
}

// Builds an object array of 818 elements, nearly all null, to exercise null runs of different
// lengths between values of different kinds.
Document nulls() {
  Document doc;
  GameClasses g = game_classes(doc);
  std::vector<Value> items = {Value(), doc.string("a"), Value(), Value(), Value(std::int32_t{7})};
  // resize fills with default Values, which are null. The array grows to 260 elements, so the item
  // that follows has index 260. 255 is the longest run whose length fits one byte.
  items.resize(items.size() + 255);
  items.emplace_back(doc.add_object(g.item, {Value(std::int32_t{1}), Value()}));
  // One null more than a byte can count. The run covers indexes 261 to 516 and the game lands at
  // 517.
  items.resize(items.size() + 256);
  items.emplace_back(game(doc, g, {}));
  // The last run ends with the array, so no value follows to close it.
  items.resize(items.size() + 300);
  doc.set_root(doc.add_array(MemberType::object(), std::move(items)));
  return doc;
}

Document shared() {
  Document doc;
  LibraryRef lib = doc.add_library(std::string(kGameLibrary));
  // next and other name the class as text, because its ClassRef does not exist until this call
  // returns.
  ClassRef node = doc.add_class("Node", lib,
                                {{"name", MemberType::string()},
                                 {"next", MemberType::user_class("Node", lib)},
                                 {"other", MemberType::user_class("Node", lib)},
                                 {"payload", MemberType::object()}});
  // The links start as null, since a needs b and b needs a. set_member fills them in once all
  // three nodes exist.
  ObjectRef a = doc.add_object(node, {doc.string("a"), Value(), Value(), doc.string("a")});
  ObjectRef b = doc.add_object(node, {doc.string("b"), Value(), Value(), Value(2.5)});
  ObjectRef c = doc.add_object(node, {doc.string("a"), Value(), Value(), Value()});
  // The links make a cycle of two, a to b and back, and c points to itself and through its payload
  // to a.
  doc.set_member(a, "next", b);
  doc.set_member(a, "other", c);
  doc.set_member(b, "next", a);
  doc.set_member(b, "other", c);
  doc.set_member(c, "next", c);
  doc.set_member(c, "payload", a);
  // a stands here twice, so the array must hold one object two times and not a copy. In the dump
  // the array is #1, a is #2 in both places, c is #3 and b is #4.
  doc.set_root(doc.add_array(MemberType::object(), {a, a, c, b, doc.string("a")}));
  return doc;
}

Document arrays() {
  Document doc;
  GameClasses g = game_classes(doc);
  // The member types spell out the array form in a name, such as System.Int32[,], while each
  // ArrayObject below states its kind and element type itself. The two have to agree.
  ClassRef cls = doc.add_class("Arrays", g.lib,
                               {{"jagged", MemberType::system_class("System.Int32[][]")},
                                {"grid", MemberType::system_class("System.Int32[,]")},
                                {"names", MemberType::system_class("System.String[,]")},
                                {"items", MemberType::user_class("Inventory_item[,]", g.lib)},
                                {"offset_single", MemberType::system_class("System.Int32[]")},
                                {"offset_grid", MemberType::system_class("System.String[,]")},
                                {"row", MemberType::user_class("Inventory_item[]", g.lib)},
                                {"jagged_objects", MemberType::system_class("System.Object[][]")}});
  auto ints = [&](std::vector<Value> items) {
    return Value(doc.add_array(prim(P::Int32), std::move(items)));
  };
  // An ArrayObject lists kind, lengths, lower bounds, element type and items. Empty lower bounds
  // stand for 0. The four elements are arrays of their own, one of them null and one empty.
  ArrayObject jagged{
      ArrayKind::Jagged,
      {4},
      {},
      MemberType::primitive_array(P::Int32),
      {ints({std::int32_t{1}, std::int32_t{2}}), Value(), ints({}), ints({std::int32_t{3}})}};
  std::vector<Value> six;
  for (std::int32_t i = 1; i <= 6; ++i) six.emplace_back(i);
  // The item count is the product of the lengths, here 2 * 3 = 6.
  ArrayObject grid{ArrayKind::Rectangular, {2, 3}, {}, prim(P::Int32), six};
  ObjectRef n00 = doc.string("n00");
  // Items lie row by row with the last index moving fastest, so n10 at flat position 2 is element
  // [1,0]. The string n00 is held at both corners.
  ArrayObject names{ArrayKind::Rectangular,
                    {2, 2},
                    {},
                    MemberType::string(),
                    {n00, Value(), doc.string("n10"), n00}};
  // Held in two cells of the grid below, so the written stream must keep them one object.
  ObjectRef cell = item(doc, g, doc.string("cell"), 1);
  ArrayObject items{ArrayKind::Rectangular,
                    {2, 2},
                    {},
                    MemberType::user_class("Inventory_item", g.lib),
                    {Value(), cell, cell, Value()}};
  // Three elements starting at index 5, so the 9 is at index 6.
  ArrayObject offset_single{ArrayKind::SingleOffset,
                            {3},
                            {5},
                            prim(P::Int32),
                            {std::int32_t{0}, std::int32_t{9}, std::int32_t{0}}};
  // One lower bound for each dimension, and they may be negative: the elements are [1,-1], the
  // corner, and [2,-1], a null.
  ArrayObject offset_grid{ArrayKind::RectangularOffset,
                          {2, 1},
                          {1, -1},
                          MemberType::string(),
                          {doc.string("corner"), Value()}};
  ObjectRef row = doc.add_array(MemberType::user_class("Inventory_item", g.lib),
                                {Value(), item(doc, g, doc.string("row"), 2), Value()});
  ObjectRef inner =
      doc.add_array(MemberType::object(), {std::int32_t{1}, doc.string("two"), Value()});
  ArrayObject jagged_objects{
      ArrayKind::Jagged, {2}, {}, MemberType::object_array(), {inner, Value()}};
  // Eight values in member order. The ArrayObjects are moved into the document and must not be
  // used after this; row and inner were added earlier, so only their references go in.
  doc.set_root(doc.add_object(
      cls, {doc.add_array(std::move(jagged)), doc.add_array(std::move(grid)),
            doc.add_array(std::move(names)), doc.add_array(std::move(items)),
            doc.add_array(std::move(offset_single)), doc.add_array(std::move(offset_grid)), row,
            doc.add_array(std::move(jagged_objects))}));
  return doc;
}

// A list of six games in which slots 1 and 4 are filled in and the other four keep the defaults.
Document save_slots() {
  Document doc;
  GameClasses g = game_classes(doc);
  std::vector<GameState> slots(6);
  // This reference and the one to slot 4 stay valid because the vector gets its full size at once
  // and never grows.
  GameState& s = slots[1];
  s.play_date = DateTime::from(ticks_of(2024, 5, 17, 21, 4, 33), DateTimeKind::Local);
  s.scene = "bar_exterior";
  s.time_played = 3725;
  s.x = -4.75f;
  s.y = 1.125f;
  s.new_game = false;
  s.variables = {"pickup_wallet", "pickup_coin"};
  GameState& h = slots[4];
  h.play_date = DateTime::from(ticks_of(2023, 12, 31, 23, 59, 59), DateTimeKind::Local);
  h.new_game = false;
  h.chapter = 2;
  h.change = true;
  std::vector<Value> games;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    GameState& state = slots[i];
    if (i == 1) {
      // These go through string and not add_string, unlike the events of slot 4.
      for (const char* e : {"talked_to_sid", "opened_gate", "found_key_in_wallet"})
        state.events.push_back(doc.string(e));
      state.inventory = {item(doc, g, doc.string("wallet"), 1),
                         item(doc, g, doc.string("coin"), 5)};
    }
    if (i == 4) {
      // Built at run time in the game, so each is a string of its own.
      for (int e = 0; e < 5; ++e)
        state.events.push_back(doc.add_string("event_" + std::to_string(e)));
      state.inventory = {item(doc, g, doc.string("lamp"), 1)};
    }
    // A slot's events and items are created just before its game, so the document gains its
    // objects slot by slot.
    games.emplace_back(game(doc, g, state));
  }
  doc.set_root(nrbf::add_list(doc, g.games, std::move(games)));
  return doc;
}

Document achievements() {
  Document doc;
  LibraryRef lib = doc.add_library(std::string(kGameLibrary));
  // C# gives the hidden field of an auto-property a name of this form, and serialization uses
  // field names, so the angle brackets belong to the member name and must stay.
  ClassRef cls = doc.add_class("AchievementGame", lib,
                               {{"<name>k__BackingField", MemberType::string()},
                                {"<id>k__BackingField", MemberType::string()},
                                {"<steps>k__BackingField", prim(P::Int32)},
                                {"<currentStep>k__BackingField", prim(P::Int32)},
                                {"<stepsSend>k__BackingField", prim(P::Int32)}});
  struct Entry {
    const char* name;
    const char* id;
    std::int32_t steps, current, sent;
  };
  // The third entry has a different number in each field, 3, 2 and 0, so swapped members would
  // show. The fourth has a letter outside ASCII and an empty id, which is a string and not a null.
  const Entry entries[] = {{"LoverOfSecrets", "CgkI_secret", 1, 1, 1},
                           {"TalkAboutEverything", "CgkI_talk", 1, 0, 0},
                           {"StartMechanism", "CgkI_start", 3, 2, 0},
                           {"Caf\u00e9", "", 1, 0, 0},
                           {"OldHabits", "CgkI_habits", 1, 0, 0}};
  std::vector<Value> list;
  for (const Entry& e : entries) {
    list.emplace_back(doc.add_object(cls, {doc.string(e.name), doc.string(e.id), Value(e.steps),
                                           Value(e.current), Value(e.sent)}));
  }
  doc.set_root(nrbf::add_list(doc, ListElement::of_class(doc, cls), std::move(list)));
  return doc;
}

}  // namespace

// The only way to the builders from outside. An unknown name throws, so a name added to
// shape_names() needs a branch here as well.
nrbf::Document build_shape(const std::string& name) {
  if (name == "primitives") return primitives();
  if (name == "primitive_arrays") return primitive_arrays();
  if (name == "strings") return strings();
  if (name == "nested_lists") return nested_lists();
  if (name == "nulls") return nulls();
  if (name == "shared") return shared();
  if (name == "arrays") return arrays();
  if (name == "save_slots") return save_slots();
  if (name == "achievements") return achievements();
  throw std::invalid_argument("unknown shape " + name);
}

}  // namespace nrbf_test
