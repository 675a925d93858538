// Vigo's chase in the castle's rooms, on the shipped laboratory: it comes after
// 20 s of free play (time with input blocked does not count), Vigo is placed
// just beyond the right edge of the view, says his lines (the first set on the
// first chase, the third set with its last line after the run), and the player
// runs out into the room behind the left door.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/characters/NodeGrid.h"
#include "engine/display/resolution_manager.h"
#include "platform/audio/audio_source.h"
#include "story_cutscenes/scene_entry/Cutscene_vigo_chase.h"
#include "support/shipped_scene.h"

namespace {

using ::testing::ElementsAre;

class VigoChase : public testkit::ShippedSceneTest {
 protected:
  void laboratory(std::vector<std::string> events = {}, const char* spawn = "door_right") {
    enter_scene({"laboratory", spawn, events});
    chase = on<game::Cutscene_vigo_chase>("vigo_chase");
    chase->timer_vigo_appears = 20;  // the count starts now
  }
  bool started() { return g().current_cutscene_director.get() == chase; }
  game::Cutscene_vigo_chase* chase = nullptr;
};

TEST_F(VigoChase, ComesAfterTwentySecondsOfFreePlayOnly) {
  laboratory();
  seconds(15);
  EXPECT_FALSE(started());
  game::root::set_Input_blocked(true);  // a long conversation, say
  seconds(10);
  EXPECT_FALSE(started());
  game::root::set_Input_blocked(false);
  seconds(4.9f);
  EXPECT_FALSE(started());
  EXPECT_FALSE(has_event("vigochasefirsttime"));
  seconds(0.2f);
  EXPECT_TRUE(started());
  EXPECT_TRUE(has_event("vigochasefirsttime"));
  frames(2);
  auto* music = object("sound_manager")->get_component<platform::AudioSource>();
  EXPECT_EQ(music->clip()->name, "music_basement");
  EXPECT_TRUE(music->loop());
}

TEST_F(VigoChase, TheFirstChaseHasTheFirstLinesAndRunsOutByTheLeftDoor) {
  laboratory();
  ASSERT_TRUE(until([&] { return started(); }, 2000));
  game::Game_Character* vigo = on<game::Game_Character>("vigo");
  // Placed just beyond the right edge of the view, walking to the player's side.
  ASSERT_TRUE(until([&] { return vigo->walking; }, 600));
  const platform::Vec2 cam = game::resolution_manager::camera_position();
  const platform::Vec3 beyond{cam.x + game::resolution_manager::camera_width() + 2, cam.y, 0};
  const game::Node* nearest = vigo->PathFinder->find_closest_node(beyond);
  ASSERT_NE(vigo->path, std::nullopt);
  EXPECT_GT(nearest->x, cam.x + game::resolution_manager::camera_width());
  const platform::Vec3 mark = object("vigo_chase/step_vigo")->position();
  const platform::Vec3 at = player()->object().position();
  EXPECT_FLOAT_EQ(mark.x, at.x + 3);
  EXPECT_FLOAT_EQ(mark.y, at.y);
  EXPECT_EQ(player()->PathFinder.get(), vigo->PathFinder.get()) << "the player runs on Vigo's";

  ASSERT_TRUE(until([&] { return current_line() == "vigo_a_2"; }, 3000));
  ASSERT_TRUE(until([&] { return current_line().empty(); }, 600));
  frames(2);
  EXPECT_FLOAT_EQ(player()->Movement_speed(), 24);
  EXPECT_EQ(g().main_camera_script->camera_target.get(), nullptr) << "the camera stays";
  seconds(1.5f);
  EXPECT_EQ(scene(), "laboratory") << "1.5 s of running, then 0.2 s";
  ASSERT_TRUE(until_scene("library", 600));
  EXPECT_THAT(voiced, ElementsAre("vigo_a_1", "vigo_a_2", "library_intro"));
  EXPECT_NEAR(player()->object().position().x, object("door_right")->position().x, 0.01f);
}

TEST_F(VigoChase, TheThirdSetEndsWithVigosLastLineAfterTheRun) {
  laboratory({"vigochasefirsttime"});
  chase->movie_indx = 3;
  ASSERT_TRUE(until([&] { return current_line() == "vigo_c_4"; }, 4000));
  ASSERT_TRUE(until([&] { return current_line().empty(); }, 600));
  seconds(1.4f);
  EXPECT_TRUE(current_line().empty());
  ASSERT_TRUE(until([&] { return current_line() == "vigo_c_5"; }, 20));
  ASSERT_TRUE(until([&] { return current_line().empty(); }, 600));
  ASSERT_TRUE(until_scene("library", 600));
  EXPECT_THAT(voiced, ElementsAre("vigo_c_1", "vigo_c_2", "vigo_c_3", "vigo_c_4", "vigo_c_5",
                                  "library_intro"));
}

TEST_F(VigoChase, LaterChasesDrawTheirLinesFromAllThreeSets) {
  std::vector<int> drawn;
  for (int i = 0; i < 12; ++i) {
    laboratory({"vigochasefirsttime"});
    drawn.push_back(chase->movie_indx);
  }
  for (int v : drawn) EXPECT_TRUE(v >= 1 && v <= 3) << v;
  for (int v : {1, 2, 3}) EXPECT_THAT(drawn, ::testing::Contains(v));
}

TEST_F(VigoChase, APlayerLeftOfHisMarkFirstWalksUpFromTheNearestNode) {
  laboratory({}, "door_left");  // at the left door, left of the mark
  const float start_y = player()->object().position().y;
  ASSERT_TRUE(until([&] { return started() && player()->path.has_value(); }, 2000));
  ASSERT_FALSE(player()->path->empty());
  EXPECT_GT(player()->path->back().y, start_y) << "he walks up, not to the mark";
  EXPECT_LT(player()->object().position().x, object("vigo_chase/step_cid")->position().x);
}

}  // namespace
