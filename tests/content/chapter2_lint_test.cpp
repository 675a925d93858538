// The content check over chapter two's scenes and templates: what their
// scripts wait on is there, the items that must be used up are, the hotspots
// that must stay do, and the bedroom's animations continue its sequence. And
// each rule refuses the faulty data it is there for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/animation/animator_controller.h"
#include "platform/scene_data/content_folder.h"
#include "scene_objects/generic/generic_lint_rules.h"
#include "scene_objects/lint/general_rules.h"
#include "scene_objects/lint/run_controllers.h"
#include "scene_objects/relays/relay_lint_rules.h"
#include "scene_objects/town/chapter2_lint_rules.h"
#include "story_cutscenes/chapter_end/chapter_end_lint_rules.h"
#include "support/run_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::lint::target;
using ::testing::HasSubstr;

// Runs the content rules in both directions: over the shipped files, where a finding is a failure,
// and over small faulty scenes written here, where a missing finding is one. Both tests build
// their checker from the same rule set, then give it a source of animation controllers and a set
// of templates. The shipped files get those of the loaded game, the faulty ones a hand-made
// controller and an empty template set.
const fs::path kContent = fs::path(MURKMOOR_SOURCE_DIR) / "content";

// Returns a new checker on every call, so rules, controllers and templates added to one stay out
// of the next.
game::lint::content_lint chapter2_lint() {
  game::lint::content_lint lint;
  lint.add(game::lint::general_rules())
      .add(game::generic_hotspot_rules())
      .add(game::character_relay_rules())
      .add(game::chapter2_hotspot_rules())
      .add(game::chapter_end_rules());
  return lint;
}

class Chapter2Lint : public testkit::RunTest {};

TEST_F(Chapter2Lint, TheShippedScenesAndTemplatesPass) {
  const platform::ContentReport report = platform::load_content(run(), kContent.string());
  // The loop below takes its templates from this report, so a failed load stops the test here
  // instead of causing findings in file after file.
  ASSERT_TRUE(report.ok());
  // What these scenes' own objects must keep, by file.
  const std::string t = "resources/templates/chapter2/";
  // The keys must be spelled exactly as the entries of the file list below, folder and extension
  // included. A key that matches no entry is passed over without a word, and its rules are not
  // run.
  std::map<std::string, std::vector<game::lint::rule>> own = {
      {t + "graveyard.json",
       {game::lint::flag_field_is({"Interactable_object", "ch2_graveyard/pig_stairs"},
                                  "door_autoname", false, true),
        game::lint::text_field_is({"Interactable_object", "ch2_graveyard/pig_stairs"},
                                  "display_name", "stairs", "Object")}},
      // The money cannot be taken without the dice game.
      {t + "tabern.json",
       {game::lint::flag_field_is({"Interactable_object", "ch2_tabern/act2/tabern_gold"},
                                  "can_be_use", false, false),
        game::lint::text_field_is({"Interactable_object", "ch2_tabern/act2/tabern_gold"},
                                  "quantity", "1", "1"),
        game::lint::text_field_is({"Interactable_object", "ch2_tabern/act2/tabern_gold"},
                                  "display_name", "tabern_gold", "Object")}},
  };
  // Its own scenes, and the scenes of town and castle that include its templates.
  std::vector<std::string> files = {"scenes/cript.json", "scenes/cid_bedroom_vigo.json",
                                    "scenes/graveyard_bottom.json"};
  for (const char* scene : {"cid_castle_front", "cid_hall", "town_alley", "town_square", "tabern",
                            "town_front_tabern", "graveyard", "mayor_office"})
    files.push_back(std::string("scenes/") + scene + ".json");
  // Templates are found by listing the folder, so a new one is checked without being named here.
  // Subfolders are not entered.
  for (const auto& e : fs::directory_iterator(kContent / "resources/templates/chapter2"))
    files.push_back("resources/templates/chapter2/" + e.path().filename().string());
  // Three scenes named outright and eight from the loop make 11, so at least 10 templates must
  // have been found. This keeps a nearly empty folder from passing as a clean result.
  EXPECT_GE(files.size(), 21u);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    // A checker for this file alone: the extra rules added below name objects of one template, and
    // must not be asked of the next file.
    game::lint::content_lint lint = chapter2_lint();
    lint.set_controllers(game::lint::run_controllers(run()));
    lint.set_templates(report.template_set);
    if (auto it = own.find(f); it != own.end()) lint.add(it->second);
    // Findings do not stop the loop, so one run reports those of every file.
    for (const auto& finding : lint.check_file(kContent / f, f)) ADD_FAILURE() << finding.text();
  }
}

// One controller under the path "anim/bare", with a single layer and a single state. It lets the
// portal cases name a controller that is found, so that what is refused is the missing
// continuation and not a missing controller.
std::map<std::string, platform::AnimatorController> controllers() {
  platform::AnimatorController bare;
  platform::AnimatorLayer l;
  l.name = "Base";
  l.states.push_back({"clip", 1, false, 1, {}, {}});
  bare.layers.push_back(l);
  return {{"anim/bare", bare}};
}

// Wraps one object in a scene's JSON. The component and children are pasted in as JSON text and
// the name goes in unescaped, so callers must pass valid pieces; without children the field is
// left out altogether. With "cubes" as the object, the result holds an objects list of one entry,
// named "cubes", whose components list holds the given component.
std::string one(const std::string& object, const std::string& component,
                const std::string& children = "") {
  return R"({"objects": [{"name": ")" + object + R"(", "components": [)" + component + "]" +
         (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}]}";
}

TEST_F(Chapter2Lint, EachRuleRefusesWhatItIsThereFor) {
  // Must outlive the checker: the lookup below holds this map by reference and hands out pointers
  // into it.
  auto ctrl = controllers();
  game::lint::content_lint lint = chapter2_lint();
  // An unknown path gives null, not an error; only "anim/bare" is found.
  lint.set_controllers([&ctrl](std::string_view path) -> const platform::AnimatorController* {
    auto it = ctrl.find(std::string(path));
    return it == ctrl.end() ? nullptr : &it->second;
  });
  // Empty on purpose: the loader case names "templates/chapter2/gone" and expects to hear that it
  // is not in the content.
  lint.set_templates(std::make_shared<platform::TemplateSet>());
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // Each fixture breaks the rule its name describes, and the expected text is a part of the
  // finding, mostly the field and the start of the reason. Bob's scene is written out whole
  // because his area must stand beside him, which the helper cannot build. The two portal cases
  // differ by one component: without animation_continue_current_cutscene the portal itself is
  // refused, with it the check goes on to the clip and misses the event there.
  const std::vector<Case> cases = {
      {"a dish without its lines",
       one("pig", R"({"class": "Interactable_pigleton", "ch_pig": "pig", "step_chest": "pig",
                      "fernet_lines": []})"),
       "component 'Interactable_pigleton', field 'fernet_lines': the list is empty"},
      {"the pig's own item without end lines",
       one("pig", R"({"class": "Interactable_pigleton", "ch_pig": "pig", "step_chest": "pig",
                      "combine_id": "sausage"})"),
       "field 'end_use_item_dialog': it takes 'sausage'"},
      {"the walrus speaking his lines twice",
       one("walrus_alt", R"({"class": "Interactable_walrus_sleeping",
                             "start_use_item_dialog": ["walrus_alt_item_cafe_1"]})"),
       "field 'animate_combine_item': must be false"},
      {"the walrus without his line",
       one("walrus_alt",
           R"({"class": "Interactable_walrus_sleeping", "animate_combine_item": false})"),
       "field 'start_use_item_dialog': the list is empty"},
      {"the sugar cubes without a first refusal",
       one("cubes", R"({"class": "Interactable_sugar_cubes"})"),
       "field 'cant_use_dialog': its first entry is replaced or compared"},
      {"Bob's area left behind",
       R"({"objects": [{"name": "bob", "components": [{"class": "Interactable_bob", "bobhole": "hole"}]},
                       {"name": "hole", "components": [{"class": "HoleNodeGrid"}]}]})",
       "field 'bobhole': the blocked area must be a child of 'bob'"},
      {"Betsy vanishing with her hair", one("ugly_fly", R"({"class": "Interactable_betsy"})"),
       "field 'disapear_when_grabed': must be false"},
      {"Jack keeping the bone",
       one("werewolf",
           R"({"class": "Interactable_jack", "combine_id": "bone", "cutscene_bone": "werewolf"})"),
       "field 'remove_combine_item': must be true"},
      {"a pile of bones that never runs out",
       one("pile", R"({"class": "Interactable_pileofBones", "unlimited_quantity": true,
                       "disapear_when_grabed": false})"),
       "field 'unlimited_quantity': must be false"},
      {"Frank keeping the stake",
       one("frank",
           R"({"class": "Interactable_frank", "start_cutscene": "frank", "sausage": "frank"})"),
       "component 'Interactable_frank', field 'remove_combine_item': must be true"},
      {"a portal that continues nothing",
       one("bed", R"({"class": "ch2_end_bedroom", "portal_romeros_anim": "bed/portal"})",
           R"({"name": "portal", "components": [{"class": "Animator", "controller": "anim/bare"}]})"),
       "field 'portal_romeros_anim': the sequence waits for 'bed/portal' to continue it"},
      {"a portal whose clip calls nothing",
       one("bed", R"({"class": "ch2_end_bedroom", "portal_vigo": "bed/portal"})",
           R"({"name": "portal", "components": [{"class": "Animator", "controller": "anim/bare"},
                                                 {"class": "animation_continue_current_cutscene"}]})"),
       "field 'portal_vigo': a script waits for the clip event 'continue_cutscene'"},
      {"a loader that loads nothing", one("ch2_end", R"({"class": "ch2_end_loader"})"),
       "field 'template_path': no template is named"},
      {"a loader of a template the content lacks",
       one("ch2_end", R"({"class": "ch2_end_loader", "template_path": "templates/chapter2/gone"})"),
       "field 'template_path': the template 'templates/chapter2/gone' is not in the content"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> found;
    for (const auto& f : lint.check_text("bad.json", c.text)) found.push_back(f.text());
    // One finding with the expected text is enough. A fixture this small may break other rules
    // too, and those findings do not matter here.
    EXPECT_THAT(found, ::testing::Contains(HasSubstr(c.expected)));
  }
}

}  // namespace
