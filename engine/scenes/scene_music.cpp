/*
 * Looks a scene up in a fixed table and answers with its clip, with no change, or with the main
 * theme when no row matches. It keeps no state and plays nothing itself.
 */
#include "engine/scenes/scene_music.h"

#include <array>

namespace game {

namespace {

// The views point at string literals, which live as long as the program.
struct music_row {
  std::string_view scene;
  std::string_view clip;  // empty: keep the music playing
  bool loop;
};

// Keep the size equal to the number of rows. Too many rows do not compile, while too few leave
// blank rows at the end that would match an empty scene name.
constexpr std::array<music_row, 40> kTable{{
    {"splash_copyright", "", true},
    {"main_menu", "", true},
    {"difficulty", "", true},
    {"Intro_movie", "", true},
    {"dialog_check", "", true},
    {"arcade_ending", "", true},
    {"part1_title", "music_title", false},
    {"part2_title", "music_title", false},
    {"part3_title", "music_title", false},
    {"part4_title", "music_title", false},
    {"part5_title", "music_title", false},
    {"part6_title", "music_title", false},
    {"part7_title", "music_title", false},
    {"cid_castle_front_blocked", "music_basement", true},
    {"cid_castle_front", "music_basement", true},
    {"cid_basement", "music_basement", true},
    {"cid_bedroom_vigo", "music_basement", true},
    {"basement_trapped", "music_basement", true},
    {"mayor_office", "music_basement", true},
    {"cave_jail", "music_basement", true},
    {"cave_lavafall", "music_basement", true},
    {"darkalberto_lair", "music_basement", true},
    {"evilcastle", "music_basement", true},
    {"cript", "music_cript", true},
    {"graveyard", "music_cript", true},
    {"library", "music_cript", true},
    {"laboratory", "music_cript", true},
    {"sewers", "music_cript", true},
    {"dan_house", "music_cript", true},
    {"demonworld_portal", "music_cript", true},
    {"tresure_room", "music_cript", true},
    {"basement_ending", "music_cript", true},
    {"beach", "music_beach", true},
    {"lavafall", "music_beach", true},
    {"market", "music_beach", true},
    {"map_infra", "music_beach", true},
    {"tabern", "music_tabern", true},
    {"dragon_contento", "music_tabern", true},
    {"map_town", "music_main_menu", true},
    {"vitro_ending", "music_intro", true},
}};

}  // namespace

// The first matching row wins, so a second row for the same scene would have no effect. For
// example "beach" gives music_beach looped, "part1_title" gives music_title played once, and
// "main_menu" gives no change. act2 matters only when no row matches.
scene_music_choice music_for_scene(std::string_view scene, bool act2) {
  for (const music_row& row : kTable) {
    if (row.scene != scene) continue;
    // The default choice has change set to false, so the row's loop value is not used here.
    if (row.clip.empty()) return {};
    return {true, std::string(row.clip), row.loop};
  }
  return {true, act2 ? "music_main_act2" : "music_main", true};
}

}  // namespace game
