// What a player who sees only the castle's scenes needs: every hotspot shows,
// a tap at it reaches it, the player can walk to where it is used, and its
// name and lines are in the text table; and the values the scenes choose for
// the prelude's chain are the ones the chain needs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/text/Localization_dictionary.h"
#include "frontend/menu/Title_scene_bh.h"
#include "platform/physics/collider.h"
#include "scene_objects/castle/Int_bicycle.h"
#include "scene_objects/generic/Interactable_door_that_opens_with_key.h"
#include "scene_objects/generic/Interactable_multyple_items.h"
#include "story_cutscenes/scene_entry/Cutscene_Director_release_trapdoor.h"
#include "support/castle_kit.h"
#include "support/tap_driver.h"

namespace {

using Strings = std::vector<std::string>;

// A scene may have several visits, because some hotspots show only in states that exclude one
// another or come later in the story.
struct Visit {
  const char* scene;
  Strings events;  // the state in which all its hotspots show
};

// Built once, at the first call, and handed out by reference. The hall and the basement appear
// twice, with early and later events. A hotspot that shows in none of these states is skipped by
// the test below, so a new one may need a visit of its own.
const std::vector<Visit>& visits() {
  static const std::vector<Visit> v = {
      {"cid_bedroom", {"cid_intro", "use_screwdriver_with_clock"}},
      {"cid_bath", {"cid_intro", "cbnogluebath", "cabopenbath"}},
      {"cid_hall", {"cid_intro"}},
      {"cid_hall", {"cid_intro", "act1", "movie_domingo_missing"}},  // the broken tank
      {"cid_basement", {"cid_intro"}},
      {"cid_basement", {"cid_intro", "dan_trapped", "dan_explains_plan", "act1"}},  // Dan asleep
      {"cid_castle_front_blocked", {"cid_intro"}},
      {"cid_castle_front",
       {"cid_intro", "dan_trapped", "dan_explains_plan", "act1", "romeros_intro"}},
  };
  return v;
}

// Asks the game's own text table, so a key counts as known exactly when the game can look it up.
bool in_table(const std::string& key) {
  return game::Localization_dictionary::localizedText().Contains(key);
}

class CastleScenes : public testkit::CastleTest {};

// Walks through all the visits and puts the same questions to each hotspot that is shown and can
// be tapped. Most checks do not stop the test, so one run reports many faults, each with its scene
// and object path.
TEST_F(CastleScenes, EveryHotspotShowsTakesItsTapIsReachableAndSpeaksFromTheTable) {
  for (const Visit& v : visits()) {
    SCOPED_TRACE(v.scene);
    enter(v.scene, v.events);
    // The player's own path grid is used, so "reachable" means what it means when the player walks
    // there in the game.
    game::NodeGrid* floor = player()->PathFinder.get();
    ASSERT_TRUE(floor);
    int checked = 0;
    for (game::Interactable_object* h : run().find_objects_of_type<game::Interactable_object>()) {
      if (!h->object().active_in_hierarchy()) continue;
      // Switched off until the story shows it (the broken tank).
      const auto* collider = h->object().get_component<platform::Collider>();
      // Without an enabled collider there is nothing for a tap to hit, so such a hotspot is left
      // out and not reported.
      if (!collider || !collider->enabled()) continue;
      const std::string where = h->object().path();
      SCOPED_TRACE(where);
      ++checked;
      // tap_fault() describes what is wrong as text; an empty string means that the tap reaches
      // this object.
      EXPECT_EQ(testkit::tap_fault(run(), h->object()), "");
      // A door that names itself uses its destination as the text key: one that leads to
      // "cid_hall" needs "cid_hall" in the table, and its display_name is not looked at.
      const std::string name =
          h->is_door && h->door_autoname ? h->door_destination : h->display_name;
      EXPECT_TRUE(in_table(name)) << "name " << name;
      // All seven lists of lines are looked through, also those that this visit's state would not
      // play. An empty list passes.
      for (const Strings* lines :
           {&h->look_dialog, &h->cant_use_dialog, &h->cant_talk_dialog, &h->start_use_dialog,
            &h->end_use_dialog, &h->start_use_item_dialog, &h->end_use_item_dialog})
        for (const std::string& key : *lines) EXPECT_TRUE(in_table(key)) << "line " << key;
      // A hotspot that is used and talked to from afar never sends the player to its walk point,
      // so the point is not tested.
      if (h->walk_to_use || h->walk_to_talk) {
        const platform::Vec3 goal = h->walk_position();
        const std::vector<game::Node> path = floor->find_path(player()->object().position(), goal);
        // Fatal, because path.back() must not be called on an empty path.
        ASSERT_FALSE(path.empty()) << "no way to its walk point";
        const platform::Vec3 end = path.back().Position();
        // A path alone is not enough, as it may end beside the goal, so its last node is measured
        // against it. An end 0.3 off in x and 0.4 in y is 0.5 away and just passes.
        EXPECT_LE(std::hypot(end.x - goal.x, end.y - goal.y), 0.5f)
            << "its walk point is off the floor";
      }
      if (h->is_door && h->door_destination != "map_town") {  // chapter I's town map
        EXPECT_TRUE(run().scenes().has_scene(h->door_destination)) << h->door_destination;
      }
    }
    // Keeps the loop from passing with nothing to check: a scene whose hotspots were all hidden or
    // switched off would otherwise raise no failure.
    EXPECT_GT(checked, 3);
  }
}

// The values the scenes choose where the prelude's chain leaves them open.
TEST_F(CastleScenes, TheChainsValuesAreTheScenesOwn) {
  // Five scenes follow one another in this test. The pointers fetched in one are used only until
  // the next enter(), which is why each block looks up its own.
  enter("cid_bedroom", {"cid_intro"});
  auto* bath_door =
      hotspot<game::Interactable_door_that_opens_with_key>("doors/dorm_castle_bath_door");
  // The key comes from the basement, where 'soatno_castle_llave_plateada' has the same "bath_key"
  // as its grab_id. The two must be changed together.
  EXPECT_EQ(bath_door->combine_id, "bath_key");
  EXPECT_EQ(bath_door->open_event_name, "open_cid_castle_bath_door");
  EXPECT_EQ(bath_door->door_destination, "cid_bath");
  EXPECT_EQ(bath_door->door_open_name, "dorm_castle_ToBathroom_name");
  EXPECT_EQ(hotspot<game::Int_bicycle>("hotspots/dorm_castle_bici")->display_name,
            "hall_castle_bici_name");
  EXPECT_EQ(hotspot("hotspots/dorm_castle_cogs")->grab_id, "gears");
  // The clock's test waits for this very event name after the cogs are taken, and its reload case
  // sets it to show the clock emptied.
  EXPECT_EQ(hotspot("hotspots/dorm_castle_cogs")->grab_event, "grab_gears_cid_castle_dorm");
  EXPECT_TRUE(testkit::find_any(run(), "spawns/step_position_bedroom_bed"));

  enter("cid_bath", {"cid_intro"});
  EXPECT_EQ(hotspot("hotspots/bath_castle_cabinet")->combine_id, "glue_solvent");
  EXPECT_EQ(hotspot("hotspots/sleep_blist")->grab_id, "sleep_blist_inv");
  EXPECT_EQ(hotspot("hotspots/bath_castle_toilete_paper")->grab_id, "toilet_paper");
  // The bathtub takes one chain and gives another: the "rusty_chain" picked up in the hall goes
  // in, and "oiled_chain" is what is grabbed.
  EXPECT_EQ(hotspot("hotspots/bath_castle_bathtub")->combine_id, "rusty_chain");
  EXPECT_EQ(hotspot("hotspots/bath_castle_bathtub")->grab_id, "oiled_chain");

  enter("cid_hall", {"cid_intro"});
  auto* basement_door =
      hotspot<game::Interactable_door_that_opens_with_key>("doors/hall_castle_basement_door");
  EXPECT_EQ(basement_door->combine_id, "basement_key");
  EXPECT_EQ(basement_door->open_event_name, "open_cid_castle_basement_door");
  EXPECT_EQ(basement_door->door_destination, "cid_basement");
  EXPECT_EQ(hotspot("doors/hall_castle_front_door")->door_destination, "cid_castle_front_blocked");
  auto* release = object("directors/release_trapdoor")
                      ->get_component<game::Cutscene_Director_release_trapdoor>();
  // This compares the component itself and not a name, so both pointers must come from the same
  // entry into the hall.
  EXPECT_EQ(release->exit_door.get(), basement_door) << "Cid goes down to see Dan";
  EXPECT_EQ(hotspot("hotspots/hall_castle_drawers")->grab_id, "screwdriver_bit");
  // The order counts: the first item of such a list also names the event of the pick-up, here
  // "old_coat". The trash can's list below follows the same rule with "iron_rod".
  EXPECT_EQ(hotspot<game::Interactable_multyple_items>("hotspots/hall_castle_old_coat")->grab_items,
            (Strings{"old_coat", "multy_screwdriver_empty"}));
  EXPECT_EQ(
      object("directors/domingo_missing")->get_component<game::cutscene_director>()->EVENT_NAME,
      "movie_domingo_missing");

  enter("cid_basement", {"cid_intro"});
  EXPECT_EQ(hotspot("hotspots/soatno_castle_llave_plateada")->grab_id, "bath_key");
  // The same item id is the mushrooms' combine_id at the castle front, so the box is where that
  // step of the chain begins.
  EXPECT_EQ(hotspot("hotspots/box")->grab_id, "mush_fertilizer");
  EXPECT_TRUE(testkit::find_any(run(), "hotspots/hidden_leaver")) << "the anvil's trigger";
  EXPECT_EQ(object("directors/plan")->get_component<game::cutscene_director>()->EVENT_NAME,
            "dan_explains_plan");

  enter("cid_castle_front_blocked", {"cid_intro"});
  EXPECT_EQ(
      hotspot<game::Interactable_multyple_items>("front_props/frontcast_trashcan")->grab_items,
      (Strings{"iron_rod", "biology_book"}));
  // All doors of the blocked front are searched, not a named one, so a door added later that leads
  // anywhere but the hall fails here with its path.
  for (game::Interactable_object* h : run().find_objects_of_type<game::Interactable_object>()) {
    EXPECT_FALSE(h->is_door && h->door_destination != "cid_hall")
        << h->object().path() << ": no way past Dan";
  }

  enter("cid_castle_front",
        {"cid_intro", "dan_trapped", "dan_explains_plan", "act1", "romeros_intro"});
  EXPECT_EQ(hotspot("hotspots/frontcast_mushrooms")->combine_id, "mush_fertilizer");
  EXPECT_EQ(hotspot("hotspots/frontcast_mushrooms")->grab_id, "mushroom_spores");
  EXPECT_EQ(hotspot("doors/frontcast_to_town")->door_destination, "map_town");
  EXPECT_EQ(object("directors/romeros_intro")->get_component<game::cutscene_director>()->EVENT_NAME,
            "romeros_intro");
  EXPECT_TRUE(testkit::find_any(run(), "spawns/step_position_cid_castle_hall_basement"));
}

// Follows the start of a new game from the title card to the bed: first the card's two values,
// then the place where the player really ends up.
TEST_F(CastleScenes, TheFirstCardLeadsToTheBedByTheBed) {
  new_game();
  game::root::change_scene("part1_title", true, false);
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "part1_title"; }, 60));
  frames(2);
  // The card is read while its scene is still up. No tap is given afterwards; the card moves on to
  // the bedroom by itself within the wait below.
  auto* card = object("card")->get_component<game::Title_scene_bh>();
  EXPECT_EQ(card->next_screen, "cid_bedroom");
  EXPECT_EQ(card->spawn_postion, "step_position_bedroom_bed");
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cid_bedroom"; }, 2000));
  frames(2);
  const platform::Vec3 at = player()->object().position();
  const platform::Vec3 bed = object("spawns/step_position_bedroom_bed")->position();
  // Only x and y are compared, with a small tolerance; the depth of the player may differ from
  // that of the spawn point.
  EXPECT_NEAR(at.x, bed.x, 0.01);
  EXPECT_NEAR(at.y, bed.y, 0.01);
}

}  // namespace
