/*
 * Looks up the active scene in a table that gives its chapter number and achievement hooks.
 * on_create adds the number to the card texts' keys; scene_start then fires the hooks, sets the
 * player's spawn and schedules change_screen. keys_set_ is shared by both steps so that the number
 * is added once.
 */
#include "frontend/menu/Title_scene_bh.h"

#include <functional>
#include <string_view>
#include <vector>

#include "engine/root/root.h"
#include "engine/root/root_scene_changes.h"
#include "engine/scenes/screen_fade_bh.h"
#include "engine/text/localize_text.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "platform/run.h"

namespace game {

namespace {

// Hooks run in the listed order: part4_title calls EndInterludeBasement, then Freedom, and shows
// chapter 4.
struct card {
  std::string_view scene;
  std::vector<void (*)()> hooks;
  int chapter;
};

const std::vector<card>& cards() {
  static const std::vector<card> table = {
      {"part2_title", {&AchievementsEventlistener::EndPrelude}, 2},
      {"part3_title", {&AchievementsEventlistener::EndCh1}, 3},
      {"part4_title",
       {&AchievementsEventlistener::EndInterludeBasement, &AchievementsEventlistener::Freedom},
       4},
      {"part5_title", {&AchievementsEventlistener::EndCh2}, 5},
      {"part6_title", {&AchievementsEventlistener::EndInterludeDoor}, 6},
      {"part7_title", {&AchievementsEventlistener::EndCh3}, 7},
  };
  return table;
}

// The active scene's card; none for the first card and any scene the table does not know.
const card* active_card() {
  const std::string scene = root_scene_changes::get_scene_name();
  for (const card& c : cards())
    if (c.scene == scene) return &c;
  return nullptr;
}

}  // namespace

void Title_scene_bh::describe(platform::ClassBuilder<Title_scene_bh>& c) {
  c.field("next_screen", &Title_scene_bh::next_screen)
      .field("spawn_postion", &Title_scene_bh::spawn_postion)
      .op("change_screen", &Title_scene_bh::change_screen)
      .op("change_subtitle", &Title_scene_bh::change_subtitle)
      .order(-10);  // created before the card's texts show their keys
}

void Title_scene_bh::on_create() {
  const card* c = active_card();
  change_subtitle(c ? c->chapter : 1);
  keys_set_ = true;
}

void Title_scene_bh::scene_start() {
  check_achievs();
  if (screen_fade_bh* fader = root::state().screen_fader.get())
    fader->object().set_position({0, 0, 0});
  root::state().player_spawn = spawn_postion;
  // The delayed call is made by name, so the string has to match the one given to op in describe.
  invoke("change_screen", kCardSeconds);
}

void Title_scene_bh::check_achievs() {
  const card* c = active_card();
  if (c) {
    for (auto hook : c->hooks) hook();
  } else {
    AchievementsEventlistener::StartGame();  // the first card
  }
  // A fallback for when on_create has not set the keys; without the flag the number would be
  // appended twice.
  if (!keys_set_) change_subtitle(c ? c->chapter : 1);
  keys_set_ = true;
}

void Title_scene_bh::change_subtitle(int n) {
  for (localize_text* text : run().find_objects_of_type<localize_text>()) {
    if (text->object().name() == "Text") continue;
    // This changes the stored key, so repeated calls pile up: with n = 3 a key "title_" becomes
    // "title_3", and a second call would make it "title_33".
    text->localization_id += std::to_string(n);
    text->relocalize();
  }
}

void Title_scene_bh::change_screen() {
  root_scene_changes::set_screen_fade();
  root::change_scene(next_screen, true, true);
}

MURKMOOR_REGISTER_COMPONENT(Title_scene_bh)

}  // namespace game
