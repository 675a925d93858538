/*
 * Holds the state that walking, verb actions, doors and speech share. An action first stores the
 * selected hotspot and a buffered action name, then may start a walk; follow_path advances it each
 * frame and on arrival hands over to animate_object_action, which acts on the hotspot or leaves
 * through the door. The animation callbacks later read the same selection and action name to
 * decide what to complete. Clearing either one early therefore changes what happens on arrival.
 */
#pragma once
// A walking character; the one tagged "Player" is the player character. It walks
// the paths of a node grid, faces its way in eight directions, plays animation
// states, speaks lines, takes its place at the named spawn point, and carries out
// the player's verb actions with hotspots and doors.
#include <optional>
#include <string>
#include <vector>

#include "engine/characters/Ianimable.h"
#include "engine/characters/Node.h"
#include "engine/lines/Italkable.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class NodeGrid;
class camera_position;
class Interactable_object;
class verb_menu;
class floating_text;
class cutscene_director;

class Game_Character : public platform::Component, public Italkable, public Ianimable {
  MURKMOOR_COMPONENT(Game_Character, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Game_Character>& c);

  platform::Ref<platform::Object> direction_pointer;
  platform::Ref<camera_position> camera_properties;
  platform::Ref<platform::Object> text_position;
  // The hotspot or door the next arrival acts on; null makes an arrival do nothing. Choosing a
  // door that is already held here leaves at once.
  platform::Ref<Interactable_object> script_obj_selected;
  // Name of the pending action, with "none" for no action. The character's own code writes
  // "use_item" and "cant_use_item"; verb actions store the name they are given.
  std::string buffered_action = "none";
  // Filled by save_door_details together with buffered_fade, and read by change_scene, so it
  // outlives the cleared selection.
  std::string buffered_destination = "none";
  std::string last_animation = "none";
  platform::Ref<verb_menu> verb_menu_instance;
  // The grid that walks are searched on. Leaving by a door with an exit route replaces it with the
  // route's grid.
  platform::Ref<NodeGrid> PathFinder;
  platform::Ref<platform::Object> look_follow_target;
  std::optional<std::vector<Node>> path;  // none while not walking
  // Index of the waypoint being approached; reaching the size of the path means arrival.
  int nodeIndex = 0;
  // Units per second at a local y scale of 1. At scale 0.5 the default of 8 covers 4 units per
  // second.
  float movement_speed = 8;
  // Degrees. Values below 180 face left, the rest face right.
  float direction_angle = 0;
  // Current x and y with the next waypoint's z, so a step is measured in the plane alone.
  platform::Vec3 position_actual;
  // The animator learns of a change only through animate("walk"), so each write is followed by
  // that call.
  bool walking = false;
  // Set once the walk along an exit route has begun, so the next arrival leaves instead of
  // starting the route again.
  bool can_exit_door = false;
  // Makes the next arrival continue the running script, once.
  bool director_target = false;
  platform::Ref<platform::Animator> body;
  platform::Ref<platform::SpriteRenderer> sp_render;
  // When false, turning only mirrors the body and leaves the layer weights alone.
  bool layered_animation = true;
  platform::Ref<platform::Object> transform_body;
  int front_layer = 0;
  int back_layer = 0;
  int side_layer = 0;
  int sideBack_layer = 0;
  // For the player this is overwritten on creation with the colour from the root state.
  platform::Color text_color;
  platform::ClipRef sfx_step1, sfx_step2;
  platform::ClipRef sfx_altstep1, sfx_altstep2;
  platform::Ref<floating_text> text_obj;
  platform::Ref<cutscene_director> start_cutscene;
  bool buffered_fade = false;

  float Movement_speed() const { return movement_speed; }
  void set_Movement_speed(float v) { movement_speed = v; }
  bool is_player() const;
  // Texts of lines the player speaks about inventory items.
  std::vector<std::string>& Inv_diags() { return inv_diags; }
  void set_Inv_diags(std::vector<std::string> v) { inv_diags = std::move(v); }

  // Walking and facing.
  void walk_to(platform::Vec3 _position, bool _clean_actions);
  // A null target is ignored altogether: the current walk and the pending action both stay.
  void walk_to(platform::Object* _position, bool _clean_actions);
  void walk_to(platform::Vec3 _start, platform::Vec3 _end, int _nodeindex, bool _clean_actions);
  void find_path(platform::Vec3 _start, platform::Vec3 _end, int _nodeindex, bool _clean_actions);
  void cancel_walk();
  // Plays the walking animation without a path, so it lasts until cancel_walk or the end of a
  // later walk.
  void force_walking();
  void look_at(platform::Vec3 _posi);
  void look_at(platform::Object* _obj);
  void copy_direction(platform::Object* _obj);
  void look_left() { set_body_left(); }
  void look_right() { set_body_right(); }
  void set_look_follow_target(platform::Object* _tar) { look_follow_target = _tar; }
  void choose_animation_layer();
  // Call it for a scripted walk: the cleared selection keeps the arrival from acting on a hotspot.
  void set_as_director_target();
  void clean_character_actions();

  // Animation.
  void animate(const std::string& _state) override;
  void trigger_animation(const std::string& _name);
  void set_animation_integer(const std::string& _string, int _value);
  void set_animation_state(const std::string& _name, bool _value);
  void emote(int _e);
  void play_animator(const std::string& _name);
  void stop_animator();
  void hide_body();
  void show_body();
  void set_body_left();
  void set_body_right();
  void set_animation_layer_names();

  // Speech.
  void talk(const std::string& _text, const std::string& _talk_anim) override;
  void stop_talk() override;
  void set_text();
  void set_inv_text();

  // Scene entry and saving.
  void set_as_player();
  void search_spawn_position();
  void check_position_loadgame();
  void check_body_event_handler();
  void check_starting_cutscene();
  // The character's world x and y into the current game's saved position.
  void update_save_position();
  void find_verb_menu();

  // Footsteps.
  void step_sound(bool _left_foot);
  void step_sound_one() { step_sound(true); }
  void step_sound_two() { step_sound(false); }

  // The player's verb actions and doors.
  void select_interactable_object(Interactable_object* _obj);
  void display_exit_arrow(Interactable_object* _obj);
  void verb_coin_action(const std::string& _action);
  void ai_action(const std::string& _action, Interactable_object* _obj);
  // Follows the same rules as a player's click, so a second call for the same door leaves at once.
  void ai_door(Interactable_object* _obj) { select_interactable_object(_obj); }
  void check_walk_to_use_item(Interactable_object* _obj);
  void check_walk_to_dont_use_item(Interactable_object* _obj);
  void check_if_walkTo_or_lookAt_object(bool _b);
  void animate_object_action();
  void finish_object_action();
  void exit_door();
  void save_door_details();
  void change_scene();
  void complete_use_animation();
  void end_use_animation();
  void hide_verb_coin();

  void on_create() override;
  void frame_update() override;

 private:
  void follow_path();
  void check_look_follow_target();
  void show_double_exit_arrow(Interactable_object* door);
  platform::Object* mirrored_object() const;

  // Compared by full text in talk, so an entry must match the spoken line exactly.
  std::vector<std::string> inv_diags;
};

}  // namespace game
