#pragma once
// The in-game interface root: the object carrying the play screen's edge
// elements. It registers itself as the game's interface and hands the input
// controller the calls that hide it while input is blocked and show it (re-
// anchored) when input is free again.
#include <vector>

#include "engine/camera/check_position_to_size.h"
#include "platform/core/component.h"

namespace game {

class set_ui_container : public platform::Component {
  MURKMOOR_COMPONENT(set_ui_container, platform::Component)

 public:
  static void describe(platform::ClassBuilder<set_ui_container>& c);

  // Starts before the input controller, which may show it in its own start.
  static constexpr int start_order = 50;

  // The first element is the in-game options button.
  std::vector<platform::Ref<check_position_to_size>> reset_obj;

  void check_position();
  void hide_options_menu();
  void show_options_menu();
  void scene_start() override;
};

}  // namespace game
