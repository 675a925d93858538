/*
 * Starts the game and serves as the common entry point to the current save, player input, running
 * cutscene and inventory panel. on_create records the instance and the launch scene in the per-run
 * state; scene_start then prepares services, text, display and saves before it changes to the
 * first scene. Changes to events and items go to the current game first and to the story hooks
 * after, so a hook sees the updated save. Objects reached through the state may be absent, and
 * their pointers are tested before use.
 */
#include "engine/root/root.h"

#include "engine/characters/Control_Player_Input.h"
#include "engine/cutscenes/Idirectable.h"
#include "engine/display/Screen.h"
#include "engine/display/resolution_manager.h"
#include "engine/hooks/engine_hooks.h"
#include "engine/hooks/story_hooks.h"
#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/names/preference_keys.h"
#include "engine/root/root_scene_changes.h"
#include "engine/saves/saveload_bh.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/animation/animation_system.h"
#include "platform/camera/camera.h"
#include "platform/run.h"
#include "platform/services/cloud_check.h"
#include "platform/services/display.h"
#include "platform/services/preferences.h"

namespace game {

namespace {
platform::Run& the_run() {
  return platform::Run::current();
}
Game& current_game() {
  return saveload_bh::get_currentGame();
}
}  // namespace

void root::describe(platform::ClassBuilder<root>& c) {
  c.field("rate_us", &root::rate_us).op("auto_save", &root::auto_save_call);
}

root_state& root::state() {
  return the_run().state<root_state>();
}

void root::on_create() {
  state().instance = this;
  state().launch_scene = the_run().scenes().active_scene_name();
}

void root::start_cloud_check() {
  // The callback keeps this pointer, so it logs to the run that started the check without asking
  // for the current run again.
  platform::Run* r = &the_run();
  r->cloud().check_and_fix_dependencies([r](int status) {
    if (status != platform::CloudCheck::kAvailable)
      r->log().error("cloud services dependency check failed with status " +
                     std::to_string(status));
  });
}

void root::scene_start() {
  start_cloud_check();
  Screen::set_sleepTimeout(platform::Display::kSleepNever);
  state().mobile = !state().desktop_build;
  engine_hooks::call_social_manager_instance();
  engine_hooks::call_social_manager_init();
  Localization_dictionary::create_localized_text();
  resolution_manager::create_resolutions_table();
  resolution_manager::load_vsync();
  for (int i = 0; i < saveload_bh::kSlotCount; ++i) saveload_bh::create_new_file();
  saveload_bh::Load();
  load_gameplay_pref();
  // Runs after the load and the preferences, so the test setup works on loaded data. With
  // debug_game set, the start is a fixed scene and startup_scene is ignored.
  if (state().debug_game) test_game();
  change_scene(state().debug_game ? "cid_castle_front_blocked" : state().startup_scene, false,
               true);
  _rate_us_state = the_run().prefs().get_int(pref::rate_us_state, pref::default_rate_us_state);
}

// Flags, items, variables.

void root::add_event(std::string_view name) {
  // Read before the change so that the hook fires on a real transition: adding the same event
  // twice calls it once, with true. remove_event mirrors this and stays silent for an event that
  // was not set.
  const bool had = current_game().get_event(name);
  current_game().add_event(name);
  if (!had) story_hooks::call_event(name, true);
}
bool root::get_event(std::string_view name) {
  return current_game().get_event(name);
}
void root::remove_event(std::string_view name) {
  const bool had = current_game().get_event(name);
  current_game().remove_event(name);
  if (had) story_hooks::call_event(name, false);
}

void root::add_item(std::string_view name, int q, bool anim_show_item) {
  current_game().add_item(name, q);
  // Passes the amount added and then the total after adding: with 2 held, adding 3 reports 3 and
  // 5.
  story_hooks::call_item(name, q, current_game().get_item(name)->quantity);
  if (Inventory_bh* panel = state().inventory.get()) {
    panel->fill_item_page();
    if (anim_show_item) panel->show_item_grab(std::string(name));
  }
}

Inventory_item* root::get_item(std::string_view name) {
  return current_game().get_item(name);
}
Inventory_item* root::get_item(int n) {
  return current_game().get_item(n);
}
int root::get_item_count() {
  return current_game().get_item_count();
}
void root::remove_item(std::string_view name, int q) {
  if (!current_game().get_item(name)) return;
  current_game().remove_item(name, q);
  const Inventory_item* left = current_game().get_item(name);
  // The item may be gone after the removal, in which case the total is reported as 0. The amount
  // is negative, so a hook can tell a loss from a gain.
  story_hooks::call_item(name, -q, left ? left->quantity : 0);
}
void root::AddVariable(std::string_view name) {
  current_game().AddVariable(name);
}
bool root::IsVariable(std::string_view name) {
  return current_game().IsVariable(name);
}

// Input, sequences, hotspots.

bool root::Input_blocked() {
  // A scene without a catcher (menus, title cards) has nothing to block.
  Control_Player_Input* input = state().player_input_controller.get();
  return input && input->Input_blocked();
}

void root::set_Input_blocked(bool value) {
  Control_Player_Input* input = state().player_input_controller.get();
  if (!input) return;
  // While a cutscene director is present, input stays blocked whatever the caller asks for, so a
  // request to unblock during a cutscene has no effect.
  input->set_Input_blocked(state().current_cutscene_director ? true : value);
}

void root::continue_script() {
  if (Idirectable* director = state().current_cutscene_director.get()) director->continue_script();
}

void root::show_hotspots() {
  // A copy: a marker may change the list while it shows.
  auto markers = state().hotspot_list;
  for (auto& m : markers)
    if (m) m->show();
}

void root::hide_hotspots() {
  auto markers = state().hotspot_list;
  for (auto& m : markers)
    if (m) m->hide();
}

void root::reset_mouse_enter() {
  if (Interactable_object* over = state().last_interactable_Object_over.get())
    over->ResetMouseEnter();
}

std::shared_ptr<const platform::AnimatorController> root::load_animator(std::string_view path) {
  return the_run().animation().find(path);
}

void root::change_scene(const std::string& scene, bool clean_level, bool with_fade) {
  root_scene_changes::change_scene(scene, clean_level, with_fade);
}

// Achievements and the rating prompt.

void root::add_achievement(const std::string& name) {
  saveload_bh::add_acheviement(name);
  engine_hooks::call_report_achievement(name);
  the_run().log().info("achievement: " + name);
}

std::vector<std::string> root::get_all_achievements() {
  return saveload_bh::get_all_achievements();
}

void root::create_rate_us(bool no_do_while_blocked, float wait_seconds) {
  if (root* host = state().instance.get())
    host->start_routine(host->show_rate_us(no_do_while_blocked, wait_seconds));
}

platform::Routine root::show_rate_us(bool no_do_while_blocked, float wait_seconds) {
  co_await platform::wait_seconds(wait_seconds);
  // Unless the caller opts out, the prompt waits for input to be free, checking once a second. It
  // can therefore appear up to about a second after input is released.
  if (!no_do_while_blocked) {
    while (Input_blocked()) co_await platform::wait_seconds(1.0f);
  }
  if (Inventory_bh* panel = state().inventory.get()) panel->deselect_item();
  platform::Camera* camera = platform::Camera::main(the_run());
  // With a main camera the prompt becomes its child, offset by 0.5 on z; without one it is created
  // with no parent.
  the_run().scenes().instantiate(rate_us.path, camera ? &camera->object() : nullptr,
                                 platform::Vec3{0, 0, 0.5f});
}

}  // namespace game

namespace game {
MURKMOOR_REGISTER_COMPONENT(root)
}  // namespace game
