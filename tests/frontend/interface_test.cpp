// The in-game interface root: built from the shipped template, its edge
// elements registered and hidden at their start, shown and re-anchored by input
// unblocking, and the options-button switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_pointer_kit.h"
#include "engine/camera/check_position_to_size.h"
#include "engine/characters/Control_Player_Input.h"
#include "engine/hooks/game_ui_hooks.h"
#include "engine/root/root.h"
#include "frontend/interface/set_ui_container.h"
#include "platform/scene_data/content_folder.h"
#include "support/game_fixture.h"

namespace {

using platform::Object;

class GameUiRoot : public testkit::GameTest {
 protected:
  void SetUp() override {
    start_game();
    frontend_kit::add_main_camera(run());
    platform::ContentReport report =
        platform::load_content(run(), std::string(MURKMOOR_SOURCE_DIR) + "/content");
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  }
  // The template's root holds the edge elements' container, which hides itself.
  Object* place_ui() {
    return run().scenes().instantiate("templates/game_ui")->find_child("edges");
  }
  Object* button(Object* ui) { return ui->find_child("options_button"); }
};

TEST_F(GameUiRoot, RegistersAndHidesItselfAtItsStart) {
  Object* ui = place_ui();
  frames(1);
  ASSERT_TRUE(g().game_ui);
  EXPECT_EQ(&g().game_ui->object(), ui);
  EXPECT_FALSE(ui->active_self());
  // The options button first, as the switch below needs it.
  ASSERT_EQ(g().game_ui->reset_obj.size(), 2u);
  EXPECT_EQ(&g().game_ui->reset_obj[0]->object(), button(ui));
  EXPECT_EQ(&g().game_ui->reset_obj[1]->object(), ui->find_child("show_hotspots"));
}

TEST_F(GameUiRoot, InputHooksHideItAndShowItReanchored) {
  Object* ui = place_ui();
  frames(1);
  Object* options = button(ui);
  platform::Vec3 anchored = options->position();
  game::game_ui_hooks::call_show();
  EXPECT_TRUE(ui->active_self());
  options->set_position({-50, -50, anchored.z});
  game::game_ui_hooks::call_hide();
  EXPECT_FALSE(ui->active_self());
  game::game_ui_hooks::call_show();
  EXPECT_TRUE(ui->active_self());
  EXPECT_EQ(options->position(), anchored) << "the edge elements move back to their edges";
}

TEST_F(GameUiRoot, StartsBeforeTheInputControllerThatShowsIt) {
  // The controller comes first in the scene; only the start order lets the
  // root register before the controller shows it.
  add_player();
  run().create_object("catcher")->add_component<game::Control_Player_Input>();
  Object* ui = place_ui();
  frames(1);
  EXPECT_TRUE(ui->active_self()) << "input is free, so the controller showed it";
}

TEST_F(GameUiRoot, OptionsButtonSwitchesWithTheRootLeftAlone) {
  Object* ui = place_ui();
  frames(1);
  game::game_ui_hooks::call_show();
  g().game_ui->hide_options_menu();
  EXPECT_FALSE(button(ui)->active_self());
  EXPECT_TRUE(ui->active_self());
  g().game_ui->show_options_menu();
  EXPECT_TRUE(button(ui)->active_self());
}

TEST_F(GameUiRoot, HooksOfADestroyedRootDoNothing) {
  Object* ui = place_ui();
  frames(1);
  ui->destroy();
  frames(1);
  game::game_ui_hooks::call_show();
  game::game_ui_hooks::call_hide();
  EXPECT_FALSE(g().game_ui);
}

TEST_F(GameUiRoot, WithoutElementsTheSwitchesDoNothing) {
  auto* bare = run().create_object("bare_ui")->add_component<game::set_ui_container>();
  bare->reset_obj = {nullptr};
  frames(1);
  bare->hide_options_menu();
  bare->show_options_menu();
  bare->check_position();
  EXPECT_EQ(g().game_ui.get(), bare);
}

}  // namespace
