// Relays driven by clip events from controller data, and the state behaviours
// as their state machine enters and leaves their states.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>
#include "effects_pointer_kit.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "frontend/relays/animation_change_scene.h"
#include "frontend/relays/animation_change_sprite.h"
#include "frontend/relays/animation_go_appear.h"
#include "frontend/relays/animation_particle_burst.h"
#include "frontend/relays/animation_prevent_walking.h"
#include "frontend/relays/animation_script_random_frame.h"
#include "frontend/relays/animation_setTrigger_bh.h"
#include "frontend/relays/animator_random_trigger.h"
#include "frontend/relays/change_animator_layer_status.h"
#include "frontend/relays/disable_animator_vars.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller_json.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_system.h"
#include "platform/scene_data/json_text.h"
#include "support/game_fixture.h"

namespace {

using platform::Animator;
using platform::Object;

// One layer: "idle" (1 s), then "act" (1 s, carrying the events and the
// behaviours) on the trigger "go", back to "idle" on "back".
std::shared_ptr<const platform::AnimatorController> controller(const std::string& act_extra,
                                                               const std::string& params = "") {
  // Both extras are pasted into the middle of the JSON: act_extra follows the last field of "act"
  // and params follows the last trigger. Each must therefore start with a comma, or be empty. Base
  // is layer 0, Upper is layer 1 and Face is layer 2, which the layer cases below rely on.
  std::string text = R"({"parameters": [{"name": "go", "type": "trigger"},
                                        {"name": "back", "type": "trigger"})" +
                     params + R"(],
    "layers": [{"name": "Base", "states": [
        {"name": "idle", "length": 1, "loop": true},
        {"name": "act", "length": 1, "loop": true)" +
                     act_extra + R"(}],
      "transitions": [{"from": "idle", "to": "act", "when": [{"param": "go"}]},
                      {"from": "act", "to": "idle", "when": [{"param": "back"}]}]},
      {"name": "Upper", "weight": 1, "states": [{"name": "still", "length": 1}]},
      {"name": "Face", "weight": 1, "states": [{"name": "still", "length": 1}]}]})";
  platform::Json json;
  std::string err = platform::parse_json_text(text, json);
  // EXPECT is used because ASSERT cannot return from a function that gives back a value. A parse
  // error is reported here and the function goes on.
  EXPECT_EQ(err, "");
  auto parsed = platform::parse_controller(json, "test_controller");
  // The parser gives back either a controller or a message. The message becomes the test failure,
  // and the caller gets a null controller.
  if (auto* msg = std::get_if<std::string>(&parsed)) {
    ADD_FAILURE() << *msg;
    return nullptr;
  }
  return std::make_shared<const platform::AnimatorController>(
      std::get<platform::AnimatorController>(std::move(parsed)));
}

// Frames last a quarter of a second here, so times in the clips translate directly into frame
// counts: an event at 0.5 is two frames into "act".
class ClipRelays : public testkit::GameTest {
 protected:
  void SetUp() override {
    // Gives change_scene a registered scene to go to; the scene itself stays empty.
    run().scenes().register_scene("town", [](platform::Run&) {});
    start_game();
    run().set_frame_time(0.25f);
  }
  // An animated object whose "act" state fires `event` half a second in.
  Animator* animated(const std::string& event) {
    // Kept in the fixture so that tests can add the relays to the same object after this returns.
    actor = run().create_object("actor");
    Animator* a = actor->add_component<Animator>();
    // The text goes inside the event array, so one call can pass several events separated by
    // commas.
    a->set_controller(controller(R"(, "events": [)" + event + "]"));
    return a;
  }
  void play_act(Animator* a) {
    // Four frames are one second, which passes the event at 0.5 but ends before the looping state
    // could reach it a second time. Checks that expect exactly one call depend on this.
    a->set_trigger("go");
    frames(4);
  }
  Object* actor = nullptr;
};

// place sets up the relay and its target before the first frame, and check looks at the target
// after the event. The lambdas capture nothing, so check finds its objects again by name or
// through the relay's field. The name in what is used directly as the test name and may hold only
// letters, digits and underscores.
struct RelayCase {
  std::string what;
  std::string event;
  std::function<void(platform::Run&, Object& actor)> place;
  std::function<void(platform::Run&, Object& actor)> check;
};

class RelayEvents : public ClipRelays, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(RelayEvents, ActAtTheirClipEvent) {
  const RelayCase& c = GetParam();
  Animator* a = animated(c.event);
  c.place(run(), *actor);
  // The relay gets two frames in "idle" before the trigger, so whatever it does at its start is
  // over before the event comes.
  frames(2);
  play_act(a);
  c.check(run(), *actor);
}

// The relay sits on the animated object, where the clip event is received, while the character is
// a separate object. Its name "walker" is what speed_of looks for.
game::Game_Character* walker(platform::Run& t, Object& actor) {
  auto* relay = actor.add_component<game::animation_prevent_walking>();
  auto* character = t.create_object("walker")->add_component<game::Game_Character>();
  relay->g_character = character;
  return character;
}

float speed_of(platform::Run& t) {
  return t.find("walker")->get_component<game::Game_Character>()->Movement_speed();
}

// Each event fires at 0.5, and its "call" is the name of the relay's method. The speed cases
// differ in their expected values: set_walking_speed gives 8, set_running_speed 24, and
// set_movement_speed passes on the event's own float, 3.5. The walking case first sets the speed
// to 1, so that a relay which does nothing cannot pass.
INSTANTIATE_TEST_SUITE_P(
    Table, RelayEvents,
    ::testing::Values(
        RelayCase{"change_sprite", R"({"time": 0.5, "call": "change_sprite"})",
                  [](platform::Run& t, Object& o) {
                    auto* relay = o.add_component<game::animation_change_sprite>();
                    relay->sp_render =
                        t.create_object("poster")->add_component<platform::SpriteRenderer>();
                    // The sprite is registered with the renderer under a name, which the check can
                    // then read back from the poster.
                    relay->sp = t.render().register_sprite("torn_poster", 8, 8);
                  },
                  [](platform::Run& t, Object&) {
                    EXPECT_EQ(
                        t.find("poster")->get_component<platform::SpriteRenderer>()->sprite_name(),
                        "torn_poster");
                  }},
        RelayCase{"object_appears", R"({"time": 0.5, "call": "object_appears"})",
                  [](platform::Run& t, Object& o) {
                    Object* shown = t.create_object("ghost");
                    // Hidden beforehand, so that only the event can make it active.
                    shown->set_active(false);
                    o.add_component<game::animation_go_appear>()->go = shown;
                  },
                  [](platform::Run&, Object& o) {
                    EXPECT_TRUE(o.get_component<game::animation_go_appear>()->go->active_self());
                  }},
        RelayCase{"object_disappears", R"({"time": 0.5, "call": "object_disappears"})",
                  [](platform::Run& t, Object& o) {
                    o.add_component<game::animation_go_appear>()->go = t.create_object("ghost");
                  },
                  [](platform::Run&, Object& o) {
                    EXPECT_FALSE(o.get_component<game::animation_go_appear>()->go->active_self());
                  }},
        RelayCase{"set_burst", R"({"time": 0.5, "call": "set_burst"})",
                  [](platform::Run& t, Object& o) {
                    auto* relay = o.add_component<game::animation_particle_burst>();
                    relay->ps =
                        t.create_object("sparks")->add_component<platform::ParticleEmitter>();
                    relay->busrt_q = 7;
                  },
                  [](platform::Run&, Object& o) {
                    // Compares the whole list of bursts: one burst of exactly 7 particles, no more
                    // and no fewer.
                    EXPECT_EQ(o.get_component<game::animation_particle_burst>()->ps->bursts(),
                              std::vector<int>{7});
                  }},
        RelayCase{"set_walking_speed", R"({"time": 0.5, "call": "set_walking_speed"})",
                  [](platform::Run& t, Object& o) { walker(t, o)->set_Movement_speed(1); },
                  [](platform::Run& t, Object&) { EXPECT_EQ(speed_of(t), 8); }},
        RelayCase{"set_running_speed", R"({"time": 0.5, "call": "set_running_speed"})",
                  [](platform::Run& t, Object& o) { walker(t, o); },
                  [](platform::Run& t, Object&) { EXPECT_EQ(speed_of(t), 24); }},
        // A crawl, not a stop.
        RelayCase{"cant_walk", R"({"time": 0.5, "call": "cant_walk"})",
                  [](platform::Run& t, Object& o) { walker(t, o); },
                  [](platform::Run& t, Object&) { EXPECT_FLOAT_EQ(speed_of(t), 0.01f); }},
        RelayCase{"set_movement_speed",
                  R"({"time": 0.5, "call": "set_movement_speed", "float": 3.5})",
                  [](platform::Run& t, Object& o) { walker(t, o); },
                  [](platform::Run& t, Object&) { EXPECT_EQ(speed_of(t), 3.5f); }},
        RelayCase{
            "set_trigger", R"({"time": 0.5, "call": "set_trigger"})",
            [](platform::Run& t, Object& o) {
              auto* relay = o.add_component<game::animation_setTrigger_bh>();
              // The trigger goes to a second animator, not to the one that plays the clip. The
              // door needs a controller that declares "open"; its "act" state carries no events,
              // so the door starts nothing itself.
              Animator* other = t.create_object("door")->add_component<Animator>();
              other->set_controller(controller("", R"(, {"name": "open", "type": "trigger"})"));
              relay->anim = other;
              relay->trigger_name = "open";
            },
            [](platform::Run& t, Object&) {
              // Counts the recorded call, since no transition in the door's controller waits for
              // "open" and its state would show nothing.
              EXPECT_EQ(t.find("door")->get_component<Animator>()->count("set_trigger", "open"), 1);
            }}),
    [](const auto& info) { return info.param.what; });

TEST_F(ClipRelays, UnsetTargetsDoNothingAndSaySo) {
  // All three events fall on the same moment. Each relay must log its missing target and return,
  // so that the events after it are still handled.
  Animator* a = animated(R"({"time": 0.5, "call": "object_appears"},
                            {"time": 0.5, "call": "set_burst"},
                            {"time": 0.5, "call": "cant_walk"})");
  actor->add_component<game::animation_go_appear>();
  actor->add_component<game::animation_particle_burst>();
  actor->add_component<game::animation_prevent_walking>();
  play_act(a);
  EXPECT_TRUE(log().contains("animation_go_appear.object_appears has no go"));
  EXPECT_TRUE(log().contains("animation_particle_burst.set_burst has no ps"));
  EXPECT_TRUE(log().contains("has no g_character"));
}

TEST_F(ClipRelays, SceneChangeFollowsTheCameraFadesSlowlyAndCleans) {
  Object* cam = frontend_kit::add_main_camera(run());
  Object* overlay = run().create_object("overlay");
  // The fader's object has to outlive the scene change, as the checks after it still read through
  // the fader pointer.
  overlay->set_persistent(true);
  auto* fader = overlay->add_component<game::screen_fade_bh>();
  // The relay has no field for the fader; it is made known through the game's root state.
  g().screen_fader = fader;
  auto* speaker = add<testkit::RecordingSpeaker>("speaker");
  // One registered actor, so that the empty list at the end proves the cleaning happened.
  g().scene_actors["speaker"] = speaker;
  Animator* a = animated(R"({"time": 0.5, "call": "change_scene", "text": "town"})");
  actor->add_component<game::animation_change_scene>();
  frames(1);
  // Remembers the length of the log, so that the assertion after the clip shows the event itself
  // wrote something.
  std::size_t mark = log().lines().size();
  play_act(a);
  ASSERT_GT(log().lines().size(), mark);
  EXPECT_TRUE(log().contains("changing scene: town"));
  // slow on the fader holds the speed towards black, 0.3, while slow_start sits in the state
  // shared by all faders and holds the speed for fading back in, 0.1. The two must not be mixed
  // up.
  EXPECT_EQ(fader->target.get(), cam) << "the overlay follows the main camera";
  EXPECT_TRUE(fader->fade);
  EXPECT_EQ(fader->_new_scene, "town");
  EXPECT_FLOAT_EQ(fader->slow, 0.3f) << "fade to black";
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_start, 0.1f) << "fade back in";
  EXPECT_TRUE(g().scene_actors.empty()) << "the level was cleaned";
}

// --- state behaviours ---------------------------------------------------------

class StateBehaviours : public ClipRelays {
 protected:
  // Attaches the behaviour to "act" and runs two frames, which leaves the machine in "idle". Enter
  // and leave must then be called in turn, because each trigger has a transition from one state
  // only.
  Animator* with_behaviour(const std::string& behaviour, const std::string& params = "") {
    actor = run().create_object("actor");
    Animator* a = actor->add_component<Animator>();
    a->set_controller(controller(R"(, "behaviours": [)" + behaviour + "]", params));
    frames(2);
    return a;
  }
  // Looks only at calls recorded from index mark on. The animator keeps every call, including the
  // "go" and "back" triggers that the test sets itself, so expected counts must include those.
  int since(Animator* a, std::size_t mark, const std::string& call) {
    int n = 0;
    for (std::size_t i = mark; i < a->calls().size(); ++i)
      if (a->calls()[i].call == call) ++n;
    return n;
  }
  // The same range as since(), but with the full text of each call, for checks on arguments and
  // order.
  std::vector<std::string> calls_since(Animator* a, std::size_t mark) {
    std::vector<std::string> out;
    for (std::size_t i = mark; i < a->calls().size(); ++i) out.push_back(a->calls()[i].text());
    return out;
  }
  void enter(Animator* a) {
    // Two frames give the transition time to be taken and the state's entry to run.
    a->set_trigger("go");
    frames(2);
  }
  void leave(Animator* a) {
    a->set_trigger("back");
    frames(2);
  }
};

TEST_F(StateBehaviours, RandomTriggerFiresOneOfItsListOnEveryExit) {
  Animator* a = with_behaviour(
      R"({"class": "animator_random_trigger", "fields": {"triggers": ["wave", "shrug"]}})",
      R"(, {"name": "wave", "type": "trigger"}, {"name": "shrug", "type": "trigger"})");
  // No transition waits for "wave" or "shrug", so the drawn trigger never moves the machine and
  // every pass starts from "idle" again.
  for (int pass = 0; pass < 6; ++pass) {
    enter(a);
    std::size_t mark = a->calls().size();
    // Each finished pass has fired one drawn trigger, so on pass 3 the two counts add up to 3 even
    // after entering. A trigger on entry would make it 4.
    EXPECT_EQ(a->count("set_trigger", "wave") + a->count("set_trigger", "shrug"), pass)
        << "nothing fires on entry";
    leave(a);
    EXPECT_EQ(since(a, mark, "set_trigger"), 2) << "back, then the drawn trigger";
  }
  // Both names must turn up over the six draws, so a behaviour stuck on one entry of its list
  // fails.
  EXPECT_GT(a->count("set_trigger", "wave"), 0);
  EXPECT_GT(a->count("set_trigger", "shrug"), 0);
}

TEST_F(StateBehaviours, RandomTriggerWithNothingToDrawFiresNothing) {
  // Two ways to draw nothing: an empty list, and a full list whose chance is 0.
  for (const char* fields : {R"({"triggers": []})", R"({"triggers": ["wave"], "chance": 0})"}) {
    Animator* a = with_behaviour(
        std::string(R"({"class": "animator_random_trigger", "fields": )") + fields + "}",
        R"(, {"name": "wave", "type": "trigger"})");
    for (int pass = 0; pass < 3; ++pass) {
      enter(a);
      leave(a);
    }
    // Three passes with one "go" and one "back" each make 6 calls; any more would come from the
    // behaviour.
    EXPECT_EQ(a->count("set_trigger"), 6) << fields << ": only go and back";
    actor->destroy();
    frames(1);
  }
}

TEST_F(StateBehaviours, FailedDrawFiresNothingEvenAfterAnEarlierPassFired) {
  // The controller gets an empty behaviour list, so the object b below, called by hand, is the
  // only behaviour acting on this animator.
  Animator* a = with_behaviour("");
  // One instance serves both passes, with its chance changed in between, which the controller data
  // cannot do. The first pass fires "wave"; the second draws nothing and must not fire the trigger
  // left over from the first.
  game::animator_random_trigger b;
  b.triggers = {"wave"};
  platform::AnimatorStateInfo info;
  std::size_t mark = a->calls().size();
  b.on_state_enter(*a, info, 0);
  b.on_state_exit(*a, info, 0);
  EXPECT_EQ(calls_since(a, mark), std::vector<std::string>{"set_trigger wave"});
  b.chance = 0;
  b.on_state_enter(*a, info, 0);
  b.on_state_exit(*a, info, 0);
  // Still counted from the first mark, so the 1 is the call of the first pass.
  EXPECT_EQ(calls_since(a, mark).size(), 1u);
}

TEST_F(StateBehaviours, RandomFrameSetsItsParameterOnEveryEntryWithinRange) {
  // The default of -1 lies outside 0 to 1, so a parameter that was never set fails the range
  // check.
  Animator* a = with_behaviour(R"({"class": "animation_script_random_frame"})",
                               R"(, {"name": "offset", "type": "float", "default": -1})");
  for (int pass = 0; pass < 5; ++pass) {
    enter(a);
    float v = a->get_float("offset");
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 1);
    // Puts the value out of range again. This shows that leaving does not set it, and that the
    // next entry really sets a new one.
    a->set_float("offset", -1);
    leave(a);
    EXPECT_EQ(a->get_float("offset"), -1) << "nothing on exit";
  }
  // Five passes, each with one call from the behaviour and one from the test's own reset.
  EXPECT_EQ(a->count("set_float", "offset"), 10);
}

// Both lists hold the exact calls in order; an empty list means that the behaviour must do nothing
// at that moment.
struct ResetCase {
  std::string what;
  std::string behaviour;
  std::vector<std::string> on_entry;  // calls, after the trigger's own
  std::vector<std::string> on_exit;
};

class ResetStateBehaviours : public StateBehaviours,
                             public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetStateBehaviours, ActAtTheirMoment) {
  const ResetCase& c = GetParam();
  // Each parameter starts at a value other than its reset value, and one of each type is declared
  // for the lists in the table.
  Animator* a = with_behaviour(c.behaviour, R"(, {"name": "x", "type": "bool", "default": true},
      {"name": "y", "type": "float", "default": 2}, {"name": "z", "type": "int", "default": 3})");
  std::size_t mark = a->calls().size();
  enter(a);
  // The entry at mark is the test's own "go", so the comparison starts one later. The same holds
  // for "back" on the way out.
  std::vector<std::string> entry = calls_since(a, mark + 1);
  EXPECT_EQ(entry, c.on_entry);
  mark = a->calls().size();
  leave(a);
  EXPECT_EQ(calls_since(a, mark + 1), c.on_exit);
}

// Variables are reset in the order bools, floats, ints, whatever the order of the fields. Layers
// follow the order of their list, so [2, 1] gives Face before Upper. When no weight is given,
// layers go to 0. In vars_on_entry no float list is given, so y must keep its value. The field
// names, including "new_weigth", have to match the spelling the behaviours read.
INSTANTIATE_TEST_SUITE_P(
    Table, ResetStateBehaviours,
    ::testing::Values(
        ResetCase{"vars_on_exit_by_default",
                  R"({"class": "disable_animator_vars", "fields": {"bool_list": ["x"],
                      "float_list": ["y"], "int_list": ["z"]}})",
                  {},
                  {"set_bool x false", "set_float y 0", "set_int z 0"}},
        ResetCase{"vars_on_entry",
                  R"({"class": "disable_animator_vars", "fields": {"bool_list": ["x"],
                      "int_list": ["z"], "disable_on_enter": true}})",
                  {"set_bool x false", "set_int z 0"},
                  {}},
        ResetCase{"vars_empty_lists", R"({"class": "disable_animator_vars"})", {}, {}},
        ResetCase{"layers_on_entry_by_default",
                  R"({"class": "change_animator_layer_status", "fields": {"layers": [2, 1]}})",
                  {"set_layer_weight Face layer 2 0", "set_layer_weight Upper layer 1 0"},
                  {}},
        ResetCase{"layers_on_exit",
                  R"({"class": "change_animator_layer_status", "fields": {"layers": [1],
                      "new_weigth": 0.5, "change_on_Enter": false}})",
                  {},
                  {"set_layer_weight Upper layer 1 0.5"}},
        ResetCase{"layers_empty_list", R"({"class": "change_animator_layer_status"})", {}, {}}),
    [](const auto& info) { return info.param.what; });

}  // namespace
