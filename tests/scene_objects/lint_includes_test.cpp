// The content lint sees what a scene really holds: inside its includes, with the
// includes' values set. A fault written in a template is reported at the object
// as the scene's paths reach it, naming the template that writes the component; a
// value that mends it clears the finding; references resolve into and out of
// instances as the loader resolves them. The shipped scenes pass with their templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/run.h"
#include "platform/scene_data/content_folder.h"
#include "scene_objects/lint/content_lint.h"
#include "scene_objects/lint/general_rules.h"
#include "support/run_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace game::lint;

// Makes a controller with one clip of length 1 that calls every given operation at 0.5. An empty
// list gives a clip that calls nothing, which is how anim/mute is made.
platform::AnimatorController with_events(std::vector<std::string> operations) {
  platform::AnimatorController c;
  platform::AnimatorLayer l;
  l.name = "Base";
  platform::AnimatorState s{"clip", 1, false, 1, {}, {}};
  for (auto& op : operations) s.events.push_back({0.5f, op, {}});
  l.states.push_back(s);
  c.layers.push_back(l);
  return c;
}

// Each test loads a small content folder holding two templates, then checks scene text against
// them. The templates reach the lint through the load report, so loading has to come before
// set_templates.
class LintIncludes : public testkit::RunTest {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so tests do not overwrite each other's files,
    // and it is emptied first so that files from an earlier run are not loaded.
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "lint_includes" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    write("content.json", "{}");
    // The lid's lines are left for each instance to give; the tree's character
    // is the chest's own keeper.
    write("resources/templates/chest.json", R"({"kind": "template", "objects": [
      {"name": "chest", "components": [{"class": "Dialog_tree", "dialog_actor": "chest/keeper"}],
       "children": [
         {"name": "lid", "components": [{"class": "Interactable_object", "end_use_dialog": []}]},
         {"name": "keeper", "components": [{"class": "talkable_actor_default_bh"}]}]}]})");
    // The body reference is written with the template's own root name, "fridge/body", and has to
    // be found again under whatever name an instance gets.
    write("resources/templates/fridge.json", R"({"kind": "template", "objects": [
      {"name": "fridge", "components": [{"class": "Interactable_fridge", "body": "fridge/body"}],
       "children": [{"name": "body", "components": [
         {"class": "Animator", "controller": "anim/fridge"}]}]}]})");
    report_ = platform::load_content(run(), dir_);
    ASSERT_TRUE(report_.ok()) << ::testing::PrintToString(report_.errors);

    lint.set_templates(report_.template_set);
    // The lint gets controllers from the map below instead of from files. The returned pointer
    // points into that map, so the map must stay unchanged while a check runs. A path it does not
    // know gives null.
    lint.set_controllers([this](std::string_view path) -> const platform::AnimatorController* {
      auto it = controllers_.find(std::string(path));
      return it == controllers_.end() ? nullptr : &it->second;
    });
    // The first rule reports an empty end_use_dialog, the second a dialog_actor that leads to no
    // object, and the third follows body to its Animator and looks for a clip that calls
    // fridge_talk.
    lint.add({
        lines_waited_on({"Interactable_object"}, "end_use_dialog"),
        references_set({"Dialog_tree"}, {"dialog_actor"}),
        animation_events({"Interactable_fridge"}, "body", {"fridge_talk"}),
    });
  }
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir_ / rel).parent_path());
    // The stream is a temporary, so the file is closed and fully written by the end of this
    // statement, before load_content reads it.
    std::ofstream(dir_ / rel) << text;
  }

  // Takes the inside of the objects array, one or more objects joined by commas, and wraps it into
  // a whole scene. The scene is checked as text, so no scene file is written.
  std::vector<std::string> findings(const std::string& objects) {
    std::vector<std::string> out;
    for (const finding& f :
         lint.check_text("scenes/hall.json", R"({"objects": [)" + objects + "]}"))
      out.push_back(f.text());
    return out;
  }

  fs::path dir_;
  platform::ContentReport report_;
  std::map<std::string, platform::AnimatorController> controllers_ = {
      {"anim/fridge", with_events({"fridge_talk"})},
      {"anim/mute", with_events({})},
  };
  content_lint lint;
};

// This is a fragment and not a whole JSON value: it goes between the braces of "values", alone or
// joined to others by a comma. Its key uses the template's path, "chest/lid", whatever name the
// instance has.
const std::string kChestLines =
    R"("chest/lid": {"components": {"Interactable_object": {"end_use_dialog": ["lid_end"]}}})";
// Built from kChestLines during start-up, so it must stay below it: globals in one source file are
// initialized in the order they are written.
const std::string kMendedChest =
    R"({"include": "templates/chest", "name": "chest1", "values": {)" + kChestLines + "}}";

TEST_F(LintIncludes, SeesInsideIncludesWithTheirValues) {
  const std::string empty_lines =
      "scenes/hall.json: object 'chest1/lid', component 'Interactable_object' (written in "
      "resources/templates/chest.json), field 'end_use_dialog': the list is empty: a script "
      "waits for these lines to end, and an empty list never ends [lines_waited_on]";
  // What a path means depends on where it is written. The template's "chest/keeper" becomes
  // chest1/keeper in instance chest1, but the same text given by the scene, even inside values, is
  // looked up among the scene's objects and fails. Keys under values keep the template's names,
  // while findings use the instance's, so "chest/lid" is reported as chest1/lid.
  struct Case {
    const char* what;
    std::string objects;
    // Rows about other faults start from kMendedChest or fill in the lid's lines, because an
    // unfilled lid would add a finding of its own.
    std::vector<std::string> expected;
  } cases[] = {
      {"a fault written in the template, at the instance's path",
       R"({"include": "templates/chest", "name": "chest1"})",
       {empty_lines}},
      {"an include value mends it", kMendedChest, {}},
      {"each instance has its own values",
       kMendedChest + R"(, {"include": "templates/chest", "name": "chest2"})",
       {"scenes/hall.json: object 'chest2/lid', component 'Interactable_object' (written in "
        "resources/templates/chest.json), field 'end_use_dialog': the list is empty: a script "
        "waits for these lines to end, and an empty list never ends [lines_waited_on]"}},
      {"the template's own reference resolves inside its instance",
       R"({"include": "templates/fridge", "name": "f1"})",
       {}},
      {"a value spoils what the template has right",
       R"({"include": "templates/fridge", "name": "f1", "values": {
           "fridge/body": {"components": {"Animator": {"controller": "anim/mute"}}}}})",
       {"scenes/hall.json: object 'f1', component 'Interactable_fridge' (written in "
        "resources/templates/fridge.json), field 'body': a script waits for the clip event "
        "'fridge_talk', which no clip of 'anim/mute' calls [animation_events]"}},
      {"a reference from the scene into an instance counts as set",
       kMendedChest + R"(, {"name": "talk", "components": [
           {"class": "Dialog_tree", "dialog_actor": "chest1/keeper"}]})",
       {}},
      {"a value's reference out of the instance, into the scene",
       R"({"name": "guard", "components": [{"class": "talkable_actor_default_bh"}]},
          {"include": "templates/chest", "name": "chest1", "values": {)" +
           kChestLines +
           R"(, "chest": {"components": {"Dialog_tree": {"dialog_actor": "guard"}}}}})",
       {}},
      {"a template's path written in the scene names nothing there",
       kMendedChest + R"(, {"name": "talk", "components": [
           {"class": "Dialog_tree", "dialog_actor": "chest/keeper"}]})",
       {"scenes/hall.json: object 'talk', component 'Dialog_tree', field 'dialog_actor': the "
        "reference 'chest/keeper' names no object of the scene [references_set]"}},
      {"nor does it as a value the scene gives",
       R"({"include": "templates/chest", "name": "chest1", "values": {)" + kChestLines +
           R"(, "chest": {"components": {"Dialog_tree": {"dialog_actor": "chest/keeper"}}}}})",
       {"scenes/hall.json: object 'chest1', component 'Dialog_tree' (written in "
        "resources/templates/chest.json), field 'dialog_actor': the reference 'chest/keeper' "
        "names no object of the scene [references_set]"}},
      {"an include the loader refuses",
       R"({"include": "templates/chest", "name": "chest1", "values": {"chest/ghost": {}}})",
       {"scenes/hall.json: include 'chest1' of 'templates/chest', object 'chest/ghost': the "
        "template has no such object (its paths start with 'chest')"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole list is compared, so an extra finding fails as well. In the refused include the
    // lid is still unfilled, yet only the refusal is expected: the rules do not go on to report
    // that instance's objects.
    EXPECT_EQ(findings(c.objects), c.expected);
  }
}

TEST_F(LintIncludes, RulesNameObjectsInsideInstancesByTheScenesPaths) {
  // A separate lint is used because the fixture's rules apply to every object of a class and would
  // add findings for chest2.
  content_lint one;
  one.set_templates(report_.template_set);
  // Besides the class, the rule names one object by its path in the scene, so it looks there only
  // and expects the component to exist.
  one.add(lines_waited_on({"Interactable_object", "chest1/lid"}, "end_use_dialog"));
  auto check = [&](const std::string& objects) {
    std::vector<std::string> out;
    // Only the object and the message are kept, since the file and the rule are the same in every
    // call.
    for (const finding& f : one.check_text("scenes/hall.json", R"({"objects": [)" + objects + "]}"))
      out.push_back(f.object + ": " + f.message);
    return out;
  };
  EXPECT_EQ(check(kMendedChest), std::vector<std::string>{});
  EXPECT_EQ(check(R"({"include": "templates/chest", "name": "chest1"})"),
            std::vector<std::string>{"chest1/lid: the list is empty: a script waits for these "
                                     "lines to end, and an empty list never ends"});
  // With the instance named chest2, the path chest1/lid no longer exists. The single finding is
  // the missing component; the empty list at chest2/lid goes unreported because the rule does not
  // cover that object.
  EXPECT_EQ(check(R"({"include": "templates/chest", "name": "chest2"})"),
            std::vector<std::string>{
                "chest1/lid: the scene has no such component here, yet its rules expect one"});
}

TEST(ShippedScenesWithTheirTemplates, PassTheRulesEveryScenesGets) {
  for (const char* folder : {"content", "content/workshop"}) {
    SCOPED_TRACE(folder);
    const fs::path dir = fs::path(MURKMOOR_SOURCE_DIR) / folder;
    // Each folder gets its own run, report and lint, so templates loaded for the first cannot
    // satisfy references in the second.
    platform::Run run;
    platform::ContentReport report = platform::load_content(run, dir);
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
    content_lint lint;
    // Only the general rules are added, and no controllers are set, so these scenes are held to
    // what applies to any scene.
    lint.add(general_rules());
    lint.set_templates(report.template_set);
    // Counts the components that came out of a template. Without it the test could pass while
    // includes were not being expanded, since objects that are not seen produce no findings.
    int from_templates = 0;
    for (const auto& entry : fs::directory_iterator(dir / "scenes")) {
      if (entry.path().extension() != ".json") continue;
      const std::string name = "scenes/" + entry.path().filename().string();
      // ADD_FAILURE records a finding and carries on, so one run lists the findings of all the
      // scenes instead of stopping at the first.
      for (const finding& f : lint.check_file(entry.path(), name)) ADD_FAILURE() << f.text();
      std::ifstream in(entry.path());
      // The scene is parsed a second time because check_file returns only findings, not
      // components. It is given a plain pointer to the template set, so report must outlive it.
      scene_file file(name, nlohmann::json::parse(in), report.template_set.get());
      // written_in is filled for a component that a template wrote, so the negated empty() adds 1
      // for it and 0 for one written in the scene itself.
      for (const component_at& c : file.components()) from_templates += !c.written_in.empty();
    }
    // Every folder's scenes include the camera at least.
    EXPECT_GT(from_templates, 0);
  }
}

}  // namespace
