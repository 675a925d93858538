/*
 * Converts the list of saved games to and from the NRBF binary format. Writing declares the two
 * classes once per document, turns each game into an object and makes a list of them the root.
 * Reading walks the same structure back, looks fields up by name and replaces null lists and texts
 * with empty ones. Format errors gather the position of the failing element on their way up and
 * end as text in the result, together with no games at all.
 */
#include "engine/saves/save_file.h"

#include "nrbf/nrbf.h"

namespace game {

namespace {

using nrbf::MemberType;
using nrbf::PrimitiveType;

// Handles belonging to the one document they were declared in; they cannot be used with another.
struct SaveClasses {
  nrbf::ClassRef item;
  nrbf::ClassRef game;
  nrbf::ListElement item_element;
};

// The order matters: the item class must exist before its list element type, and that type before
// the Game class whose inventory field uses it.
SaveClasses declare_classes(nrbf::Document& doc) {
  nrbf::LibraryRef lib = doc.add_library(kGameLibrary);
  SaveClasses c;
  c.item = doc.add_class("Inventory_item", lib,
                         {{"quantity", MemberType::primitive_of(PrimitiveType::Int32)},
                          {"name", MemberType::string()}});
  c.item_element = nrbf::ListElement::of_class(doc, c.item);
  MemberType strings = nrbf::list_member_type(nrbf::ListElement::of_string());
  // The field names are what read_game looks up, and their order is what add_game follows, so a
  // change here needs the same change in both.
  c.game = doc.add_class("Game", lib,
                         {{"play_date", MemberType::primitive_of(PrimitiveType::DateTime)},
                          {"saved_events", strings},
                          {"inventory", nrbf::list_member_type(c.item_element)},
                          {"pantalla_actual", MemberType::string()},
                          {"chapter", MemberType::primitive_of(PrimitiveType::Int32)},
                          {"time_played", MemberType::primitive_of(PrimitiveType::Int32)},
                          {"char_position_x", MemberType::primitive_of(PrimitiveType::Single)},
                          {"char_position_y", MemberType::primitive_of(PrimitiveType::Single)},
                          {"new_game", MemberType::primitive_of(PrimitiveType::Boolean)},
                          {"change", MemberType::primitive_of(PrimitiveType::Boolean)},
                          {"variables", strings}});
  return c;
}

// Values are matched to the declared fields by position, not by name.
nrbf::ObjectRef add_game(nrbf::Document& doc, const SaveClasses& c, const Game& g) {
  std::vector<nrbf::Value> items;
  items.reserve(g.inventory.size());
  for (const Inventory_item& i : g.inventory)
    items.emplace_back(doc.add_object(c.item, {i.quantity, doc.string(i.name)}));
  // Keeps the low two bits, so the kind stays within 0 to 3: local, 2, passes unchanged, while 5
  // would become 1.
  auto kind = static_cast<nrbf::DateTimeKind>(g.play_date.kind & 3);
  return doc.add_object(
      c.game,
      {nrbf::DateTime::from(g.play_date.ticks, kind), nrbf::add_string_list(doc, g.saved_events),
       nrbf::add_list(doc, c.item_element, std::move(items)), doc.string(g.pantalla_actual),
       g.chapter, g.time_played, g.char_position_x, g.char_position_y, g.new_game, g.change,
       nrbf::add_string_list(doc, g.variables())});
}

// The reference runtime writes and reads null lists and null texts in lists.
std::vector<std::string> strings_or_empty(const nrbf::Document& doc, const nrbf::Value& v) {
  if (v.is_null()) return {};
  std::vector<std::string> out;
  std::span<const nrbf::Value> items = nrbf::list_items(doc, v);
  out.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    try {
      // A null text becomes an empty string instead of being skipped, so the later elements keep
      // their positions.
      out.push_back(nrbf::optional_text_of(doc, items[i]).value_or(""));
    } catch (nrbf::Error& e) {
      e.add_context("element " + std::to_string(i));
      // Rethrows the same error with the element's index added, and decode_save_list adds the
      // slot's index in turn.
      throw;
    }
  }
  return out;
}

Game read_game(const nrbf::Document& doc, const nrbf::ClassView& v) {
  Game g;
  nrbf::DateTime date = v.get<nrbf::DateTime>("play_date");
  g.play_date = {date.ticks(), static_cast<std::uint8_t>(date.kind())};
  g.saved_events = strings_or_empty(doc, v.value("saved_events"));
  const nrbf::Value& inventory = v.value("inventory");
  // A null inventory leaves the new game's empty list as it is.
  if (!inventory.is_null()) {
    for (const nrbf::ClassView& i : nrbf::class_list(doc, inventory, "Inventory_item"))
      g.inventory.emplace_back(i.optional_text("name").value_or(""),
                               i.get<std::int32_t>("quantity"));
  }
  // A null text gives an empty scene name here, not the "cid_hall" a new Game starts with.
  g.pantalla_actual = v.optional_text("pantalla_actual").value_or("");
  g.chapter = v.get<std::int32_t>("chapter");
  g.time_played = v.get<std::int32_t>("time_played");
  g.char_position_x = v.get<float>("char_position_x");
  g.char_position_y = v.get<float>("char_position_y");
  g.new_game = v.get<bool>("new_game");
  g.change = v.get<bool>("change");
  // The one field that may be absent: a record without it loads with no variables.
  if (v.has("variables")) g.set_variables(strings_or_empty(doc, v.value("variables")));
  return g;
}

}  // namespace

// Slot order is kept, and an empty vector still gives a document whose root is an empty list.
std::vector<std::uint8_t> encode_save_list(const std::vector<Game>& games) {
  nrbf::Document doc;
  SaveClasses c = declare_classes(doc);
  std::vector<nrbf::Value> records;
  records.reserve(games.size());
  for (const Game& g : games) records.emplace_back(add_game(doc, c, g));
  doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, c.game), std::move(records)));
  return nrbf::write(doc);
}

// All or nothing: games is filled only after every slot has been read, so one bad slot leaves it
// empty with error set. null_slots may already hold indices by then, so check error first.
DecodedSaves decode_save_list(std::span<const std::uint8_t> bytes) {
  DecodedSaves out;
  try {
    nrbf::Document doc = nrbf::read(bytes);
    std::vector<Game> games;
    std::span<const nrbf::Value> slots = nrbf::list_items(doc, nrbf::Value(doc.root()));
    games.reserve(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].is_null()) {
        // A null slot is noted and filled with a default Game, so later games keep their slot
        // numbers: for null, A, the result is a default game at 0, A at 1, and null_slots holding
        // 0.
        out.null_slots.push_back(static_cast<int>(i));
        games.emplace_back();
        continue;
      }
      try {
        nrbf::ClassView v(doc, slots[i]);
        // The class is checked before any field is read, so an object of another class is reported
        // as such.
        v.expect("Game");
        games.push_back(read_game(doc, v));
      } catch (nrbf::Error& e) {
        e.add_context("element " + std::to_string(i) + " of a list of Game");
        throw;
      }
    }
    out.games = std::move(games);
  } catch (const nrbf::Error& e) {
    // Only format errors become a result; other exceptions, such as a failed allocation, pass to
    // the caller.
    out.error = e.what();
  }
  return out;
}

}  // namespace game
