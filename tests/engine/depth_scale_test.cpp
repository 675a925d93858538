// Perspective scale from markers, and switching marker sets between floor levels.
#include <gtest/gtest.h>

#include "engine/characters/Obj_sizeCalculator.h"
#include "engine/characters/change_lvl_resizer_trigger.h"
#include "platform/core/run.h"
#include "support/run_fixture.h"

namespace {

using platform::Vec3;

// Checks that a walker's scale follows tagged markers, whose own x scale is the size wanted at
// their position. Markers and walker are placed first, a frame lets the calculator find them, and
// later frames rescale the walker from wherever it then stands. The level tests add a trigger that
// activates one of two marker sets, so the scale also shows which set the calculator found. Marker
// heights are the same in both sets, and only their scales differ.
class DepthScale : public testkit::RunTest {
 protected:
  // Only x carries the marker's value; y and z stay 1.
  platform::Object* marker(const char* tag, Vec3 at, float scale) {
    platform::Object* m = run().create_object("marker");
    m->set_tag(tag);
    m->set_position(at);
    m->set_local_scale({scale, 1, 1});
    return m;
  }
  game::Obj_sizeCalculator* walker(Vec3 at) {
    platform::Object* o = run().create_object("walker");
    o->set_position(at);
    return o->add_component<game::Obj_sizeCalculator>();
  }
};

TEST_F(DepthScale, HeightBetweenTwoMarkersGivesTheScale) {
  marker("player_resizer", {0, -3, 0}, 0.6f);
  marker("player_resizer", {0, -5, 0}, 1.0f);
  game::Obj_sizeCalculator* w = walker({0, -4, 0});
  frames(1);
  struct Case {
    float y, scale;
  };
  // The scale is linear between the markers: y = -3.5 is a quarter of the way down, so 0.6 + 0.25
  // x 0.4 = 0.7. Beyond either marker it holds at the nearer one's scale, 0.6 at -2 and 1.0 at -6.
  for (const Case& c :
       {Case{-4, 0.8f}, Case{-2, 0.6f}, Case{-6, 1.0f}, Case{-3, 0.6f}, Case{-3.5f, 0.7f}}) {
    w->object().set_position({0, c.y, 0});
    frames(1);
    EXPECT_NEAR(w->object().local_scale().x, c.scale, 1e-6f) << c.y;
    EXPECT_EQ(w->object().local_scale().y, w->object().local_scale().x);
    EXPECT_EQ(w->object().local_scale().z, 1);
  }
  EXPECT_TRUE(w->check_vertical_size);
  EXPECT_FALSE(w->check_horizontal_size);
}

TEST_F(DepthScale, HorizontalMarkersAndTheCharactersOwnFactorMultiply) {
  marker("player_resizer", {0, -3, 0}, 0.6f);
  marker("player_resizer", {0, -5, 0}, 1.0f);
  marker("player_resizer_horizontal", {0, 0, 0}, 0.5f);
  marker("player_resizer_horizontal", {10, 0, 0}, 1.0f);
  game::Obj_sizeCalculator* w = walker({5, -4, 0});
  frames(1);
  // Height gives 0.8 and the midpoint between x = 0 and x = 10 gives 0.75; their product is 0.6.
  EXPECT_NEAR(w->object().local_scale().x, 0.6f, 1e-6f);
  w->special_size = 2;
  frames(1);
  EXPECT_NEAR(w->object().local_scale().x, 1.2f, 1e-6f);
  // With check_size off, a scale set by hand must survive the next frame.
  w->check_size = false;
  w->object().set_local_scale({1, 1, 1});
  frames(1);
  EXPECT_EQ(w->object().local_scale().x, 1);
}

TEST_F(DepthScale, OneMarkerIsTooFewAndTheSceneScaleStays) {
  marker("player_resizer", {0, -3, 0}, 0.6f);
  game::Obj_sizeCalculator* w = walker({0, -4, 0});
  w->object().set_local_scale({1.3f, 1.3f, 1});
  // Kept because the calculator removes itself, after which w must not be used; the object lives
  // on.
  platform::Object* o = &w->object();
  frames(2);
  EXPECT_EQ(o->get_component<game::Obj_sizeCalculator>(), nullptr);
  EXPECT_EQ(o->local_scale().x, 1.3f);
}

// With both markers at -3 there is no height span to divide by, so the first argument's scale is
// the answer. Swapping in b as the first marker changes the result to 0.9. The method is called
// directly, before any frame has run.
TEST_F(DepthScale, MarkersAtOneHeightGiveTheFirstMarkersScale) {
  game::Obj_sizeCalculator* w = walker({0, -4, 0});
  platform::Object* a = marker("x", {0, -3, 0}, 0.6f);
  platform::Object* b = marker("x", {5, -3, 0}, 0.9f);
  EXPECT_FLOAT_EQ(
      w->calculate_size_with_the_two_closest_objects(a, b, game::Obj_sizeCalculator::axis_y), 0.6f);
  EXPECT_FLOAT_EQ(
      w->calculate_size_with_the_two_closest_objects(b, b, game::Obj_sizeCalculator::axis_y), 0.9f);
}

class LevelTrigger : public DepthScale {
 protected:
  // Two marker sets; the trigger stands at x = 0.
  void build(bool trigger_first) {
    // The target and both lists are filled in while the scope is open, before the first frame.
    // Creation order is the one thing trigger_first changes.
    platform::Run::BuildScope scope(run());
    auto make_trigger = [&] {
      platform::Object* t = run().create_object("level_trigger");
      trigger = t->add_component<game::change_lvl_resizer_trigger>();
    };
    if (trigger_first) make_trigger();
    calc = walker({-2, -4, 0});
    if (!trigger_first) make_trigger();
    trigger->target = &calc->object();
    trigger->resizers_mode1 = {marker("player_resizer", {0, -3, 0}, 0.6f),
                               marker("player_resizer", {0, -5, 0}, 1.0f)};
    trigger->resizers_mode2 = {marker("player_resizer", {0, -3, 0}, 0.3f),
                               marker("player_resizer", {0, -5, 0}, 0.5f)};
  }
  // True only when both markers of the set are active, so false does not prove that both are off.
  // Any number other than 1 reads the second set.
  bool set_active(int set) {
    auto& s = set == 1 ? trigger->resizers_mode1 : trigger->resizers_mode2;
    return s[0]->active_self() && s[1]->active_self();
  }
  game::change_lvl_resizer_trigger* trigger = nullptr;
  game::Obj_sizeCalculator* calc = nullptr;
};

// The trigger chooses its set before the size calculator looks for markers,
// whichever comes first in the scene.
TEST_F(LevelTrigger, StartsBeforeTheSizeCalculator) {
  build(false);
  frames(1);
  // Four markers exist, so a count of two means the inactive set was left out. Set two gives 0.4
  // at y = -4, where set one would give 0.8.
  EXPECT_EQ(calc->size_reference_y.size(), 2u);
  EXPECT_NEAR(calc->object().local_scale().x, 0.4f, 1e-6f);
  EXPECT_EQ(trigger->target_script.get(), calc);  // the target's own calculator
}

TEST_F(LevelTrigger, StartingOnTheLeftKeepsSetTwoUntilCrossingBack) {
  build(true);
  frames(1);
  EXPECT_FALSE(trigger->state);
  EXPECT_TRUE(set_active(2));
  EXPECT_FALSE(set_active(1));
  // Going right turns state to true but leaves set two in place; only the return to the left
  // brings set one. State is therefore false with either set, and tells the side rather than the
  // set.
  calc->object().set_position({2, -4, 0});
  frames(1);
  EXPECT_TRUE(trigger->state);
  EXPECT_TRUE(set_active(2));
  calc->object().set_position({0, -4, 0});  // at the trigger's x counts as left
  frames(1);
  EXPECT_FALSE(trigger->state);
  EXPECT_TRUE(set_active(1));
  EXPECT_FALSE(set_active(2));

  trigger->target_script = calc;
  // Called directly, false selects set two, and the calculator again holds two markers rather than
  // four.
  trigger->change_mode(false);
  EXPECT_TRUE(set_active(2));
  EXPECT_FALSE(trigger->state);
  EXPECT_EQ(calc->size_reference_y.size(), 2u);
}

}  // namespace
