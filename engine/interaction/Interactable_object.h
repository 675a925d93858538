#pragma once
// The base of every hotspot: the designer's settings of one scene object, the
// hover label, the tap, and the verbs carried out in a fixed series of stages
// that the scene's own hotspot classes override one at a time.
#include <string>
#include <vector>

#include "engine/hooks/Ihotspot_event_relay.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Game_Character;
class NodeGrid;
class cutscene_director;

class Interactable_object : public platform::Component {
  MURKMOOR_COMPONENT(Interactable_object, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Interactable_object>& c);

  platform::Ref<platform::Object> center_pointer;            // the look position
  platform::Ref<platform::Object> walk_pointer;              // the walk position
  platform::Ref<platform::Object> hotspot_indicator;         // the marker; orients a door's arrows
  platform::Ref<platform::SpriteRenderer> hotspot_renderer;  // the marker's, found at creation
  platform::Ref<platform::SpriteRenderer> sp_render;         // its own, found at creation
  platform::SpriteRef sp_replace_grab;  // shown once emptied; none: the object goes away
  bool can_be_use = false;              // the use verb can succeed
  bool animate_combine_item = true;     // an accepted item is used with the use animation
  bool disapear_when_grabed = true;
  bool can_talk = false;
  bool walk_to_use = true;
  bool walk_to_talk = true;
  bool walk_to_look = false;
  bool is_door = false;
  bool door_cant_skip = false;  // input stays blocked during the walk to the door
  bool door_fade = true;
  bool door_autoname = true;  // a door is named after its destination
  bool remove_combine_item = false;
  std::string display_name = "Object";
  std::string use_animation = "grab";
  std::string grab_id = "none";
  std::string combine_id = "none";
  std::string door_destination = "none";
  std::string door_start_step_name = "none";
  std::string text_command_display_use = "grab";
  std::string text_command_display_lookat = "lookat";
  std::string text_command_display_talkto = "talkto";
  std::string text_command_display_combine_first = "use";
  std::string text_command_display_combine_second = "with";
  std::vector<std::string> look_dialog;
  std::vector<std::string> look_dialog_no_quantity;
  std::vector<std::string> start_use_dialog;
  std::vector<std::string> end_use_dialog;
  std::vector<std::string> start_use_item_dialog;
  std::vector<std::string> end_use_item_dialog;
  std::vector<std::string> cant_use_dialog;  // lines of a refused use verb
  std::vector<std::string> cant_talk_dialog;
  platform::Ref<NodeGrid> exit_route;
  platform::Ref<platform::Object> exit_route_position;
  platform::Ref<cutscene_director> exit_director;
  bool unlimited_quantity = false;
  int quantity = 1;
  int grab_quantity = 1;
  int max_quantity_on_inventory = 100;
  std::string grab_event = "none";  // "none" becomes grab_id at scene start
  std::string look_event = "none";
  platform::ClipRef sfx_grab;  // none: the common pick-up sound
  std::string last_string_display;
  std::string last_string_item_combine;
  platform::Ref<Game_Character> current_user;
  int generic_no_counter = 0;
  std::string generic_no_type;  // "grab" or "use_item"
  // The achievement relay on the same object, when the scene placed one.
  platform::Ref<Ihotspot_event_relay> achievementsEventClick;

  // Localized labels.
  std::string Display_name() const;
  std::string Text_command_display_use() const;
  std::string Text_command_display_lookat() const;
  std::string Text_command_display_talkto() const;
  std::string Text_command_display_combine_first() const;
  std::string Text_command_display_combine_second() const;
  std::string Use_animation() const { return can_be_use ? use_animation : "talk"; }
  const std::string& Last_string_item_combine() const { return last_string_item_combine; }
  void set_Last_string_item_combine(std::string v) { last_string_item_combine = std::move(v); }

  platform::Vec3 walk_position() const {
    return walk_pointer ? walk_pointer->position() : object().position();
  }
  platform::Vec3 look_position() const {
    return center_pointer ? center_pointer->position() : object().position();
  }

  // The verb stages, in slot order.
  void scene_start() override;
  virtual void check_start_disapear();
  virtual bool check_item_selected_vs_string(const std::string& name);
  virtual void use_with_item_selected();
  virtual void check_combinations(const std::vector<std::string>& names, int q);
  virtual bool check_combination(const std::string& name, int q);
  virtual void combine_with_items_selected();
  virtual void use_door() {}
  virtual void use_action();
  virtual void complete_use_action();
  virtual void end_use_action();
  virtual void use_item_action();
  virtual void create_start_monologue(const std::vector<std::string>& lines);
  // Starts the use animation of the acting character (a hotspot whose start
  // lines have ended while it waited as root.buffered_interactable).
  virtual void animate_use();
  virtual void cant_use_item_action();
  virtual void complete_use_item_action();
  virtual void end_use_item_action();
  virtual void grab_item();
  virtual void grab_sound();
  virtual void talk_action();
  virtual void look_action();
  virtual void special_mouseenter_function() {}

  // The verb dispatcher: "grab", "use_item", "cant_use_item", "look", "talk".
  // Scene classes keep it; it is virtual only so that tests can watch it.
  virtual void choose_action(const std::string& action, Game_Character* actor);
  void disapear();
  bool check_grab_id() const { return grab_id != "none"; }
  bool check_item_max_on_inventory() const;
  void check_if_item_should_disapear();
  // One step of the refusal cycle: "generic_no0" to "generic_no3" in turn.
  void generic_no();
  void generic_one_liner(const std::string& key);
  void create_player_monologe(const std::vector<std::string>& lines,
                              const std::string& fallback = "none");
  // For refusal overrides: speaks `lines` when `item` is the one last tried here.
  bool check_special_cant_use_item_dialog(const std::string& item,
                                          const std::vector<std::string>& lines);
  // The acting character plays "end_grab"; also a named delayed call.
  void animate_end_use();
  // Runs the pointer-enter handling again, so a changed label shows at once.
  virtual void ResetMouseEnter();

  void on_create() override;
  void pointer_enter() final;
  void pointer_exit() final;
  void pointer_click() final;

 private:
  // The hover label by the selection (steps shared by enter and exit).
  std::string hover_label() const;
  void enter();
  Game_Character* user() const { return current_user.get(); }
};

}  // namespace game
