// Taps on interface elements: screen canvases hit-test their colliders in canvas
// units ahead of the world (overlays) or among it by depth (camera canvases),
// world-space canvases are plain world colliders; and the screen point a player
// touches to reach an object.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/camera/camera.h"
#include "platform/input/pointer_router.h"
#include "platform/input/tap_point.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "support/pointer_driver.h"
#include "support/run_fixture.h"

namespace {

using platform::Canvas;
using platform::CanvasMode;
using platform::Object;
using platform::Vec2;
using platform::Vec3;

// 1920 x 1080 pixels; the camera shows x -8.89..8.89, y -5..5.
constexpr Vec2 kCentre{960, 540};
// A pixel at (x, y) from the screen's centre.
Vec2 px(float x, float y) {
  // Canvas units and pixels grow the same way on both axes, so px(300, 0) is the spot of an
  // element at local (300, 0) on a screen canvas.
  return {kCentre.x + x, kCentre.y + y};
}

class CanvasTaps : public testkit::RunTest {
 protected:
  // Half the view's height is 5 units, so 10 units fill 1080 pixels and one world unit is 108
  // pixels. The camera sits at z -10 and smaller z counts as nearer, which the depth cases below
  // rely on.
  CanvasTaps() {
    Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->set_position({0, 0, -10});
    camera = cam->add_component<platform::Camera>();
    camera->set_orthographic_size(5);
  }
  // A screen-space canvas with no render camera is an overlay; a test that wants a camera canvas
  // calls set_render_camera on the result.
  Canvas* canvas(const char* name, CanvasMode mode = CanvasMode::screen_space) {
    auto* c = run().create_object(name)->add_component<Canvas>();
    c->set_mode(mode);
    return c;
  }
  // A box of `size` at local `at` under `parent` (a canvas, or null for the world).
  Object* box(const char* name, Object* parent, Vec3 at, Vec2 size) {
    // Without a parent the local position is the world position, so the same helper serves both
    // kinds of box.
    Object* o = run().create_object(name, parent);
    o->set_local_position(at);
    o->add_component<platform::BoxCollider>()->set_size(size);
    return o;
  }
  // Goes straight to the hit test without sending any event, and turns a null result into a name
  // so that a failed comparison reads well. Boxes are told apart by name only, so those alive
  // together need different names.
  std::string hit_at(Vec2 pixels) {
    platform::Collider* c = run().pointer().hit_test_screen(pixels);
    return c ? c->object().name() : "nothing";
  }
  // Kept so that tests can bind canvases to the camera or destroy it. It is not reset by that, so
  // it must not be used once its object has been destroyed.
  platform::Camera* camera = nullptr;
};

// The world box covers the whole view at z -50, nearer than anything else here, so depth alone
// would always pick it. The button spans x 200..400 and y -50..50 in pixels: 399 lies just inside
// its right edge and 401 just outside.
TEST_F(CanvasTaps, OverlayElementsComeFirstInCanvasPixels) {
  box("world_front", nullptr, {0, 0, -50}, {40, 40});
  Canvas* ui = canvas("ui");
  // 200 x 100 canvas units around the point 300 px right of the screen's centre.
  box("button", &ui->object(), {300, 0, 0}, {200, 100});
  EXPECT_EQ(hit_at(px(300, 0)), "button");
  EXPECT_EQ(hit_at(px(399, 49)), "button");
  EXPECT_EQ(hit_at(px(401, 0)), "world_front");
  EXPECT_EQ(hit_at(kCentre), "world_front") << "the button's world place is no tap area";

  // Canvas units are pixels: moving or scaling the canvas object moves its
  // elements' world places, not their place on the screen.
  ui->object().set_position({40, 40, 0});
  // If the canvas scale counted, the button would be twice as large and (401, 0) would hit it.
  ui->object().set_local_scale({2, 2, 1});
  EXPECT_EQ(hit_at(px(399, 49)), "button");
  EXPECT_EQ(hit_at(px(401, 0)), "world_front");
}

// All three boxes overlap near the centre: low_button spans -50..50, panel -200..200, and
// panel_button x 20..80. At x 50 the child beats its parent, and at x -20 only the two canvases
// compete.
TEST_F(CanvasTaps, OverlaysBySortingOrderThenTheChildOverItsParent) {
  Canvas* low = canvas("low");
  Canvas* high = canvas("high");
  high->set_sorting_order(5);
  box("low_button", &low->object(), {}, {100, 100});
  Object* panel = box("panel", &high->object(), {}, {400, 400});
  box("panel_button", panel, {50, 0, 0}, {60, 60});
  EXPECT_EQ(hit_at(px(50, 0)), "panel_button");
  EXPECT_EQ(hit_at(px(-20, 0)), "panel");
  // Now below the other canvas, which kept its default order, so the same pixel changes hands
  // although no box has moved.
  high->set_sorting_order(-1);
  EXPECT_EQ(hit_at(px(-20, 0)), "low_button");
}

// A canvas with a render camera has the depth camera z + plane distance. A distance of 20 gives
// -10 + 20 = 10, so a world box at z 0 covers it while one at z 15 does not.
TEST_F(CanvasTaps, CameraCanvasesTakeTheirPlaceAmongTheWorldByDepth) {
  struct Case {
    const char* what;
    float plane_distance;
    float world_z;
    const char* wins;
  };
  const Case cases[] = {
      {"plane distance 0 is in front of a catcher at camera z + 1", 0, -9, "line"},
      {"a nearer world collider covers the canvas", 20, 0, "world"},
      {"a farther world collider lies behind it", 20, 15, "line"},
      {"on equal depth the canvas wins", 10, 0, "line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas* panel = canvas("panel");
    panel->set_render_camera(camera);
    panel->set_plane_distance(c.plane_distance);
    ASSERT_EQ(panel->depth(), -10 + c.plane_distance);
    // The line covers only y -440..-360, so the tap at the centre misses it and must reach the
    // world box whatever the canvas depth is.
    box("line", &panel->object(), {0, -400, 0}, {1000, 80});
    Object* world = box("world", nullptr, {0, 0, c.world_z}, {40, 40});
    EXPECT_EQ(hit_at(px(0, -400)), std::string(c.wins));
    EXPECT_EQ(hit_at(kCentre), "world");
    panel->object().destroy();
    world->destroy();
    // Both objects are destroyed and a frame is run before the next case, so that its boxes of the
    // same names do not compete with these.
    run().step();
  }
}

// The canvas is bound to a second, untagged camera, so losing that one leaves the main camera in
// place for world hits.
TEST_F(CanvasTaps, ACanvasWhoseCameraIsGoneIsAnOverlay) {
  Object* second = run().create_object("second_camera");
  second->set_position({0, 0, -10});
  auto* other = second->add_component<platform::Camera>();
  Canvas* panel = canvas("panel");
  panel->set_render_camera(other);
  panel->set_plane_distance(30);
  box("line", &panel->object(), {}, {100, 100});
  box("world", nullptr, {0, 0, 0}, {40, 40});
  EXPECT_EQ(hit_at(kCentre), "world") << "drawn at depth 20, behind the world collider";
  other->set_enabled(false);
  // No depth means that the canvas has left the depth comparison and is tested ahead of the world.
  EXPECT_EQ(panel->depth(), std::nullopt);
  EXPECT_EQ(hit_at(kCentre), "line");
  // Switched on again first, so that the last check depends on the camera being destroyed and not
  // on it still being disabled.
  other->set_enabled(true);
  second->destroy();
  run().step();
  EXPECT_EQ(hit_at(kCentre), "line");
}

// No frame runs between a change and its check, so the hit test may not depend on canvas
// membership gathered once per frame. In the world the front box wins by z -1 against 0; on an
// overlay the button wins regardless of z.
TEST_F(CanvasTaps, MovingAnElementOntoOrOffACanvasTakesEffectAtOnce) {
  Object* button = box("button", nullptr, {0, 0, 0}, {100, 100});
  Object* front = box("front", nullptr, {0, 0, -1}, {1, 1});
  EXPECT_EQ(hit_at(kCentre), "front");
  Canvas* ui = canvas("ui");
  button->set_parent(&ui->object(), false);
  EXPECT_EQ(hit_at(kCentre), "button");
  button->set_parent(nullptr, false);
  EXPECT_EQ(hit_at(kCentre), "front");
  // A canvas added on the element's own object.
  button->add_component<Canvas>();
  // The mode was never set, so this also relies on a new canvas being a screen-space one.
  EXPECT_EQ(hit_at(kCentre), "button");
  front->destroy();
}

// The label's depth is its world z, canvas position included: it starts at 0, ahead of the box at
// 1, and moving the canvas to z 5 puts it behind.
TEST_F(CanvasTaps, WorldSpaceCanvasElementsAreWorldColliders) {
  Canvas* labels = canvas("labels", CanvasMode::world_space);
  box("behind", nullptr, {2, 0, 1}, {1, 1});
  box("label", &labels->object(), {2, 0, 0}, {1, 1});
  const Vec2 at = testkit::screen_of(run(), {2, 0});
  EXPECT_EQ(hit_at(at), "label");
  labels->object().set_position({0, 0, 5});
  EXPECT_EQ(hit_at(at), "behind");
}

// Each case first hits the button, to show that it could be hit, and then hides it in one way. The
// tap must fall through to the world box at once, without a frame in between.
TEST_F(CanvasTaps, HiddenElementsAreNotHit) {
  struct Case {
    const char* what;
    std::function<void(Canvas&, Object&)> hide;
  };
  const Case cases[] = {
      {"disabled canvas", [](Canvas& c, Object&) { c.set_enabled(false); }},
      {"inactive canvas", [](Canvas& c, Object&) { c.object().set_active(false); }},
      {"inactive element", [](Canvas&, Object& o) { o.set_active(false); }},
      {"disabled collider",
       [](Canvas&, Object& o) { o.get_component<platform::BoxCollider>()->set_enabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas* ui = canvas("ui");
    Object* button = box("button", &ui->object(), {}, {100, 100});
    Object* world = box("world", nullptr, {}, {40, 40});
    EXPECT_EQ(hit_at(kCentre), "button");
    c.hide(*ui, *button);
    EXPECT_EQ(hit_at(kCentre), "world");
    ui->object().destroy();
    world->destroy();
    run().step();
  }
}

TEST_F(CanvasTaps, RoutedTapsReachTheElementAndWithoutACameraOnlyScreenCanvases) {
  std::vector<std::string> clicks;
  struct Clicks : platform::Component {
    // Has to be set before the first tap, since the hook writes through it without a check.
    std::vector<std::string>* out = nullptr;
    void pointer_click() override { out->push_back(object().name()); }
  };
  Canvas* ui = canvas("ui");
  box("button", &ui->object(), {300, 0, 0}, {200, 100})->add_component<Clicks>()->out = &clicks;
  box("world", nullptr, {}, {40, 40})->add_component<Clicks>()->out = &clicks;
  testkit::tap_screen(run(), px(300, 0));
  testkit::tap_screen(run(), kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"button", "world"}));
  // World colliders need the camera to turn a pixel into a world point, while overlay elements are
  // compared in pixels. So the third click comes from the button and the tap at the centre reaches
  // nobody.
  camera->object().destroy();
  run().step();
  testkit::tap_screen(run(), px(300, 0));
  testkit::tap_screen(run(), kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"button", "world", "button"}));
  // Two taps without a camera still leave a single log line.
  EXPECT_EQ(log().count("no main camera"), 1);
}

TEST_F(CanvasTaps, TapPointIsTheCentreOfTheColliderOrOfTheElementsRect) {
  // World: the collider's bounds through the camera.
  Object* world = box("world", nullptr, {2, -1, 0}, {1, 1});
  // The offset moves the collider's centre away from the object: 2 + 0.5 = 2.5.
  world->get_component<platform::BoxCollider>()->set_offset({0.5f, 0});
  EXPECT_EQ(platform::tap_point(run(), *world), testkit::screen_of(run(), {2.5f, -1}));
  // Screen canvas: the collider in canvas units; a moved canvas object moves nothing.
  Canvas* ui = canvas("ui");
  ui->object().set_position({100, 100, 0});
  Object* button = box("button", &ui->object(), {300, -200, 0}, {200, 100});
  // The centre is (300, -200 + 50), and the canvas position of (100, 100) adds nothing.
  button->get_component<platform::BoxCollider>()->set_offset({0, 50});
  EXPECT_EQ(platform::tap_point(run(), *button), px(300, -150));
  // No collider: the interface element's rect, around its pivot.
  Object* image = run().create_object("image", &ui->object());
  image->set_local_position({-400, 0, 0});
  auto* element = image->add_component<platform::UiImage>();
  element->set_size(200, 100);
  // With the pivot in the lower left corner the rect runs from (-400, 0) to (-200, 100), so its
  // centre is (-300, 50) and not the object's position.
  element->set_pivot({0, 0});
  EXPECT_EQ(platform::tap_point(run(), *image), px(-300, 50));
  // A disabled collider gives way to an enabled one on the same object.
  auto* second = button->add_component<platform::BoxCollider>();
  second->set_offset({-50, 0});
  // get_component returns the collider added first, so the second one remains and gives 300 - 50 =
  // 250.
  button->get_component<platform::BoxCollider>()->set_enabled(false);
  EXPECT_EQ(platform::tap_point(run(), *button), px(250, -200));
  // Nothing to touch, and the world without a camera.
  EXPECT_EQ(platform::tap_point(run(), *run().create_object("bare")), std::nullopt);
  camera->object().destroy();
  run().step();
  EXPECT_EQ(platform::tap_point(run(), *world), std::nullopt);
  // The image's point is worked out in canvas units, so it outlives the camera that the world
  // object needs.
  EXPECT_EQ(platform::tap_point(run(), *image), px(-300, 50));
}

}  // namespace
