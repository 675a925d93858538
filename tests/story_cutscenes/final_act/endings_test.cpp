// The two ending scenes, on the shipped scenes: the tavern's camera moves and
// ten closing lines, then the basement: Dan asleep, the pan, the laugh, three
// zoom jumps and the credits, which stop exactly at their end and lead to the
// end screen 3 s later; the back key goes there at once. The credits text is
// the text table's, section by section.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/display/resolution_manager.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/ui/ui_text.h"
#include "story_cutscenes/endings/credits_people.h"
#include "story_cutscenes/endings/ending_basement_cutscene.h"
#include "support/shipped_scene.h"

namespace {

using ::testing::ElementsAreArray;

class Endings : public testkit::ShippedSceneTest {
 protected:
  // Changes to the scene and runs frames until its director has run its first step.
  void open(const std::string& name) {
    game::root::change_scene(name, true, false);
    // A failure here leaves only this helper, not the test that called it, so the checks after
    // open would still run.
    ASSERT_TRUE(until([&] { return scene() == name; }, 600));
  }
  // Returned as a plain pointer so that it can be compared by identity with the framing objects.
  platform::Object* camera_target() { return g().main_camera_script->camera_target.get(); }
  float view_size() { return platform::Camera::main(run())->orthographic_size(); }
};

TEST_F(Endings, TheTavernPansToTheCompanionsSpeaksTenLinesAndMovesOn) {
  open("tabern_ending");
  frames(2);
  // A negative x scale mirrors the sprite.
  EXPECT_LT(object("mang")->local_scale().x, 0) << "the mongoose faces left";
  EXPECT_FALSE(object("foxy")->get_component<platform::Animator>()->get_bool("gun"));
  EXPECT_EQ(camera_target(), object("framings/pan"));
  // Nearly two seconds of silence are checked first, then the first line has to follow shortly.
  seconds(1.9f);
  EXPECT_TRUE(current_line().empty());
  ASSERT_TRUE(until_line(30));
  // The move to the "out" framing marks the end of the talk, so the list of voices is complete by
  // then and can be compared as a whole.
  ASSERT_TRUE(until([&] { return camera_target() == object("framings/out"); }, 6000));
  EXPECT_THAT(voiced, ElementsAreArray({"tabern_ending_1", "tabern_ending_2", "tabern_ending_2_1",
                                        "tabern_ending_3", "tabern_ending_4", "tabern_ending_5",
                                        "tabern_ending_6", "tabern_ending_7", "tabern_ending_8",
                                        "tabern_ending_9"}));
  // The two waits bracket the moment one second after the camera moves: at 0.9 s no change of
  // scene is pending, at 1.1 s one is.
  seconds(0.9f);
  EXPECT_LE(game::screen_fade_bh::state().time_to_change, 0);
  seconds(0.2f);
  EXPECT_GT(game::screen_fade_bh::state().time_to_change, 0) << "the usual fade, 1 s of black";
  ASSERT_TRUE(until([&] { return scene() == "basement_ending"; }, 600));
}

TEST_F(Endings, TheBasementLaughsZoomsInThreeJumpsAndScrollsTheCreditsToTheirEnd) {
  open("basement_ending");
  ASSERT_TRUE(until([&] { return camera_target() == object("pan"); }, 10));
  EXPECT_EQ(object("dan")->get_component<platform::Animator>()->current_state_name(0), "asleep");
  // Brackets the sixth second: the camera may still move at 5.9 s and is held at 6.1 s, when the
  // laugh has been asked for too.
  seconds(5.9f);
  EXPECT_TRUE(g().main_camera_script->can_move);
  seconds(0.2f);
  EXPECT_FALSE(g().main_camera_script->can_move);
  EXPECT_THAT(voiced, ::testing::Contains("evil_laugth"));
  // The size is read at about 7.1, 8.1 and 9.1 s, once after each jump: 4.5, 4, then 3. The last
  // jump is twice as large as the one before.
  seconds(1.0f);
  EXPECT_FLOAT_EQ(view_size(), 4.5f);
  seconds(1.0f);
  EXPECT_FLOAT_EQ(view_size(), 4);
  seconds(1.0f);
  EXPECT_FLOAT_EQ(view_size(), 3);
  auto* ending = on<game::ending_basement_cutscene>("ending");
  platform::Object& credits = object("canvas/credits")->get_component<platform::UiText>()->object();
  // Taken while the credits are still locked, so it is the true start of the scroll.
  const float start = credits.local_position().y;
  EXPECT_FALSE(ending->credits_unlocked);
  seconds(2.0f);
  EXPECT_TRUE(ending->credits_unlocked);
  const float end = ending->credits_final_position;
  // The scroll lasts its distance over 100 units a second, and lands exactly.
  const float scroll = (end - start) / 100;
  // The credits were unlocked somewhere within the 2 s wait above, so the scroll is a little ahead
  // of this clock. For a distance of 3000 units it lasts 30 s: after 29.6 s the text must still be
  // short of the end, after 30.2 s it must be there.
  seconds(scroll - 0.4f);
  EXPECT_LT(credits.local_position().y, end);
  seconds(0.6f);
  // Compared exactly, without a tolerance: the last step must not carry the text past its end.
  EXPECT_EQ(credits.local_position().y, end);
  // Still within the three seconds of rest after the scroll, so the scene must not have changed
  // yet.
  seconds(2.5f);
  EXPECT_EQ(scene(), "basement_ending");
  EXPECT_LE(game::screen_fade_bh::state().time_to_change, 0) << "no fade values are set";
  ASSERT_TRUE(until([&] { return scene() == "arcade_ending"; }, 600));
  // More frames after the change would show a second one.
  frames(60);
  EXPECT_EQ(scene(), "arcade_ending") << "once";
}

TEST_F(Endings, TheBackKeyGoesToTheEndScreenAtOnceDuringTheZoomsOrTheCredits) {
  // 7.5 s falls between the first and second zoom, 14 s after the credits are unlocked.
  for (float at : {7.5f, 14.0f}) {
    SCOPED_TRACE(at);
    open("basement_ending");
    seconds(at);
    // Held as a Ref because the component goes away during the test; the check below reads it as
    // empty, where a plain pointer would dangle.
    platform::Ref<game::ending_basement_cutscene> ending =
        on<game::ending_basement_cutscene>("ending");
    const float size = view_size();
    run().input().press_key("escape");
    // The key is down for exactly one frame, and that frame alone must end the scene.
    frames(1);
    run().input().release_key("escape");
    EXPECT_FALSE(ending) << "it goes in that frame";
    frames(3);
    EXPECT_EQ(scene(), "basement_ending") << "still fading out";
    EXPECT_FLOAT_EQ(view_size(), size) << "no further zoom";
    ASSERT_TRUE(until([&] { return scene() == "arcade_ending"; }, 600));
  }
}

TEST_F(Endings, TheCreditsAreTheTextTablesHeadingsPeopleAndVoiceCastInOrder) {
  auto t = [](std::string_view key) { return game::root::get_localized_text(key); };
  std::string expected;
  // The expected text is put together here independently of credits_text. A heading H with persons
  // A and B gives H, an empty line, A, B and an empty line; with only A, the line for B is left
  // out.
  for (const auto& section : game::credits_people::kSections) {
    expected += t(section.heading) + "\n\n" + t(section.persons[0]);
    if (!section.persons[1].empty()) expected += "\n" + t(section.persons[1]);
    expected += "\n\n";
  }
  expected += t("voice_acting") + "\n\n";
  for (const auto& role : game::credits_people::kVoiceRoles)
    expected += t(role.role) + "  -  " + t(role.person) + "\n";
  expected += "\n\n" + t("spanish_trans") + "\n\n" + t(game::credits_people::kTranslator) +
              "\n\n\n\n\n\n\n\n\n\n\n\n" + t("end");
  EXPECT_EQ(game::ending_basement_cutscene::credits_text(), expected);
  // A missing key would look the same in both texts and slip through the comparison above, so it
  // is looked for separately.
  EXPECT_EQ(expected.find("???"), std::string::npos) << "every key is in the table";

  open("basement_ending");
  frames(2);
  auto* box = object("canvas/credits")->get_component<platform::UiText>();
  EXPECT_EQ(box->text(), expected);
  // The end of the scroll depends on the height of the text, so it follows from the text set in
  // the box: one view height plus the preferred height, the same sum as the height of the box.
  EXPECT_FLOAT_EQ(on<game::ending_basement_cutscene>("ending")->credits_final_position,
                  game::resolution_manager::camera_height() + box->preferred_height());
  EXPECT_FLOAT_EQ(box->width(), 1200 * 5);
  EXPECT_FLOAT_EQ(box->height(),
                  game::resolution_manager::camera_height() + box->preferred_height());
}

}  // namespace
