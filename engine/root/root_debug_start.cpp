// The debug start: never active in the shipped game (debug_game is off).
#include <array>
#include <initializer_list>

#include "engine/root/root.h"

namespace game {

namespace {

// Adds the flags in the order given, through root::add_event like the running game does, so
// nothing here touches the saved record directly.
void record(std::initializer_list<const char*> events) {
  for (const char* e : events) root::add_event(e);
}

// The false passed throughout is anim_show_item, so the items are handed over without being
// presented one by one. Only "romkeys" is given three times over; the others come singly.
void give_development_items() {
  for (const char* item : {"development_key", "development_chest"}) root::add_item(item, 1, false);
  root::add_item("romkeys", 3, false);
  for (const char* item : {"coconut", "coockie_vanil", "dead_wild_boar_hair", "plush_snake",
                           "potasium_deton_ruber_juice"})
    root::add_item(item, 1, false);
}

// The modes do not build on each other: each case records its own list and nothing from lower
// numbers, so mode 5, for instance, leaves out "cid_intro". A mode outside 0 to 5 records nothing.
// With test_mode at its default of 0, a debug start still records "cid_intro".
void apply_test_mode(int mode) {
  switch (mode) {
    case 0:
      record({"cid_intro"});
      break;
    case 1:
      record({"cid_intro", "open_cid_castle_basement_door", "trapdoor_fixed"});
      break;
    case 2:
      record({"cid_intro", "open_cid_castle_basement_door", "romeros_intro",
              "movie_domingo_missing", "trapdoor_fixed", "dan_trapped", "dan_explains_plan", "act1",
              "cidsoapramp", "cidfootprints", "dogdoorsecured", "passdogcomment",
              "cidcanentermoffice", "cidknowink"});
      break;
    case 3:
      record({"act2",
              "romeros_intro",
              "movie_domingo_missing",
              "vigo_front_door",
              "domingo_square",
              "domingo_tabernf",
              "ch1_chest_end",
              "cidcanentermoffice",
              "cidescapesbase",
              "city_fire_enabled",
              "foxyleaves3keys",
              "s_bench_expl",
              "dogdoorsecured",
              "passdogcomment",
              "cidgstuff",
              "cidhotdogdemons",
              "cidpaygio",
              "cidknowromerocript",
              "cidknowcafe",
              "pigleton_b1_1",
              "chestgrave",
              "walawake",
              "mangfixedleg"});
      root::add_item("cafe_muerte", 1, false);
      record({"pig_goes_away_graveyard", "vigo_hall", "cid_intro"});
      // Mode 3 is the one case that also picks a spawn point. exit_game and finish_game reset
      // player_spawn to "none" before they call test_game, so this value outlives the reset; with
      // the order turned round it would be lost.
      root::state().player_spawn = "step_position_romeros";
      break;
    case 4:
      record({"cid_enter_dan_house", "dh_door_intro_1"});
      break;
    case 5:
      record({"cid_enters_underworld", "cid_know_ghost_ritual", "cid_awakes_explorer_ghost",
              "bridge_fixed", "first_time_darklair", "first_time_cave_jail", "zombieghostritual"});
      break;
    default:
      break;
  }
}

}  // namespace

// debug_game gates both halves, while development_items gates the items alone, so a mode can be
// tried without them.
void root::test_game() {
  if (!state().debug_game) return;
  if (state().development_items) give_development_items();
  apply_test_mode(state().test_mode);
}

}  // namespace game
