// The generic directors of doors and spawn points that carry or walk the
// player: each ends with its grid restored and the slot cleared, and only the
// spawn directors give input back.
#include "engine/cutscenes/Director_door_start.h"
#include "engine/cutscenes/Director_generic_exit.h"
#include "engine/cutscenes/Director_uphill_graveyard.h"
#include "engine/cutscenes/animator_movie_controller.h"
#include "lines_scene.h"
#include "path_grids.h"
#include "platform/render/sprite_renderer.h"

namespace lines_test {
namespace {

// Runs one director at a time on a small stage until it lets go of the player. The fixture
// supplies two grids of the same shape, a mark to walk to and a hidden carrier. A test hands these
// to a new director, lets one frame pass, and then starts it by calling check_script with its
// current step. From there the frames drive it, and the outcome is read from the player and the
// global director slot. As the grids are alike, the PathFinder pointer is what tells them apart.
class GenericDirectors : public LinesTest {
 protected:
  void SetUp() override {
    LinesTest::SetUp();
    // A quarter of a second is exact in binary, so eight frames add up to exactly two seconds.
    run().set_frame_time(0.25f);
    player->sp_render = player->object().add_component<platform::SpriteRenderer>();
    level = testgrid::make_grid(run(), {3, 3, 0.5f, {0, 0}}, "level");
    movie = testgrid::make_grid(run(), {3, 3, 0.5f, {0, 0}}, "movie");
    mark = run().create_object("mark");
    mark->set_position({1, 1, 0});
    carrier = run().create_object("carrier");
    carrier->set_position({0.5f, 0.5f, 0});
    // Inactive from the start, so a test that finds it active knows the director switched it on.
    carrier->set_active(false);
    frames(1);
    // Calls logged while the stage was being set up are dropped, so a later count covers the test
    // alone.
    calls.calls.clear();
  }
  template <class T>
  T* director() {
    // No frame runs here, which leaves the caller time to fill in the fields before the director's
    // first frame.
    return run().create_object("spawn_director")->add_component<T>();
  }
  std::string layer() const { return player->sp_render->sorting_layer(); }

  game::NodeGrid* level = nullptr;
  game::NodeGrid* movie = nullptr;
  platform::Object* mark = nullptr;
  platform::Object* carrier = nullptr;
};

TEST_F(GenericDirectors, DoorStartWalksTheMovieGridThenGivesInputBack) {
  auto* d = director<game::Director_door_start>();
  d->path_level = level;
  d->path_movie = movie;
  d->obj_step = mark;
  frames(1);
  EXPECT_FALSE(g().current_cutscene_director) << "it does not start itself";
  d->check_script(d->step_indx);  // the arriving player's start cutscene
  EXPECT_EQ(g().current_cutscene_director.get(), d);
  EXPECT_EQ(player->PathFinder.get(), movie);
  EXPECT_TRUE(player->director_target);
  EXPECT_TRUE(blocked());
  ASSERT_TRUE(until([&] { return !g().current_cutscene_director; }, 100));
  EXPECT_NEAR(player->object().position().x, 1, 1e-4f);
  EXPECT_NEAR(player->object().position().y, 1, 1e-4f);
  EXPECT_EQ(player->PathFinder.get(), level);
  EXPECT_FALSE(blocked());
}

TEST_F(GenericDirectors, UphillCarriesThePlayerForTwoSecondsThenWalksToTheMark) {
  auto* d = director<game::Director_uphill_graveyard>();
  d->path_level = level;
  d->path_movie = movie;
  d->obj_step = mark;
  d->obj_anim = carrier;
  frames(1);
  d->check_script(d->step_indx);
  EXPECT_TRUE(carrier->active_self());
  EXPECT_EQ(player->object().parent(), carrier);
  EXPECT_EQ(player->object().local_position(), (platform::Vec3{0, 0, 0}));
  EXPECT_EQ(layer(), "BACKGROUND");
  EXPECT_EQ(player->direction_angle, 180.0f);
  // Seven frames make 1.75 s; the eighth reaches 2.0 s and sets the player down.
  frames(7);
  EXPECT_EQ(player->object().parent(), carrier) << "still carried before 2 s";
  frames(1);
  EXPECT_EQ(player->object().parent(), nullptr);
  EXPECT_EQ(layer(), "GAME");
  EXPECT_TRUE(player->director_target);
  ASSERT_TRUE(until([&] { return !g().current_cutscene_director; }, 100));
  EXPECT_EQ(player->PathFinder.get(), level);
  EXPECT_FALSE(blocked());
}

TEST_F(GenericDirectors, GenericExitLeavesOnItsAnimationsEventWithInputBlocked) {
  run().scenes().register_scene("zz_out", [](platform::Run&) {});
  auto* d = director<game::Director_generic_exit>();
  d->obj_anim = carrier;
  carrier->add_component<game::animator_movie_controller>();
  player->buffered_destination = "zz_out";
  player->buffered_fade = false;
  frames(1);
  d->check_script(d->step_indx);  // the door's exit
  EXPECT_TRUE(carrier->active_self());
  EXPECT_EQ(player->object().parent(), carrier);
  EXPECT_EQ(layer(), "BACKGROUND");
  EXPECT_EQ(player->direction_angle, 0.0f);
  EXPECT_TRUE(player->walking);
  // Five seconds pass, so no short timer can be what ends the scene.
  frames(20);
  EXPECT_EQ(g().current_cutscene_director.get(), d) << "waits for the animation";
  // The message goes to the carrier, which holds the movie controller; the director sits on
  // another object.
  carrier->send_message("continue_script");
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "zz_out"; }, 10));
  EXPECT_EQ(calls.count("input.free"), 0);
}

}  // namespace
}  // namespace lines_test
