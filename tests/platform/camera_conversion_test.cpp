/*
 * Checks how a camera maps between screen pixels and world units, and which camera counts as the
 * main one. The visible height is twice the orthographic size, the width follows from the aspect,
 * and a viewport narrows both the pixel area and the aspect. Every test runs on a 1920 × 1080
 * screen, so expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "support/run_fixture.h"

namespace {

using platform::Camera;
using platform::Vec3;

class CameraConversion : public testkit::RunTest {
 protected:
  CameraConversion() : RunTest(config()) {}
  // Static because it is called for the base constructor's argument, before this object's base
  // exists.
  static platform::RunConfig config() {
    platform::RunConfig c;
    c.screen_width = 1920;
    c.screen_height = 1080;
    return c;
  }
  Camera* make_camera(Vec3 at, float size, const char* tag = "MainCamera") {
    platform::Object* o = run().create_object("cam");
    o->set_tag(tag);
    o->set_position(at);
    auto* cam = o->add_component<Camera>();
    cam->set_orthographic_size(size);
    return cam;
  }
};

TEST_F(CameraConversion, AspectAndPixelsFollowTheScreenAndViewport) {
  Camera* cam = make_camera({0, 0, -10}, 5);
  EXPECT_EQ(cam->pixel_width(), 1920);
  EXPECT_EQ(cam->pixel_height(), 1080);
  EXPECT_EQ(cam->aspect(), 1920.0f / 1080.0f);
  // The viewport is given in fractions of the screen: half of 1920 is 960 wide, at full height.
  cam->set_viewport({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(cam->pixel_width(), 960);
  EXPECT_EQ(cam->aspect(), 960.0f / 1080.0f);
}

TEST_F(CameraConversion, ScreenToWorldAndBack) {
  Camera* cam = make_camera({3, -2, -10}, 5);
  const float aspect = 1920.0f / 1080.0f;
  struct Case {
    Vec3 screen;
    Vec3 world;
  };
  // world = cam.xy + ((px/pw - 0.5) * 2 * size * aspect, (py/ph - 0.5) * 2 * size)
  const Case cases[] = {
      {{960, 540, 0}, {3, -2, -10}},
      {{0, 0, 0}, {3 - 5 * aspect, -7, -10}},
      {{1920, 1080, 10}, {3 + 5 * aspect, 3, 0}},
      {{480, 810, 0}, {3 - 2.5f * aspect, 0.5f, -10}},
  };
  // For pixel (480, 810): x is (0.25 - 0.5) * 10 * aspect = -2.5 * aspect from the camera, y is
  // (0.75 - 0.5) * 10 = 2.5 above -2, so 0.5. Screen z is the distance from the camera, so 10 from
  // z -10 gives 0.
  for (const Case& c : cases) {
    Vec3 w = cam->screen_to_world(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    EXPECT_NEAR(w.z, c.world.z, 1e-4f);
    Vec3 s = cam->world_to_screen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
  }
}

TEST_F(CameraConversion, ViewportShiftsTheScreenOrigin) {
  Camera* cam = make_camera({0, 0, -10}, 5);
  cam->set_viewport({0.5f, 0, 0.5f, 1});  // the right half of the screen
  // 1440 = 960 + 960 / 2 is the middle of the right half, so it maps to the camera's own position.
  Vec3 w = cam->screen_to_world({1440, 540, 0});
  EXPECT_NEAR(w.x, 0, 1e-4f);
  EXPECT_NEAR(w.y, 0, 1e-4f);
  // Half the visible width is 5 * aspect, which lands on the right edge of the viewport.
  Vec3 s = cam->world_to_screen({5 * cam->aspect(), 0, 0});
  EXPECT_NEAR(s.x, 1920, 1e-2f);
}

TEST_F(CameraConversion, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(run()), nullptr);
  make_camera({}, 5, "Untagged");
  EXPECT_EQ(Camera::main(run()), nullptr);
  // The disabled and inactive cameras are created before the valid ones, so a search that ignored
  // either state would return the wrong one.
  Camera* off = make_camera({}, 5);
  Camera* inactive = make_camera({}, 5);
  Camera* first = make_camera({}, 5);
  Camera* second = make_camera({}, 5);
  off->set_enabled(false);
  inactive->object().set_active(false);
  EXPECT_EQ(Camera::main(run()), first);
  first->object().set_active(false);
  EXPECT_EQ(Camera::main(run()), second);
}

}  // namespace
