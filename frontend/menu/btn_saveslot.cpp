/*
 * Shows one saved-game record as a menu button and acts on its click. on_create keeps the
 * picture's first sprite, scale and bounds; refresh, run at scene start and after a deletion, uses
 * them to show the new-game picture or a screenshot at the same height. Screenshots come from
 * start_click, which loads them in its own on_create, before refresh needs them. A click sends an
 * empty slot to the difficulty scene and a used one to its saved scene.
 */
#include "frontend/menu/btn_saveslot.h"

#include <cstdio>

#include "engine/root/root.h"
#include "engine/saves/Game.h"
#include "engine/saves/saveload_bh.h"
#include "engine/sound/music_manager.h"
#include "frontend/achievements/SocialManager.h"
#include "frontend/menu/start_click.h"
#include "platform/render/sprite_renderer.h"
#include "platform/run.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace {

void set_text(const platform::Ref<platform::UiText>& text, const std::string& value) {
  if (text) text->set_text(value);
}

// The sprite's own bounds, centred on its pivot.
platform::Bounds sprite_bounds(const platform::SpriteRef& sprite) {
  // A null sprite gives default bounds. A 4 by 2 sprite with its pivot at (0.5, 0.5) spans (-2,
  // -1) to (2, 1).
  if (!sprite) return {};
  platform::Vec2 size = sprite->world_size();
  platform::Vec2 low{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y};
  return {low, {low.x + size.x, low.y + size.y}};
}

// A saved scene a slot may resume in: a scene of the content that is not one of
// the screens before a game (following one would restart the front end, or loop).
bool story_scene(const std::string& name) {
  if (!platform::Run::current().scenes().has_scene(name)) return false;
  for (const char* front : {"splash_copyright", "main_menu", "difficulty"})
    if (name == front) return false;
  // The launch scene is read from the root state, so it cannot be part of the fixed list above.
  return name != root::state().launch_scene;
}

// A name from a file, quoted for a log line without flooding it.
std::string quoted(const std::string& name) {
  constexpr std::size_t kShown = 64;
  if (name.size() <= kShown) return "\"" + name + "\"";
  // A name of 100 bytes is logged as its first 64, followed by the full length.
  return "\"" + name.substr(0, kShown) + "...\" (" + std::to_string(name.size()) + " bytes)";
}

}  // namespace

void btn_saveslot::describe(platform::ClassBuilder<btn_saveslot>& c) {
  c.field("del_btn", &btn_saveslot::del_btn)
      .field("slot_number", &btn_saveslot::slot_number)
      .field("scene_name", &btn_saveslot::scene_name)
      .field("date_text", &btn_saveslot::date_text)
      .field("action_text", &btn_saveslot::action_text)
      .field("scene_name_text", &btn_saveslot::scene_name_text)
      .field("sp_render", &btn_saveslot::sp_render)
      .op("refresh", &btn_saveslot::refresh)
      .op("delete_file", &btn_saveslot::delete_file)
      .op("click", &btn_saveslot::click);
}

Game* btn_saveslot::game_data() const {
  auto& games = saveload_bh::state().savedGames;
  if (slot_number < 0 || slot_number >= static_cast<int>(games.size())) return nullptr;
  // The pointer leads into savedGames itself, so writes through it change the stored record.
  // Callers fetch it afresh instead of keeping it.
  return &games[static_cast<std::size_t>(slot_number)];
}

void btn_saveslot::on_create() {
  if (platform::SpriteRenderer* picture = sp_render.get()) {
    // Only the x scale is kept, because check_snapshot_new_size applies one factor to all three
    // axes. This has to be read before refresh swaps the sprite.
    original_scale = picture->object().local_scale().x;
    new_game_sprite = picture->sprite();
    original_bounds = sprite_bounds(new_game_sprite);
  }
}

std::string btn_saveslot::time_played_label(int seconds) {
  if (seconds < 0) seconds = 0;
  char clock[32];
  // 3725 seconds gives "1:02:05"; hours are not padded and do not wrap at 24. Negative times have
  // already been raised to 0.
  std::snprintf(clock, sizeof clock, "%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
                seconds % 60);
  return root::get_localized_text("time_played") + " " + clock;
}

void btn_saveslot::refresh() {
  manager_script = run().find_object_of_type<start_click>();
  Game* game = game_data();
  if (!game) {
    run().log().warning("btn_saveslot on " + object().path() + ": no saved game in slot " +
                        std::to_string(slot_number));
    return;
  }
  set_text(scene_name_text, "");
  if (game->new_game) {
    set_text(action_text, root::get_localized_text("btn_newgame"));
    set_text(date_text, "");
    if (del_btn) del_btn->set_active(false);
    if (sp_render) sp_render->set_sprite(new_game_sprite);
    // The scale may still be the one fitted to a screenshot, as after a deletion, so it is worked
    // out again for the new-game sprite.
    check_snapshot_new_size();
    return;
  }
  set_text(action_text, root::get_localized_text("btn_LOAD"));
  set_text(date_text, time_played_label(game->time_played));
  if (del_btn) del_btn->set_active(true);
  if (start_click* manager = manager_script.get()) {
    auto& shots = manager->snapshots;
    // The list may be shorter than the slot number, or there may be no start_click; snapshot then
    // keeps its earlier value.
    if (slot_number < static_cast<int>(shots.size()))
      snapshot = shots[static_cast<std::size_t>(slot_number)];
  }
  if (snapshot && sp_render) {
    sp_render->set_sprite(snapshot);
    check_snapshot_new_size();
  }
}

void btn_saveslot::check_snapshot_new_size() {
  platform::SpriteRenderer* picture = sp_render.get();
  if (!picture) return;
  // Matches heights, not widths: with an original height of 3 at scale 1, a screenshot 6 high gets
  // scale 0.5.
  float current = sprite_bounds(picture->sprite()).size().y;
  // A picture without height would scale to infinity; it keeps the slot's own scale.
  float s = current > 0 ? original_scale * (original_bounds.size().y / current) : original_scale;
  picture->object().set_local_scale({s, s, s});
}

void btn_saveslot::delete_file() {
  saveload_bh::delete_file(slot_number);
  // Reads the record again, so the button shows what the deletion left in the slot.
  refresh();
}

void btn_saveslot::click() {
  Game* game = game_data();
  if (!game) return;
  if (game->new_game) {
    SocialManager::Instance()->ClearAchievementsFile();
    scene_name = "difficulty";
  } else {
    // A record with no saved scene falls back to this button's scene_name. The reference may then
    // name that very field, and the assignment below becomes a harmless self-assignment.
    const std::string& saved = game->pantalla_actual.empty() ? scene_name : game->pantalla_actual;
    // Checked before any state changes, so a refused slot leaves the music, the root state and the
    // record as they were.
    if (!story_scene(saved)) {
      run().log().warning("slot " + std::to_string(slot_number) + ": the saved scene " +
                          quoted(saved) + " is not a story scene; the slot is not loaded");
      return;
    }
    root::state().set_player_position_load = true;
    scene_name = saved;
  }
  // Set on both paths, so cat mode left on by an earlier game does not carry over into a slot
  // without the event.
  root::state().cat_mode = game->get_event("cat_mode_event");
  root::state().time_start_sesion = static_cast<int>(run().time());
  // Marks the record as used before start_game receives the slot number; the pointer is not used
  // after that call.
  game->new_game = false;
  music_manager::stop_music();
  saveload_bh::start_game(slot_number);
  root::change_scene(scene_name, false, true);
}

MURKMOOR_REGISTER_COMPONENT(btn_saveslot)

}  // namespace game
