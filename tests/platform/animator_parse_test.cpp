// Controllers from JSON: what is accepted, and the refusals with their messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "animator_test_kit.h"
#include "support/test_names.h"

namespace {

using platform::AnimatorController;
using platform::ConditionTest;
using platform::ParameterKind;
using testing::HasSubstr;

// Parses one controller that uses every kind of part and then walks the result in JSON order. All
// the fractions (0.25, 0.5, 0.75) have exact binary forms, so the float checks can use plain
// equality. Keep to such values when adding to the document.
TEST(AnimatorParse, ReadsEveryPartOfAController) {
  auto c = animtest::controller(R"({
    "parameters": [
      {"name": "grab", "type": "trigger"},
      {"name": "walking", "type": "bool", "default": true},
      {"name": "talk_indx", "type": "int", "default": 2},
      {"name": "offset", "type": "float", "default": 0.5}
    ],
    "layers": [
      {"name": "Base", "states": [{"name": "idle"}]},
      {"name": "Front", "weight": 0, "default_state": "grab",
       "states": [
         {"name": "stand", "length": 1, "loop": true},
         {"name": "grab", "length": 0.75, "speed": 2,
          "events": [{"time": 0.5, "call": "complete"},
                     {"time": 0.75, "call": "speed", "float": 8},
                     {"time": 0, "call": "count", "int": 3},
                     {"time": 0, "call": "say", "text": "hi"}],
          "behaviours": [{"class": "AnimatorProbeBehaviour", "fields": {"label": "x"}}]}
       ],
       "transitions": [
         {"from": "stand", "to": "grab", "when": [{"param": "grab"}]},
         {"from": "*", "to": "stand", "to_self": true,
          "when": [{"param": "walking", "is": false}, {"param": "talk_indx", "not_equals": 4}]},
         {"from": "grab", "to": "stand", "exit_time": 1, "when": [{"param": "offset", "less": 0.25}]}
       ]}
    ]})",
                                "cid/body");
  // The helper records a refusal as a test failure and returns null, so the test has to stop here
  // before anything dereferences the pointer.
  ASSERT_TRUE(c);
  // The name comes from the second argument of the helper, since the JSON itself carries no
  // controller name.
  EXPECT_EQ(c->name, "cid/body");
  // The size checks are ASSERTs because the lines after them index into the vectors.
  ASSERT_EQ(c->parameters.size(), 4u);
  EXPECT_EQ(c->parameters[0].kind, ParameterKind::trigger);
  EXPECT_TRUE(c->parameters[1].default_bool);
  EXPECT_EQ(c->parameters[2].default_int, 2);
  EXPECT_EQ(c->parameters[3].default_float, 0.5f);

  ASSERT_EQ(c->layers.size(), 2u);
  // "Base" gives neither a weight nor a default state, which yields full weight and the first
  // state, index 0.
  EXPECT_EQ(c->layers[0].default_weight, 1.0f);
  EXPECT_EQ(c->layers[0].default_state_index(), 0);
  const auto& front = c->layers[1];
  // A written weight of 0 has to survive as 0 and not be mistaken for an omitted one, which would
  // read as 1.
  EXPECT_EQ(front.default_weight, 0.0f);
  // The default state is given by name and looked up in the layer's own state list: "grab" is
  // listed second, hence index 1.
  EXPECT_EQ(front.default_state_index(), 1);
  const auto& grab = front.states[1];
  EXPECT_EQ(grab.length, 0.75f);
  EXPECT_EQ(grab.speed, 2.0f);
  // "grab" leaves out "loop", so it plays once. Only "stand" asks for looping.
  EXPECT_FALSE(grab.loop);
  // Events keep the order in which they are listed and are not sorted by time: the one at 0.5
  // stays first although two at time 0 follow it. The event at 0.75 sits exactly on the end of the
  // 0.75 clip, so that end still counts as inside.
  ASSERT_EQ(grab.events.size(), 4u);
  // The JSON member that carries the argument selects the variant alternative, and no such member
  // leaves monostate. The number 8 under "float" therefore arrives as a float although it is
  // written without a fraction.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(grab.events[0].argument));
  EXPECT_EQ(std::get<float>(grab.events[1].argument), 8.0f);
  EXPECT_EQ(std::get<int>(grab.events[2].argument), 3);
  EXPECT_EQ(std::get<std::string>(grab.events[3].argument), "hi");
  ASSERT_EQ(grab.behaviours.size(), 1u);
  // A state holds a recipe and not a live behaviour. Calling make() builds an instance with the
  // JSON fields already applied, so the label is "x" and not the class default "b".
  auto made = grab.behaviours[0].make();
  ASSERT_TRUE(made);
  // The downcast relies on the class named in the JSON above. Change both together.
  EXPECT_EQ(static_cast<animtest::AnimatorProbeBehaviour&>(*made).label, "x");

  ASSERT_EQ(front.transitions.size(), 3u);
  // A condition that names a parameter and no test means that the trigger is set.
  EXPECT_EQ(front.transitions[0].conditions[0].test, ConditionTest::trigger_set);
  // The "*" source is stored as an empty state name, so code that reads transitions has to treat
  // an empty "from" as any state and not as an error.
  EXPECT_TRUE(front.transitions[1].from.empty());
  EXPECT_TRUE(front.transitions[1].to_self);
  // "is" does not use the threshold to tell true from false: each value has its own test kind.
  EXPECT_EQ(front.transitions[1].conditions[0].test, ConditionTest::is_false);
  EXPECT_EQ(front.transitions[1].conditions[1].test, ConditionTest::not_equals);
  // Thresholds are held as float even for an int parameter, so the 4 compared with "talk_indx" is
  // read back as 4.0f.
  EXPECT_EQ(front.transitions[1].conditions[1].threshold, 4.0f);
  EXPECT_EQ(front.transitions[2].exit_time, 1.0f);
  EXPECT_EQ(front.transitions[2].conditions[0].test, ConditionTest::less);
}

// One document that must be refused. The label serves as the test's name, as its printed value and
// as the note on a failed check, so it has to differ from the other labels.
struct Refusal {
  const char* what;
  // Either a whole controller document or, when it starts with "L:", only the content of the
  // "layers" array.
  const char* json;
  const char* message;  // expected inside the refusal
};

// GoogleTest finds this overload through the argument's namespace and prints the label in place of
// the raw struct.
void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.what;
}

// Wraps a layer body in a controller with a few parameters.
std::string with_layer(const std::string& layer) {
  // The text is pasted between the array brackets as it stands, so it may hold several layers
  // separated by commas, as the duplicate layer case does. The parameters cover one of each kind
  // (trigger "go", bool "on", int "n", float "f") for the condition cases to choose from.
  return R"({"parameters": [{"name": "go", "type": "trigger"}, {"name": "on", "type": "bool"},
                            {"name": "n", "type": "int"}, {"name": "f", "type": "float"}],
             "layers": [)" +
         layer + "]}";
}

// Needs no run: parsing is a free function that takes only the JSON and a name.
class AnimatorParseRefusal : public testing::TestWithParam<Refusal> {};

// Each refusal must say which controller failed and what is wrong with it. The two are matched
// separately as substrings, so the expected messages in the table leave out the controller's name.
TEST_P(AnimatorParseRefusal, NamesTheControllerThePlaceAndTheProblem) {
  const Refusal& r = GetParam();
  std::string text = r.json;
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. No JSON text begins with "L:", so the marker cannot clash with a complete document.
  if (text.rfind("L:", 0) == 0) text = with_layer(text.substr(2));
  // The library's parse throws on malformed text, so a case has to be valid JSON that is wrong
  // only as a controller.
  auto parsed = platform::parse_controller(nlohmann::json::parse(text), "anims/door");
  // A document accepted by mistake holds the other alternative, and std::get below would then
  // throw instead of reporting the case.
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << r.what;
  const std::string& message = std::get<std::string>(parsed);
  EXPECT_THAT(message, HasSubstr("controller 'anims/door'")) << r.what;
  EXPECT_THAT(message, HasSubstr(r.message)) << r.what;
}

// Indexes in messages count from 0, so the first event is "event 0". Two parameter cases also have
// an empty layer list, yet the parameter problem is what must be reported. The "endless loop" case
// fails because it gives no length. The integer in the out-of-range case is 2^64 - 1, which would
// turn into -1 if forced into a signed 64-bit value. Adding a case takes a label of its own, since
// the generator at the end builds the test name from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorParseRefusal,
    testing::Values(
        Refusal{"not an object", "[]", "expected an object, got array"},
        Refusal{"typo in a member", R"(L:{"name": "L", "states": [{"name": "a", "lenght": 1}]})",
                "layer 'L': unknown member 'lenght'"},
        Refusal{"unknown parameter type",
                R"({"parameters": [{"name": "x", "type": "string"}], "layers": []})",
                "parameter 'x': unknown type 'string'"},
        Refusal{"duplicate parameter",
                R"({"parameters": [{"name": "x", "type": "bool"}, {"name": "x", "type": "int"}],
                    "layers": [{"name": "L", "states": [{"name": "a"}]}]})",
                "duplicate parameter 'x'"},
        Refusal{"int default not an integer",
                R"({"parameters": [{"name": "x", "type": "int", "default": 1.5}], "layers": []})",
                "'default' must be an integer"},
        Refusal{"no layer", R"({"parameters": []})", "no layer"},
        Refusal{"layer without states", R"(L:{"name": "L"})", "layer 'L': no state"},
        Refusal{
            "duplicate layer",
            R"(L:{"name": "L", "states": [{"name": "a"}]}, {"name": "L", "states": [{"name": "a"}]})",
            "duplicate layer 'L'"},
        Refusal{"weight above 1", R"(L:{"name": "L", "weight": 2, "states": [{"name": "a"}]})",
                "layer 'L': weight outside 0 to 1"},
        Refusal{"duplicate state", R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "a"}]})",
                "layer 'L': duplicate state 'a'"},
        Refusal{"unknown default state",
                R"(L:{"name": "L", "default_state": "z", "states": [{"name": "a"}]})",
                "layer 'L': unknown default state 'z'"},
        Refusal{"negative length", R"(L:{"name": "L", "states": [{"name": "a", "length": -1}]})",
                "layer 'L', state 'a': negative or invalid clip length"},
        Refusal{"negative speed",
                R"(L:{"name": "L", "states": [{"name": "a", "length": 1, "speed": -1}]})",
                "state 'a': negative or invalid speed"},
        Refusal{"endless loop", R"(L:{"name": "L", "states": [{"name": "a", "loop": true}]})",
                "state 'a': a looping state needs a length"},
        Refusal{"state named like any state", R"(L:{"name": "L", "states": [{"name": "*"}]})",
                "'*' stands for any state"},
        Refusal{"event past the clip",
                R"(L:{"name": "L", "states": [{"name": "a", "length": 1,
                      "events": [{"time": 1.5, "call": "x"}]}]})",
                "state 'a': event 0 ('x'): time outside the clip"},
        Refusal{"event without operation",
                R"(L:{"name": "L", "states": [{"name": "a", "length": 1,
                      "events": [{"time": 0.5}]}]})",
                "state 'a', event 0: missing 'call'"},
        Refusal{"event with two arguments",
                R"(L:{"name": "L", "states": [{"name": "a", "length": 1,
                      "events": [{"time": 0.5, "call": "x", "int": 1, "text": "y"}]}]})",
                "one argument at most"},
        Refusal{"event argument above 2^63, which must not wrap",
                R"(L:{"name": "L", "states": [{"name": "a", "length": 1,
                      "events": [{"time": 0.5, "call": "x", "int": 18446744073709551615}]}]})",
                "state 'a', event 0: 'int' is out of range"},
        Refusal{"unknown behaviour",
                R"(L:{"name": "L", "states": [{"name": "a", "behaviours": [{"class": "Nope"}]}]})",
                "state 'a', behaviour 0: unknown state behaviour class 'Nope'"},
        Refusal{"behaviour field of the wrong type",
                R"(L:{"name": "L", "states": [{"name": "a", "behaviours":
                      [{"class": "AnimatorProbeBehaviour", "fields": {"label": 3}}]}]})",
                "state behaviour 'AnimatorProbeBehaviour': label: expected"},
        Refusal{"behaviour field unknown",
                R"(L:{"name": "L", "states": [{"name": "a", "behaviours":
                      [{"class": "AnimatorProbeBehaviour", "fields": {"lable": "x"}}]}]})",
                "unknown field 'lable'"},
        Refusal{"transition to an unknown state",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "c", "exit_time": 1}]})",
                "transition 0 (a -> c): unknown state 'c' to enter"},
        Refusal{"transition from an unknown state",
                R"(L:{"name": "L", "states": [{"name": "a"}],
                      "transitions": [{"from": "q", "to": "a", "exit_time": 1}]})",
                "transition 0 (q -> a): unknown state 'q' to leave"},
        Refusal{"condition on an unknown parameter",
                R"(L:{"name": "L", "states": [{"name": "a"}],
                      "transitions": [{"from": "*", "to": "a", "when": [{"param": "gone"}]}]})",
                "transition 0 (any state -> a): unknown parameter 'gone' in a condition"},
        Refusal{"greater on a bool",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "b",
                                       "when": [{"param": "on", "greater": 1}]}]})",
                "condition 'greater' does not apply to bool parameter 'on'"},
        Refusal{"bool tested as a trigger",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "b", "when": [{"param": "on"}]}]})",
                "condition 'set' does not apply to bool parameter 'on'"},
        Refusal{"int compared with a fraction",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "b",
                                       "when": [{"param": "n", "equals": 1.5}]}]})",
                "int parameter 'n' compared with a non-integer"},
        Refusal{"float tested for equality",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "b",
                                       "when": [{"param": "f", "equals": 1}]}]})",
                "condition 'equals' does not apply to float parameter 'f'"},
        Refusal{"condition with two tests",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "b",
                                       "when": [{"param": "n", "equals": 1, "less": 2}]}]})",
                "a condition tests one thing"},
        Refusal{"transition that would always fire",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "b"}]})",
                "a transition needs a condition or an exit time"},
        Refusal{"negative exit time",
                R"(L:{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
                      "transitions": [{"from": "a", "to": "b", "exit_time": -0.5}]})",
                "negative or invalid exit time"},
        Refusal{"to_self on a named source",
                R"(L:{"name": "L", "states": [{"name": "a"}],
                      "transitions": [{"from": "a", "to": "a", "exit_time": 1, "to_self": true}]})",
                "'to_self' is for any-state transitions"}),
    [](const auto& info) { return testkit::test_name(info.param.what); });

// The number 1e300 fits the double that the JSON library reads but lies far above the float
// maximum of about 3.4e38. The document also has no "parameters" member, and the length is still
// what gets reported.
TEST(AnimatorParse, BadNumbersNeverCrash) {
  // Huge values overflow float: refused as invalid rather than kept as infinity.
  auto parsed = platform::parse_controller(
      nlohmann::json::parse(
          R"({"layers": [{"name": "L", "states": [{"name": "a", "length": 1e300}]}]})"),
      "big");
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  // This is the tail of the message that the negative length case expects, so both kinds of bad
  // length share one refusal.
  EXPECT_THAT(std::get<std::string>(parsed), HasSubstr("invalid clip length"));
}

// Takes the run and its log from the shared fixture, as the registry is reached through a run.
class AnimatorRegistry : public testkit::RunTest {};

// Covers the three outcomes of the registry: an unknown path, a refused controller and an accepted
// one.
TEST_F(AnimatorRegistry, RegistersFindsAndRefuses) {
  auto& system = run().animation();
  // With no loader set, an unknown path gives null.
  EXPECT_EQ(system.find("anims/none"), nullptr);

  AnimatorController bad;
  bad.name = "bad";
  // Controllers built in code are validated as well, not only those read from JSON. The result is
  // the reason for the refusal, or an empty string on success.
  EXPECT_THAT(system.register_controller("anims/bad", bad), HasSubstr("no layer"));
  // A refused controller must leave nothing behind under its path.
  EXPECT_EQ(system.find("anims/bad"), nullptr);
  // The log names the path given at registration, not the controller's own name "bad".
  EXPECT_TRUE(log().contains("'anims/bad' refused"));

  // The smallest controller that is accepted: one layer holding one named state. Everything else
  // keeps its defaults.
  AnimatorController good;
  good.name = "good";
  platform::AnimatorLayer layer;
  layer.name = "L";
  layer.states.emplace_back().name = "a";
  // The layer is copied here, so it has to be complete before this line.
  good.layers.push_back(layer);
  EXPECT_EQ(system.register_controller("anims/good", good), "");
  ASSERT_NE(system.find("anims/good"), nullptr);
  // The path is the lookup key and the name belongs to the controller. The two are independent.
  EXPECT_EQ(system.find("anims/good")->name, "good");
}

// The loader is the fallback for paths nobody registered, and what it returns is kept for later
// lookups.
TEST_F(AnimatorRegistry, AsksTheLoaderOnceForAnUnregisteredPath) {
  auto& system = run().animation();
  std::vector<std::string> asked;
  auto made = animtest::controller(R"({"layers": [{"name": "L", "states": [{"name": "a"}]}]})");
  // The loader notes each path before it answers, and null is its way of saying there is no such
  // controller. It holds references to locals of this test, so lookups have to stay inside the
  // body.
  system.set_loader([&](std::string_view path) -> std::shared_ptr<const AnimatorController> {
    asked.emplace_back(path);
    return path == "anims/run" ? made : nullptr;
  });
  // Compares pointers: the lookup must hand out the very object the loader returned, not a copy.
  EXPECT_EQ(system.find("anims/run"), made);
  // The second lookup has to be answered without the loader, which the list of asked paths proves
  // below.
  EXPECT_EQ(system.find("anims/run"), made);
  EXPECT_EQ(system.find("anims/missing"), nullptr);
  // Checks order and count together: "anims/run" was looked up twice but appears once. The missing
  // path is looked up only once, so nothing here settles whether a miss is remembered.
  EXPECT_THAT(asked, testing::ElementsAre("anims/run", "anims/missing"));
}

}  // namespace
