// The content check's rules for the final act: every shipped scene and
// template passes them, and a scene that breaks one is refused with where and
// why (the class, the object, the field).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene_data/content_folder.h"
#include "scene_objects/evil_castle/final_act_lint_rules.h"
#include "scene_objects/generic/generic_lint_rules.h"
#include "scene_objects/lint/general_rules.h"
#include "scene_objects/lint/run_controllers.h"
#include "support/run_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::lint::content_lint;
using game::lint::finding;

// Builds one content check from the general, hotspot and final act rules and uses it in two
// opposite ways. Over the scene and template files on disk a single finding is a failure; over
// small scenes assembled in memory exactly one finding is required. Together they hold the rules
// from both sides: one too strict for the shipped content fails the first test, one that no longer
// fires fails the second.
class FinalActLint : public testkit::RunTest {
 protected:
  content_lint lint() {
    // Content is loaded into the run before run_controllers takes the animation controllers from
    // that same run. The rules on clip events need them to tell whether an animator can ever send
    // continue_cutscene.
    platform::load_content(run(), fs::path(MURKMOOR_SOURCE_DIR) / "content");
    content_lint l;
    l.add(game::lint::general_rules())
        .add(game::generic_hotspot_rules())
        .add(game::final_act_rules());
    l.set_controllers(game::lint::run_controllers(run()));
    return l;
  }
};

TEST_F(FinalActLint, EveryShippedSceneAndTemplatePasses) {
  content_lint l = lint();
  const fs::path content = fs::path(MURKMOOR_SOURCE_DIR) / "content";
  int checked = 0;
  for (const char* folder : {"scenes", "resources/templates"})
    for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
      if (entry.path().extension() != ".json") continue;
      ++checked;
      // ADD_FAILURE does not stop the test, so one run lists the findings of all files. The path
      // relative to content has the same form as the scenes/bad.json given below.
      for (const finding& f : l.check_file(entry.path(), fs::relative(entry.path(), content)))
        ADD_FAILURE() << f.text();
    }
  // Without this count, a wrong folder or an empty one would pass, as there would be nothing to
  // find.
  EXPECT_GT(checked, 10);
}

TEST_F(FinalActLint, ABrokenSceneIsRefusedWithWhereAndWhy) {
  content_lint l = lint();
  struct Case {
    const char* name;
    std::string components;  // of one object "x" (a second object "body" has a bare animator)
    // Only a part of the finding's text, so a case names the field and the reason without
    // repeating the whole message.
    std::string expected;
  };
  // Each case breaks a single rule and fills the other required fields, often with "x" itself,
  // since a reference here only has to be set. Leaving a field out tests its default: the ghost
  // omits disapear_when_grabed and is still told it must be false. Where a script waits for a clip
  // event, pointing it at "body" breaks the rule, because the metal horse's controller does not
  // supply that event.
  const std::vector<Case> cases = {
      {"rhino giving an item",
       R"({"class": "Int_rino", "grab_id": "staff", "rino_char": "x", "door": "x",
           "step_rino": "x", "step_cid_brutality": "x"},
          {"class": "Animator", "controller": "anim/final_act/rino"})",
       "component 'Int_rino', field 'grab_id': must be \"none\""},
      {"rhino without his gate",
       R"({"class": "Int_rino", "rino_char": "x", "step_rino": "x", "step_cid_brutality": "x"},
          {"class": "Animator", "controller": "anim/final_act/rino"})",
       "field 'door': the reference is not set"},
      {"rhino whose hit goes on with nothing",
       R"({"class": "Int_rino", "rino_char": "body", "door": "x", "step_rino": "x",
           "step_cid_brutality": "x"})",
       "field 'rino_char': a script waits for the clip event 'continue_cutscene'"},
      {"a limited photo pile",
       R"({"class": "Interactable_object", "grab_id": "rino_pic"},
          {"class": "RinoPhoto_change_use_on_events"})",
       "component 'Interactable_object', field 'unlimited_quantity': must be true"},
      {"a gold pile without its opening line",
       R"({"class": "Int_pileofgold", "unlimited_quantity": true})",
       "field 'start_use_dialog': its first entry is replaced"},
      {"a computer without its laser", R"({"class": "Int_supercomputer"})",
       "field 'laser_script': the reference is not set"},
      {"a ruby eye without its gargoyle", R"({"class": "Int_ruby"})",
       "field 'garg': the reference is not set"},
      {"a ghost that vanishes when robbed",
       R"({"class": "Int_bear_ghost", "end_use_dialog": ["cute_gost_grab"]})",
       "field 'disapear_when_grabed': must be false"},
      {"a slot that is none of the three",
       R"({"class": "Interactable_slot", "item_reward": "x", "end_use_item_dialog": ["a"]},
          {"class": "Animator", "controller": "anim/final_act/slot_reward"})",
       "exactly one of slot_seahorse, slot_bear and slot_rat must be set"},
      {"a slot whose reward never ends",
       R"({"class": "Interactable_slot", "slot_rat": true, "item_reward": "body",
           "end_use_item_dialog": ["a"]})",
       "field 'item_reward': a script waits for the clip event 'continue_cutscene'"},
      {"a slot without end lines",
       R"({"class": "Interactable_slot", "slot_bear": true, "item_reward": "x"},
          {"class": "Animator", "controller": "anim/final_act/slot_reward"})",
       "field 'end_use_item_dialog': the list is empty"},
      {"a fridge that vanishes with the pie", R"({"class": "Int_fridge", "end_use_dialog": ["a"]})",
       "field 'disapear_when_grabed': the fridge would vanish"},
      {"a drum without the end lines of its use",
       R"({"class": "Int_chickenmutantdrum", "end_use_item_dialog": ["a"], "vigo": "x",
           "door_script": "x", "laser_cam": "x"})",
       "field 'end_use_dialog': the list is empty"},
      {"a chase without its door",
       R"({"class": "Cutscene_vigo_chase", "vigo": "x", "step_cid": "x", "step_vigo": "x",
           "step_exit": "x"})",
       "field 'door_details': the reference is not set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's text is spliced into the component list of "x", so it may hold several components
    // separated by commas.
    const std::string text = R"({"objects": [{"name": "x", "components": [)" + c.components +
                             R"(]}, {"name": "body", "components": [{"class": "Animator",
                             "controller": "anim/final_act/metal_horse"}]}]})";
    const std::vector<finding> found = l.check_text("scenes/bad.json", text);
    // Exactly one: a second finding would mean the case breaks more than it claims. ASSERT also
    // ends the test before found[0] is read from an empty list, and the message makes the same
    // check for itself.
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "none" : found[0].text());
    EXPECT_NE(found[0].text().find(c.expected), std::string::npos) << found[0].text();
  }
}

}  // namespace
