// The effects frame by frame: blink bursts, the scroll loop, the bound
// overshoot of the pulses, hover and ramp alphas, the breath, the drift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_pointer_kit.h"
#include "frontend/effects/Effect_alpha_on_mouse_over.h"
#include "frontend/effects/Effect_fly_movement.h"
#include "frontend/effects/Effect_grow_and_shrink.h"
#include "frontend/effects/Effect_light_breath.h"
#include "frontend/effects/Effect_malfunctioning_lights.h"
#include "frontend/effects/Effect_scrollHorizontal_and_loop.h"
#include "frontend/effects/Effect_start_invisible.h"
#include "frontend/effects/Effect_up_down_movement.h"
#include "frontend/effects/goto_alpha.h"
#include "frontend/effects/romeros_hover_shader_controler.h"
#include "frontend/effects/text_copy_sprender_alpha.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"
#include "support/pointer_driver.h"
#include "support/run_fixture.h"

namespace {

using platform::SpriteRenderer;
using platform::Vec3;

class EffectFrames : public testkit::RunTest {
 protected:
  // An object with a sprite and the effect, set up by `configure` before its
  // creation hooks run, as scene data would be.
  template <class E, class F>
  E* place(F&& configure, Vec3 at = {}, Vec3 scale = {1, 1, 1}) {
    // The scope holds back the creation hooks until it ends, which is when this function returns.
    // The caller therefore gets an effect whose hooks have already run with the configured values,
    // though no frame has passed.
    platform::Run::BuildScope build(run());
    object = run().create_object("fx");
    object->set_local_position(at);
    object->set_local_scale(scale);
    // The sprite is added before the effect so that the effect finds one on its own object.
    sprite = object->add_component<SpriteRenderer>();
    E* effect = object->add_component<E>();
    configure(*effect);
    return effect;
  }
  // Both point at what the latest place() built and are null before it; the run owns the objects.
  platform::Object* object = nullptr;
  SpriteRenderer* sprite = nullptr;
};

// --- malfunctioning lights ---------------------------------------------------

struct BlinkCase {
  std::string what;
  int blinks;
  // Swaps the resting state: the sprite rests hidden and a blink shows it.
  bool inverse;
  // The sprite's state before the first frame. When it differs from the resting state, the effect
  // has to bring the sprite back first.
  bool starts_shown;
  std::string frames;  // S shown, H hidden, after each frame of 0.25 s
};

class Blinks : public EffectFrames, public ::testing::WithParamInterface<BlinkCase> {};

// With no variation the interval is exactly 1 s, and the flicker time of 0.1 s is shorter than a
// frame, so a blink lasts one frame. A frame of 0.25 s is exact in binary, so the count of frames
// does not drift through rounding.
TEST_P(Blinks, FollowTheBurstMachine) {
  const BlinkCase& c = GetParam();
  run().set_frame_time(0.25f);
  place<game::Effect_malfunctioning_lights>([&](auto& e) {
    e.number_of_blinks = c.blinks;
    e.inverse_effect = c.inverse;
    e.effect_time_frecuency = 1;
    e.effect_time_variation = 0;
    e.fliker_time = 0.1f;
  });
  // Set after the creation hooks and before the first frame, so the effect meets this state on its
  // first update.
  sprite->set_enabled(c.starts_shown);
  std::string seen;
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    frames(1);
    seen += sprite->enabled() ? 'S' : 'H';
  }
  EXPECT_EQ(seen, c.frames);
}

// In two_blinks the interval fills frames 1 to 4, blinks fall on frames 5 and 7 with rest on 6 and
// 8, and frame 9 starts the interval again, so the next blink is on frame 14. In
// starts_out_of_rest frame 5 only returns to rest, and the one counted blink comes on frame 6.
INSTANTIATE_TEST_SUITE_P(
    Table, Blinks,
    ::testing::Values(
        // Blinks one resting frame apart; frame 9 restarts the interval.
        BlinkCase{"two_blinks", 2, false, true, "SSSSHSHSSSSSSH"},
        BlinkCase{"no_blinks", 0, false, true, "SSSSSSSSSSSSSS"},
        BlinkCase{"inverse_rests_hidden", 1, true, false, "HHHHSHHHHHHSHH"},
        // Found out of rest: it returns after the flicker time and counts no blink.
        BlinkCase{"starts_out_of_rest", 1, false, false, "HHHHSHSSSSSSHS"}),
    [](const auto& info) { return info.param.what; });

// Twenty frames are 5 s with the default settings. The component has to survive them without a
// sprite and leave its counter at 0.
TEST_F(EffectFrames, BlinkingWithoutAnySpriteDoesNothing) {
  run().set_frame_time(0.25f);
  platform::Object* bare = run().create_object("bare");
  auto* e = bare->add_component<game::Effect_malfunctioning_lights>();
  frames(20);
  EXPECT_EQ(e->blinks_fired, 0);
}

// --- scroll loop -------------------------------------------------------------

TEST_F(EffectFrames, ScrollJumpsBackToThePlaceBeforeItsStartOffset) {
  // The object is created at 0 and moved to the offset of 5, then travels 0.5 a frame. It reaches
  // 10 on frame 10, and frame 11 puts it back at 0, the place it had before the offset, without
  // adding a step in that frame.
  run().set_frame_time(0.05f);
  place<game::Effect_scrollHorizontal_and_loop>([](auto& e) { e.starting_pos_x = 5; });
  std::vector<float> xs;
  for (int i = 0; i < 12; ++i) {
    frames(1);
    xs.push_back(object->position().x);
  }
  std::vector<float> expected{5.5f, 6, 6.5f, 7, 7.5f, 8, 8.5f, 9, 9.5f, 10, 0, 0.5f};
  ASSERT_EQ(xs.size(), expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i)
    EXPECT_FLOAT_EQ(xs[i], expected[i]) << "frame " << i + 1;
}

TEST_F(EffectFrames, ScrollFollowsTheObjectsOwnAxis) {
  run().set_frame_time(0.1f);
  place<game::Effect_scrollHorizontal_and_loop>([](auto& e) { e.speed = 1; });
  // After a quarter turn the object's own x axis points along the world's y axis, so a speed of 1
  // over 0.1 s moves it 0.1 in y. The tolerance allows for the rounding of the rotation.
  object->set_rotation(90);
  frames(1);
  EXPECT_NEAR(object->position().x, 0, 1e-6);
  EXPECT_NEAR(object->position().y, 0.1f, 1e-6);
}

// --- pulses: the overshoot pattern -------------------------------------------

struct PulseCase {
  std::string what;
  bool bob;  // the up-and-down bob instead of the scale pulse
  bool cushioned;
  // The start is the local y scale for the scale pulse and the local y position for the bob. The
  // speed is in units a second, before the cushioning factor.
  float min, max, start, speed;
  std::vector<float> shown;  // the value shown after each frame of 0.5 s
};

class Pulses : public EffectFrames, public ::testing::WithParamInterface<PulseCase> {};

// One table drives both effects, which shows that they share the same stepping. The change of
// direction is set to 10 s, far beyond the longest case of 2.5 s, so only the bounds shape the
// values.
TEST_P(Pulses, ShowTheExpectedValues) {
  const PulseCase& c = GetParam();
  run().set_frame_time(0.5f);
  if (c.bob) {
    place<game::Effect_up_down_movement>(
        [&](auto& e) {
          e.y_min = c.min;
          e.y_max = c.max;
          e.effect_speed = c.speed;
          e.time_change_direction = 10;
          e.cushioned_movement = c.cushioned;
        },
        {3, c.start, 7});
  } else {
    place<game::Effect_grow_and_shrink>(
        [&](auto& e) {
          // Random start would replace the bounds, the speed and the timing set below.
          e.random_start = false;
          e.scale_min = c.min;
          e.scale_max = c.max;
          e.effect_speed = c.speed;
          e.time_change_direction = 10;
          e.cushioned_movement = c.cushioned;
        },
        {}, {c.start, c.start, 2});
  }
  for (std::size_t i = 0; i < c.shown.size(); ++i) {
    frames(1);
    if (c.bob) {
      Vec3 p = object->local_position();
      EXPECT_FLOAT_EQ(p.y, c.shown[i]) << "frame " << i + 1;
      EXPECT_EQ(p.x, 3) << "x stays";
      EXPECT_EQ(p.z, 7) << "z stays";
    } else {
      Vec3 s = object->local_scale();
      EXPECT_FLOAT_EQ(s.y, c.shown[i]) << "frame " << i + 1;
      EXPECT_EQ(s.x, s.y) << "x follows y";
      EXPECT_EQ(s.z, 2) << "z stays";
    }
  }
}

// In the overshoot cases a full step is 1 * 0.5 s = 0.5. Frame 1 goes from 1 to 1.5, frame 2 adds
// 0.5 * 0.95 and shows 1.975, frame 3 is pulled back to 1.5, and frame 4 adds 0.5 * 0.85 and shows
// 1.925. The factor goes on shrinking in the frames that are pulled back.
INSTANTIATE_TEST_SUITE_P(
    Table, Pulses,
    ::testing::Values(
        // Step factors 1, 0.95, 0.9, 0.85, 0.8: past the bound, bound and bound
        // plus a step alternate.
        PulseCase{
            "grow_overshoot", false, true, 0.5f, 1.5f, 1, 1, {1.5f, 1.975f, 1.5f, 1.925f, 1.5f}},
        PulseCase{
            "bob_overshoot", true, true, 0.5f, 1.5f, 1, 1, {1.5f, 1.975f, 1.5f, 1.925f, 1.5f}},
        // With the default speed 0: a start outside the bounds (the default 0 and
        // 0) is pulled to the bound at once, one inside them stays.
        PulseCase{"grow_default_bounds", false, true, 0, 0, 1, 0, {0, 0, 0}},
        PulseCase{"bob_default_bounds", true, true, 0, 0, 1, 0, {0, 0, 0}},
        PulseCase{"grow_still_inside", false, true, 0.5f, 1.5f, 1, 0, {1, 1, 1}},
        // Without cushioning the scale pulse keeps its step factor 1, and the bob
        // moves with factor 1 too instead of standing still.
        PulseCase{"grow_uncushioned", false, false, 0, 10, 1, 1, {1.5f, 2, 2.5f}},
        PulseCase{"bob_uncushioned", true, false, 0, 10, 1, 1, {1.5f, 2, 2.5f}}),
    [](const auto& info) { return info.param.what; });

TEST_F(EffectFrames, PulseLosesMirroringOnItsFirstFrame) {
  run().set_frame_time(0.5f);
  place<game::Effect_grow_and_shrink>(
      [](auto& e) {
        e.random_start = false;
        e.scale_min = 0.5f;
        e.scale_max = 1.5f;
      },
      {}, {-1, 1, 1});
  // The pulse writes x from y, so a sprite mirrored by a scale of -1 turns to 1 even though the
  // speed is 0 and the size stays the same.
  frames(1);
  EXPECT_EQ(object->local_scale().x, 1);
}

// Here random_start keeps its default, so the effect draws its own values. The drawn speed is
// positive although start_moving_up is false. The ranges of the two bounds meet at 1, so the
// minimum cannot exceed the maximum.
TEST_F(EffectFrames, RandomPulseStartingDownWithNoSpeedStillGrowsFirst) {
  auto* e = place<game::Effect_grow_and_shrink>([](auto& e) { e.start_moving_up = false; });
  frames(1);
  EXPECT_GT(e->effect_speed, 0);
  EXPECT_GE(e->time_change_direction, 0.5f);
  EXPECT_LE(e->time_change_direction, 1);
  EXPECT_GE(e->scale_max, 1);
  EXPECT_LE(e->scale_max, 1.5f);
  EXPECT_GE(e->scale_min, 0.5f);
  EXPECT_LE(e->scale_min, 1);
}

// --- hover alpha, ramps, copies ----------------------------------------------

TEST_F(EffectFrames, HoverFadesInHoldsAtOneAndFadesOutAfterTheLeave) {
  run().set_frame_time(0.05f);
  frontend_kit::add_main_camera(run());
  platform::Object* button = frontend_kit::add_clickable(run(), "button", {0, 0, 0});
  auto* sp = button->add_component<SpriteRenderer>();
  sp->set_alpha(0);
  button->add_component<game::Effect_alpha_on_mouse_over>()->sp_render = sp;
  std::vector<float> seen;
  // The driver's move already runs a frame with the pointer on the button, so the first reading is
  // 0.5 and not 0. The fade covers 0.5 in a frame of 0.05 s.
  testkit::hover_world(run(), {0, 0});
  seen.push_back(sp->alpha());
  for (int i = 0; i < 2; ++i) {
    frames(1);
    seen.push_back(sp->alpha());
  }
  // The collider reaches from -1 to 1 on both axes, so (4, 4) is off the button. The first reading
  // after the leave is already one step down, at 0.5.
  testkit::hover_world(run(), {4, 4});
  seen.push_back(sp->alpha());
  for (int i = 0; i < 2; ++i) {
    frames(1);
    seen.push_back(sp->alpha());
  }
  std::vector<float> expected{0.5f, 1, 1, 0.5f, 0, 0};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << i;
}

// Only the component goes: the object stays and can still be asked for it. The log line carries
// the object's name, which tells an author which sign lacks a sprite.
TEST_F(EffectFrames, HoverWithoutASpriteLogsAndRemovesItself) {
  platform::Object* plain = run().create_object("plain_sign");
  plain->add_component<game::Effect_alpha_on_mouse_over>();
  frames(2);
  EXPECT_TRUE(log().contains("sprite renderer not found: plain_sign"));
  EXPECT_EQ(plain->get_component<game::Effect_alpha_on_mouse_over>(), nullptr);
}

TEST_F(EffectFrames, RampMovesEverySpriteThenLeavesThemAlone) {
  run().set_frame_time(0.25f);
  platform::Object* o = run().create_object("door");
  auto* first = o->add_component<SpriteRenderer>();
  auto* second = run().create_object("door_frame")->add_component<SpriteRenderer>();
  // The ramp starts from the first sprite's alpha, so the 0.9 of the second is overwritten on the
  // first frame. With the default target of 1 it climbs 0.25 a frame and arrives on the fourth.
  first->set_alpha(0);
  second->set_alpha(0.9f);
  auto* ramp = o->add_component<game::goto_alpha>();
  ramp->sp_render = {first, second};
  std::vector<float> expected{0.25f, 0.5f, 0.75f, 1};
  for (float a : expected) {
    frames(1);
    EXPECT_FLOAT_EQ(first->alpha(), a);
    EXPECT_FLOAT_EQ(second->alpha(), a) << "every sprite shows the ramp's alpha";
  }
  first->set_alpha(0.3f);
  frames(3);
  EXPECT_FLOAT_EQ(first->alpha(), 0.3f) << "at its target the ramp touches nothing";
  // The step starts from the ramp's own value of 1 and not from the 0.3 just set on the sprite: 1
  // - 0.25 = 0.75.
  ramp->target_alpha = 0.5f;
  frames(1);
  EXPECT_FLOAT_EQ(first->alpha(), 0.75f) << "a new target is followed at once";
}

// The first sprite has the default alpha of 1, which is also the default target. The ramp has no
// way to go and writes nothing, so the second sprite keeps its 0.4.
TEST_F(EffectFrames, RampAlreadyAtItsTargetKeepsOtherAlphas) {
  platform::Object* o = run().create_object("door");
  auto* first = o->add_component<SpriteRenderer>();
  auto* second = o->add_component<SpriteRenderer>();
  second->set_alpha(0.4f);
  o->add_component<game::goto_alpha>()->sp_render = {first, second};
  frames(3);
  EXPECT_FLOAT_EQ(second->alpha(), 0.4f);
}

TEST_F(EffectFrames, RampDisabledInTheSceneReadsItsAlphaWhenFirstEnabled) {
  run().set_frame_time(0.25f);
  platform::Object* o = run().create_object("door");
  auto* sp = o->add_component<SpriteRenderer>();
  auto* ramp = o->add_component<game::goto_alpha>();
  ramp->sp_render = {sp};
  // Disabled before any frame has run, so its start is put off until it is enabled. The alpha set
  // meanwhile is the one it reads: 0.5 + 0.25 = 0.75.
  ramp->set_enabled(false);
  frames(2);
  sp->set_alpha(0.5f);
  ramp->set_enabled(true);
  frames(1);
  EXPECT_FLOAT_EQ(sp->alpha(), 0.75f) << "from the alpha it found when enabled";
  ramp->set_enabled(false);
  frames(2);
  // The ramp still holds 0.75 from before the pause. One step takes it to 1; reading the sprite
  // again would have given 0.1 + 0.25 = 0.35.
  sp->set_alpha(0.1f);
  ramp->set_enabled(true);
  frames(1);
  EXPECT_FLOAT_EQ(sp->alpha(), 1) << "enabling again does not read the alpha again";
}

TEST_F(EffectFrames, ComponentsWithoutWhatTheyWorkOnRemoveThemselves) {
  platform::Object* o = run().create_object("o");
  o->add_component<game::goto_alpha>();
  auto* copy_without_sprite = o->add_component<game::text_copy_sprender_alpha>();
  // This object has a sprite to copy from but no text to write to, so each copy component lacks
  // exactly one of the two things it needs.
  platform::Object* no_text = run().create_object("no_text");
  auto* copy_without_text = no_text->add_component<game::text_copy_sprender_alpha>();
  copy_without_text->parent_obj = no_text->add_component<SpriteRenderer>();
  (void)copy_without_sprite;
  frames(2);
  EXPECT_EQ(o->get_component<game::goto_alpha>(), nullptr);
  EXPECT_EQ(o->get_component<game::text_copy_sprender_alpha>(), nullptr);
  EXPECT_EQ(no_text->get_component<game::text_copy_sprender_alpha>(), nullptr);
  EXPECT_FALSE(log().contains("not found")) << "silently";
}

TEST_F(EffectFrames, TextTakesTheSpritesAlphaAndKeepsItsColour) {
  platform::Object* sign = run().create_object("sign");
  auto* sp = sign->add_component<SpriteRenderer>();
  sp->set_alpha(0.25f);
  platform::Object* label = run().create_object("label");
  auto* text = label->add_component<platform::UiText>();
  text->set_color({0.2f, 0.4f, 0.6f, 1});
  // The sprite sits on another object than the text, so the link is this pointer and not a search
  // on the label itself.
  label->add_component<game::text_copy_sprender_alpha>()->parent_obj = sp;
  frames(1);
  // Exact equality is enough here: red, green and blue stay as set, and the alpha is taken over
  // without arithmetic.
  EXPECT_EQ(text->color(), (platform::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  sp->set_alpha(0.75f);
  frames(1);
  EXPECT_FLOAT_EQ(text->color().a, 0.75f);
}

// No frame runs before the check, so the sprite is cleared during creation and is not seen at full
// alpha first.
TEST_F(EffectFrames, StartInvisibleClearsItsSprite) {
  place<game::Effect_start_invisible>([](auto&) {});
  EXPECT_EQ(sprite->alpha(), 0);
}

// The 0.2 set before the start is lost, because the start writes 1 into the field. Values set
// later are passed on, so a limit has to be set after the first frame to take effect.
TEST_F(EffectFrames, ShaderValueStartsAtOneAndFollowsTheFieldAfter) {
  auto* c = run().create_object("hover")->add_component<game::romeros_hover_shader_controler>();
  c->_alpha_limit = 0.2f;
  frames(1);
  EXPECT_EQ(run().render().global_float("_max_alpha"), 1) << "forced to 1 at the start";
  c->_alpha_limit = 0.4f;
  frames(1);
  EXPECT_FLOAT_EQ(run().render().global_float("_max_alpha"), 0.4f);
  // Plays another writer of the same global. The controller's next frame overwrites it, so the
  // value holds only through the field.
  run().render().set_global_float("_max_alpha", 0);
  frames(1);
  EXPECT_FLOAT_EQ(run().render().global_float("_max_alpha"), 0.4f) << "rewritten every frame";
}

// --- breath and drift ----------------------------------------------------------

TEST_F(EffectFrames, BreathEasesBetweenHalfAndFullScaleAndAlphaFollows) {
  // The phase starts at 1 and moves 0.25 a frame, down to 0 and up again. The scale is the smooth
  // step from 0.5 to 1: phase 0.75 gives 0.921875, 0.5 gives 0.75, 0.25 gives 0.578125 and 0 gives
  // 0.5. The z scale of 3 must stay out of it.
  run().set_frame_time(0.25f);
  place<game::Effect_light_breath>(
      [](auto& e) {
        e.random_start = false;
        e.animate_alpha = true;
      },
      {}, {1, 1, 3});
  EXPECT_EQ(object->local_scale(), (Vec3{1, 1, 3})) << "start phase 1 is full scale";
  std::vector<float> expected{0.921875f, 0.75f, 0.578125f, 0.5f, 0.578125f};
  for (float v : expected) {
    frames(1);
    EXPECT_FLOAT_EQ(object->local_scale().x, v);
    EXPECT_FLOAT_EQ(object->local_scale().y, v);
    EXPECT_EQ(object->local_scale().z, 3);
    EXPECT_FLOAT_EQ(sprite->alpha(), v);
  }
}

// Eight frames are 2 s, one whole breath down and up, so a dip in alpha could not fall outside the
// check. Half of a full scale of 2 is still 1, so an alpha that follows the breath does not drop
// below full.
TEST_F(EffectFrames, BreathOfALargeLightKeepsFullAlpha) {
  run().set_frame_time(0.25f);
  place<game::Effect_light_breath>(
      [](auto& e) {
        e.random_start = false;
        e.animate_alpha = true;
        e.animate_size = false;
      },
      {}, {2, 2, 1});
  for (int i = 0; i < 8; ++i) {
    frames(1);
    EXPECT_EQ(sprite->alpha(), 1);
    EXPECT_EQ(object->local_scale().x, 2) << "size not animated";
  }
}

TEST_F(EffectFrames, DriftIsPinnedAroundWhereItWasCreated) {
  run().set_frame_time(0.25f);
  platform::Object* parent = run().create_object("cloud_bank");
  {
    // The scope ends before the first frame and after the position is set, so the hook that
    // remembers the place sees (2, 3, 1). The parent is still at the origin then, so the local and
    // the world position agree.
    platform::Run::BuildScope build(run());
    object = run().create_object("bird", parent);
    object->set_local_position({2, 3, 1});
    object->add_component<game::Effect_fly_movement>();
  }
  frames(1);
  EXPECT_EQ(object->position(), (Vec3{2, 3, 1})) << "phase 0.5 is the middle";
  // Carried along, the bird would be more than ten units away. Instead its world position is the
  // remembered place plus the drift, which at phase 1 is 1 in both x and y.
  parent->set_position({10, 10, 0});
  frames(1);
  EXPECT_EQ(object->position(), (Vec3{3, 4, 1})) << "the parent's move does not carry it";
}

// The rates are drawn during creation, so no frame is needed. They are 5 to 7 times the amplitude:
// with amp_x at 2 that gives 10 to 14, while the untouched y axis gives 5 to 7.
TEST_F(EffectFrames, DriftDrawsItsRatesFromTheAmplitudes) {
  auto* e = place<game::Effect_fly_movement>([](auto& e) {
    e.random_speed = true;
    e.random_effect_time = true;
    e.amp_x = 2;
  });
  EXPECT_GE(e->speed_x, 10);
  EXPECT_LE(e->speed_x, 14);
  EXPECT_GE(e->speed_y, 5);
  EXPECT_LE(e->speed_y, 7);
  EXPECT_EQ(e->eff_time, 0) << "a random start time below 0 stays 0";
}

}  // namespace
