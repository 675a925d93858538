// The shared easing and motion arithmetic, checked against hand-worked values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math/motion.h"

namespace {

using namespace game::motion;

// The text becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The function is called inside the test body, not while the table is built.
struct MathCase {
  std::string what;
  std::function<float()> f;
  float expected;
};

class EffectMath : public ::testing::TestWithParam<MathCase> {};

// Compares within four units in the last place, which absorbs float rounding but not a wrong
// formula.
TEST_P(EffectMath, GivesTheWorkedValue) {
  EXPECT_FLOAT_EQ(GetParam().f(), GetParam().expected);
}

// The ping-pong rises to its length and falls back: 1.5 gives 2 - 1.5 = 0.5, and with length 2 an
// input of 3 gives 4 - 3 = 1. The smooth step weighs t as t * t * (3 - 2t): 0.75 gives 0.84375,
// and from 0.5 to 1 that is 0.5 + 0.5 * 0.84375 = 0.921875.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectMath,
    ::testing::Values(
        MathCase{"ping_pong_0", [] { return ping_pong(0); }, 0},
        MathCase{"ping_pong_half", [] { return ping_pong(0.5f); }, 0.5f},
        MathCase{"ping_pong_1", [] { return ping_pong(1); }, 1},
        MathCase{"ping_pong_1_5", [] { return ping_pong(1.5f); }, 0.5f},
        MathCase{"ping_pong_2", [] { return ping_pong(2); }, 0},
        MathCase{"ping_pong_3", [] { return ping_pong(3); }, 1},
        MathCase{"ping_pong_negative", [] { return ping_pong(-0.5f); }, 0.5f},
        MathCase{"smooth_step_middle", [] { return smooth_step(-1, 1, 0.5f); }, 0},
        MathCase{"smooth_step_clamped_high", [] { return smooth_step(-1, 1, 2); }, 1},
        MathCase{"smooth_step_clamped_low", [] { return smooth_step(-1, 1, -3); }, -1},
        MathCase{"smooth_step_quarter", [] { return smooth_step(0.5f, 1, 0.75f); }, 0.921875f},
        MathCase{"lerp_clamped", [] { return lerp(2, 4, 1.5f); }, 4},
        MathCase{"lerp_inside", [] { return lerp(2, 4, 0.25f); }, 2.5f},
        MathCase{"move_towards_step", [] { return move_towards(0, 1, 0.3f); }, 0.3f},
        MathCase{"move_towards_arrives", [] { return move_towards(0.9f, 1, 0.3f); }, 1},
        MathCase{"move_towards_down", [] { return move_towards(1, 0, 0.25f); }, 0.75f},
        MathCase{"clamp01_high", [] { return clamp01(1.7f); }, 1},
        // The camera's pulse runs the same ping-pong over a longer period.
        MathCase{"ping_pong_length_2", [] { return ping_pong(3, 2); }, 1},
        MathCase{"ping_pong_length_2_rising", [] { return ping_pong(1.5f, 2); }, 1.5f},
        // Walkers, the camera and the verb menu step in the plane with the same rule.
        MathCase{"move_towards_point_step",
                 [] {
                   // The target is 5 away, so a step of 2 covers two fifths of the way and x
                   // becomes 3 * 0.4 = 1.2.
                   return move_towards(platform::Vec3{0, 0, 0}, platform::Vec3{3, 4, 0}, 2).x;
                 },
                 1.2f},
        MathCase{"move_towards_point_arrives",
                 [] {
                   // The step equals the distance, so the point lands exactly on the target.
                   return move_towards(platform::Vec3{0, 0, 0}, platform::Vec3{3, 4, 0}, 5).y;
                 },
                 4}),
    [](const auto& info) { return info.param.what; });

}  // namespace
