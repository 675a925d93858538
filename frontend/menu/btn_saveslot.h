#pragma once
// One save-slot button of the main menu: shows whether its slot is empty or
// holds a game (time played and screenshot); a click starts a new game in an
// empty slot or loads the game of a used one.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
class UiText;
}  // namespace platform

namespace game {

class start_click;
class Game;

class btn_saveslot : public platform::Component {
  MURKMOOR_COMPONENT(btn_saveslot, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_saveslot>& c);

  platform::Ref<platform::Object> del_btn;
  int slot_number = 0;
  std::string scene_name = "Intro_movie";
  platform::Ref<platform::UiText> date_text;
  platform::Ref<platform::UiText> action_text;
  platform::Ref<platform::UiText> scene_name_text;
  platform::Ref<platform::SpriteRenderer> sp_render;
  platform::Ref<start_click> manager_script;
  float original_scale = 1;
  platform::Bounds original_bounds;  // of the picture's sprite when the slot was created
  platform::SpriteRef snapshot;
  platform::SpriteRef new_game_sprite;

  // The slot's record; null for a slot number the store has no record for.
  Game* game_data() const;

  void on_create() override;
  void scene_start() override { refresh(); }
  void pointer_click() override { click(); }

  void refresh();
  void check_snapshot_new_size();
  // In memory only: the file and the screenshot stay until the next save.
  void delete_file();
  // A used slot whose saved scene is not a story scene of the content is not
  // followed (logged; the menu stays and the slot is kept).
  void click();

  // "<time_played text> H:MM:SS".
  static std::string time_played_label(int seconds);
};

}  // namespace game
