#pragma once
// The root component: the run's global state and the operations every part of the
// game calls (story flags, items, variables, input blocking, the running
// sequence, hotspot markers, saving, preferences, text lookup, spoken-line lists,
// achievements and the rating prompt). It lives on a persistent object of the
// first scene and starts once per run.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lines/Talk_item.h"
#include "engine/root/root_scene_changes.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/resource_path.h"

namespace platform {
struct AnimatorController;
}

namespace game {

class Italkable;
class Idirectable;
class Control_Player_Input;
class camera_movement;
class Game_Character;
class floating_text_manager;
class Inventory_bh;
class set_ui_container;
class achievements_listener;
class screen_fade_bh;
class Mouse_pointer_bh;
class Hotspot_fade_in_and_out;
class Interactable_object;
class Dialog_tree;
class Obj_repository;
class Dialog;
class Inventory_item;
class root;

// root's class-wide fields: one set per run, at these defaults when the run starts.
struct root_state {
  std::map<std::string, platform::Ref<Italkable>, std::less<>> scene_actors;
  int language_selected = 0;
  int voice_selected = 0;
  bool subtitles_on = true;
  bool cat_mode = false;
  bool mobile = false;
  // The run's build switch: the desktop edition leaves `mobile` off at start-up.
  bool desktop_build = false;
  platform::Ref<Control_Player_Input> player_input_controller;
  platform::Ref<camera_movement> main_camera_script;
  platform::Ref<Game_Character> player_script;
  platform::Ref<floating_text_manager> text_manager;
  platform::Ref<Inventory_bh> inventory;
  platform::Ref<set_ui_container> game_ui;
  platform::Ref<achievements_listener> achiev_listener;
  platform::Ref<screen_fade_bh> screen_fader;
  platform::Ref<Mouse_pointer_bh> mouse_pointer;
  std::vector<platform::Ref<Hotspot_fade_in_and_out>> hotspot_list;
  platform::Ref<Interactable_object> last_interactable_Object_over;
  platform::Ref<Interactable_object> buffered_interactable;
  platform::Ref<Dialog_tree> current_dialog_tree;
  int time_start_sesion = 0;
  bool save_failing = false;  // the last save could not be written (logged once)
  std::string launch_scene;   // the scene root started in
  // What the start-up goes on to: the splash, unless the run names another scene.
  std::string startup_scene = "splash_copyright";
  std::string player_spawn = "none";
  std::vector<std::string> buffered_start_dialog;
  platform::Color player_text_color{1.0f, 0.9215686f, 0.0156863f, 1.0f};
  platform::Ref<Obj_repository> Obj_repo;
  bool set_player_position_load = false;
  platform::Ref<Dialog> dialog;
  platform::Ref<root> instance;
  bool prevent_music_change = false;
  bool development_items = true;
  bool debug_game = false;
  bool debug_localization = false;
  bool debug_force_language = false;
  bool debug_force_subtitles_on = false;
  int test_mode = 0;
  platform::Ref<Idirectable> current_cutscene_director;
  int text_size_actual = 80;
  int outline_level = 2;
  int shadow_level = 5;
  platform::Color outline_color{0, 0, 0, 1};
  std::vector<Talk_item> talk_items;
};

// root's scene-change operations are written beside the fade overlay; inheriting
// them makes them root's own (`root::set_screen_fade`, `root::select_music`, ...).
class root : public platform::Component, public root_scene_changes {
  MURKMOOR_COMPONENT(root, platform::Component)

 public:
  static void describe(platform::ClassBuilder<root>& c);

  // The class-wide fields of the current run.
  static root_state& state();

  // Per object: the rating prompt's template, and its state (0 until start-up
  // reads the preference).
  platform::ResourcePath rate_us;
  int _rate_us_state = 0;
  int rate_us_state() const { return _rate_us_state; }
  void set_rate_us_state(int value) { _rate_us_state = value; }

  void on_create() override;
  // The start-up sequence.
  void scene_start() override;

  // Story flags, items and variables of the current game.
  static void add_event(std::string_view name);
  static bool get_event(std::string_view name);
  static void remove_event(std::string_view name);
  static void add_item(std::string_view name, int q, bool anim_show_item);
  static Inventory_item* get_item(std::string_view name);
  static Inventory_item* get_item(int n);
  static int get_item_count();
  static void remove_item(std::string_view name, int q);
  static void AddVariable(std::string_view name);
  static bool IsVariable(std::string_view name);

  // Input, the running sequence, hotspots.
  static bool Input_blocked();
  static void set_Input_blocked(bool value);
  static void continue_script();
  static void show_hotspots();
  static void hide_hotspots();
  static void reset_mouse_enter();
  static std::shared_ptr<const platform::AnimatorController> load_animator(std::string_view path);
  static bool Debug_game() { return state().debug_game; }
  // The debug start: development items and the start state of test_mode.
  static void test_game();

  // Achievements and the rating prompt.
  static void add_achievement(const std::string& name);
  static std::vector<std::string> get_all_achievements();
  static void create_rate_us(bool no_do_while_blocked, float wait_seconds);

  // Scene changes.
  static void change_scene(const std::string& scene, bool clean_level, bool with_fade);

  // Saving and preferences.
  static void save_game(std::string_view origin);
  static void try_auto_save();
  static void auto_save();
  static void save_gameplay_pref();
  static void load_gameplay_pref();
  static void save_player_prefs();

  // Text lookup and spoken-line lists.
  static std::string get_localized_text(std::string_view key);
  static std::string get_localized_text_actor(std::string_view key);
  static Italkable* lookup_for_actor(std::string_view key);
  static std::string get_cat_text(std::string_view any = {});
  static int get_item_desc_count(std::string_view id, std::string_view separator);
  // aux_line "none" (or empty) is no line.
  static void create_player_monologe(const std::vector<std::string>& lines,
                                     std::string_view aux_line = "none");
  static void generic_one_liner(std::string_view key);
  static bool create_description_monologue(std::string_view id, std::string_view separator);
  static std::string get_destination_name(std::string_view key);
  static void change_language(int language);
  static void change_text_language(int language);
  static void change_voice_language(int language);

 private:
  void auto_save_call() { auto_save(); }
  platform::Routine show_rate_us(bool no_do_while_blocked, float wait_seconds);
  static void play_lines(std::vector<Talk_item> lines);
  static void start_cloud_check();
};

}  // namespace game
