// The content lint over a table of bad scene files: each is refused with one
// finding that names the file, the object, the component and the field; the
// same rules pass a sound file, and the shipped scenes pass the rules every
// scene gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/animation/animation_system.h"
#include "platform/animation/controller_json.h"
#include "scene_objects/lint/content_lint.h"
#include "scene_objects/lint/general_rules.h"
#include "scene_objects/lint/run_controllers.h"
#include "support/run_fixture.h"

namespace {

using namespace game::lint;

// A lever whose use animation calls two operations, for the clip-event rule.
const char* lever_controller = R"({
  "parameters": [{"name": "go", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "idle"},
    {"name": "pull", "length": 1, "events": [{"time": 0.5, "call": "continue_movie"},
                                             {"time": 1, "call": "end_use_animation"}]}],
    "transitions": [{"from": "idle", "to": "pull", "when": [{"param": "go"}]}]}]
})";

// Fixture with one linter carrying the general rules plus a small set aimed at the classes in
// sound_scene(). The cases below rely on both: a fault must trip exactly one of these rules, so a
// rule added here must also accept the sound scene.
class Lint : public ::testing::Test {
 protected:
  Lint() {
    // The parse result is a variant, and std::get throws when it holds another alternative, so a
    // mistake in the literal above fails every test of this fixture at construction instead of
    // passing unnoticed.
    auto parsed = platform::parse_controller(nlohmann::json::parse(lever_controller), "lever");
    controllers_["props/lever"] = std::make_shared<platform::AnimatorController>(
        std::get<platform::AnimatorController>(parsed));
    // The lookup runs when a scene is checked, not now, and hands out a plain pointer into the
    // map, which keeps ownership. An unknown path gives null; the case with 'props/gone' depends
    // on that.
    lint.set_controllers([this](std::string_view path) -> const platform::AnimatorController* {
      auto it = controllers_.find(std::string(path));
      return it == controllers_.end() ? nullptr : it->second.get();
    });
    lint.add(general_rules());
    lint.add({
        lines_waited_on({"Interactable_box"}, "end_use_dialog"),
        first_entry_present({"Interactable_clock"}, "cant_use_dialog"),
        references_set({"Dialog_tree"}, {"dialog_actor"}),
        references_set({"Interactable_laser"}, {"links"}),
        text_field_is({"Interactable_object", "jail/padlock"}, "grab_id", "none", "none"),
        flag_field_is({"Interactable_actor"}, "disapear_when_grabed", false, true),
        animation_events({"Interactable_lever", "lever"}, "", {"continue_movie"}),
        animation_events({"Interactable_pig"}, "body", {"give"}),
    });
  }

  // A scene whose every placement satisfies the rules above.
  static nlohmann::json sound_scene() {
    // The cases below reach into this scene by position (0 box, 1 clock, 2 jeff, 3 laser, 4 jail,
    // 5 lever), so append new objects at the end and keep the order of components. It holds no
    // Interactable_pig, which shows that a rule naming only a class is satisfied when the class is
    // absent. The padlock has no grab_id and still passes, so a left-out id counts as "none".
    return nlohmann::json::parse(R"({"objects": [
      {"name": "box", "components": [{"class": "Interactable_box", "end_use_dialog": ["box_end_1"]}]},
      {"name": "clock", "components": [{"class": "Interactable_clock", "cant_use_dialog": ["clock_no"]}]},
      {"name": "jeff", "components": [
        {"class": "Interactable_actor", "disapear_when_grabed": false},
        {"class": "Dialog_tree", "dialog_actor": "jeff/voice"}],
       "children": [{"name": "voice"}]},
      {"name": "laser", "components": [{"class": "Interactable_laser", "links": ["box", "clock"]}]},
      {"name": "jail", "children": [{"name": "padlock", "components": [{"class": "Interactable_object"}]}]},
      {"name": "lever", "components": [{"class": "Interactable_lever"},
                                       {"class": "Animator", "controller": "props/lever"}]}
    ]})");
  }

  content_lint lint;

 private:
  // Owns the controllers by the path a scene's Animator names.
  std::map<std::string, std::shared_ptr<platform::AnimatorController>> controllers_;
};

// Each finding becomes a failure of its own with its full text, so a broken sound scene shows what
// is wrong and not just a count.
TEST_F(Lint, SoundSceneHasNoFindings) {
  for (const finding& f : lint.check("scenes/sound.json", sound_scene())) ADD_FAILURE() << f.text();
}

// Every case starts from the sound scene and spoils one thing. Asking for exactly one finding also
// catches a fault that is reported twice or that trips a neighbouring rule.
TEST_F(Lint, EachBadSceneGivesOneFindingNamingWhereItIs) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    // The first three must match exactly, and field is empty when the finding is about the
    // component as a whole. The message is only a fragment to be found in the text.
    std::string object, component, field, message;
  } cases[] = {
      {"a never-shipped class",
       [](auto& s) {
         // The brace depth matters to nlohmann::json: a list whose items are all pairs starting
         // with text becomes an object, so the extra level around the class pair is what keeps
         // "components" an array holding one object.
         s["objects"].push_back(
             {{"name", "cheat"}, {"components", {{{"class", "Interactable_achievement_test"}}}}});
       },
       "cheat", "Interactable_achievement_test", "", "never ships"},
      {"an empty line list a script waits on",
       [](auto& s) {
         // An empty list and, in the next case, a missing key are both faults of the same field,
         // so neither way of leaving out the lines gets through.
         s["objects"][0]["components"][0]["end_use_dialog"] = nlohmann::json::array();
       },
       "box", "Interactable_box", "end_use_dialog", "never ends"},
      {"a waited-on line list left out",
       [](auto& s) { s["objects"][0]["components"][0].erase("end_use_dialog"); }, "box",
       "Interactable_box", "end_use_dialog", "list is empty"},
      {"a compared first entry that is empty text",
       [](auto& s) { s["objects"][1]["components"][0]["cant_use_dialog"] = {""}; }, "clock",
       "Interactable_clock", "cant_use_dialog", "first entry"},
      {"a compared list with no entry",
       [](auto& s) {
         // Here the list has no first entry at all, while the case above has one that is blank;
         // the two are told apart by their messages.
         s["objects"][1]["components"][0]["cant_use_dialog"] = nlohmann::json::array();
       },
       "clock", "Interactable_clock", "cant_use_dialog", "has none"},
      {"a tree without its character",
       [](auto& s) { s["objects"][2]["components"][1].erase("dialog_actor"); }, "jeff",
       "Dialog_tree", "dialog_actor", "not set"},
      {"a list of links with a blank one",
       [](auto& s) {
         // One blank entry spoils the list even though "box" beside it is a good link.
         s["objects"][3]["components"][0]["links"] = {"box", ""};
       },
       "laser", "Interactable_laser", "links", "not set"},
      {"a pick-up id where the class gives the item itself",
       [](auto& s) { s["objects"][4]["children"][0]["components"][0]["grab_id"] = "padlock_key"; },
       "jail/padlock", "Interactable_object", "grab_id", "must be \"none\""},
      {"a rule's object missing from the scene",
       [](auto& s) { s["objects"][4]["children"][0]["name"] = "lock"; }, "jail/padlock",
       "Interactable_object", "", "no such component"},
      {"a giving character that would vanish",
       [](auto& s) { s["objects"][2]["components"][0].erase("disapear_when_grabed"); }, "jeff",
       "Interactable_actor", "disapear_when_grabed", "must be false"},
      {"a flag written as text",
       [](auto& s) { s["objects"][2]["components"][0]["disapear_when_grabed"] = "false"; }, "jeff",
       "Interactable_actor", "disapear_when_grabed", "must be a flag"},
      {"a clip event no clip calls",
       [](auto& s) {
         // The body points at the lever, whose controller is 'props/lever'. Its clips call
         // continue_movie and end_use_animation but not give, so the animator is found and only
         // the event is missing.
         s["objects"].push_back(
             {{"name", "pig"},
              {"components", {{{"class", "Interactable_pig"}, {"body", "lever"}}}}});
       },
       "pig", "Interactable_pig", "body", "'give', which no clip of 'props/lever' calls"},
      {"an animator reference left out",
       [](auto& s) {
         // Without the body field the search stops at the reference, so the finding is about the
         // field and not about a missing event.
         s["objects"].push_back(
             {{"name", "pig"}, {"components", {{{"class", "Interactable_pig"}}}}});
       },
       "pig", "Interactable_pig", "body", "animator reference is not set"},
      {"no animator where the events are looked for",
       [](auto& s) { s["objects"][5]["components"].erase(1); }, "lever", "Interactable_lever", "",
       "no animator on 'lever'"},
      {"a controller nobody has",
       [](auto& s) { s["objects"][5]["components"][1]["controller"] = "props/gone"; }, "lever",
       "Animator", "controller", "no controller data at 'props/gone'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json scene = sound_scene();
    c.spoil(scene);
    // The name passed here is only a label for the findings; the scene comes from memory.
    const auto found = lint.check("scenes/bad.json", scene);
    // Must be an ASSERT, since the next line indexes the first finding; a wrong count therefore
    // ends the whole test and the later cases do not run.
    ASSERT_EQ(found.size(), 1u);
    const finding& f = found[0];
    EXPECT_EQ(f.file, "scenes/bad.json");
    EXPECT_EQ(f.object, c.object);
    EXPECT_EQ(f.component, c.component);
    EXPECT_EQ(f.field, c.field);
    EXPECT_NE(f.message.find(c.message), std::string::npos) << f.message;
    EXPECT_FALSE(f.rule.empty());
    // Rebuilds the start of the printed text, for example: scenes/bad.json: object 'box',
    // component 'Interactable_box', field 'end_use_dialog'. The field part is left out when the
    // finding has none.
    std::string where =
        "scenes/bad.json: object '" + c.object + "', component '" + c.component + "'";
    if (!c.field.empty()) where += ", field '" + c.field + "'";
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(f.text().rfind(where, 0), 0u) << f.text();
  }
}

// Text that cannot be parsed, or has no 'objects' list, must come back as an ordinary finding.
// There is no object to name, so the printed text has only the file name before the message.
TEST_F(Lint, FilesThatAreNoScenesAreRefusedWithTheirFileName) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{\"objects\": [", "bad JSON at line 1"},
      {"[1, 2]", "'objects' list"},
      {"{\"objects\": 3}", "'objects' list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto found = lint.check_text("scenes/odd.json", c.text);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text().rfind("scenes/odd.json: ", 0), 0u);
    EXPECT_NE(found[0].message.find(c.message), std::string::npos) << found[0].message;
  }
  // The first path is the one read and the second is the name reported, so a file that cannot be
  // opened is still named the way the content tree names it.
  const auto missing = lint.check_file("/nonexistent/x.json", "scenes/x.json");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].file, "scenes/x.json");
}

// Only the general rules are used, because a rule that names an object reports a finding in any
// scene that lacks it.
TEST(ShippedScenes, PassTheRulesEveryScenesGets) {
  content_lint lint;
  lint.add(general_rules());
  const std::filesystem::path dir =
      std::filesystem::path(MURKMOOR_SOURCE_DIR) / "content" / "scenes";
  int checked = 0;
  // Looks only at the top level of the folder, and throws, failing the test, if the folder does
  // not exist.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    ++checked;
    for (const finding& f :
         lint.check_file(entry.path(), "scenes/" + entry.path().filename().string()))
      ADD_FAILURE() << f.text();
  }
  // Without this, a folder with no scene files would pass with nothing checked.
  EXPECT_GT(checked, 0);
}

class LintWithRun : public testkit::RunTest {};

// Takes the controllers from a live run through run_controllers instead of from a map, so the
// linter sees what the game has registered.
TEST_F(LintWithRun, ClipEventsAreCheckedAgainstTheRunsControllers) {
  auto parsed = platform::parse_controller(nlohmann::json::parse(lever_controller), "lever");
  run().animation().register_controller("props/lever",
                                        std::get<platform::AnimatorController>(parsed));
  content_lint lint;
  lint.set_controllers(run_controllers(run()));
  // The clip calls continue_movie but not end_movie, so of the two wanted events just one is
  // reported.
  lint.add(animation_events({"Interactable_lever"}, "", {"continue_movie", "end_movie"}));
  const auto found = lint.check("scenes/hall.json", nlohmann::json::parse(R"({"objects": [
      {"name": "lever", "components": [{"class": "Interactable_lever"},
                                       {"class": "Animator", "controller": "props/lever"}]}]})"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].message.find("'end_movie'"), std::string::npos) << found[0].text();
}

}  // namespace
