#pragma once
// The three-button verb menu (use, look, talk) opened at a tap on a hotspot. The
// buttons slide out of the tap point away from the view's nearest edges; a press
// on one hands that verb to the player character, a press anywhere else (or a
// right-button release) closes the menu. The camera stands still while it is open.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class BoxCollider;
class UiText;
}  // namespace platform

namespace game {

class Game_Character;

class verb_menu : public platform::Component {
  MURKMOOR_COMPONENT(verb_menu, platform::Component)

 public:
  static void describe(platform::ClassBuilder<verb_menu>& c);

  static constexpr float z_btn_mobile = -0.01f;
  static constexpr float btn_distance_to_center = 3;
  static constexpr float btn_mobile_move_speed = 50;
  static constexpr float colluder_mobile_sizex = 2;
  static constexpr float colluder_mobile_sizey = 2;
  static constexpr float min_mouse_center_x = 0.3f;
  static constexpr float max_mouse_center_x = 0.7f;
  static constexpr float max_mouse_center_y = 0.6f;
  static constexpr float mobile_screen_margin = 0.25f;

  platform::Ref<platform::BoxCollider> use;
  platform::Ref<platform::BoxCollider> lookAt;
  platform::Ref<platform::BoxCollider> talkTo;
  platform::Ref<platform::BoxCollider> mobile_back_collider;
  std::string use_text;
  std::string talk_text;
  std::string look_text;
  std::string display_name;
  std::string last_text = "none";
  std::string action_selected = "none";
  platform::Ref<Game_Character> player;
  platform::Vec3 _posi_pointer;
  bool camera_move_state = false;
  bool main_sprite_disable = false;
  std::vector<platform::Ref<platform::Object>> mobile_btn;   // use, look, talk
  std::vector<platform::Ref<platform::UiText>> mobile_text;  // use, look, talk labels, name
  std::array<platform::Vec3, 3> btn_position{};              // where the buttons slide to

  // Opens the menu for the player character's selected hotspot.
  virtual void show(Game_Character* player);
  virtual void hide();
  // Closes without a verb and clears the player's selection and pending verb.
  void cancel();

  void on_create() override;
  void on_enabled() override;
  void on_disabled() override;
  void scene_start() override;
  void frame_update() override;
  void pointer_exit() override;

 private:
  void close();
  void layout(platform::Vec2 fraction);
  void apply_screen_margin();
  void hit(platform::BoxCollider* box, const char* verb, const std::string& label,
           platform::Vec2 point);
  void set_pointer_label(const std::string& text);
  void clear_pointer_label();
};

}  // namespace game
