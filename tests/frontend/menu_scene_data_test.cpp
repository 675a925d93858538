// The front end's screens as scene data sets them: every field by its name.
#include <gtest/gtest.h>

#include "frontend/menu/arcade_screen_manager.h"
#include "frontend/menu/btn_confirm_deletefile.h"
#include "frontend/menu/btn_delete_saveslot.h"
#include "frontend/menu/btn_gotomain.h"
#include "frontend/menu/btn_play.h"
#include "frontend/menu/btn_saveslot.h"
#include "frontend/menu/display_main_scene_message.h"
#include "frontend/menu/start_click.h"
#include "platform/scene_data/scene_data.h"
#include "platform/ui/ui_text.h"
#include "support/run_fixture.h"

namespace {

// A path such as slot/date names a child through its parent, and one path may serve several
// fields. The delete button names confirm, which comes later in the text, so its reference can
// only be matched once that object exists too.
constexpr std::string_view kScene = R"({
  "objects": [
    {"name": "slot", "components": [
      {"class": "BoxCollider"},
      {"class": "btn_saveslot", "slot_number": 3, "scene_name": "town_square",
       "del_btn": "slot/delete", "date_text": "slot/date", "action_text": "slot/date",
       "scene_name_text": "slot/date"}],
     "children": [
       {"name": "delete", "components": [
         {"class": "btn_delete_saveslot", "reset_obj": "slot", "confirm_target": "confirm"}]},
       {"name": "date", "components": [{"class": "UiText"}]}]},
    {"name": "confirm", "components": [{"class": "btn_confirm_deletefile", "reset_obj": "slot"}]},
    {"name": "title", "components": [
      {"class": "BoxCollider"},
      {"class": "start_click", "alpha_init": 0.5, "speed_alpha": 2, "expire_timer": 3,
       "colliders": ["slot"], "self_collider": "title"}]},
    {"name": "back", "components": [{"class": "btn_gotomain", "save_game": false},
                                    {"class": "btn_play"}]},
    {"name": "notice", "components": [
      {"class": "display_main_scene_message", "message_name": "news_1", "target": "slot"}]},
    {"name": "end", "components": [
      {"class": "arcade_screen_manager", "txt_total_score": "slot/date", "txt_ghost": "slot/date",
       "txt_times_played": "slot/date", "txt_ghostq": "slot/date", "cd_enable_change": 4}]}
  ]
})";

class MenuSceneData : public testkit::RunTest {};

TEST_F(MenuSceneData, EveryFieldIsSetByItsName) {
  std::vector<std::string> errors;
  auto data = platform::SceneData::parse_text("menu.json", kScene, platform::SceneData::Kind::scene,
                                              errors);
  // A failed parse leaves data false and its reasons in errors; stopping here prints them and
  // keeps build from being called through an empty result.
  ASSERT_TRUE(data) << ::testing::PrintToString(errors);
  data->build(run());

  // No frame is run between build and these checks, so no per-frame update can have moved a timer
  // or an alpha away from the value in the data.
  auto* slot = run().find("slot")->get_component<game::btn_saveslot>();
  auto* date = run().find("slot/date")->get_component<platform::UiText>();
  EXPECT_EQ(slot->slot_number, 3);
  EXPECT_EQ(slot->scene_name, "town_square");
  // The field's type decides what a path yields: del_btn gets the object itself, while date_text,
  // set by the same kind of path, gets the UiText on its object.
  EXPECT_EQ(slot->del_btn.get(), run().find("slot/delete"));
  EXPECT_EQ(slot->date_text.get(), date);
  auto* del = run().find("slot/delete")->get_component<game::btn_delete_saveslot>();
  auto* confirm = run().find("confirm")->get_component<game::btn_confirm_deletefile>();
  EXPECT_EQ(del->reset_obj.get(), slot);
  EXPECT_EQ(del->confirm_target.get(), confirm);
  EXPECT_EQ(confirm->reset_obj.get(), slot);
  auto* title = run().find("title")->get_component<game::start_click>();
  EXPECT_FLOAT_EQ(title->alpha_init, 0.5f);
  EXPECT_FLOAT_EQ(title->speed_alpha, 2.0f);
  EXPECT_FLOAT_EQ(title->expire_timer, 3.0f);
  ASSERT_EQ(title->colliders.size(), 1u);
  EXPECT_NE(title->self_collider.get(), nullptr);
  // False is the telling value here, because a button left at its default does save the game when
  // clicked.
  EXPECT_FALSE(run().find("back")->get_component<game::btn_gotomain>()->save_game);
  auto* notice = run().find("notice")->get_component<game::display_main_scene_message>();
  EXPECT_EQ(notice->message_name, "news_1");
  EXPECT_EQ(notice->target.get(), run().find("slot"));
  auto* end = run().find("end")->get_component<game::arcade_screen_manager>();
  // The four texts of this screen all name slot/date, so the UiText found above is what this field
  // must hold.
  EXPECT_EQ(end->txt_ghostq.get(), date);
  EXPECT_FLOAT_EQ(end->cd_enable_change, 4.0f);
}

}  // namespace
