// The view components: edge anchoring, the title zoom, backgrounds and filters.
#include <gtest/gtest.h>

#include "engine/camera/Effect_zoom_camera.h"
#include "engine/camera/background_multy_fix_bh.h"
#include "engine/camera/camera_color_filter.h"
#include "engine/camera/camera_movement.h"
#include "engine/camera/check_position_to_size.h"
#include "engine/camera/parallax_background_bh.h"
#include "engine/camera/stationary_background_bh.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/run_fixture.h"

namespace {

using platform::Vec3;

class CameraView : public testkit::RunTest {
 protected:
  // Takes the configuration as a parameter so that a derived fixture can run the same helpers on
  // another screen shape.
  explicit CameraView(platform::RunConfig config = {}) : RunTest(config) {}
  // A size of 5 gives half extents of 8.888889 by 5 on the default wide screen, the numbers the
  // anchoring cases are built on.
  platform::Camera* add_camera(Vec3 at = {0, 0, -10}) {
    platform::Object* cam = run().create_object("main_camera");
    cam->set_tag("MainCamera");
    cam->set_position(at);
    auto* c = cam->add_component<platform::Camera>();
    c->set_orthographic_size(5);
    return c;
  }
};

TEST_F(CameraView, EdgeAnchoringFromTheViewCentre) {
  add_camera({1, 0, -10});
  struct Case {
    bool top, bottom, right, left;
    float ox, oy;
    Vec3 expected;
  };
  // The view is centred on (1, 0). The top edge with offset -1 gives 0 + 5 - 1 = 4, and the bottom
  // one gives -5 + 0.5 = -4.5. That second row also has an x offset of 0.5 which must not count:
  // an axis with no edge chosen goes to the view's centre, here 1.
  for (const Case& c : {Case{true, false, false, false, 0, -1, {1, 4, 2}},
                        Case{false, true, false, false, 0.5f, 0.5f, {1, -4.5f, 2}},
                        Case{false, false, true, false, -1, 0, {1 + 8.888889f - 1, 0, 2}},
                        Case{true, false, false, true, 1, 0, {1 + 1 - 8.888889f, 5, 2}}}) {
    platform::Object* o = run().create_object("button");
    // Starts away from every expected place, so an axis the component failed to set would show up
    // as 7. Only z is kept.
    o->set_position({7, 7, 2});
    auto* a = o->add_component<game::check_position_to_size>();
    a->top = c.top;
    a->bottom = c.bottom;
    a->right = c.right;
    a->left = c.left;
    a->offsetX = c.ox;
    a->offsetY = c.oy;
    // Called directly, so no frame has to run between setting the edges and reading the position.
    a->corrige_position();
    EXPECT_NEAR(o->position().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(o->position().y, c.expected.y, 1e-5f);
    EXPECT_EQ(o->position().z, 2);
  }
}

class CameraView43 : public CameraView {
 protected:
  // config() has to be static, since it is called before the base class, and so the object, has
  // been built.
  CameraView43() : CameraView(config()) {}
  static platform::RunConfig config() {
    platform::RunConfig c;
    c.screen_width = 1024;
    c.screen_height = 768;
    return c;
  }
};

TEST_F(CameraView43, ScaledElementShrinksOnFourThreeAndShowsItsCover) {
  platform::Camera* cam = add_camera();
  platform::Object* cover = run().create_object("cover");
  // Hidden at first, so that finding it active later shows that the component switched it on.
  cover->set_active(false);
  platform::Object* o = run().create_object("panel");
  o->set_local_scale({2, 2, 1});
  auto* a = o->add_component<game::check_position_to_size>();
  a->scale_with_camera = true;
  a->back_hidder = cover;
  frames(1);
  // At size 5 the camera's share of the scale is 1, which leaves only the 4:3 factor: 2 * 0.87 =
  // 1.74.
  EXPECT_NEAR(o->local_scale().x, 2 * 0.87f, 1e-6f);
  EXPECT_TRUE(cover->active_self());
  cam->set_orthographic_size(6);
  frames(1);
  // Size 6 adds a factor of 6 / 5 = 1.2 and gives 2.088. The 4:3 factor must count once and not
  // pile up frame by frame; a second 0.87 would give about 1.82.
  EXPECT_NEAR(o->local_scale().x, 2 * 1.2f * 0.87f, 1e-6f);
}

TEST_F(CameraView, TitleZoomEasesAndSnapsWhenClose) {
  platform::Camera* cam = add_camera();
  auto* z = run().create_object("zoom")->add_component<game::Effect_zoom_camera>();
  z->main = cam;
  frames(1);
  // Neither value is set by the test, so these are the component's own defaults.
  EXPECT_EQ(z->target_zoom, 5.4f);
  EXPECT_EQ(z->cam_speed, 0.5f);
  // The speed divides here, so a smaller cam_speed zooms faster. The first step is 0.4 / 0.5 / 64
  // = 0.0125, to 5.0125.
  float before = 5 + (5.4f - 5) / 0.5f / 64;
  EXPECT_NEAR(cam->orthographic_size(), before, 1e-6f);
  // Each step covers only 1/32 of the remaining gap, so the size creeps towards 5.4 and hits it
  // exactly through the final snap.
  until([&] { return cam->orthographic_size() == 5.4f; }, 2000);
}

TEST_F(CameraView, BackgroundsFollowTheCamera) {
  platform::Camera* cam = add_camera({4, 2, -10});
  // There are no bounds in this scene, so the camera does not move by itself and the positions
  // below depend only on where the test puts it.
  cam->object().add_component<game::camera_movement>();
  platform::Object* far = run().create_object("far_hills");
  // A strength of 0.5 puts the hills at half the camera's position: (4, 2) gives (2, 1), and x = 6
  // later gives 3.
  far->add_component<game::parallax_background_bh>()->parallax_strenght = 0.5f;
  platform::Object* sky = run().create_object("sky");
  sky->set_position({1, 1, 50});
  sky->add_component<game::stationary_background_bh>();
  frames(1);
  EXPECT_EQ(far->position(), (Vec3{2, 1, 0}));
  // The sky follows by becoming the camera's child while keeping its place in the world. When the
  // camera moves by 2, it goes from x = 1 to 3, and its z stays 50.
  EXPECT_EQ(sky->parent(), &cam->object());
  cam->object().set_position({6, 2, -10});
  frames(1);
  EXPECT_EQ(far->position(), (Vec3{3, 1, 0}));
  EXPECT_EQ(sky->position(), (Vec3{3, 1, 50}));
}

TEST_F(CameraView, SplitBackgroundMakesThreeChildrenOnce) {
  platform::Object* o = run().create_object("background");
  auto* r = o->add_component<platform::SpriteRenderer>();
  r->set_sorting_order(-30);
  auto* b = o->add_component<game::background_multy_fix_bh>();
  auto sprite = [](const char* name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return platform::SpriteRef(s);
  };
  b->Back_sprites = {sprite("a"), sprite("b"), sprite("c")};
  b->Fix_back();
  // The repeat is deliberate: a second call must reuse the children, not bring their number to 6.
  b->Fix_back();
  EXPECT_EQ(o->child_count(), 3);
  EXPECT_EQ(r->sprite_name(), "a");
  // The first sprite stays on the object itself, so the children are one behind the list: split_1
  // shows the third sprite, "c". With three sprites nothing is left for split_2, which exists but
  // stays empty.
  auto* second = o->find_child("background_split_1")->get_component<platform::SpriteRenderer>();
  EXPECT_EQ(second->sprite_name(), "c");
  // The children take over the sorting order, so the whole background stays on the same layer.
  EXPECT_EQ(second->sorting_order(), -30);
  EXPECT_EQ(
      o->find_child("background_split_2")->get_component<platform::SpriteRenderer>()->sprite_name(),
      "");
}

TEST_F(CameraView, ColourFilterPulsesOnlyWithItsEvent) {
  add_camera();
  platform::Object* o = run().create_object("fire_filter");
  auto* r = o->add_component<platform::SpriteRenderer>();
  // Chosen outside the pulse's range of 0.22 to 0.28, so that any change by the filter would be
  // noticed.
  r->set_alpha(0.9f);
  auto* f = o->add_component<game::camera_color_filter>();
  frames(2);
  EXPECT_EQ(r->alpha(), 0.9f);  // the event is not recorded: left as the scene set it
  // The pulse is worked out from the time passed in, so it can be read without the event. It rises
  // for 2.5 s and falls for 2.5 s as 0.22 + 0.06 * t; halfway up that is 0.22 + 0.03 = 0.25.
  EXPECT_FLOAT_EQ(f->pulse_alpha(0), 0.22f);
  EXPECT_FLOAT_EQ(f->pulse_alpha(2.5f), 0.28f);   // t = 1
  EXPECT_FLOAT_EQ(f->pulse_alpha(1.25f), 0.25f);  // t = 0.5
  EXPECT_FLOAT_EQ(f->pulse_alpha(5), 0.22f);      // back down
}

}  // namespace
