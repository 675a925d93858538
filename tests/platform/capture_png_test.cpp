/*
 * Draws small scenes, captures the screen to a file and compares single pixels of the decoded
 * image. A capture is only queued by capture_to_file; the file is written at the end of the next
 * frame, so each test requests, runs one frame and then reads back. The fixture supplies a camera
 * and a white unit sprite whose colour comes from its renderer, which makes expected pixels plain
 * to compute. The tests cover drawing order, blending, interface boxes and text, downscaling,
 * write failure and extreme geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/camera/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/render/screen_raster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/run_fixture.h"

namespace {

using platform::Color;
using platform::Image;
using platform::Object;

platform::RunConfig small_screen() {
  platform::RunConfig config;
  config.screen_width = 64;
  config.screen_height = 32;
  return config;
}

// Integer channels with equality and a stream operator, so that a failed comparison prints the
// colours as numbers.
struct Rgba {
  int r, g, b, a;
  friend bool operator==(const Rgba&, const Rgba&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
  }
};

// x from the left, y from the bottom, as the screen counts.
Rgba pixel(const Image& image, int x, int y) {
  // The image stores its top row first, so y is turned round. Pixel (48, 16) of a 64 × 32 image is
  // in row 32 - 1 - 16 = 15 and starts at byte (15 * 64 + 48) * 4 = 4032.
  const std::uint8_t* p =
      &image.rgba[(static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The camera shows 4 × 2 world units around the origin on a 64 × 32 screen:
// 16 pixels a unit, the origin at pixel (32, 16).
class Capture : public testkit::RunTest {
 protected:
  Capture() : RunTest(small_screen()) {
    Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->set_position({0, 0, -10});
    auto* camera = cam->add_component<platform::Camera>();
    camera->set_orthographic_size(1);
    camera->set_background({0, 0, 0, 1});
    // One world unit of plain white pixels: it shows its renderer's colour.
    platform::Sprite unit;
    unit.name = "unit";
    // 100 pixels at 100 pixels a unit make one world unit. The single white pixel of the image is
    // stretched over that area.
    unit.width = unit.height = unit.pixels_per_unit = 100;
    unit.image = std::make_shared<const Image>(Image{1, 1, {255, 255, 255, 255}});
    run().render().register_sprite(unit);
  }

  // Uses the unit sprite registered in the constructor. Tests that need another picture replace it
  // on the returned renderer.
  platform::SpriteRenderer* sprite_at(const char* name, platform::Vec3 position, Color color) {
    Object* o = run().create_object(name);
    o->set_position(position);
    auto* r = o->add_component<platform::SpriteRenderer>();
    r->set_sprite(run().render().find_sprite("unit"));
    r->set_color(color);
    return r;
  }

  // Uses EXPECT because gtest's ASSERT needs a function that returns void. On failure the caller
  // gets an empty image, which is why several tests assert the size before they look at pixels.
  Image captured(const char* name) {
    auto bytes = run().files().read(name);
    EXPECT_TRUE(bytes) << name << " was not written";
    if (!bytes) return {};
    auto image = platform::decode_image(*bytes, log());
    EXPECT_TRUE(image) << "not a decodable image";
    return image ? *image : Image{};
  }
};

TEST_F(Capture, WritesAPngOfTheScreenAtTheEndOfTheFrame) {
  sprite_at("red", {1, 0, 0}, {1, 0, 0, 1});
  // Starts as true so that a hook that is never called fails the test. At phase 7 the file must
  // not exist yet.
  bool written_before_end = true;
  run().on_phase = [&](int phase) {
    if (phase == 7) written_before_end = run().files().exists("/snapshot_0");
  };
  run().render().capture_to_file("/snapshot_0");
  EXPECT_EQ(run().render().captures_pending(), 1);
  frames(1);
  run().on_phase = nullptr;
  EXPECT_FALSE(written_before_end);
  EXPECT_EQ(run().render().captures_pending(), 0);

  Image image = captured("/snapshot_0");
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 32);
  // The unit sprite at (1, 0) covers pixels x 40..55 and y 8..23.
  struct Probe {
    int x, y;
    Rgba expected;
  };
  const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
  // Red probes sit at the centre and on two opposite corners of the sprite, black ones one pixel
  // beyond each side, so an offset or size error of one pixel shows.
  for (Probe p :
       {Probe{48, 16, red}, Probe{40, 8, red}, Probe{55, 23, red}, Probe{39, 16, black},
        Probe{56, 16, black}, Probe{48, 7, black}, Probe{48, 24, black}, Probe{10, 16, black}}) {
    SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
    EXPECT_EQ(pixel(image, p.x, p.y), p.expected);
  }
}

TEST_F(Capture, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
  // Layers are listed from back to front, so GAME covers Default and Default covers BACKGROUND.
  run().render().set_sorting_layers({"BACKGROUND", "Default", "GAME"});
  struct Case {
    const char* what;
    const char* layer_a;
    int order_a;
    float z_a;
    const char* layer_b;
    int order_b;
    float z_b;
    bool a_on_top;
  };
  // The first case gives the losing sprite the higher order, which shows that the layer is
  // compared before the order. In the third the camera stands at z -10, so z 1 is nearer than z 5
  // and b wins.
  for (Case c :
       {Case{"later layer wins", "GAME", 0, 0, "BACKGROUND", 5, 0, true},
        Case{"higher order wins", "GAME", 1, 0, "GAME", 0, 0, true},
        Case{"nearer wins at equal order", "GAME", 0, 5, "GAME", 0, 1, false},
        Case{"unknown layer draws as Default", "nowhere", 0, 0, "BACKGROUND", 0, 0, true}}) {
    SCOPED_TRACE(c.what);
    auto* a = sprite_at("a", {0, 0, c.z_a}, {1, 0, 0, 1});
    auto* b = sprite_at("b", {0, 0, c.z_b}, {0, 0, 1, 1});
    a->set_sorting_layer(c.layer_a);
    a->set_sorting_order(c.order_a);
    b->set_sorting_layer(c.layer_b);
    b->set_sorting_order(c.order_b);
    run().render().capture_to_file("/shot");
    frames(1);
    Rgba top = pixel(captured("/shot"), 32, 16);
    EXPECT_EQ(top, c.a_on_top ? (Rgba{255, 0, 0, 255}) : (Rgba{0, 0, 255, 255}));
    // Both sprites must be gone before the next case, or its centre pixel could show one of these.
    a->object().destroy();
    b->object().destroy();
    frames(1);
  }
}

TEST_F(Capture, HiddenSpritesAreNotDrawnAndAlphaBlends) {
  auto* off = sprite_at("off", {-1, 0, 0}, {1, 1, 1, 1});
  off->set_enabled(false);
  sprite_at("inactive", {1, 0, 0}, {1, 1, 1, 1})->object().set_active(false);
  // White at alpha 0.5 over black gives 127.5, which is rounded to 128.
  sprite_at("half", {0, 0, 0}, {1, 1, 1, 0.5f});
  run().render().capture_to_file("/shot");
  frames(1);
  Image image = captured("/shot");
  // The disabled sprite would cover this pixel: x = 32 - 16 = 16. The inactive one would be
  // centred on pixel 48.
  EXPECT_EQ(pixel(image, 16, 16), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixel(image, 48, 16), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixel(image, 32, 16), (Rgba{128, 128, 128, 255}));
}

TEST_F(Capture, ScreenSpaceImagesAreDrawnInPixelsOverTheSprites) {
  sprite_at("red", {0, 0, 0}, {1, 0, 0, 1});
  Object* canvas = run().create_object("ui");
  canvas->add_component<platform::Canvas>();
  Object* box = run().create_object("box", canvas);
  auto* image = box->add_component<platform::UiImage>();
  image->set_size(8, 8);
  image->set_color({0, 1, 0, 1});
  // The anchor is the screen centre (32, 16), so the box is centred on (32, 12) and reaches 4
  // pixels to each side.
  image->set_anchored_position({0, -4});  // pixels 28..35 × 8..15
  run().render().capture_to_file("/shot");
  frames(1);
  Image shot = captured("/shot");
  EXPECT_EQ(pixel(shot, 32, 12), (Rgba{0, 255, 0, 255}));
  // The red sprite covers x 24..39 and y 8..23, so the probes just outside the box must show red
  // and not the background.
  EXPECT_EQ(pixel(shot, 32, 20), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixel(shot, 27, 12), (Rgba{255, 0, 0, 255})) << "the box is wider than 8 pixels";
  EXPECT_EQ(pixel(shot, 36, 12), (Rgba{255, 0, 0, 255})) << "the box is wider than 8 pixels";
  EXPECT_EQ(pixel(shot, 35, 15), (Rgba{0, 255, 0, 255}));
}

TEST_F(Capture, DownscaledCaptureKeepsThePicture) {
  sprite_at("red", {1, 0, 0}, {1, 0, 0, 1});
  // A factor of 2 halves both sides. The sprite's centre moves from pixel (48, 16) to (24, 8).
  run().render().capture_to_file("/small", 2);
  frames(1);
  Image image = captured("/small");
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 16);
  EXPECT_EQ(pixel(image, 24, 8), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixel(image, 5, 8), (Rgba{0, 0, 0, 255}));
}

TEST_F(Capture, AFailedWriteIsLogged) {
  // The fault is bound to this path and must be set before the frame that writes the file. A
  // failed write leaves no file, and only the log tells of it.
  run().files().inject(platform::FileFault::disk_full, "/snapshot_1");
  run().render().capture_to_file("/snapshot_1");
  frames(1);
  EXPECT_FALSE(run().files().exists("/snapshot_1"));
  EXPECT_TRUE(log().contains("screen capture to /snapshot_1 failed"));
}

TEST_F(Capture, ADecodedCaptureBecomesASpriteDrawnWithItsPixels) {
  sprite_at("red", {1, 0, 0}, {1, 0, 0, 1});
  run().render().capture_to_file("/snapshot_2");
  frames(1);
  auto image = std::make_shared<const Image>(captured("/snapshot_2"));
  // With four zeros for the rectangle the sprite takes in the whole image, 64 × 32. At 16 pixels a
  // unit that is 4 × 2 world units, exactly what the camera shows.
  platform::Sprite s =
      platform::sprite_from_image(image, "snapshot_2", 0, 0, 0, 0, {0.5f, 0.5f}, 16);
  EXPECT_FLOAT_EQ(s.width, 64);
  EXPECT_FLOAT_EQ(s.height, 32);
  EXPECT_EQ(s.world_size(), (platform::Vec2{4, 2}));
  // Shown full screen in place of the scene, it gives the same picture back.
  for (auto* r : run().find_objects_of_type<platform::SpriteRenderer>()) r->object().destroy();
  frames(1);
  // White leaves the sprite's own pixels unchanged, since the renderer's colour tints them.
  auto* shown = sprite_at("shown", {0, 0, 0}, {1, 1, 1, 1});
  shown->set_sprite(std::make_shared<const platform::Sprite>(s));
  run().render().capture_to_file("/again");
  frames(1);
  Image again = captured("/again");
  EXPECT_EQ(pixel(again, 48, 16), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixel(again, 10, 16), (Rgba{0, 0, 0, 255}));
}

// Rounds to the nearest byte instead of cutting off, so 0.5 becomes 128, as in the blending test.
Rgba bytes_of(Color c) {
  auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

TEST_F(Capture, SpritesKnownOnlyByNameShowColoursOfTheirOwnUnderTheirTint) {
  // Registered with a name and sizes but no image, so the renderer has to fall back on a colour
  // derived from the name.
  run().render().register_sprite("castle/front", 100, 100, 100);
  run().render().register_sprite("castle/cid", 100, 100, 100);
  sprite_at("front", {-1, 0, 0}, {1, 1, 1, 1})
      ->set_sprite(run().render().find_sprite("castle/front"));
  sprite_at("cid", {1, 0, 0}, {1, 1, 1, 0.5f})
      ->set_sprite(run().render().find_sprite("castle/cid"));
  run().render().capture_to_file("/shot");
  frames(1);
  Image shot = captured("/shot");
  Color front = platform::sprite_box_color("castle/front");
  Color cid = platform::sprite_box_color("castle/cid");
  EXPECT_NE(front, cid);
  EXPECT_EQ(pixel(shot, 16, 16), bytes_of(front));
  // Alpha 0.5 over black halves each colour channel, while the captured pixel itself stays opaque.
  EXPECT_EQ(pixel(shot, 48, 16), bytes_of({cid.r * 0.5f, cid.g * 0.5f, cid.b * 0.5f, 1}))
      << "half its colour over the black background";
  EXPECT_EQ(platform::sprite_box_color("castle/front"), front) << "the same in every run";
}

TEST_F(Capture, TextsShowAsBlocksWhereTheirLinesStand) {
  Object* canvas = run().create_object("ui");
  canvas->add_component<platform::Canvas>();
  auto* text = run().create_object("line", canvas)->add_component<platform::UiText>();
  text->set_size(40, 20);  // around the centre: pixels 12..51 × 6..25
  text->set_font_size(8);  // "abcd": 16 wide, 9.6 high
  text->set_color({1, 1, 0, 1});
  struct Case {
    platform::TextAlignment alignment;
    int inside_x, inside_y, outside_x, outside_y;
  };
  const Rgba yellow{255, 255, 0, 255}, black{0, 0, 0, 255};
  // The block of 16 × 9.6 moves inside the 40 × 20 box. Centred it spans x 24..40, so 22 is
  // outside; at the upper left it spans x 12..28, so 30 is outside; at the lower right it spans y
  // 6..15.6, so 17 is above it.
  for (Case c : {Case{platform::TextAlignment::middle_center, 32, 16, 22, 16},
                 Case{platform::TextAlignment::upper_left, 13, 24, 30, 24},
                 Case{platform::TextAlignment::lower_right, 50, 7, 50, 17}}) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    text->set_alignment(c.alignment);
    text->set_text("abcd");
    run().render().capture_to_file("/shot");
    frames(1);
    Image shot = captured("/shot");
    EXPECT_EQ(pixel(shot, c.inside_x, c.inside_y), yellow);
    EXPECT_EQ(pixel(shot, c.outside_x, c.outside_y), black);
  }
  text->set_text("");
  run().render().capture_to_file("/shot");
  frames(1);
  EXPECT_EQ(pixel(captured("/shot"), 32, 16), black) << "an empty text shows nothing";
}

// Hostile scene data: boxes far past the screen or not finite cover it or nothing.
TEST_F(Capture, HugeAndNonFiniteBoxesAreClampedOrLeftOut) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Finite but close to the largest float, so further scaling to pixels can overflow. The box has
  // to be clamped to the screen rather than dropped.
  sprite_at("huge", {0, 0, 0}, {1, 0, 0, 1})->object().set_local_scale({3e38f, 3e38f, 1});
  sprite_at("endless", {inf, 0, 0}, {0, 1, 0, 1});
  sprite_at("nowhere", {nan, nan, 0}, {0, 1, 1, 1});
  platform::Sprite wide;
  wide.name = "wide";
  // Huge in pixels yet only 3e38 / 1e38 = 3 units across. At z 1 it lies behind the huge sprite at
  // z 0.
  wide.width = wide.height = 3e38f;
  wide.pixels_per_unit = 1e38f;
  wide.image = std::make_shared<const Image>(Image{1, 1, {0, 0, 255, 255}});
  sprite_at("wide", {0, 0, 1}, {1, 1, 1, 1})
      ->set_sprite(std::make_shared<const platform::Sprite>(wide));
  Object* canvas = run().create_object("ui");
  canvas->add_component<platform::Canvas>();
  // One infinite side is enough for the panel to be left out. Drawn over the sprites, it would
  // hide the red corners.
  run().create_object("panel", canvas)->add_component<platform::UiImage>()->set_size(1e30f, inf);
  run().render().capture_to_file("/shot");
  frames(1);
  Image shot = captured("/shot");
  ASSERT_EQ(shot.width, 64);
  // Red in two opposite corners shows that the huge sprite fills the screen and that nothing
  // placed at infinity or NaN was painted over it there.
  EXPECT_EQ(pixel(shot, 0, 0), (Rgba{255, 0, 0, 255})) << "the huge sprite covers the screen";
  EXPECT_EQ(pixel(shot, 63, 31), (Rgba{255, 0, 0, 255}));
}

}  // namespace
