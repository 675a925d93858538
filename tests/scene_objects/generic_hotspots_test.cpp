// The reusable hotspots a scene fills with its own items, events and sounds:
// what each one looks like at scene start and what its verbs give and take.
#include "engine/saves/Inventory_item.h"
#include "generic_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/generic/Interactable_combine_and_change.h"
#include "scene_objects/generic/Interactable_combine_to_get_things.h"
#include "scene_objects/generic/Interactable_door_that_opens_with_key.h"
#include "scene_objects/generic/Interactable_multyple_items.h"
#include "scene_objects/generic/Interactable_on_off_with_sound.h"
#include "scene_objects/generic/Interactable_sound_when_used.h"

namespace sceneobjects {
namespace {

using game::root;

class GenericHotspots : public SceneTest {};

// Each row records its events, creates the pot and looks at it after one frame. The grab event
// hides it, unless the cancel event is recorded too.
TEST_F(GenericHotspots, ChangedHotspotsStartFromTheirEvents) {
  struct Case {
    const char* name;
    std::vector<std::string> recorded;
    std::string grab_id, grab_event, event_cancel;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"nothing recorded", {}, "none", "pot_cleaned", "none", true},
      {"its event", {"pot_cleaned"}, "none", "pot_cleaned", "none", false},
      {"cancelled", {"pot_cleaned", "pot_broken"}, "none", "pot_cleaned", "pot_broken", true},
      {"cancel not recorded", {"pot_cleaned"}, "none", "pot_cleaned", "pot_broken", false},
      // The usual start check does not run: the event is not the item's.
      {"item's own event", {"soap"}, "soap", "none", "none", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Recorded before the pot exists, so that its start already finds them.
    for (const std::string& e : c.recorded) root::add_event(e);
    auto* h = hotspot<game::Interactable_combine_and_change>("pot", [&](auto& p) {
      p.grab_id = c.grab_id;
      p.grab_event = c.grab_event;
      p.event_cancel = c.event_cancel;
    });
    frames(1);
    EXPECT_EQ(h->object().active_self(), c.shown);
    // This loop cleans up by hand. Were "pot_broken" left over from the "cancelled" row, the next
    // row, which names the same cancel event, would show its pot instead of hiding it.
    for (const std::string& e : c.recorded) root::remove_event(e);
    h->object().destroy();
    frames(1);
  }
}

// Using the pot and putting the sponge on it must end alike: event recorded, pot gone, one sound,
// input free again. Only the soap differs, by what grab_id names.
TEST_F(GenericHotspots, ChangedHotspotRecordsGivesAndGoesByUseOrItem) {
  struct Case {
    const char* name;
    std::string grab_id;
    int quantity;
    bool by_item;
    int soap_held;
  };
  // In the second row the pot holds three soaps but gives one and still disappears, so the other
  // two can't be collected.
  const std::vector<Case> cases = {
      {"used, nothing to give", "none", 1, false, 0},
      {"used, gives one of three", "soap", 3, false, 1},
      {"sponge on it", "soap", 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // Held in every row, so that by_item alone decides which route is taken.
    give("sponge");
    auto* h = hotspot<game::Interactable_combine_and_change>("pot", [&](auto& p) {
      p.can_be_use = true;
      p.grab_id = c.grab_id;
      p.quantity = c.quantity;
      p.grab_event = "pot_cleaned";
      p.combine_id = "sponge";
    });
    frames(1);
    if (c.by_item)
      use_item(h, "sponge");
    else
      verb(h, "grab");
    settle();
    // Setup never records this event, so finding it shows that the pot did so itself, by either
    // route.
    EXPECT_TRUE(root::get_event("pot_cleaned"));
    EXPECT_EQ(held("soap"), c.soap_held);
    EXPECT_FALSE(h->object().active_self()) << "gone whatever is left";
    EXPECT_EQ(sounds(), std::vector<std::string>{"grab_item"}) << "one pick-up sound either way";
    EXPECT_FALSE(blocked());
  }
}

// The item the barrel accepts and the item it takes are separate things: combine_id decides the
// first, while the second is a rusty chain whatever was used.
TEST_F(GenericHotspots, ExchangeAlwaysTakesOneRustyChain) {
  struct Case {
    const char* name;
    std::string accepts;
    std::vector<std::pair<std::string, int>> before, after;
  };
  // With an oil can and two chains, the can stays at 1, the chains go from 2 to 1 and one oiled
  // chain arrives. With no chain held the exchange still goes through and the chain count stays at
  // 0 rather than going negative.
  const std::vector<Case> cases = {
      {"the chain itself",
       "rusty_chain",
       {{"rusty_chain", 1}},
       {{"rusty_chain", 0}, {"oiled_chain", 1}}},
      {"another item, chains held",
       "oil_can",
       {{"oil_can", 1}, {"rusty_chain", 2}},
       {{"oil_can", 1}, {"rusty_chain", 1}, {"oiled_chain", 1}}},
      {"another item, no chain",
       "oil_can",
       {{"oil_can", 1}},
       {{"oil_can", 1}, {"rusty_chain", 0}, {"oiled_chain", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    for (auto& [item, q] : c.before) give(item, q);
    auto* h = hotspot<game::Interactable_combine_to_get_things>("oil_barrel", [&](auto& p) {
      p.combine_id = c.accepts;
      p.grab_id = "oiled_chain";
    });
    frames(1);
    use_item(h, c.accepts);
    settle();
    // Items that should be gone are listed with a count of 0, since an item left out of the list
    // would not be checked.
    for (auto& [item, q] : c.after) EXPECT_EQ(held(item), q) << item;
  }
}

// The barrel accepts only "rusty_chain" here, so each row offers a wrong item. The spoken line
// depends on both the hotspot's display name and the item.
TEST_F(GenericHotspots, ExchangeRefusals) {
  struct Case {
    std::string display_name, item, line;
  };
  // The bathtub's name has a line of its own for the empty glass and falls back to "generic_no0"
  // for the whistle. Under another name the same glass gets a line that starts with the item's id.
  const std::vector<Case> cases = {
      {"bath_castle_bathtub_name", "empty_glass", "bath_castle_bathtub_nograb"},
      {"bath_castle_bathtub_name", "tin_whistle", "generic_no0"},
      {"oil_barrel", "empty_glass", "empty_glass_generic_no_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display_name + " + " + c.item);
    fresh();
    give(c.item);
    auto* h = hotspot<game::Interactable_combine_to_get_things>("tub", [&](auto& p) {
      p.combine_id = "rusty_chain";
      p.grab_id = "oiled_chain";
    });
    // The object is called "tub" in every row; the display name alone separates the bathtub's
    // answer from the barrel's.
    h->display_name = c.display_name;
    frames(1);
    use_item(h, c.item);
    settle();
    EXPECT_EQ(spoken, std::vector<std::string>{c.line});
    // A refused item must stay in the inventory.
    EXPECT_EQ(held(c.item), 1);
  }
}

// One grab hands out the whole list and lowers the pile's quantity by grab_quantity. The pile
// disappears, and its event is recorded, only when nothing is left.
TEST_F(GenericHotspots, OnePickUpGivesEveryItemOfThePile) {
  struct Case {
    const char* name;
    int quantity, grab_quantity;
    bool unlimited;
    // These are expected counts in the order of ids below; the held() call in the loop reads the
    // real inventory.
    std::vector<int> held;  // of bread, cheese, wine
    int left;
    bool gone;
  };
  // Three piles less one leaves 2, so the basket stays. With one pile and a pick-up of two, the
  // player gets a single bread and neither cheese nor wine, and the basket is used up. An
  // unlimited pile keeps its quantity of 1.
  const std::vector<Case> cases = {
      {"one pile", 1, 1, false, {1, 1, 1}, 0, true},
      {"three piles", 3, 1, false, {1, 1, 1}, 2, false},
      {"fewer than a pick-up", 1, 2, false, {1, 0, 0}, 0, true},
      {"unlimited", 1, 1, true, {1, 1, 1}, 1, false},
  };
  const std::vector<std::string> ids = {"bread", "cheese", "wine"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    auto* h = hotspot<game::Interactable_multyple_items>("basket", [&](auto& p) {
      p.can_be_use = true;
      p.grab_items = ids;
      p.quantity = c.quantity;
      p.grab_quantity = c.grab_quantity;
      p.unlimited_quantity = c.unlimited;
    });
    frames(1);
    // Setup never sets grab_id: the pile takes it from the first entry of its list at start.
    // Reordering grab_items therefore changes which event marks the pile as taken.
    EXPECT_EQ(h->grab_id, "bread");
    verb(h, "grab");
    settle();
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(held(ids[i]), c.held[i]) << ids[i];
    EXPECT_EQ(h->quantity, c.left);
    EXPECT_EQ(root::get_event("bread"), c.gone) << "the pile's event is its first item";
    EXPECT_EQ(h->object().active_self(), !c.gone);
    EXPECT_TRUE(sounds().empty()) << "no pick-up sound";
    // One icon is expected for each item really given, in list order, so the short pile shows
    // bread alone.
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (c.held[i] > 0) shown.push_back(ids[i]);
    EXPECT_EQ(icons(), shown);
  }
}

TEST_F(GenericHotspots, PileStartsTakenAndAnEmptyListGivesNothing) {
  // The basket's first item is bread, so this event alone marks the whole pile as taken, cheese
  // included.
  root::add_event("bread");
  auto* taken = hotspot<game::Interactable_multyple_items>("basket", [](auto& p) {
    p.grab_items = {"bread", "cheese"};
  });
  auto* empty =
      hotspot<game::Interactable_multyple_items>("crate", [](auto& p) { p.can_be_use = true; });
  frames(1);
  EXPECT_FALSE(taken->object().active_self());
  // The pile is emptied as well as hidden, so its quantity agrees with its event.
  EXPECT_EQ(taken->quantity, 0);
  verb(empty, "grab");
  settle();
  EXPECT_EQ(root::get_item_count(), 0) << "an empty list gives nothing, not an item \"none\"";
  EXPECT_TRUE(log().contains("crate has no grab_items"));
}

// The lamp starts on exactly when start_off and the recorded event are equal, and each use flips
// both the lamp and the event. Starting off with nothing recorded, one use gives on and recorded;
// a second gives off and the event removed again.
TEST_F(GenericHotspots, SwitchTurnsItsObjectAndMarksTheMovedState) {
  struct Case {
    bool start_off;
    bool recorded_at_start;
    int uses;
    bool on;
    // The label names what the next use will do, so a lit lamp reads "turn_off".
    const char* label;
    bool recorded;
  };
  // The event marks "away from where the scene starts it".
  const std::vector<Case> cases = {
      {true, false, 0, false, "turn_on", false},  {true, false, 1, true, "turn_off", true},
      {true, false, 2, false, "turn_on", false},  {true, true, 0, true, "turn_off", true},
      {false, false, 0, true, "turn_off", false}, {false, false, 1, false, "turn_on", true},
      {false, true, 0, false, "turn_on", true},   {false, true, 1, true, "turn_off", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start_off " << c.start_off << ", recorded "
                                      << c.recorded_at_start << ", uses " << c.uses);
    fresh();
    // Must come before the lamp is created, because the lamp works out its starting state from
    // this event.
    if (c.recorded_at_start) root::add_event("lamp_moved");
    platform::Object* light = run().create_object("light");
    auto* lamp = hotspot<game::Interactable_on_off_with_sound>("lamp", [&](auto& p) {
      p.can_be_use = true;
      p.on_off_event = "lamp_moved";
      p.start_off = c.start_off;
      p.obj_on_off = light;
    });
    frames(1);
    for (int i = 0; i < c.uses; ++i) {
      verb(lamp, "grab");
      settle();
    }
    EXPECT_EQ(lamp->is_active, c.on);
    // The switched object has to follow the lamp's own flag, also with no uses, when only the
    // start has set it.
    EXPECT_EQ(light->active_self(), c.on);
    EXPECT_EQ(lamp->text_command_display_use, c.label);
    EXPECT_EQ(root::get_event("lamp_moved"), c.recorded);
    // No grab_id is set in this test, so turning the switch must not put anything in the
    // inventory.
    EXPECT_EQ(root::get_item_count(), 0);
  }
}

// Putting in the bulb uses it up, and grab_id names what comes back in exchange.
TEST_F(GenericHotspots, SwitchTakesItsItemAndGivesOnlyARealOne) {
  struct Case {
    std::string grab_id;
    int items_after;
  };
  // "none" is no item: it never reaches the inventory, nor the save.
  for (const Case& c : std::vector<Case>{{"none", 0}, {"burnt_bulb", 1}}) {
    SCOPED_TRACE(c.grab_id);
    fresh();
    give("bulb");
    auto* lamp = hotspot<game::Interactable_on_off_with_sound>("lamp", [&](auto& p) {
      p.combine_id = "bulb";
      p.grab_id = c.grab_id;
    });
    frames(1);
    use_item(lamp, "bulb");
    settle();
    EXPECT_EQ(held("bulb"), 0);
    // Counts the whole inventory: the bulb is gone, so a total of 1 can only be the burnt bulb,
    // and 0 means nothing came back.
    EXPECT_EQ(root::get_item_count(), c.items_after);
    EXPECT_EQ(held("none"), 0);
    EXPECT_EQ(icons(),
              c.items_after ? std::vector<std::string>{"burnt_bulb"} : std::vector<std::string>{});
    // The player's grab animation must be ended once, whether or not an item is given back.
    EXPECT_EQ(player->body->count("set_trigger", "end_grab"), 1);
  }
}

TEST_F(GenericHotspots, UseSoundPlaysWhereTheHotspotStands) {
  auto creak = run().audio().register_clip("sfx/creak", 0.4f);
  auto* with = hotspot<game::Interactable_sound_when_used>("gate", [&](auto& p) {
    p.can_be_use = true;
    p.audio_effect = creak;
    p.end_use_dialog = {"gate_done"};
  });
  auto* without =
      hotspot<game::Interactable_sound_when_used>("bell", [&](auto& p) { p.can_be_use = true; });
  frames(1);
  verb(with, "grab");
  // Waits only until the sound has started, so that its source can be examined before settle()
  // lets the rest of the use run out.
  until([&] { return !sounds().empty(); });
  // The source is found by its object name, so renaming that object breaks this lookup.
  platform::Object* source = run().find("TempAudio");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->position(), with->object().position());
  settle();
  // The bell has no clip. The sound list checked below must therefore still hold just the gate's
  // creak.
  verb(without, "grab");
  settle();
  EXPECT_EQ(sounds(), std::vector<std::string>{"creak"});
  EXPECT_EQ(spoken, std::vector<std::string>{"gate_done"}) << "the usual use goes on";
  EXPECT_TRUE(with->object().active_self());
}

TEST_F(GenericHotspots, KeyDoorOpensForGood) {
  auto squeak = run().audio().register_clip("sfx/door_open", 0.4f);
  // Shared by both doors, so that they have the same key and the same open event. The parameter's
  // type is generic, which is why the add_component call needs the template keyword.
  auto make = [&](auto& d) {
    d.combine_id = "iron_key";
    d.open_event_name = "cellar_open";
    d.audio_open = squeak;
    d.door_open_name = "cellar_door_open";
    d.door_autoname = false;
    d.open_animation = d.object().template add_component<platform::Animator>();
  };
  // Two keys make a double removal visible: one must be left after opening.
  give("iron_key", 2);
  auto* door = hotspot<game::Interactable_door_that_opens_with_key>("cellar", make);
  frames(1);
  // Until the key is used the hotspot is not a door; opening it turns this flag on and changes its
  // name.
  EXPECT_FALSE(door->is_door);
  use_item(door, "iron_key");
  settle();
  EXPECT_TRUE(root::get_event("cellar_open"));
  EXPECT_EQ(held("iron_key"), 1) << "the door takes one key itself";
  EXPECT_EQ(door->open_animation->count("set_trigger", "animate"), 1);
  EXPECT_TRUE(door->is_door);
  EXPECT_EQ(door->display_name, "cellar_door_open");
  EXPECT_EQ(sounds(), std::vector<std::string>{"door_open"});

  // The next visit starts it open, without the opening's sound.
  auto* again = hotspot<game::Interactable_door_that_opens_with_key>("cellar2", make);
  frames(1);
  // A door found open gets the "open" trigger, while one opened by the player gets "animate".
  // Mixing them up would replay the opening on each visit.
  EXPECT_EQ(again->open_animation->count("set_trigger", "open"), 1);
  EXPECT_EQ(again->open_animation->count("set_trigger", "animate"), 0);
  EXPECT_TRUE(again->is_door);
  EXPECT_EQ(again->display_name, "cellar_door_open");
  // The list still holds the first door's sound, so a size of 1 means the second door added none.
  EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(GenericHotspots, KeyDoorThatAlsoRemovesTheItemTakesTwoKeys) {
  // Why the content check wants remove_combine_item off on key doors.
  give("iron_key", 2);
  auto* door = hotspot<game::Interactable_door_that_opens_with_key>("cellar", [](auto& d) {
    d.combine_id = "iron_key";
    d.open_event_name = "cellar_open";
    // The door takes one key itself and this setting takes another, so the count goes from 2 to 0
    // for a single opening.
    d.remove_combine_item = true;
  });
  frames(1);
  use_item(door, "iron_key");
  settle();
  EXPECT_EQ(held("iron_key"), 0);
  EXPECT_TRUE(door->call("open_door"));
}

}  // namespace
}  // namespace sceneobjects
