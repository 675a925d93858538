// Reading the peer's save-slot and achievements files the way a typed mapping does.
#include <gtest/gtest.h>

#include "nrbf/list.h"
#include "nrbf/reader.h"
#include "peer_files.h"
#include "shapes.h"

namespace nrbf_test {
namespace {

using nrbf::ClassView;
using Strings = std::vector<std::string>;

// The defaulted comparison checks both fields, which lets a whole inventory be compared with one
// EXPECT_EQ on vectors.
struct Item {
  std::string name;
  std::int32_t quantity;
  bool operator==(const Item&) const = default;
};

// Flattens a game's inventory into plain values, in list order. class_list checks that the
// elements are of class Inventory_item, and text and get check each member's type, so a wrong
// shape surfaces as nrbf::Error rather than as a bad value.
std::vector<Item> items_of(const nrbf::Document& doc, const ClassView& game) {
  std::vector<Item> out;
  for (const ClassView& i : nrbf::class_list(doc, game.value("inventory"), "Inventory_item")) {
    out.push_back({i.text("name"), i.get<std::int32_t>("quantity")});
  }
  return out;
}

TEST(TypedReading, ReadsSaveSlots) {
  nrbf::Document doc = nrbf::read(peer_stream("save_slots"));
  std::vector<ClassView> games = nrbf::class_list(doc, doc.root(), "Game");
  // An ASSERT, because the indexing below reaches games[4] and would run past the end of a shorter
  // list.
  ASSERT_EQ(games.size(), 6u);

  const ClassView& fresh = games[0];
  EXPECT_EQ(fresh.library(), kGameLibrary);
  // The unset date must read back as a default DateTime, in kind as well as in ticks. The two
  // empty lists below must likewise give empty vectors, not errors.
  EXPECT_EQ(fresh.get<nrbf::DateTime>("play_date"), nrbf::DateTime{});
  EXPECT_EQ(fresh.text("pantalla_actual"), "cid_hall");
  EXPECT_TRUE(fresh.get<bool>("new_game"));
  EXPECT_TRUE(nrbf::string_list(doc, fresh.value("saved_events")).empty());
  EXPECT_TRUE(items_of(doc, fresh).empty());

  const ClassView& played = games[1];
  auto date = played.get<nrbf::DateTime>("play_date");
  // Ticks and kind are checked apart, since the right instant with the wrong kind would still be a
  // misread.
  EXPECT_EQ(date.ticks(), ticks_of(2024, 5, 17, 21, 4, 33));
  EXPECT_EQ(date.kind(), nrbf::DateTimeKind::Local);
  EXPECT_EQ(nrbf::string_list(doc, played.value("saved_events")),
            (Strings{"talked_to_sid", "opened_gate", "found_key_in_wallet"}));
  EXPECT_EQ(items_of(doc, played), (std::vector<Item>{{"wallet", 1}, {"coin", 5}}));
  EXPECT_EQ(played.text("pantalla_actual"), "bar_exterior");
  EXPECT_EQ(played.get<std::int32_t>("time_played"), 3725);
  // Both positions are exact binary fractions, so plain equality is enough and no tolerance is
  // needed.
  EXPECT_EQ(played.get<float>("char_position_x"), -4.75f);
  EXPECT_EQ(played.get<float>("char_position_y"), 1.125f);
  EXPECT_FALSE(played.get<bool>("new_game"));
  EXPECT_FALSE(played.get<bool>("change"));
  EXPECT_EQ(nrbf::string_list(doc, played.value("variables")),
            (Strings{"pickup_wallet", "pickup_coin"}));

  const ClassView& later = games[4];
  EXPECT_EQ(nrbf::string_list(doc, later.value("saved_events")),
            (Strings{"event_0", "event_1", "event_2", "event_3", "event_4"}));
  EXPECT_EQ(later.get<std::int32_t>("chapter"), 2);
  EXPECT_TRUE(later.get<bool>("change"));
}

TEST(TypedReading, ReadsAchievements) {
  nrbf::Document doc = nrbf::read(peer_stream("achievements"));
  Strings names;
  std::vector<std::int32_t> steps;
  for (const ClassView& a : nrbf::class_list(doc, doc.root(), "AchievementGame")) {
    // The angle brackets belong to the member's name: C# stores an auto-property in a field named
    // this way, and the lookup needs the full name.
    names.push_back(a.text("<name>k__BackingField"));
    // Packs three small counters into one number so that each achievement is a single expected
    // value: 320 means steps 3, currentStep 2 and stepsSend 0. The digits stay readable only while
    // the last two counters are below 10.
    steps.push_back(a.get<std::int32_t>("<steps>k__BackingField") * 100 +
                    a.get<std::int32_t>("<currentStep>k__BackingField") * 10 +
                    a.get<std::int32_t>("<stepsSend>k__BackingField"));
  }
  // The accented letter takes two bytes in UTF-8, so a reader that took the length prefix for a
  // count of characters would go wrong here.
  EXPECT_EQ(names, (Strings{"LoverOfSecrets", "TalkAboutEverything", "StartMechanism", "Caf\u00e9",
                            "OldHabits"}));
  EXPECT_EQ(steps, (std::vector<std::int32_t>{111, 100, 320, 100, 100}));
}

// Each mismatch names the object, the member and the record's byte.
TEST(TypedReading, MismatchesSayWhatAndWhere) {
  nrbf::Document doc = nrbf::read(peer_stream("save_slots"));
  // Copied out by value, because the vector it is taken from is gone at the end of this statement.
  ClassView game = nrbf::class_list(doc, doc.root(), "Game")[1];
  // The expected offset is taken from the parsed object, not written as a number. The optional is
  // dereferenced unchecked, so the object must carry an offset, as one read from a stream does
  // here.
  std::string where = "byte " + std::to_string(*doc.object(game.ref()).offset) + ": member ";
  struct Case {
    std::function<void()> read;
    std::string message;
  };
  // The lambdas capture locals by reference and so must run before this test returns. Each message
  // is only a fragment to be found in the error text, which is why the one for the generic list
  // can stop at the type's name and leave its arguments open.
  const std::vector<Case> cases = {
      {[&] { game.get<bool>("chapter"); },
       where + "'chapter' of object 5 (Game): expected Boolean, found Int32"},
      {[&] { game.get<std::int32_t>("level"); },
       where + "'level' of object 5 (Game): no such member"},
      {[&] { game.text("inventory"); },
       "member 'inventory' of object 5 (Game): expected a string, found object 15 "
       "(System.Collections.Generic.List`1"},
      {[&] { game.object("pantalla_actual"); }, "is string, not a class object"},
      {[&] { nrbf::class_list(doc, doc.root(), "Slot"); }, "is of class 'Game', expected 'Slot'"},
      {[&] { nrbf::string_list(doc, game.value("inventory")); }, "expected a string, found object"},
      {[&] { nrbf::list_items(doc, nrbf::Value(game.ref())); },
       "object 5 (Game) is not a generic list"},
      {[&] { ClassView(doc, nrbf::Value()); },
       "expected a reference to a class object, found null"},
      {[&] { nrbf::array_of(doc, game.value("new_game")); },
       "expected a reference to an array, found Boolean"},
  };
  // A read that returns normally reaches ADD_FAILURE. Only nrbf::Error is caught, so an exception
  // of another type also fails the test.
  for (const Case& c : cases) {
    try {
      c.read();
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const nrbf::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace nrbf_test
