// The cutscene engine: a director's five waits, its start rules, the
// continuation timing, its own voice, the generic door director, the
// first-visit monologue and the relays.
#include "engine/cutscenes/cutscene_director.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/Node.h"
#include "engine/cutscenes/Director_door_grab.h"
#include "engine/cutscenes/animation_continue_current_cutscene.h"
#include "engine/cutscenes/animator_movie_controller.h"
#include "engine/cutscenes/cutscene_first_time.h"
#include "lines_scene.h"
#include "platform/animation/animator.h"

namespace lines_test {
namespace {

using game::root;

// A script that records the frame each step runs on and waits in each of the
// five ways: a timer, a line list, a walk, an outside continuation, the end.
class ScriptedDirector : public game::cutscene_director {
 public:
  std::vector<std::pair<int, long long>> ran;  // step, frame
  platform::Ref<game::Game_Character> walker;
  void scene_start() override {}
  void check_script(int step) override {
    ran.push_back({step, run().frame_count()});
    // The next step is stored before the wait begins, so whatever ends the wait finds the right
    // step to run. A test can overwrite it to jump.
    step_indx = step + 1;
    switch (step) {
      case 1:
        set_timer(2);
        break;
      case 2:
        list_talk = {newTalk(this, "zz_dir_line", "talk", true)};
        // The director is the speaker of its own line, and the end of the list continues the
        // sequence that is current at that moment.
        set_conversation(list_talk, true);
        break;
      case 3: {
        game::Game_Character* w = walker.get();
        // The walker is marked first, so that its arrival continues the sequence. The path is then
        // filled in by hand with one node a unit to the right, which needs no grid.
        w->set_as_director_target();
        game::Node goal;
        goal.x = w->object().position().x + 1;
        goal.y = w->object().position().y;
        w->path = std::vector<game::Node>{goal};
        w->nodeIndex = 0;
        break;
      }
      case 4:
        break;  // an animation event, a delayed call or another object goes on
      case 5:
        end_cutscene();
        break;
      default:
        break;
    }
  }
};

class Directors : public LinesTest {
 protected:
  void SetUp() override {
    LinesTest::SetUp();
    // At 0.25 s a frame, waits turn into small whole numbers: a 2 s timer is 8 frames, and the
    // auto-save delay of 0.1 s falls within one.
    run().set_frame_time(0.25f);
    manager->load_voice_async = false;
  }
  template <class T = ScriptedDirector>
  T* director(const std::string& event = "zz_cut") {
    platform::Object* o = run().create_object("director");
    platform::Object* center = run().create_object("talk_center", o);
    center->set_position({1, 2, 0});
    T* d = o->add_component<T>();
    d->EVENT_NAME = event;
    d->talk_center = center;
    return d;
  }
};

TEST_F(Directors, SequenceWaitsInEachWayAndHoldsInputAndTheAutoSaveUntilItEnds) {
  ScriptedDirector* d = director();
  d->walker = player;
  platform::Object* relay_host = run().create_object("relay");
  relay_host->add_component<game::animation_continue_current_cutscene>();
  const long long start = run().frame_count();
  // This marks the game as having something to save. The flag serves as the probe below: it stays
  // true while the automatic save is skipped and turns false once it is made.
  current().change = true;

  d->play_cutscene();
  // Gives the frame on which a step ran, counted from the start, or -1 if it has not run.
  auto step_frame = [&](int step) -> long long {
    for (auto& [s, f] : d->ran)
      if (s == step) return f - start;
    return -1;
  };
  // Step 1 on the next frame; its 2 s timer runs step 2 eight frames later.
  ASSERT_TRUE(until([&] { return d->ran.size() >= 2; }, 50));
  EXPECT_EQ(step_frame(1), 1);
  // Step 1 runs on frame 1 and its timer adds 8 frames, which gives 9.
  EXPECT_EQ(step_frame(2), 9);
  // Step 2 waits on its line (5 s); its end continues the director.
  ASSERT_TRUE(until([&] { return d->ran.size() >= 3; }, 100));
  // A 5 s line is 20 frames; the sum allows 21 for it and one more for the continuation, so step 3
  // is due on frame 31.
  EXPECT_EQ(step_frame(3), 9 + 21 + 1);
  // Step 3 waits for the walker's arrival.
  EXPECT_TRUE(player->director_target);
  ASSERT_TRUE(until([&] { return d->ran.size() >= 4; }, 100));
  EXPECT_FALSE(player->director_target);
  EXPECT_NEAR(player->object().position().x, 1, 1e-4f);
  // Step 4 waits for an outside continuation; nothing else moves it on.
  frames(40);
  EXPECT_EQ(d->ran.size(), 4u);
  EXPECT_TRUE(blocked());
  root::set_Input_blocked(false);
  EXPECT_TRUE(blocked()) << "input stays blocked whatever a caller asks";
  root::try_auto_save();  // falls due 0.1 s later
  frames(1);
  EXPECT_TRUE(current().change) << "the automatic save is skipped while a sequence runs";
  EXPECT_EQ(d->ran.size(), 4u);
  // The return value is the number of receivers. The message only requests the next step, which
  // then runs in the following frame.
  EXPECT_EQ(relay_host->send_message("continue_cutscene"), 1);
  frames(1);
  // Step 5 ends it.
  ASSERT_EQ(d->ran.size(), 5u);
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(blocked());
  // The same request as before, now with no sequence running. It shows that the skipped save above
  // was due to the sequence and not to the request.
  root::try_auto_save();
  frames(1);
  EXPECT_FALSE(current().change) << "with nothing running the save is made";
}

TEST_F(Directors, StartsItselfOncePerGame) {
  struct Case {
    bool seen;
    bool runs;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seen);
    const std::string event = c.seen ? "zz_seen" : "zz_unseen";
    // The event has to be recorded before the director's first frame, since that is when it
    // decides whether to start.
    if (c.seen) root::add_event(event);
    auto* d = director<game::cutscene_director>(event);
    int steps = 0;
    // The plain director runs this function as its script. It only counts and advances the step,
    // so nothing in it waits or continues.
    game::cutscene_director::set_opening_scene([&](game::cutscene_director& self, int step) {
      ++steps;
      self.step_indx = step + 1;
    });
    frames(1);  // started, and its first step in the first frame
    EXPECT_EQ(g().current_cutscene_director.get() == d, c.runs);
    // True in both cases: the unseen director records its event as it starts, so it will not start
    // by itself a second time.
    EXPECT_TRUE(root::get_event(event));
    EXPECT_EQ(steps, c.runs ? 1 : 0);
    EXPECT_EQ(blocked(), c.runs);
    frames(40);
    EXPECT_EQ(steps, c.runs ? 1 : 0);
    // play_cutscene runs it from its current step regardless of the event.
    d->play_cutscene();
    frames(1);
    EXPECT_EQ(steps, c.runs ? 2 : 1);
    // The sequence never ends by itself here. Ending it frees the slot and the input, which the
    // next case expects to find free.
    d->end_cutscene();
    d->object().destroy();
    frames(1);
  }
}

// Continues the current sequence from its own update, once, when armed.
class Continuer : public platform::Component {
 public:
  bool armed = false;
  void frame_update() override {
    if (!armed) return;
    // Disarmed before the call, so one arming gives one continuation however many frames follow.
    armed = false;
    root::continue_script();
  }
};

TEST_F(Directors, ContinuationRunsTheNextStepOnTheNextFrameOnce) {
  // Updated before the director in every frame.
  auto* continuer = add<Continuer>("continuer");
  ScriptedDirector* d = director();
  d->play_cutscene();
  frames(1);  // step 1: a 2 s timer
  // Only 0.5 s of the 2 s timer has passed, so a second step in the next frame must come from the
  // calls below.
  frames(2);
  d->continue_script();
  d->continue_script();
  frames(1);
  ASSERT_EQ(d->ran.size(), 2u) << "cut the timer short; two continuations, one step";
  // A continuation that arrives earlier in the same frame still waits for
  // the next frame.
  d->step_indx = 4;
  continuer->armed = true;
  frames(1);
  // The continuer ran before the director in this frame, so a director that acted on the request
  // at once would already have three entries.
  EXPECT_EQ(d->ran.size(), 2u);
  frames(1);
  ASSERT_EQ(d->ran.size(), 3u);
  EXPECT_EQ(d->ran.back().first, 4);
}

TEST_F(Directors, ListEndContinuesWhicheverSequenceIsCurrent) {
  ScriptedDirector* first = director();
  ScriptedDirector* second = director();
  // Starting at step 2 puts a line in play straight away. Its end is what must continue the other
  // director.
  first->step_indx = 2;  // hands over a line
  first->play_cutscene();
  frames(1);
  // Step 4 sets up no wait of its own, so the end of the first director's line is the only thing
  // that can move this one to step 5.
  second->step_indx = 4;
  second->play_cutscene();  // takes the slot; its step 4 waits
  frames(1);
  const std::size_t first_steps = first->ran.size();
  // The line needs about 21 frames, so 60 leave room. Two entries are step 4 and step 5.
  ASSERT_TRUE(until([&] { return second->ran.size() == 2; }, 60));
  EXPECT_EQ(second->ran.back().first, 5);
  EXPECT_EQ(first->ran.size(), first_steps);
}

TEST_F(Directors, OffScreenVoiceKeepsItsLabelAtItsPointInItsColour) {
  key("zz_dan_1", "dan", "Psst.");
  key("zz_dan_2", "dan", "Over here.");
  key("zz_cid_1", "cid", "Who said that?");
  auto* d = director<game::cutscene_director>();
  d->col = {0.5f, 0.25f, 1, 1};
  // No actor is passed here, so newTalk finds one from the key's speaker: "cid" leads to the
  // player, and "dan", who is not in the scene, falls to the director itself.
  d->list_talk = {d->newTalk("zz_dan_1", "talk", true), d->newTalk("zz_cid_1", "talk", true),
                  d->newTalk("zz_dan_2", "talk", true)};
  // Both sides are compared as Italkable pointers, because the actor is held as that base and not
  // as the director.
  EXPECT_EQ(d->list_talk[0].actor.get(), static_cast<game::Italkable*>(d));
  EXPECT_EQ(d->list_talk[1].actor.get(), static_cast<game::Italkable*>(player));
  d->set_conversation(d->list_talk, true);
  game::floating_text* first_label = d->text.get();
  ASSERT_TRUE(first_label);
  EXPECT_EQ(first_label->Text(), "Psst.");
  // The first call moves on to the player's line and the second returns to the director. The label
  // from the first line must survive in between and be used again.
  manager->next_item();
  manager->next_item();
  EXPECT_EQ(d->text.get(), first_label);
  EXPECT_EQ(first_label->Text(), "Over here.");
  EXPECT_EQ(first_label->Color(), d->col);
  EXPECT_NEAR(first_label->object().position().x, 1, 1e-4f);
}

TEST_F(Directors, DoorGrabLeavesWithInputBlockedHalfASecondAfterTheGrab) {
  run().scenes().register_scene("zz_beyond", [](platform::Run&) {});
  auto* d = director<game::Director_door_grab>();
  platform::Object* mark = run().create_object("mark");
  mark->set_position({3, 1, 0});
  // The second mark is straight above the first, so the two differ in height alone and the check
  // of x = 3 cannot tell them apart.
  platform::Object* face = run().create_object("face");
  face->set_position({3, 5, 0});
  d->step1 = mark;
  d->step2 = face;
  // The animator goes on the player object itself, and its record of calls is what shows the
  // "grab" trigger further down.
  player->body = player->object().add_component<platform::Animator>();
  player->buffered_destination = "zz_beyond";
  player->buffered_fade = false;
  frames(1);
  // Clearing the record here makes the final count of "input.free" cover the door sequence alone.
  calls.calls.clear();
  d->check_script(d->step_indx);  // the door's exit
  EXPECT_EQ(g().current_cutscene_director.get(), d);
  EXPECT_TRUE(blocked());
  // Checked before any frame runs: the player is placed on the mark at once and does not walk
  // there.
  EXPECT_NEAR(player->object().position().x, 3, 1e-4f);
  EXPECT_EQ(player->body->count("set_trigger", "grab"), 1);
  frames(1);
  // One frame is 0.25 s, half of the delay, so the old scene must still be active.
  EXPECT_NE(run().scenes().active_scene_name(), "zz_beyond");
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "zz_beyond"; }, 10));
  // The sequence is over, yet input was not freed on the way, unlike at the end of an ordinary
  // cutscene.
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_EQ(calls.count("input.free"), 0) << "the door's scene change keeps input blocked";
}

class FirstVisit : public LinesTest {};

TEST_F(FirstVisit, MonologueSpeaksOnceAndRecordsItsEvent) {
  struct Case {
    const char* what;
    bool auto_line;
    bool save_event;
    bool already_seen;
    std::vector<std::string> spoken;
    bool recorded;
  } cases[] = {
      {"built keys", true, true, false, {"zz_fv_1", "zz_fv_2", "zz_fv_3"}, true},
      {"given keys", false, true, false, {"zz_given"}, true},
      {"already seen", true, true, true, {}, true},
      {"not saved: plays at every visit",
       true,
       false,
       false,
       {"zz_fv_1", "zz_fv_2", "zz_fv_3"},
       false},
  };
  manager->load_voice_async = false;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own event name, so an event recorded in one case cannot silence the next.
    const std::string event = "zz_first_" + std::to_string(n++);
    if (c.already_seen) root::add_event(event);
    platform::Object* o = run().create_object("first_visit");
    auto* m = o->add_component<game::cutscene_first_time>();
    m->event_name = event;
    // When set, the keys are built from the prefix and a number from 1 to the maximum: "zz_fv_"
    // and 3 give zz_fv_1 to zz_fv_3. The given list is filled in every case, so those rows also
    // show that it is then ignored.
    m->auto_line = c.auto_line;
    m->autoline_text = "zz_fv_";
    m->autoline_max = 3;
    m->lines = {"zz_given"};
    m->save_event = c.save_event;
    // Lines queued by the previous case would otherwise still be in the conversation that is
    // copied below.
    manager->clean_manager();
    frames(1);
    std::vector<std::string> queued;
    for (const auto& l : manager->conversation) queued.push_back(l.dialog);
    EXPECT_EQ(queued, c.spoken);
    // Recorded follows save_event, except that the case seen before has its event from the start.
    // The unsaved case must stay unrecorded, or it would not play again.
    EXPECT_EQ(root::get_event(event), c.recorded);
    EXPECT_FALSE(g().current_cutscene_director) << "a monologue is not a director";
    o->destroy();
  }
}

TEST_F(FirstVisit, RelaysWithNothingCurrentDoNothing) {
  platform::Object* o = run().create_object("relays");
  o->add_component<game::animation_continue_current_cutscene>();
  o->add_component<game::animator_movie_controller>();
  // Each relay answers to its own message, so a count of 1 with both on one object means that the
  // other did not react. With no current sequence, handling the message must change nothing.
  EXPECT_EQ(o->send_message("continue_cutscene"), 1);
  EXPECT_EQ(o->send_message("continue_script"), 1);
  EXPECT_FALSE(g().current_cutscene_director);
}

}  // namespace
}  // namespace lines_test
