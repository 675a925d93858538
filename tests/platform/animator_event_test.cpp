// Timed events: when they fire (start, middle, end, loops, speed, entry time),
// that they reach named operations on every component of the object, and how
// they interleave with transitions. Frames are 1/64 s.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animator_test_kit.h"
#include "support/test_names.h"

namespace {

using animtest::AnimatorTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

// One row of the timing table. The notes are the complete expected list, so letting frames run
// well past the event also proves that it does not fire again: the case with its event at the end
// of a clip fires at frame 32 and runs to frame 100.
struct TimingCase {
  const char* what;
  // Pasted into the middle of a JSON object after the name, so it must be bare members with no
  // braces and no comma at either end.
  const char* state;  // JSON members of the one state, besides its name
  // A fraction of the clip, whereas event times are in seconds: 0.5 of a 0.5 s clip is 0.25 s.
  float play_at;      // normalized time at which the state is entered
  int frames;
  std::vector<std::string> notes;  // "probe.<op>@<frame>"
};

// GoogleTest finds this by argument lookup in the type's namespace; without it, a failing case
// would be printed as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << c.what;
}

// Joins the animator fixture to the parameter interface, which TEST_P needs for GetParam.
class AnimatorEventTiming : public AnimatorTest, public testing::WithParamInterface<TimingCase> {};

// The state under test is listed second, after idle, so it is entered by the play call at the
// wanted time and not by default at 0.
TEST_P(AnimatorEventTiming, FiresInTheFirstAdvanceThatReachesIt) {
  const TimingCase& c = GetParam();
  auto* a = animated(std::string(R"({"layers": [{"name": "L", "states": [
      {"name": "idle"}, {"name": "s", )") +
                     c.state + "}]}]}");
  // Comes before any frame, so the first advance already belongs to s and frame numbers count from
  // its entry.
  a->play("s", 0, c.play_at);
  frames(c.frames);
  EXPECT_THAT(notes(), ElementsAreArray(c.notes)) << c.what;
}

// An event fires in the first frame whose clip time reaches it, so its frame is the time times 64,
// divided by the speed and rounded up: 0.25 gives 16, 0.1 gives 6.4 and so 7, and 0.5 at speed 2
// gives 16. Only the first advance also includes its starting point, which is how an event at 0
// fires in frame 1 and does not repeat at speed 0. A loop of 1/256 s passes four times in one
// frame, hence four marks.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEventTiming,
    testing::Values(
        TimingCase{"at 0: the first advance",
                   R"("length": 0.5, "events": [{"time": 0, "call": "mark"}])",
                   0,
                   40,
                   {"probe.mark@1"}},
        TimingCase{"in the middle: when the time reaches it",
                   R"("length": 0.5, "events": [{"time": 0.25, "call": "mark"}])",
                   0,
                   40,
                   {"probe.mark@16"}},
        TimingCase{"at the end of a clip that does not loop: once",
                   R"("length": 0.5, "events": [{"time": 0.5, "call": "mark"}])",
                   0,
                   100,
                   {"probe.mark@32"}},
        TimingCase{"between two frames: the later one",
                   R"("length": 0.5, "events": [{"time": 0.1, "call": "mark"}])",
                   0,
                   40,
                   {"probe.mark@7"}},
        TimingCase{"several at one time: in listed order",
                   R"("length": 0.5, "events": [{"time": 0.25, "call": "mark_int", "int": 1},
                                                {"time": 0.125, "call": "mark_int", "int": 0},
                                                {"time": 0.25, "call": "mark_int", "int": 2}])",
                   0,
                   20,
                   {"probe.mark_int 0@8", "probe.mark_int 1@16", "probe.mark_int 2@16"}},
        TimingCase{"speed scales the clip time",
                   R"("length": 0.5, "speed": 2, "events": [{"time": 0.5, "call": "mark"}])",
                   0,
                   40,
                   {"probe.mark@16"}},
        TimingCase{"speed 0 holds the clip; the entry time still fires",
                   R"("length": 0.5, "speed": 0, "events": [{"time": 0, "call": "mark"},
                                                           {"time": 0.25, "call": "mark_int"}])",
                   0,
                   40,
                   {"probe.mark@1"}},
        TimingCase{"a loop fires again each pass; the end of a pass before the next start",
                   R"("length": 0.25, "loop": true,
                      "events": [{"time": 0, "call": "mark_text", "text": "start"},
                                 {"time": 0.125, "call": "mark_text", "text": "half"},
                                 {"time": 0.25, "call": "mark_text", "text": "end"}])",
                   0,
                   34,
                   {"probe.mark_text start@1", "probe.mark_text half@8", "probe.mark_text end@16",
                    "probe.mark_text start@16", "probe.mark_text half@24", "probe.mark_text end@32",
                    "probe.mark_text start@32"}},
        TimingCase{"a loop shorter than a frame fires every pass of the frame",
                   R"("length": 0.00390625, "loop": true,
                      "events": [{"time": 0.001953125, "call": "mark"}])",
                   0,
                   1,
                   {"probe.mark@1", "probe.mark@1", "probe.mark@1", "probe.mark@1"}},
        TimingCase{"entered at a normalized time: an event there fires, earlier ones do not",
                   R"("length": 0.5, "events": [{"time": 0.125, "call": "mark_int", "int": 1},
                                                {"time": 0.25, "call": "mark_int", "int": 2},
                                                {"time": 0.375, "call": "mark_int", "int": 3}])",
                   0.5f,
                   40,
                   {"probe.mark_int 2@1", "probe.mark_int 3@8"}},
        TimingCase{"a clip of no length fires its events once, at the first advance",
                   R"("events": [{"time": 0, "call": "mark"}])",
                   0,
                   10,
                   {"probe.mark@1"}}),
    [](const auto& info) { return testkit::test_name(info.param.what); });

// An event goes to each component of the animator's own object that has the named operation, in
// the order they were added. The times 0.0625, 0.125 and 0.1875 s fall on frames 4, 8 and 12, and
// the last event on frame 16.
TEST_F(AnimatorTest, EventsReachTheNamedOperationOfEveryComponentOfTheObject) {
  auto* a = animated(R"({"layers": [{"name": "L", "states": [{"name": "s", "length": 1,
      "events": [{"time": 0.0625, "call": "mark_int", "int": 7},
                 {"time": 0.125, "call": "mark_float", "float": 2.5},
                 {"time": 0.1875, "call": "mark_text", "text": "door"},
                 {"time": 0.25, "call": "nobody_has_this"}]}]}]})");
  // The object already holds a probe labelled "probe"; this adds a second listener beside it.
  a->object().add_component<animtest::AnimatorProbe>()->label = "second";
  // Has the same operations but sits on another object, so its label must not show up in the
  // notes.
  platform::Object* other = run().create_object("other");
  other->add_component<animtest::AnimatorProbe>()->label = "elsewhere";
  frames(16);
  EXPECT_THAT(notes(), ElementsAre("probe.mark_int 7@4", "second.mark_int 7@4",
                                   "probe.mark_float 2.5@8", "second.mark_float 2.5@8",
                                   "probe.mark_text door@12", "second.mark_text door@12"));
  // An event that nothing handles is logged with its state's name, and does not stop the animator.
  EXPECT_TRUE(log().contains("event 'nobody_has_this' of state 's' reached no component"));
}

// Within one advance, events fire first and then transitions are tried. In the other order, a's
// event at 0.5 would be lost, since that is also the moment a's exit time is reached, and b would
// be left before its event at 0 fired.
TEST_F(AnimatorTest, TransitionsComeAfterTheEventsOfTheSameAdvance) {
  auto* a = animated(R"({
    "parameters": [{"name": "go", "type": "trigger"}],
    "layers": [{"name": "L", "states": [
        {"name": "a", "length": 0.5, "events": [{"time": 0.125, "call": "fire_go"},
                                                {"time": 0.5, "call": "mark_text", "text": "a end"}]},
        {"name": "b", "length": 0.5, "events": [{"time": 0, "call": "mark_text", "text": "b start"},
                                                {"time": 0.125, "call": "mark_text", "text": "b"}]},
        {"name": "c", "length": 0.5, "events": [{"time": 0, "call": "mark_text", "text": "c start"}]}],
      "transitions": [{"from": "a", "to": "b", "exit_time": 1},
                      {"from": "b", "to": "c", "when": [{"param": "go"}]}]}]})");
  // State c starts in frame 34, and the extra frame shows that nothing more fires. The event at
  // 0.125 in b needs eight frames there, but b lasts only one.
  frames(35);
  // The trigger set by a's event waits in a; a's end event fires before a is left;
  // b is entered at frame 32 and starts (and uses the trigger) in frame 33.
  EXPECT_THAT(notes(), ElementsAre("probe.fire_go@8", "probe.mark_text a end@32",
                                   "probe.mark_text b start@33", "probe.mark_text c start@34"));
  EXPECT_EQ(a->current_state_name(), "c");
}

// Two events share the time 0.125, and the first disables the animator. The second must be dropped
// even though the same advance had already reached it.
TEST_F(AnimatorTest, AnEventThatDisablesTheAnimatorStopsTheRestOfTheAdvance) {
  auto* a = animated(R"({"layers": [{"name": "L", "states": [{"name": "s", "length": 1,
      "events": [{"time": 0.125, "call": "stop_animator"}, {"time": 0.125, "call": "mark"},
                 {"time": 0.25, "call": "mark"}]}]}]})");
  frames(30);
  EXPECT_THAT(notes(), ElementsAre("probe.stop_animator@8"));
  // The clock stopped in frame 8, at 8/64 of a one-second clip, and the other 22 frames did not
  // move it.
  EXPECT_EQ(a->normalized_time(), 0.125f);
}

// Both layers reach 0.25 in frame 16, but only Base has weight then, so only its event fires. The
// event missed by Side is not made up for when it gains weight later.
TEST_F(AnimatorTest, EventsFireOnlyOnLayersThatWeigh) {
  auto* a = animated(R"({"layers": [
      {"name": "Base", "states": [{"name": "s", "length": 1, "loop": true,
        "events": [{"time": 0.25, "call": "mark_text", "text": "base"}]}]},
      {"name": "Side", "weight": 0, "states": [{"name": "s", "length": 1, "loop": true,
        "events": [{"time": 0.25, "call": "mark_text", "text": "side"}]}]}]})");
  frames(16);
  // A layer of weight 0 goes silent, the base layer included, and a partial weight is enough for
  // the other to fire. Both pass 0.25 again at 1.25 s, which is frame 80.
  a->set_layer_weight(0, 0);
  a->set_layer_weight(1, 0.5f);
  frames(64);
  EXPECT_THAT(notes(), ElementsAre("probe.mark_text base@16", "probe.mark_text side@80"));
  // The normalized time of a loop is not wrapped: 80 frames of 1/64 s over a one-second clip give
  // 1.25, one full pass and a quarter.
  EXPECT_EQ(a->normalized_time(0), 1.25f) << "a layer that does not weigh still advances";
}

}  // namespace
