// Save-file sized work for the MS-NRBF codec: six save slots, each with 300 event strings, 60
// inventory records and 100 variable strings, built and written as a save does, and read back
// into plain values as a load does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "nrbf/list.h"
#include "nrbf/reader.h"
#include "nrbf/writer.h"

namespace {

using nrbf::MemberType;
using nrbf::Value;
using P = nrbf::PrimitiveType;

struct Item {
  std::string name;
  std::int32_t quantity;
};

// One save slot as plain values, the form that save() takes and load() gives back.
struct Slot {
  std::vector<std::string> events;
  std::vector<Item> inventory;
  std::vector<std::string> variables;
  std::string scene;
  std::int32_t time_played = 0;
  float x = 0, y = 0;
};

// Event strings differ between slots, such as event_2_0 to event_2_299 in the third, while item
// and variable names repeat in each. Quantities run from 1 to 7 and start over; x and y stay 0.
std::vector<Slot> make_slots() {
  std::vector<Slot> slots(6);
  for (std::size_t s = 0; s < slots.size(); ++s) {
    Slot& slot = slots[s];
    for (int i = 0; i < 300; ++i)
      slot.events.push_back("event_" + std::to_string(s) + "_" + std::to_string(i));
    for (int i = 0; i < 60; ++i) slot.inventory.push_back({"item_" + std::to_string(i), i % 7 + 1});
    for (int i = 0; i < 100; ++i) slot.variables.push_back("variable_" + std::to_string(i));
    slot.scene = "scene_" + std::to_string(s);
    slot.time_played = static_cast<std::int32_t>(s) * 1000;
  }
  return slots;
}

// Builds the document from the inside out: the library, then the classes that refer to it, then
// items, slots and the root list, since each object is given the values it holds. The two classes
// are added once and shared by all the objects, 6 slots and 360 items for the data above.
std::vector<std::uint8_t> save(const std::vector<Slot>& slots) {
  nrbf::Document doc;
  auto lib =
      doc.add_library("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  // Quantity comes before name here, the reverse of the Item struct, and add_object() below passes
  // its values in this order.
  auto item = doc.add_class(
      "Inventory_item", lib,
      {{"quantity", MemberType::primitive_of(P::Int32)}, {"name", MemberType::string()}});
  auto items = nrbf::ListElement::of_class(doc, item);
  auto strings = nrbf::ListElement::of_string();
  // The values given for each slot below follow this member order, so a member added or moved here
  // must be added or moved there too.
  auto game = doc.add_class("Game", lib,
                            {{"saved_events", nrbf::list_member_type(strings)},
                             {"inventory", nrbf::list_member_type(items)},
                             {"pantalla_actual", MemberType::string()},
                             {"time_played", MemberType::primitive_of(P::Int32)},
                             {"char_position_x", MemberType::primitive_of(P::Single)},
                             {"char_position_y", MemberType::primitive_of(P::Single)},
                             {"variables", nrbf::list_member_type(strings)}});
  std::vector<Value> games;
  for (const Slot& s : slots) {
    // A fresh list for each slot, as its content is moved into the document.
    std::vector<Value> held;
    for (const Item& i : s.inventory)
      held.emplace_back(doc.add_object(item, {Value(i.quantity), doc.string(i.name)}));
    games.emplace_back(doc.add_object(
        game, {nrbf::add_string_list(doc, s.events), nrbf::add_list(doc, items, std::move(held)),
               doc.string(s.scene), Value(s.time_played), Value(s.x), Value(s.y),
               nrbf::add_string_list(doc, s.variables)}));
  }
  doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, game), std::move(games)));
  return nrbf::write(doc);
}

// Reads members by name, so their order in the stream does not matter here, but the class and
// member names must match those that save() writes.
std::vector<Slot> load(const std::vector<std::uint8_t>& bytes) {
  nrbf::Document doc = nrbf::read(bytes);
  std::vector<Slot> slots;
  for (const nrbf::ClassView& g : nrbf::class_list(doc, doc.root(), "Game")) {
    // The reference stays valid through the loop body because the vector grows only here, at the
    // start of each round.
    Slot& s = slots.emplace_back();
    s.events = nrbf::string_list(doc, g.value("saved_events"));
    for (const nrbf::ClassView& i : nrbf::class_list(doc, g.value("inventory"), "Inventory_item")) {
      s.inventory.push_back({i.text("name"), i.get<std::int32_t>("quantity")});
    }
    s.variables = nrbf::string_list(doc, g.value("variables"));
    s.scene = g.text("pantalla_actual");
    s.time_played = g.get<std::int32_t>("time_played");
    s.x = g.get<float>("char_position_x");
    s.y = g.get<float>("char_position_y");
  }
  return slots;
}

// Times building the document as well as writing it; the source slots are made once, outside the
// timed loop.
void BM_SaveSixSlots(benchmark::State& state) {
  std::vector<Slot> slots = make_slots();
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = save(slots);
    // Kept for the counters after the loop. Each round saves the same slots.
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  // Total bytes over all rounds, from which the library reports throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["stream_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveSixSlots)->Unit(benchmark::kMicrosecond);

// The stream is encoded once before timing starts, so the loop measures parsing, conversion into
// slots and freeing them at the end of each round.
void BM_LoadSixSlots(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = save(make_slots());
  for (auto _ : state) {
    std::vector<Slot> slots = load(bytes);
    // Makes the result count as used, so the compiler cannot drop the work that produced it.
    benchmark::DoNotOptimize(slots.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadSixSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
