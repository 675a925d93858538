/*
 * Sprite renderers are checked for their world bounds, their material parameters and the way
 * sprites are named in data. Sprites are registered with the run's render system, directly or
 * through a JSON manifest, and a renderer holds a reference to one. Bounds come from the sprite's
 * size and pivot together with the object's transform. Errors in data come back as text, where an
 * empty string means success, and must leave the earlier state as it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/run_fixture.h"

namespace {

using platform::Bounds;
using platform::SpriteRenderer;
using platform::Vec2;
using platform::Vec3;

class Sprites : public testkit::RunTest {
 protected:
  // The sprite may be null, which gives a renderer with nothing to show.
  SpriteRenderer* make(const char* name, platform::SpriteRef sprite) {
    auto* r = run().create_object(name)->add_component<SpriteRenderer>();
    r->set_sprite(std::move(sprite));
    return r;
  }
};

TEST_F(Sprites, BoundsFollowPivotFlipsScaleAndRotation) {
  // 100 × 50 pixels at 100 per unit: 1 × 0.5 units, pivot at the bottom-left corner.
  auto corner = run().render().register_sprite("corner", 100, 50, 100, {0, 0});
  auto centred = run().render().register_sprite("centred", 100, 50, 100, {0.5f, 0.5f});
  struct Case {
    const char* what;
    platform::SpriteRef sprite;
    Vec3 scale;
    float rotation;
    bool flip_x, flip_y;
    Bounds expected;
  };
  // The object stands at (2, 1), so the corner sprite spans x 2..3 and y 1..1.5. Flips and
  // negative scale mirror about the pivot, not the sprite's middle: a scale of -2 gives x 0..2.
  // The quarter turn swaps the half sizes 0.5 and 0.25, giving x 1.75..2.25 and y 0.5..1.5. In
  // every case min must stay below max.
  const Case cases[] = {
      {"plain", corner, {1, 1, 1}, 0, false, false, {{2, 1}, {3, 1.5f}}},
      {"flip x mirrors about the pivot", corner, {1, 1, 1}, 0, true, false, {{1, 1}, {2, 1.5f}}},
      {"flip y", corner, {1, 1, 1}, 0, false, true, {{2, 0.5f}, {3, 1}}},
      {"scale", corner, {2, 3, 1}, 0, false, false, {{2, 1}, {4, 2.5f}}},
      {"negative scale", corner, {-2, 1, 1}, 0, false, false, {{0, 1}, {2, 1.5f}}},
      {"flip and negative scale cancel", corner, {-1, 1, 1}, 0, true, false, {{2, 1}, {3, 1.5f}}},
      {"centred pivot", centred, {1, 1, 1}, 0, false, false, {{1.5f, 0.75f}, {2.5f, 1.25f}}},
      {"quarter turn", centred, {1, 1, 1}, 90, false, false, {{1.75f, 0.5f}, {2.25f, 1.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* r = make("s", c.sprite);
    r->object().set_position({2, 1, 5});
    r->object().set_local_scale(c.scale);
    r->object().set_rotation(c.rotation);
    r->set_flip_x(c.flip_x);
    r->set_flip_y(c.flip_y);
    Bounds b = r->bounds();
    // A tolerance is needed because the sine and cosine of a quarter turn are not exact in
    // floating point.
    EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-5f);
    EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-5f);
    EXPECT_NEAR(b.max.x, c.expected.max.x, 1e-5f);
    EXPECT_NEAR(b.max.y, c.expected.max.y, 1e-5f);
  }
}

// The parent's scale shrinks both the offset and the size: the centre is 10 + 2 * 0.5 = 11, and
// the 2 unit tile becomes 1 unit wide, so x runs 10.5..11.5.
TEST_F(Sprites, BoundsUnderAScaledParent) {
  auto sprite = run().render().register_sprite("tile", 200, 200, 100, {0.5f, 0.5f});
  platform::Object* parent = run().create_object("panel");
  parent->set_local_scale({0.5f, 0.5f, 1});
  parent->set_position({10, 0, 0});
  SpriteRenderer* r = make("tile", sprite);
  r->object().set_parent(parent, false);
  r->object().set_local_position({2, 0, 0});
  Bounds b = r->bounds();
  EXPECT_FLOAT_EQ(b.min.x, 10.5f);
  EXPECT_FLOAT_EQ(b.max.x, 11.5f);
  EXPECT_FLOAT_EQ(b.size().y, 1.0f);
}

// Without a sprite the bounds shrink to the object's own position instead of falling back to the
// origin.
TEST_F(Sprites, WithoutASpriteTheBoundsAreAPointAndTheNameEmpty) {
  SpriteRenderer* r = make("empty", nullptr);
  r->object().set_position({4, 5, 0});
  EXPECT_EQ(r->sprite_name(), "");
  EXPECT_EQ(r->bounds().size(), (Vec2{0, 0}));
  EXPECT_EQ(r->bounds().center(), (Vec2{4, 5}));
}

// An unset parameter reads as zero, or as a fully transparent black, so has_float is the way to
// tell "unset" from "set to 0". Values set on one renderer must not show up on another.
TEST_F(Sprites, MaterialParametersArePerRendererAndGlobalsAreShared) {
  SpriteRenderer* a = make("a", nullptr);
  SpriteRenderer* b = make("b", nullptr);
  EXPECT_FLOAT_EQ(a->get_float("_speed"), 0.0f);
  EXPECT_FALSE(a->has_float("_speed"));
  a->set_float("_speed", 2.5f);
  a->set_color_param("_tint", {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(a->get_float("_speed"), 2.5f);
  EXPECT_TRUE(a->has_float("_speed"));
  EXPECT_FALSE(b->has_float("_speed"));
  EXPECT_EQ(a->get_color_param("_tint"), (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(b->get_color_param("_tint"), (platform::Color{0, 0, 0, 0}));

  auto& render = run().render();
  EXPECT_FLOAT_EQ(render.global_float("_clamp_time"), 0.0f);
  render.set_global_float("_clamp_time", 12.25f);
  render.set_global_float("_max_alpha", 0.5f);
  // Setting a global again replaces its value and leaves the others alone.
  render.set_global_float("_clamp_time", 13.0f);
  EXPECT_FLOAT_EQ(render.global_float("_clamp_time"), 13.0f);
  EXPECT_FLOAT_EQ(render.global_float("_max_alpha"), 0.5f);
  render.set_global_color("_fog", {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(render.global_color("_fog"), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(render.global_color("_none"), (platform::Color{0, 0, 0, 0}));
}

TEST_F(Sprites, ManifestAndSceneDataNameSprites) {
  using nlohmann::json;
  auto& render = run().render();
  EXPECT_EQ(render.load_manifest(json::parse(R"({"sprites": [
      {"name": "icon_hotspot", "width": 64, "height": 32, "pixels_per_unit": 64,
       "pivot": [0.5, 0]}]})")),
            "");
  auto icon = render.find_sprite("icon_hotspot");
  ASSERT_TRUE(icon);
  // 64 x 32 pixels at 64 per unit make 1 x 0.5 units.
  EXPECT_EQ(icon->world_size(), (Vec2{1, 0.5f}));
  EXPECT_EQ(icon->pivot, (Vec2{0.5f, 0}));

  // In the first manifest the faulty entry comes after an acceptable "a", so a loader that
  // registers entries as it reads them would leave "a" behind. The others have zero pixels per
  // unit, an unknown key in an entry, and an unknown key at the top.
  for (const char* bad : {R"({"sprites": [{"name": "a", "width": 1}, {"width": 2}]})",
                          R"({"sprites": [{"name": "a", "pixels_per_unit": 0}]})",
                          R"({"sprites": [{"name": "a", "size": 3}]})", R"({"sprite": []})"}) {
    SCOPED_TRACE(bad);
    EXPECT_NE(render.load_manifest(json::parse(bad)), "");
    EXPECT_FALSE(render.find_sprite("a")) << "half loaded";
  }

  // Finds no objects and drops deferred work, so the sprite field has to resolve its name right
  // away, without help from the context.
  struct NoContext : platform::FieldContext {
    platform::Object* find_object(std::string_view) override { return nullptr; }
    void defer(std::function<std::string()>) override {}
  } ctx;
  SpriteRenderer* r = make("marker", nullptr);
  // Sets the sprite through the class's field table, as a name in JSON, rather than through
  // set_sprite. The icon registered above must still be there after the rejected manifests.
  const auto* field = SpriteRenderer::static_class().find_field("sprite");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->set(*r, json("icon_hotspot"), ctx), "");
  EXPECT_EQ(r->sprite_name(), "icon_hotspot");
  EXPECT_NE(field->set(*r, json("icon_missing"), ctx).find("no sprite named 'icon_missing'"),
            std::string::npos);
  // The failed assignment keeps the previous sprite.
  EXPECT_EQ(r->sprite_name(), "icon_hotspot");
}

}  // namespace
