// The save file's own mapping: what it writes it reads back, a record written
// before the variables existed loads with none, and streams that are not a list
// of saved games are refused with a reason.
#include <gtest/gtest.h>

#include "engine/saves/save_file.h"
#include "nrbf/nrbf.h"

namespace {

using game::Game;

TEST(SaveFileTest, WhatIsWrittenReadsBackEqual) {
  // Six games, of which four stay or nearly stay at their defaults, so sparse records are covered
  // along with full ones.
  std::vector<Game> games(6);
  games[1].add_event("a");
  // Bytes above 0x7F check that text outside ASCII survives unchanged.
  games[1].add_event("\xD1\x91\xD0\xB6");
  games[1].add_item("cane", 2);
  games[1].AddVariable("v");
  games[1].AddVariable("v");
  // The kind is stored beside the ticks and must come back with them.
  games[1].play_date = {638515766730000000, game::date_time::kLocal};
  // -0.1 has no exact binary form, and the comparison is exact, so the float must be kept bit for
  // bit.
  games[1].char_position_y = -0.1f;
  games[3].pantalla_actual = "";
  auto decoded = game::decode_save_list(game::encode_save_list(games));
  ASSERT_TRUE(decoded.games) << decoded.error;
  EXPECT_EQ(*decoded.games, games);
}

// A list of one Game built by hand, optionally without `variables`.
std::vector<std::uint8_t> one_record(bool with_variables, bool null_events) {
  using nrbf::MemberType;
  using nrbf::PrimitiveType;
  nrbf::Document doc;
  auto lib = doc.add_library(game::kGameLibrary);
  // Values are matched to members by position, so each item object must give its quantity first
  // and then its name.
  auto item = doc.add_class("Inventory_item", lib,
                            {{"quantity", MemberType::primitive_of(PrimitiveType::Int32)},
                             {"name", MemberType::string()}});
  auto strings = nrbf::list_member_type(nrbf::ListElement::of_string());
  auto items = nrbf::ListElement::of_class(doc, item);
  // The values further down follow this same order; moving a member means moving its value too.
  std::vector<nrbf::Member> members = {
      {"play_date", MemberType::primitive_of(PrimitiveType::DateTime)},
      {"saved_events", strings},
      {"inventory", nrbf::list_member_type(items)},
      {"pantalla_actual", MemberType::string()},
      {"chapter", MemberType::primitive_of(PrimitiveType::Int32)},
      {"time_played", MemberType::primitive_of(PrimitiveType::Int32)},
      {"char_position_x", MemberType::primitive_of(PrimitiveType::Single)},
      {"char_position_y", MemberType::primitive_of(PrimitiveType::Single)},
      {"new_game", MemberType::primitive_of(PrimitiveType::Boolean)},
      {"change", MemberType::primitive_of(PrimitiveType::Boolean)}};
  // The optional member goes last, and its value is likewise appended last, so the ten before it
  // keep their positions in both forms.
  if (with_variables) members.push_back({"variables", strings});
  auto game_class = doc.add_class("Game", lib, members);
  std::vector<std::string> events{"old_flag"};
  std::vector<nrbf::Value> values = {
      nrbf::DateTime::from(0, nrbf::DateTimeKind::Unspecified),
      null_events ? nrbf::Value() : nrbf::Value(nrbf::add_string_list(doc, events)),
      nrbf::add_list(doc, items, {doc.add_object(item, {std::int32_t{4}, doc.string("rope")})}),
      doc.string("tabern"),
      std::int32_t{1},
      std::int32_t{2},
      0.5f,
      0.25f,
      false,
      true};
  if (with_variables) values.emplace_back(nrbf::add_string_list(doc, events));
  auto g = doc.add_object(game_class, values);
  // The root is a list even for one game, since that is the shape the decoder accepts.
  doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, game_class), {g}));
  return nrbf::write(doc);
}

TEST(SaveFileTest, OlderAndSparseRecordsLoadWithEmptyLists) {
  // The class has no variables member at all, and the other fields must still load in full.
  auto old = game::decode_save_list(one_record(false, false));
  ASSERT_TRUE(old.games) << old.error;
  ASSERT_EQ(old.games->size(), 1u);
  const Game& g = old.games->front();
  EXPECT_TRUE(g.variables().empty());
  EXPECT_EQ(g.saved_events, std::vector<std::string>{"old_flag"});
  // The constructor takes name then quantity, the reverse of the stored order.
  EXPECT_EQ(g.inventory, std::vector<game::Inventory_item>{game::Inventory_item("rope", 4)});
  EXPECT_EQ(g.pantalla_actual, "tabern");
  EXPECT_TRUE(g.change);

  // Here variables is present, but saved_events is null and must load as an empty list.
  auto sparse = game::decode_save_list(one_record(true, true));
  ASSERT_TRUE(sparse.games) << sparse.error;
  EXPECT_TRUE(sparse.games->front().saved_events.empty());
}

TEST(SaveFileTest, StreamsThatAreNotSavedGamesAreRefusedWithAReason) {
  // Used for the copy that lacks its last byte and for the prefixes cut at every seventh length.
  std::vector<std::uint8_t> good = game::encode_save_list(std::vector<Game>(6));
  nrbf::Document other;
  std::vector<std::string> texts{"a"};
  // This is a well-formed stream, so it has to be refused for what it holds, not for its format.
  other.set_root(nrbf::add_string_list(other, texts));

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"a list of strings", nrbf::write(other)},
  };
  for (const Case& c : cases) {
    auto decoded = game::decode_save_list(c.bytes);
    EXPECT_FALSE(decoded.games) << c.what;
    // A refusal has two parts: no games, and a text saying why.
    EXPECT_FALSE(decoded.error.empty()) << c.what;
  }
  // Every prefix of a good file is refused without a crash.
  for (std::size_t n = 0; n < good.size(); n += 7)
    EXPECT_FALSE(game::decode_save_list(std::span(good).first(n)).games) << n;
}

}  // namespace
