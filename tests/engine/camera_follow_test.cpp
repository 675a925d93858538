// The game camera: following its marker within bounds, zoom, shake, zones and
// the framing a scene opens with.
#include <gtest/gtest.h>

#include "character_kit.h"
#include "engine/camera/Trigger_new_camera.h"
#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/physics/box_collider.h"

namespace {

using platform::Vec3;

// Story-scene view at size 5 on 1920 x 1080: half extents 8.888889 x 5. Frames are 1/64 s.
class CameraFollow : public charkit::CharacterTest {
 protected:
  // The bounds form a box 24 wide and 12 high around the origin and are known to the camera only
  // by their tags. With the view's half extents, the camera's centre can move 3.111111 to either
  // side and 1 up or down.
  game::camera_movement* camera(Vec3 at = {0, 0, -10}, bool bounds = true) {
    platform::Run::BuildScope scope(run());
    platform::Object* cam = add_camera();
    cam->set_position(at);
    if (bounds) {
      platform::Object* tl = run().create_object("top_left");
      tl->set_tag("camera_top_left_bound");
      tl->set_position({-12, 6, 0});
      platform::Object* br = run().create_object("bot_right");
      br->set_tag("camera_bot_right_bound");
      br->set_position({12, -6, 0});
    }
    return cam->add_component<game::camera_movement>();
  }
  // Sets only the zoom. The marker's speeds keep their default of zero, which means that the
  // camera's own speeds stay in force.
  game::camera_position* marker(const char* name, Vec3 at, float zoom) {
    platform::Object* o = run().create_object(name);
    o->set_position(at);
    auto* m = o->add_component<game::camera_position>();
    m->new_zoom = zoom;
    return m;
  }
  // The size actually in view, which eases towards target_zoom and can differ from it for several
  // frames.
  float size() { return platform::Camera::main(run())->orthographic_size(); }
};

TEST_F(CameraFollow, BoundsKeepTheViewInsideTheBox) {
  game::camera_movement* cam = camera();
  // The bounds depend on the zoom, since a larger view must stop further from the edge. At 5 the
  // limits are 12 - 8.888889 = 3.111111 and 6 - 5 = 1; z passes through unchanged.
  cam->target_zoom = 5;
  frames(1);
  EXPECT_TRUE(cam->can_move);
  Vec3 p = cam->check_bounds(Vec3{10, 4, -10});
  EXPECT_NEAR(p.x, 3.1111107f, 1e-5f);
  EXPECT_FLOAT_EQ(p.y, 1.0f);
  EXPECT_EQ(p.z, -10);
  struct Axis {
    float value, min, max, half;
    float expected;
  };
  // The rows in order: held at the upper edge; held at the lower edge, -12 + 5 = -7; a box 10 wide
  // under a view 17.8 wide, which is centred at 0; and two boxes with no width or swapped edges,
  // where the value comes back as it was.
  for (const Axis& a : {Axis{10, -12, 12, 8.888889f, 3.111111f}, Axis{-10, -12, 12, 5, -7},
                        Axis{4, -5, 5, 8.888889f, 0}, Axis{4, 3, 3, 1, 4}, Axis{4, 5, -5, 1, 4}})
    EXPECT_NEAR(game::camera_movement::check_bounds(a.value, a.min, a.max, a.half), a.expected,
                1e-5f);
}

TEST_F(CameraFollow, WithoutBoundsTheCameraDoesNotFollowAndIsNotBounded) {
  game::camera_movement* cam = camera({0, 0, -10}, false);
  cam->camera_target = &marker("spot", {4, 0, 0}, 5)->object();
  frames(2);
  EXPECT_FALSE(cam->can_move);
  EXPECT_EQ(cam->object().position(), (Vec3{0, 0, -10}));
  // An instant move works even when following is off. Without bounds nothing limits x and y, but
  // the camera keeps its own z of -10 and ignores the 3.
  cam->instant_movement(Vec3{50, 50, 3});
  EXPECT_EQ(cam->object().position(), (Vec3{50, 50, -10}));
}

TEST_F(CameraFollow, PlayersMarkerIsApproachedAtRateTwoAndZoomsAtTen) {
  game::camera_movement* cam = camera();
  game::Game_Character* p = add_player({0, 0, 0}, nullptr);
  p->camera_properties = marker("player_frame", {0, 0, 0}, 5.4f);
  // As a child, the marker travels with the player, so moving the player below also moves the
  // point the camera follows.
  p->camera_properties->object().set_parent(&p->object(), false);
  cam->camera_target = &p->object();
  frames(1);  // opens framed at once
  // These rates belong to following the player. A marker outside the player leaves the camera at
  // its own 15, as a later test shows.
  EXPECT_EQ(cam->camera_speed, 2);
  EXPECT_EQ(cam->camera_zoom_speed, 10);
  EXPECT_FLOAT_EQ(size(), 5.4f);
  EXPECT_EQ(cam->object().position(), (Vec3{0, 0, -10}));

  p->object().set_position({4, 0, 0});
  frames(1);
  // The step is a share of the remaining distance, 4 * 2 / 64 = 0.125, so the camera slows down as
  // it gets near.
  EXPECT_FLOAT_EQ(cam->object().position().x, 4 * 2.0f / 64);  // 8 x frame time

  cam->target_zoom = 5;
  frames(1);
  // Zoom moves at a constant rate instead, 10 / 64 = 0.15625 a frame. Four frames would take 5.4
  // down to 4.775, so the later check also proves that it stops at 5.
  EXPECT_FLOAT_EQ(size(), 5.4f - 10.0f / 64);
  frames(3);
  EXPECT_FLOAT_EQ(size(), 5);
}

TEST_F(CameraFollow, FastRateSnapsOntoTheTarget) {
  game::camera_movement* cam = camera();
  cam->camera_speed = 64;  // the whole distance in one frame
  cam->camera_target = &marker("spot", {2, 1, 0}, 5)->object();
  frames(1);
  // The target moves only after the first frame, because that one frames the target at once
  // whatever the speed. The second frame is the one that tests the rate.
  cam->camera_target->set_position({1, 0, 0});
  frames(1);
  EXPECT_EQ(cam->object().position(), (Vec3{1, 0, -10}));
}

TEST_F(CameraFollow, MarkerSpeedsOfZeroKeepTheCamerasOwn) {
  game::camera_movement* cam = camera();
  // Lets the camera start first, so that the marker is applied to a running camera and not taken
  // up by the opening framing.
  frames(1);
  game::camera_position* m = marker("spot", {2, 1, 0}, 4);
  m->set_camera(cam);
  EXPECT_EQ(cam->camera_speed, 15);
  EXPECT_EQ(cam->camera_zoom_speed, 15);
  EXPECT_EQ(cam->target_zoom, 4);
  EXPECT_EQ(cam->camera_target.get(), &m->object());
  EXPECT_EQ(m->get_zoom(), 4);
  m->aproach_speed = 3;
  // With true the view jumps: size and position are right without a further frame. Speed 3
  // replaces the camera's 15 because it is not zero. At zoom 4 the limits are about 4.9 and 2, so
  // (2, 1) is reached unclamped.
  cam->set_target(m, true);
  EXPECT_EQ(cam->camera_speed, 3);
  EXPECT_EQ(size(), 4);
  EXPECT_EQ(cam->object().position(), (Vec3{2, 1, -10}));
}

// The shake alternates its sign every frame and decays; a frozen view stays displaced.
TEST_F(CameraFollow, ShakeOnAFrozenCameraStillMovesTheView) {
  game::camera_movement* cam = camera();
  frames(1);
  // Frozen, the camera has nothing to pull it back to a target, so the shifts of the shake add up
  // in its position.
  cam->can_move = false;
  cam->create_tremor();
  EXPECT_EQ(cam->tremor_decay_speed, 0.2f);
  frames(1);
  float first = cam->object().position().x;
  // The decay is taken off before the shift: 0.2 - 0.2 / 64 = 0.196875.
  EXPECT_NEAR(first, 0.2f - 0.2f / 64, 1e-6f);
  frames(1);
  EXPECT_LT(cam->object().position().x, first);
  // At 0.2 a second, a shake of 0.2 lasts 64 frames, so 70 are enough to end it. Each pair of
  // shifts leaves 0.2 / 64 behind, and 32 pairs add up to about 0.1, well above the 0.05 asked for
  // below.
  frames(70);
  EXPECT_EQ(cam->tremor_x, 0);
  float rest = cam->object().position().x;
  EXPECT_GT(rest, 0.05f);
  frames(5);
  EXPECT_EQ(cam->object().position().x, rest);
}

TEST_F(CameraFollow, ZoneSwitchesTheMarkerOnEnteringAndLeavingOnly) {
  game::camera_movement* cam = camera();
  game::Game_Character* p = add_player({-5, 0, 0}, nullptr);
  p->camera_properties = marker("player_frame", {0, 0, 0}, 5.4f);
  cam->camera_target = &p->object();
  game::camera_position* close = marker("close_up", {3, 0, 0}, 3);
  platform::Object* zone = run().create_object("zone");
  // With a box of 2 by 2 the zone covers x from 2 to 4. The player starts outside at -5 and is
  // then placed in its middle.
  zone->set_position({3, 0, 0});
  auto* box = zone->add_component<platform::BoxCollider>();
  box->set_size({2, 2});
  auto* trigger = zone->add_component<game::Trigger_new_camera>();
  trigger->new_cam = close;
  trigger->col = box;
  frames(1);
  EXPECT_EQ(cam->target_zoom, 5.4f);

  p->object().set_position({3, 0, 0});
  frames(1);
  EXPECT_EQ(cam->target_zoom, 3);
  EXPECT_EQ(cam->camera_target.get(), &close->object());
  cam->target_zoom = 7;  // a script in between is not undone while inside
  frames(1);
  EXPECT_EQ(cam->target_zoom, 7);

  p->object().set_position({-5, 0, 0});
  frames(1);
  EXPECT_EQ(cam->target_zoom, 5.4f);
  // Leaving hands the camera to the player's marker, not to the player's object that was set as
  // the target at the start.
  EXPECT_EQ(cam->camera_target.get(), &p->camera_properties->object());
}

TEST_F(CameraFollow, BlockedOnlyZoneIgnoresThePlayerWhileInputIsFree) {
  game::camera_movement* cam = camera();
  // The player stands inside from the start, so only the flag below can keep the zone from
  // switching.
  game::Game_Character* p = add_player({3, 0, 0}, nullptr);
  game::camera_position* close = marker("close_up", {3, 0, 0}, 3);
  platform::Object* zone = run().create_object("zone");
  zone->set_position({3, 0, 0});
  auto* box = zone->add_component<platform::BoxCollider>();
  box->set_size({2, 2});
  auto* trigger = zone->add_component<game::Trigger_new_camera>();
  trigger->new_cam = close;
  trigger->col = box;
  trigger->only_imput_blocked = true;
  frames(2);
  EXPECT_FALSE(trigger->on_cam);
  EXPECT_NE(cam->target_zoom, 3);
  (void)p;
}

// The player's spawn placement happens when it is created, before the camera
// starts, so the scene opens framed on the spawn point.
TEST_F(CameraFollow, SceneOpensFramedOnTheSpawnPoint) {
  platform::Object* spawn = run().create_object("from_alley");
  spawn->set_tag("Respawn");
  spawn->set_position({6, -2, 0});
  // Must be set before the player is created, because the placement reads it then. It matches the
  // spawn object by name.
  game::root::state().player_spawn = "from_alley";
  game::camera_movement* cam;
  {
    // The outer scope holds back the start of the components until both camera and player exist,
    // though camera() opens and closes a scope of its own inside it.
    platform::Run::BuildScope scope(run());
    cam = camera();
    game::Game_Character* p = add_player({0, 0, 0}, nullptr);
    p->camera_properties = marker("player_frame", {0, 0, 0}, 5);
    p->camera_properties->object().set_parent(&p->object(), false);
    cam->camera_target = &p->object();
  }
  frames(1);
  // The spawn point (6, -2) lies beyond the limits, so the view opens at their corner. Framing the
  // place where the player was first put would give 0 and 0.
  EXPECT_NEAR(cam->object().position().x, 3.1111107f, 1e-5f);
  EXPECT_FLOAT_EQ(cam->object().position().y, -1);
}

}  // namespace
