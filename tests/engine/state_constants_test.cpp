// The shared arithmetic and colours, with the float examples the game relies on,
// and the arrays built from the constants.
#include <gtest/gtest.h>

#include <set>

#include "engine/math/calculation.h"
#include "engine/math/qmere_colors.h"
#include "engine/names/constNames.h"

namespace {

using game::calculation;

// Fixed inputs and exact results pin down the rounding, boundary and parsing rules of the shared
// helpers, and the content of the constant arrays. The tests share no state and can run in any
// order. Many inputs sit right on a limit, such as a half or an exact range, where a small change
// in the arithmetic would show.
TEST(CalculationTest, DepthRoundsHalvesToEvenInFloat) {
  struct Case {
    float y;
    int offset, depth;
  };
  // The offset is added before rounding. For y -0.0025 and offset 3 the sum is 2.5 + 3 = 5.5,
  // which rounds to 6; rounding 2.5 first would give 2 + 3 = 5.
  for (Case c : {Case{0.0125f, 0, -12}, Case{-0.0025f, 3, 6}, Case{1, 0, -1000},
                 Case{0.0005f, 0, 0}, Case{-0.0015f, 0, 2}, Case{0.0035f, 10, 6}})
    EXPECT_EQ(calculation::calculate_depth({0, c.y, 0}, c.offset), c.depth) << c.y;
}

TEST(CalculationTest, FacingAnglesRunFromUpToTheLeft) {
  struct Case {
    platform::Vec3 first, second;
    float angle;
  };
  // The angle is the direction from the first point to the second, counted anticlockwise with up
  // as 0: left is 90, down 180, right 270. Equal points give 90, and z is ignored, as the last row
  // shows.
  const Case cases[] = {
      {{1, 1, 0}, {0, 0, 0}, 135}, {{-1, 1, 0}, {0, 0, 0}, 225}, {{0, -1, 0}, {0, 0, 0}, 0},
      {{1, 0, 0}, {0, 0, 0}, 90},  {{0, 1, 0}, {0, 0, 0}, 180},  {{-1, 0, 0}, {0, 0, 0}, 270},
      {{2, 2, 0}, {2, 2, 0}, 90},  {{5, 3, 9}, {5, 4, 0}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calculation::calc_angle_between_2_points(c.first, c.second), c.angle)
        << c.first.x << "," << c.first.y;
  EXPECT_EQ(calculation::whole_degrees(-0.5f), 0);
  // -0.6 rounds to -1 and wraps to 359, while -0.5 rounds to the even 0 and needs no wrap.
  EXPECT_EQ(calculation::whole_degrees(-0.6f), 359);
  EXPECT_EQ(calculation::whole_degrees(44.5f), 44);
}

TEST(CalculationTest, RangesDistancesAndGridCells) {
  // For single numbers the range itself is outside: a difference of exactly 0.5 fails.
  EXPECT_FALSE(calculation::check_position2D_with_range(1.0f, 1.5f, 0.5f));
  EXPECT_TRUE(calculation::check_position2D_with_range(1.0f, 1.4f, 0.5f));
  // For points the range is included and each axis is tested alone. The straight distance here is
  // about 0.71, yet 0.5 on both axes passes, and z is not looked at.
  EXPECT_TRUE(calculation::check_position2D_with_range(platform::Vec3{0, 0, 0},
                                                       platform::Vec3{0.5f, -0.5f, 9}, 0.5f));
  EXPECT_FALSE(calculation::check_position2D_with_range(platform::Vec3{0, 0, 0},
                                                        platform::Vec3{0.5f, 0.75f, 0}, 0.5f));
  EXPECT_EQ(calculation::get_distance_2d({0, 0, 0}, {3, 0, 4}), 5) << "z counts";
  EXPECT_EQ(calculation::get_distance_2d(2.0f, -1.0f), 3);
  // y is negated before rounding down: 3.5 becomes -3.5 and then -4, and in the next line -0.5
  // becomes 0.5 and then 0.
  EXPECT_EQ(calculation::position_to_grid(2.5f, 3.5f, 1, 1), std::make_pair(2, -4));
  EXPECT_EQ(calculation::position_to_grid(-1.5f, -0.5f, 1, 1), std::make_pair(-2, 0));
}

TEST(ColoursTest, HexTextBothWays) {
  struct Case {
    const char* hex;
    platform::Color colour;
  };
  const Case cases[] = {
      {"#FF8000", {1, 128 / 255.0f, 0, 1}},
      {"0x00FF0080", {0, 1, 0, 128 / 255.0f}},
      {"ff8000", {1, 128 / 255.0f, 0, 1}},
      {"#0x#102030", {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}},
      {"1020304", {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}},  // seven digits: no alpha
      {"#FFF", {0, 0, 0, 1}},                                   // too short: black
      {"GG0000", {0, 0, 0, 1}},                                 // not hexadecimal: black
  };
  for (const Case& c : cases) EXPECT_EQ(game::qmere_colors::hexToColor(c.hex), c.colour) << c.hex;
  // Alpha is dropped, and each channel takes two upper-case digits, so 1 is written as 01 in the
  // next line.
  EXPECT_EQ(game::qmere_colors::colorToHex({255, 128, 0, 10}), "FF8000");
  EXPECT_EQ(game::qmere_colors::colorToHex({1, 171, 15, 255}), "01AB0F");
}

TEST(ConstantsTest, ArraysHoldTheirElementsInOrderWithoutRepeats) {
  using game::constNames;
  EXPECT_EQ(constNames::itemsNames.size(), 113u);
  EXPECT_STREQ(constNames::itemsNames[0], "other");
  EXPECT_STREQ(constNames::itemsNames[1], "none");
  EXPECT_STREQ(constNames::itemsNames[2], "development_key");
  EXPECT_STREQ(constNames::itemsNames[112], "potasium_deton_ruber_juice");
  // A set drops duplicates, so an equal size proves that no name occurs twice.
  EXPECT_EQ(
      std::set<std::string>(constNames::itemsNames.begin(), constNames::itemsNames.end()).size(),
      113u);
  EXPECT_EQ(constNames::levelNames.size(), 31u);
  EXPECT_STREQ(constNames::levelNames[0], "none");
  EXPECT_STREQ(constNames::levelNames[30], "laboratory");
  // Index 1 is the value of voice_selected that makes the voice tests load from russian.
  EXPECT_STREQ(constNames::voice_folders[1], "russian");
  auto animations = constNames::get_animations();
  animations[0] = "changed";
  EXPECT_STREQ(constNames::get_animations()[0], "grab") << "each call gives a fresh array";
}

}  // namespace
