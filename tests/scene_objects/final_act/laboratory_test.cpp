// The laboratory's puzzle by taps: the laser's looks by beam and ruby, the ruby
// refused by a hot laser, the supercomputer's password joke and its switch,
// and the mutagen drum opened before and after the laser is ready.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scenes/screen_fade_bh.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "scene_objects/evil_castle/Int_chickenmutantdrum.h"
#include "scene_objects/evil_castle/Int_laser.h"
#include "scene_objects/evil_castle/Int_supercomputer.h"
#include "support/shipped_scene.h"
#include "support/test_names.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Enters the laboratory with chosen items and events, works the laser, the computer and the drum,
// and checks the lines, events and script state that follow. The puzzle's state is shared through
// events: laserison for the beam, ruby_on_laser for the ruby, scomputerjoke once the password joke
// has played. Beam and ruby together bring evilcastle_laser_ready, and that decides whether the
// opened drum throws the player out to the library or leads to vitro_ending.
class Laboratory : public testkit::ShippedSceneTest {
 protected:
  // Called again without arguments, it enters the room anew and keeps what was gained so far: the
  // laser test still holds its ruby after the second call.
  void enter(std::vector<std::string> items = {}, std::vector<std::string> events = {}) {
    enter_scene({"laboratory", "door_right", events, items});
    hold_off_vigo();
  }
  void look(const std::string& hotspot) {
    ASSERT_TRUE(verb(hotspot, "look"));
    settle();
  }
  void use(const std::string& hotspot, int frames = 6000) {
    ASSERT_TRUE(verb(hotspot, "grab"));
    settle(frames);
  }
  // Looked up on each call, so it gives the current scene's laser even after a test has entered
  // the room again.
  game::Int_laser* laser() { return on<game::Int_laser>("laser"); }
  platform::Animator* laser_anim() { return object("laser")->get_component<platform::Animator>(); }
};

struct LaserLook {
  const char* name;
  std::vector<std::string> events;
  const char* line;
};

class LaserLooks : public Laboratory, public ::testing::WithParamInterface<LaserLook> {};

TEST_P(LaserLooks, TellTheBeamAndTheRubyApart) {
  enter({}, GetParam().events);
  look("laser");
  EXPECT_THAT(voiced, ElementsAre(GetParam().line));
}

// Two yes-or-no facts make four looks. The rows with the beam on also carry scomputerjoke, because
// in play the beam first comes on through the joke.
INSTANTIATE_TEST_SUITE_P(
    BeamAndRuby, LaserLooks,
    ::testing::Values(LaserLook{"off without the ruby", {}, "laser_exam_off"},
                      LaserLook{"off with the ruby", {"ruby_on_laser"}, "laser_item"},
                      LaserLook{
                          "on without the ruby", {"laserison", "scomputerjoke"}, "laser_exam_on"},
                      LaserLook{"on with the ruby",
                                {"ruby_on_laser", "laserison", "scomputerjoke"},
                                "laser_exam_on_ruby"}),
    [](const ::testing::TestParamInfo<LaserLook>& info) {
      return testkit::test_name(info.param.name);
    });

TEST_F(Laboratory, AHotLaserRefusesTheRubyAndACoolOneTakesIt) {
  enter({"item_ruby"}, {"laserison", "scomputerjoke"});
  ASSERT_TRUE(use_item("item_ruby", "laser"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("laser_noitem"));
  EXPECT_EQ(held("item_ruby"), 1);
  EXPECT_FALSE(has_event("ruby_on_laser"));

  // Dropped before entering again, so that the laser comes up with its beam off and can take the
  // ruby still held.
  game::root::remove_event("laserison");  // the beam off
  enter();
  ASSERT_TRUE(use_item("item_ruby", "laser"));
  settle();
  EXPECT_EQ(held("item_ruby"), 0);
  EXPECT_TRUE(has_event("ruby_on_laser"));
  EXPECT_TRUE(laser()->ruby);
  EXPECT_EQ(object("laser")->get_component<platform::SpriteRenderer>()->sprite()->name,
            "final_act/laboratory/laser_ruby");
}

TEST_F(Laboratory, TheComputersFirstUseIsThePasswordJokeThatSwitchesTheBeamOn) {
  enter();
  ASSERT_TRUE(verb("s_computer", "grab"));
  ASSERT_TRUE(until([&] { return current_line() == "s_computer_use_1"; }, 600));
  ASSERT_TRUE(until([&] { return current_line() == "s_computer_use_3"; }, 3000));
  ASSERT_TRUE(until([&] { return current_line().empty(); }, 600));
  // The third key press: the beam comes on half a second in.
  seconds(0.4f);
  EXPECT_FALSE(has_event("laserison"));
  seconds(0.2f);
  EXPECT_TRUE(has_event("laserison"));
  EXPECT_TRUE(has_event("scomputerjoke"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("s_computer_use_1", "s_computer_use_2", "s_computer_use_3",
                                  "s_computer_use_4"));
  EXPECT_TRUE(laser_anim()->get_bool("on"));
  EXPECT_FALSE(laser_anim()->get_bool("ruby"));
  // The beam alone is not enough: without the ruby the laser does not count as ready.
  EXPECT_FALSE(has_event("evilcastle_laser_ready"));
  EXPECT_FALSE(game::root::Input_blocked());
}

struct Switch {
  const char* name;
  std::vector<std::string> events;  // besides the joke played
  const char* line;
  bool beam_after;
  bool ready;
};

class ComputerSwitch : public Laboratory, public ::testing::WithParamInterface<Switch> {};

TEST_P(ComputerSwitch, TogglesTheBeamUntilItIsOnWithTheRuby) {
  std::vector<std::string> events = GetParam().events;
  // With the joke already played, the first use acts as the plain switch.
  events.push_back("scomputerjoke");
  enter({}, events);
  use("s_computer");
  EXPECT_THAT(voiced, ElementsAre(GetParam().line));
  EXPECT_EQ(has_event("laserison"), GetParam().beam_after);
  // The recorded event and the laser's own field have to agree, or the beam would differ after the
  // next entry.
  EXPECT_EQ(laser()->laser_beam, GetParam().beam_after);
  EXPECT_EQ(has_event("evilcastle_laser_ready"), GetParam().ready);
  if (!GetParam().ready) return;
  voiced.clear();
  use("s_computer");
  EXPECT_THAT(voiced, ElementsAre("s_computer_nouse")) << "left alone once ready";
  EXPECT_TRUE(has_event("laserison"));
}

// Beam on with the ruby has no row of its own: it is the ready state, which the second use in the
// last case covers.
INSTANTIATE_TEST_SUITE_P(
    BeamAndRuby, ComputerSwitch,
    ::testing::Values(
        Switch{"off without the ruby", {}, "s_computer_on", true, false},
        Switch{"on without the ruby", {"laserison"}, "s_computer_off", false, false},
        Switch{"off with the ruby", {"ruby_on_laser"}, "s_computer_on_ruby", true, true}),
    [](const ::testing::TestParamInfo<Switch>& info) {
      return testkit::test_name(info.param.name);
    });

TEST_F(Laboratory, TheDrumOpenedTooSoonClosesAndThrowsThePlayerOutUntilTheLaserIsReady) {
  enter({"ectoplasm"});
  ASSERT_TRUE(use_item("ectoplasm", "chiken_mutagen_drum"));
  ASSERT_TRUE(until_scene("library", 60000));
  // The order matters: the drum's lines, Vigo's refusal, then the library's own intro, heard
  // because enter does not record library_intro.
  EXPECT_THAT(voiced,
              ElementsAreArray({"chiken_mutagen_drum_ecto_1", "chiken_mutagen_drum_ecto_2",
                                "chiken_mutagen_drum_ecto_3", "vigo_enter_lab_1",
                                "vigo_enter_lab_2", "vigo_enter_lab_no_1", "vigo_enter_lab_no_2",
                                "vigo_enter_lab_no_3", "vigo_enter_lab_no_4", "library_intro"}));
  EXPECT_TRUE(has_event("mutagen_with_ectoplasm"));
  EXPECT_EQ(held("ectoplasm"), 0) << "it stays in the drum";
  const platform::Vec3 at = player()->object().position();
  EXPECT_NEAR(at.x, object("door_right")->position().x, 0.01f) << "out by the left door";

  // Back in the laboratory: the drum bubbles, and the use verb opens it again.
  enter();
  auto* drum = on<game::Int_chickenmutantdrum>("chiken_mutagen_drum");
  EXPECT_TRUE(drum->can_be_use);
  voiced.clear();
  look("chiken_mutagen_drum");
  EXPECT_THAT(voiced, ElementsAre("chiken_mutagen_drum_exam_mix"));
  // Added while the room is loaded and with no new entry, so the drum has to look at the event
  // when it is used.
  game::root::add_event("evilcastle_laser_ready");
  ASSERT_TRUE(verb("chiken_mutagen_drum", "grab"));
  ASSERT_TRUE(until([&] { return scene() == "vitro_ending"; }, 60000));
}

TEST_F(Laboratory, WithTheLaserReadyVigoWalksIntoTheBeamAndTheGameFlashesWhite) {
  enter({"ectoplasm"}, {"ruby_on_laser", "laserison", "scomputerjoke"});
  // Only the beam, the ruby and the joke were passed in, so the ready event has to be worked out
  // on entry.
  EXPECT_TRUE(has_event("evilcastle_laser_ready")) << "restored with the beam and the ruby";
  auto* drum = on<game::Int_chickenmutantdrum>("chiken_mutagen_drum");
  ASSERT_TRUE(use_item("ectoplasm", "chiken_mutagen_drum"));
  ASSERT_TRUE(until([&] { return current_line() == "vigo_enter_lab_yes_1"; }, 30000));
  EXPECT_TRUE(drum->endgame);
  EXPECT_EQ(drum->movie_step(), 100) << "the ending's steps come next";
  ASSERT_TRUE(until([&] { return current_line() == "vigo_enter_lab_yes_2"; }, 3000));
  // A positive time_to_change marks the start of the flash; the fade values below are read at that
  // moment, before the scene changes.
  ASSERT_TRUE(until([&] { return game::screen_fade_bh::state().time_to_change > 0; }, 3000));
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().time_to_change, 8);
  EXPECT_FLOAT_EQ(g().screen_fader->slow, 0.6f) << "the fade to white";
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_start, 1) << "the fade back in";
  EXPECT_EQ(g().screen_fader->col_fadein.r, 1) << "white";
  EXPECT_FALSE(object("sound_manager")->get_component<platform::AudioSource>()->is_playing())
      << "the music stops";
  EXPECT_THAT(sounds(), ::testing::Contains("explosion"));
  ASSERT_TRUE(until([&] { return scene() == "vitro_ending"; }, 60000));
  // rfind from position 0 can match only at the very start, so this is a prefix test:
  // vigo_enter_lab_no_1 would give 0 and fail, vigo_enter_lab_yes_1 gives npos.
  for (const std::string& no : voiced)
    EXPECT_EQ(no.rfind("vigo_enter_lab_no", 0), std::string::npos);
}

}  // namespace
