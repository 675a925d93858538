// The line player: timing, speakers, the hand-on at a list's end, skipping,
// the voice preload between lines, and the labels.
#include <algorithm>

#include "engine/characters/Control_Player_Input.h"
#include "engine/display/resolution_manager.h"
#include "engine/names/constNames.h"
#include "lines_scene.h"
#include "platform/input/input.h"

namespace lines_test {
namespace {

using game::root;

// Drives the line player with short lists of lines and checks the calls, state and labels that
// result. set_conversation starts a list; a line then gives way when its time runs out, on a click
// or through a direct next_item, and the end of the list may pass control to a director, a hotspot
// or a dialogue tree. Speakers and continuations write to one shared log in call order, so several
// tests clear it just before the part they measure. With load_voice_async off a line starts inside
// the call that reaches it; VoicePreload leaves loading on and acts in the gap.
int count_prefix(const testkit::CallLog& log, const std::string& prefix) {
  return static_cast<int>(std::count_if(log.calls.begin(), log.calls.end(),
                                        [&](const auto& c) { return c.rfind(prefix, 0) == 0; }));
}

class LinePlayer : public LinesTest {};

struct TimingCase {
  const char* what;
  float voice;  // 0: no clip
  bool cat_mode;
  bool skippable;
  float cat_clip;  // 0: the cat clips are missing
  int frames;      // update on which the list ends
};

// The expected counts are the line's length over the 0.25 s frame, plus one update that finds the
// time used up: 5 s gives 20 + 1 = 21, 3 s gives 12 + 1 = 13, and the 1 s cat clip gives 4 + 1 =
// 5.
TEST_F(LinePlayer, LineLastsItsVoiceOrItsTimeAndCatModeKeepsScriptedTiming) {
  const TimingCase cases[] = {
      {"no clip: the line's own time", 0, false, true, 0, 21},
      {"a 3 s voice", 3, false, true, 0, 13},
      {"cat mode, skippable, no cat clip: the line's time", 0, true, true, 0, 21},
      {"cat mode, skippable: the cat clip's length", 3, true, true, 1, 5},
      {"cat mode, not skippable: its own voice's length", 3, true, false, 1, 13},
  };
  run().set_frame_time(0.25f);
  // Without this the frames spent loading a voice would be added to every count.
  manager->load_voice_async = false;
  Speaker* a = speaker("a");
  int n = 0;
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Registered clips outlive their case, so each case needs its own key or it would find an
    // earlier voice.
    std::string k = "zz_t" + std::to_string(n++);
    if (c.voice > 0) voice(k, c.voice);
    // The cat clips stay registered once added, which is why the case that lacks them has to come
    // earlier in the table. Both get the same length, so the count doesn't depend on which one
    // plays.
    if (c.cat_clip > 0 && !run().audio().find("cat_voice/cat_0")) {
      run().audio().register_clip("cat_voice/cat_0", c.cat_clip);
      run().audio().register_clip("cat_voice/cat_1", c.cat_clip);
    }
    g().cat_mode = c.cat_mode;
    calls.calls.clear();
    manager->set_conversation({line(a, k, c.skippable)}, true);
    EXPECT_EQ(frames_until_done(), c.frames);
    EXPECT_EQ(calls.count("a.stop"), 1);
  }
}

// Lines are moved on by calling next_item directly, so no frame passes and the one-second line
// time plays no part. A run of lines by one speaker is closed by a single stop: a, b, b gives one
// stop for a and one for b.
TEST_F(LinePlayer, SpeakerStopsOnlyWhenTheNextLineIsSomeoneElsesAndLabelsEmptyBetweenLines) {
  manager->load_voice_async = false;
  Speaker* a = speaker("a");
  Speaker* b = speaker("b");
  struct Case {
    std::vector<Speaker*> who;
    std::vector<std::string> stops;
  } cases[] = {
      {{a, a, a}, {"a.stop"}},
      {{a, b, a}, {"a.stop", "b.stop", "a.stop"}},
      {{a, b, b}, {"a.stop", "b.stop"}},
  };
  for (const Case& c : cases) {
    calls.calls.clear();
    std::vector<game::Talk_item> list;
    for (Speaker* s : c.who) list.push_back(line(s, "zz_x", true, 1));
    manager->set_conversation(list, false);
    while (!manager->conversation.empty()) {
      // The recording speakers write to no label, so the test plants the text itself.
      // get_text(false) hands out the extra labels in turn, and whichever one it gave must be
      // empty after the change.
      manager->get_text(false)->set_Text("left over");
      manager->txt_player->set_Text("left over");
      manager->next_item();
      EXPECT_EQ(manager->txt_player->Text(), "");
      for (auto& l : manager->txt_extra) EXPECT_EQ(l->Text(), "");
    }
    std::vector<std::string> stops;
    for (const auto& call : calls.calls)
      if (call.find(".stop") != std::string::npos) stops.push_back(call);
    EXPECT_EQ(stops, c.stops);
  }
}

// Which continuation the end of a list reaches, for every mix of a running
// sequence, a hotspot waiting to animate and a running conversation.
TEST_F(LinePlayer, ListEndHandsOnInOrderOfPrecedence) {
  struct Case {
    bool director, hotspot, tree;
    std::vector<std::string> handed;
    // A hotspot that loses to the director keeps its place in buffered_interactable; one that gets
    // its turn is removed from it.
    bool hotspot_still_waiting;
    // Input stays blocked whenever something takes over, and is released only in the last case,
    // where nothing does.
    bool input_blocked;
  } cases[] = {
      {true, true, true, {"director.continue"}, true, true},
      {true, false, true, {"director.continue"}, false, true},
      {true, true, false, {"director.continue"}, true, true},
      {true, false, false, {"director.continue"}, false, true},
      {false, true, true, {"hotspot.animate_use"}, false, true},
      {false, true, false, {"hotspot.animate_use"}, false, true},
      {false, false, true, {"tree.continue"}, false, true},
      {false, false, false, {}, false, false},
  };
  manager->load_voice_async = false;
  auto* director = add<Director>("director");
  director->log = &calls;
  auto* hotspot = add<WaitingHotspot>("hotspot");
  hotspot->log = &calls;
  auto* tree = add<Tree>("tree");
  tree->log = &calls;
  Speaker* a = speaker("a");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "director " << c.director << " hotspot " << c.hotspot << " tree " << c.tree);
    // All three are written in every case, so a continuation left from the case before can't take
    // part.
    g().current_cutscene_director = c.director ? director : nullptr;
    g().buffered_interactable = c.hotspot ? hotspot : nullptr;
    g().current_dialog_tree = c.tree ? tree : nullptr;
    manager->set_conversation({line(a, "zz_end", true, 1)}, false);
    // Drops the a.talk logged when the line started, so that the first remaining call is the one
    // next_item makes first.
    calls.calls.clear();
    manager->next_item();
    std::vector<std::string> handed;
    for (const auto& call : calls.calls)
      if (call.rfind("director", 0) == 0 || call.rfind("hotspot", 0) == 0 ||
          call.rfind("tree", 0) == 0)
        handed.push_back(call);
    EXPECT_EQ(handed, c.handed);
    EXPECT_EQ(g().buffered_interactable.get() == hotspot, c.hotspot_still_waiting);
    EXPECT_EQ(blocked(), c.input_blocked);
    // The speaker stops before anything is handed on.
    ASSERT_FALSE(calls.calls.empty());
    EXPECT_EQ(calls.calls.front(), "a.stop");
  }
}

// Both globals are left set after their objects are destroyed, so the player itself has to see
// that the targets are gone. Were they still counted, the list end would call into them or leave
// input blocked with nobody to release it.
TEST_F(LinePlayer, GoneSequenceOrTreeCountsAsNone) {
  manager->load_voice_async = false;
  Speaker* a = speaker("a");
  auto* tree = add<Tree>("tree");
  tree->log = &calls;
  g().current_dialog_tree = tree;
  auto* director = add<Director>("director");
  director->log = &calls;
  g().current_cutscene_director = director;
  director->object().destroy();
  tree->object().destroy();
  frames(1);
  manager->set_conversation({line(a, "zz_end", true, 1)}, false);
  manager->next_item();
  EXPECT_EQ(calls.count("tree.continue"), 0);
  EXPECT_EQ(calls.count("director.continue"), 0);
  EXPECT_FALSE(blocked());
}

// No frame runs here: the hand-on has to happen inside set_conversation, since an empty list has
// no line whose end could trigger it later.
TEST_F(LinePlayer, EmptyListEndsAtOnceAndHandsOn) {
  auto* director = add<Director>("director");
  director->log = &calls;
  g().current_cutscene_director = director;
  manager->set_conversation({}, true);
  EXPECT_EQ(calls.count("director.continue"), 1);
  EXPECT_FALSE(manager->talking);
}

// A tap on the click catcher while input is blocked, and the right button.
class Skipping : public LinesTest {
 protected:
  void SetUp() override {
    LinesTest::SetUp();
    // The fixture's recording input has to go first, so that clicks reach only the real component.
    input->object().destroy();  // the real catcher takes its place
    catcher = add<game::Control_Player_Input>("catcher");
    manager->load_voice_async = false;
    frames(1);
    a = speaker("a");
  }
  // Press and release each get a frame of their own, so the press is seen by an update and the
  // button is up again before the next click.
  void right_click() {
    run().input().press(platform::PointerButton::secondary);
    frames(1);
    run().input().release(platform::PointerButton::secondary);
    frames(1);
  }
  game::Control_Player_Input* catcher = nullptr;
  Speaker* a = nullptr;
};

// After the first tap, zz_s2 has to survive both a tap and a right click. Two talk calls at the
// end, one for each line, show that the refused clicks didn't restart it either.
TEST_F(Skipping, TapSkipsASkippableLineAndNotAnUnskippableOne) {
  voice("zz_s1", 4);
  manager->set_conversation({line(a, "zz_s1", true), line(a, "zz_s2", false)}, true);
  frames(2);
  ASSERT_EQ(manager->get_current_line(), "zz_s1");
  ASSERT_EQ(count_prefix(calls, "a.talk"), 1);
  catcher->player_click();
  EXPECT_EQ(manager->get_current_line(), "zz_s2");
  // No frame passes between this reading and the comparison, so the two times must match exactly;
  // a refused tap may not shorten the line.
  const float left = manager->get_current_talk_time();
  catcher->player_click();
  EXPECT_EQ(manager->get_current_line(), "zz_s2");
  EXPECT_EQ(manager->get_current_talk_time(), left);
  right_click();
  EXPECT_EQ(manager->get_current_line(), "zz_s2");
  EXPECT_EQ(count_prefix(calls, "a.talk"), 2);
}

TEST_F(Skipping, RightButtonSkipsASkippableLine) {
  manager->set_conversation({line(a, "zz_s1", true), line(a, "zz_s2", true)}, true);
  frames(1);
  right_click();
  EXPECT_EQ(manager->get_current_line(), "zz_s2");
}

// Between two lines the next line's voice loads; a tap, a new list or a
// cleaning in that gap must never lose a line, start one twice or start one
// from an emptied list.
class VoicePreload : public LinesTest {
 protected:
  void SetUp() override {
    LinesTest::SetUp();
    testkit::record_hooks(calls);
    // A three-frame delay holds the gap open long enough to act in it. None of these tests
    // registers a clip, so a load that finds nothing must still end and start its line.
    run().audio().set_async_delay_frames(3);
    a = speaker("a");
  }
  int talks(const std::string& k) { return calls.count("a.talk " + k + " talk"); }
  // Read beside talks, this counts a second trace of the same start, so a line started twice shows
  // up even if only one of the two is repeated.
  int voiced(const std::string& k) { return calls.count("hook.event_execute " + k + " true none"); }
  Speaker* a = nullptr;
};

TEST_F(VoicePreload, TapWhileTheNextLineLoadsDoesNotSkipIt) {
  manager->set_conversation({line(a, "zz_p1"), line(a, "zz_p2"), line(a, "zz_p3")}, false);
  ASSERT_TRUE(until([&] { return talks("zz_p1") == 1; }, 20));
  manager->skip_to_next_item();  // ends zz_p1; zz_p2 starts loading
  ASSERT_TRUE(manager->loading_sound);
  manager->skip_to_next_item();  // a second tap in the gap
  manager->next_item();          // and an animation event
  EXPECT_EQ(manager->get_current_line(), "zz_p2");
  ASSERT_TRUE(until([&] { return talks("zz_p2") == 1; }, 20));
  // The line being spoken stays in the list until it ends, so zz_p2 and zz_p3 remain. A count of 1
  // would mean that a call made in the gap had used up a line.
  EXPECT_EQ(manager->conversation.size(), 2u);
  // Ten frames outlast the three-frame load, so a late second start would be counted below.
  frames(10);
  EXPECT_EQ(talks("zz_p2"), 1);
  EXPECT_EQ(voiced("zz_p2"), 1);
}

TEST_F(VoicePreload, NewListDuringALoadStartsOnlyTheNewList) {
  manager->set_conversation({line(a, "zz_old")}, false);
  // One frame is less than the delay, so zz_old is still loading when the new list replaces it.
  // When that load finishes it must neither start zz_old nor start zz_new1 a second time.
  frames(1);
  manager->set_conversation({line(a, "zz_new1"), line(a, "zz_new2")}, false);
  ASSERT_TRUE(until([&] { return talks("zz_new1") == 1; }, 20));
  frames(10);
  EXPECT_EQ(talks("zz_old"), 0);
  EXPECT_EQ(voiced("zz_old"), 0);
  EXPECT_EQ(talks("zz_new1"), 1);
  EXPECT_EQ(voiced("zz_new1"), 1);
}

// Cleaning isn't a list end: the waiting director must not be called, and the load already under
// way must find nothing to start.
TEST_F(VoicePreload, CleaningDuringALoadStartsNothingAndHandsNothingOn) {
  auto* director = add<Director>("director");
  director->log = &calls;
  g().current_cutscene_director = director;
  manager->set_conversation({line(a, "zz_c1"), line(a, "zz_c2")}, false);
  ASSERT_TRUE(until([&] { return talks("zz_c1") == 1; }, 20));
  manager->skip_to_next_item();
  manager->clean_manager();
  frames(10);
  EXPECT_EQ(talks("zz_c2"), 0);
  EXPECT_FALSE(manager->talking);
  EXPECT_FALSE(manager->loading_sound);
  EXPECT_EQ(calls.count("director.continue"), 0);
}

TEST_F(VoicePreload, FirstLineShowsOnlyOnceItsVoiceHasLoaded) {
  manager->set_conversation({line(a, "zz_f1")}, false);
  // The line is current as soon as the list is set, but talking turns true only when it starts;
  // until then loading_sound marks the wait.
  EXPECT_EQ(manager->get_current_line(), "zz_f1");
  EXPECT_TRUE(manager->loading_sound);
  EXPECT_FALSE(manager->talking);
  frames(1);
  EXPECT_EQ(talks("zz_f1"), 0);
  ASSERT_TRUE(until([&] { return talks("zz_f1") == 1; }, 20));
  EXPECT_TRUE(manager->talking);
  EXPECT_FALSE(manager->loading_sound);
}

class Labels : public LinesTest {};

TEST_F(Labels, SubtitlesOffEmptySpeechLabelsAndCatModeShowsCatTexts) {
  game::floating_text* speech = manager->txt_player.get();
  game::floating_text* pointer = manager->txt_mouse.get();
  g().subtitles_on = false;
  speech->set_Text("Hello");
  pointer->set_Text("Bench");
  EXPECT_EQ(speech->Text(), "");
  // real_text keeps what was asked for even while the label shows nothing.
  EXPECT_EQ(speech->real_text, "Hello");
  EXPECT_EQ(pointer->Text(), "Bench");

  g().subtitles_on = true;
  g().cat_mode = true;
  const auto& cats = game::constNames::cat_texts;
  // Repeated because the text shown may differ from call to call; each one has to come from
  // cat_texts.
  for (int i = 0; i < 8; ++i) {
    pointer->set_Text("Bench");
    EXPECT_NE(std::find(cats.begin(), cats.end(), pointer->Text()), cats.end());
  }
  pointer->set_Text("");
  EXPECT_EQ(pointer->Text(), "");
}

// clear takes the text its caller believes is showing, so a late clear for "Door" can't wipe a
// newer "Bench". real_text is left as it was.
TEST_F(Labels, ClearEmptiesOnlyTheTextItStillShows) {
  game::floating_text* pointer = manager->txt_mouse.get();
  pointer->set_Text("Bench");
  pointer->clear("Door");
  EXPECT_EQ(pointer->Text(), "Bench");
  pointer->clear("Bench");
  EXPECT_EQ(pointer->Text(), "");
  EXPECT_EQ(pointer->real_text, "Bench");
}

TEST_F(Labels, LabelStaysInsideThePlayArea) {
  struct Case {
    const char* text;
    int font;
    platform::Vec3 target;
    platform::Vec2 placed;
  } cases[] = {
      {"abcdefgh", 100, {0, 0, 0}, {0, 0}},
      {"abcdefgh", 100, {7.5f, 4.5f, 0}, {6.7389f, 3.65f}},
      {"abcdefgh", 100, {-8, -4.95f, 0}, {-6.7389f, -4.85f}},
      // Wider than the play area less both margins: centred on the camera.
      {"abcdefghijabcdefghijabcdefghijabcdefghijabcd", 100, {3, 0, 0}, {0, 0}},
      // Taller than it: lifted to the bottom margin.
      {"a", 1000, {3, 0, 0}, {3, -4.85f}},
  };
  // camera_width is half the visible width, 5 x 16 / 9; the expected x values hold only for this
  // view.
  ASSERT_NEAR(game::resolution_manager::camera_width(), 8.8889f, 1e-3f);
  game::floating_text* l = manager->txt_extra[0].get();
  l->object().set_local_scale({0.01f, 0.01f, 1});
  platform::Object* target = run().create_object("target");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Font and text come before set_target, because the label's size decides how far it is pushed
    // in.
    l->txt_dialog->set_font_size(c.font);
    l->set_Text(c.text);
    target->set_position(c.target);
    l->set_target(target);
    EXPECT_NEAR(l->object().position().x, c.placed.x, 1e-3f);
    EXPECT_NEAR(l->object().position().y, c.placed.y, 1e-3f);
  }
}

TEST_F(Labels, ExtraLabelsGoRoundAndStartAgainAtEveryLineChange) {
  std::vector<game::floating_text*> got;
  for (int i = 0; i < 4; ++i) got.push_back(manager->get_text(false));
  EXPECT_EQ(got[0], manager->txt_extra[0].get());
  EXPECT_EQ(got[1], manager->txt_extra[1].get());
  EXPECT_EQ(got[2], manager->txt_extra[2].get());
  EXPECT_EQ(got[3], manager->txt_extra[0].get());
  // This fifth call takes txt_extra[1], so the next would be txt_extra[2] if clean_text did not
  // restart the round.
  manager->get_text(false);
  manager->clean_text();
  EXPECT_EQ(manager->get_text(false), manager->txt_extra[0].get());
  EXPECT_EQ(manager->get_text(true), manager->txt_player.get());
}

}  // namespace
}  // namespace lines_test
