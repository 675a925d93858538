// The content check of chapter I's scenes: the shipped town scenes, the trap
// and the templates for the castle pass their rules; each rule refuses the bad
// placement it is there for, naming where and why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene_data/content_folder.h"
#include "scene_objects/castle/trap_lint_rules.h"
#include "scene_objects/generic/generic_lint_rules.h"
#include "scene_objects/graveyard/graveyard_lint_rules.h"
#include "scene_objects/lint/general_rules.h"
#include "scene_objects/lint/run_controllers.h"
#include "scene_objects/relays/relay_lint_rules.h"
#include "scene_objects/town/town_lint_rules.h"
#include "support/run_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::lint::content_lint;
using game::lint::finding;

// The folder is found from the source directory set at build time, so the tests do not depend on
// where they are started.
const fs::path kContent = fs::path(MURKMOOR_SOURCE_DIR) / "content";

// Each call builds a new set of rules. A test can add rules for one scene to its own copy without
// them reaching the next scene.
content_lint chapter1_lint() {
  content_lint lint;
  lint.add(game::lint::general_rules())
      .add(game::generic_hotspot_rules())
      .add(game::character_relay_rules())
      .add(game::town_hotspot_rules())
      .add(game::graveyard_hotspot_rules())
      .add(game::trap_and_castle_rules());
  return lint;
}

// The content is loaded into the run because the controllers used by the check are taken from
// there. If loading fails, the fatal assertion in `SetUp` keeps the test body from running on half
// the data.
class Chapter1Lint : public testkit::RunTest {
 protected:
  void SetUp() override {
    platform::ContentReport report = platform::load_content(run(), kContent.string());
    ASSERT_TRUE(report.ok());
  }
};

TEST_F(Chapter1Lint, ShippedScenesAndTemplatesPass) {
  const std::vector<std::string> files = {
      "scenes/town_square.json",
      "scenes/tabern.json",
      "scenes/town_front_tabern.json",
      "scenes/town_alley.json",
      "scenes/graveyard.json",
      "scenes/mayor_house.json",
      "scenes/mayor_office.json",
      "scenes/basement_trapped.json",
      "scenes/map_town.json",
      "resources/templates/chapter1/castle_front.json",
      "resources/templates/chapter1/hall.json",
      "scenes/cid_castle_front.json",
      "scenes/cid_hall.json",
      "scenes/cid_bath.json",
  };
  // The castle scenes with chapter I's templates included, and the bath's
  // toilet paper, pass them too. Rules that name an object hold in the scene
  // that has it: the dog speaks
  // through its dog speaker; the trap's cable comes down by its clip, which
  // shows the pick-up and hides the look-alike.
  for (const std::string& name : files) {
    // A new lint for each file keeps the rules added below to the scene they name. With a shared
    // one, the rule for the dog's voice would also be put to the scenes after the alley.
    content_lint here = chapter1_lint();
    // The controllers of the loaded run let the rules compare a clip's events with the object that
    // plays it. The scene text alone does not hold them.
    here.set_controllers(game::lint::run_controllers(run()));
    if (name == "scenes/town_alley.json")
      here.add(game::lint::text_field_is({"talkable_actor_dog", "ruffo_voice"}, "actor_name", "dog",
                                         "none"));
    // Martine's scene starts once: the one toilet paper there is, spent on her.
    if (name == "scenes/cid_bath.json") {
      // A target is a class together with an object's name, so other hotspots of the same class in
      // the bath are not held to these numbers. With low and high both 1, the value has to be
      // exactly 1.
      const game::lint::target paper{"Interactable_object", "hotspots/bath_castle_toilete_paper"};
      here.add(game::lint::int_field_in_range(paper, "quantity", 1, 1, 1))
          .add(game::lint::int_field_in_range(paper, "grab_quantity", 1, 1, 1))
          .add(game::lint::flag_field_is(paper, "unlimited_quantity", false, false));
    }
    if (name == "scenes/basement_trapped.json")
      here.add(game::lint::animation_events({"animation_go_appear", "cidtrap_cable_hanging"}, "",
                                            {"object_appears", "disapear"}));
    // Each finding is reported without stopping, so one run lists all that is wrong in all the
    // files. The relative name is passed as well, next to the full path.
    for (const finding& f : here.check_file(kContent / name, name)) ADD_FAILURE() << f.text();
  }
}

// It wraps the objects in the least text that makes a scene. The braces belong to the caller, so a
// case can pass several objects separated by commas.
std::string scene(const std::string& objects) {
  return R"({"objects": [)" + objects + "]}";
}

TEST(Chapter1LintRules, EachBadPlacementIsRefusedWithWhereAndWhy) {
  // Each text is right except for one thing, which is why many references simply name the object
  // itself: they only have to be set. In the case held across the line, the area is 2 wide around
  // -0.5, so it reaches from -1.5 to 0.5 and past the line at 0.
  const struct Case {
    const char* name;
    std::string text;
    // `object` and `field` must match exactly, while `says` is only a part of the message. The
    // rest of a message can be reworded without touching the table.
    std::string object, field, says;
  } cases[] = {
      {"an escape without lines",
       scene(R"({"name": "out", "components": [{"class": "cutscene_cid_escapes_trap",
                 "respawn_point": "out"}]})"),
       "out", "lines", "only the end of its lines frees it"},
      {"Jeffrey vanishing with his pick-up",
       scene(R"({"name": "jeff", "components": [{"class": "Interactable_actor_jeffrey",
                 "body": "jeff", "step_direction": "jeff", "dialog_tree": "jeff",
                 "end_use_item_dialog": ["x"]}]})"),
       "jeff", "disapear_when_grabed", "must be false"},
      {"Pedro giving by pick-up",
       scene(R"({"name": "pedro", "components": [{"class": "pedro_interactable_actor",
                 "grab_id": "clam_ink", "remove_combine_item": true, "cutscene_coat": "pedro",
                 "pedro_anim": "pedro", "tint_fake": "pedro", "dialog_tree": "pedro"}]})"),
       "pedro", "grab_id", "must be \"none\""},
      {"Martine keeping what she took",
       scene(R"({"name": "m", "components": [{"class": "martine_interactable_actor",
                 "cutscene_mint": "m", "dialog_tree": "m"}]})"),
       "m", "remove_combine_item", "must be true"},
      {"the dog door taking the rod twice", scene(R"({"name": "line", "position": [1, 0]},
                {"name": "hold", "position": [-2, 0], "components": [{"class": "BoxCollider",
                 "size": [1, 1]}]},
                {"name": "d", "position": [-2, 0], "components": [{"class": "Interactable_dog_house_door",
                 "remove_combine_item": true, "path_block": "line", "col_hold_door": "hold",
                 "cid_hook": "d", "dog_cutscene": "d", "door_anim": "d", "fake_Cid_hold": "d",
                 "dog_hotspot_obj": "d", "door_big_collider": "d"}]})"),
       "d", "remove_combine_item", "must be false"},
      {"the dog door held across its line", scene(R"({"name": "line", "position": [0, 0]},
                {"name": "hold", "position": [-0.5, 0], "components": [{"class": "BoxCollider",
                 "size": [2, 1]}]},
                {"name": "d", "position": [-1, 0], "components": [{"class": "Interactable_dog_house_door",
                 "path_block": "line", "col_hold_door": "hold",
                 "cid_hook": "d", "dog_cutscene": "d", "door_anim": "d", "fake_Cid_hold": "d",
                 "dog_hotspot_obj": "d", "door_big_collider": "d"}]})"),
       "d", "col_hold_door", "holding area must lie left of the line"},
      {"Mrs Johnson without her tree",
       scene(R"({"name": "mj", "components": [{"class": "Interactable_mrsjhonson",
                 "remove_combine_item": true, "cutscene_scared": "mj", "book_col": "mj"}]})"),
       "mj", "dialog_tree", "not set"},
      {"a mongoose tree without its speaker",
       scene(R"({"name": "t", "components": [{"class": "mangoose_dialogTree_graveyard"}]})"), "t",
       "dialog_actor", "not set"},
      {"a patrol with one point",
       scene(R"({"name": "mon", "components": [{"class": "Interactable_mangoose",
                 "dialog_tree": "mon", "gamecontroller": "mon", "start_node": "mon",
                 "wallet": "mon", "steps": ["mon"]}]})"),
       "mon", "steps", "two points"},
      {"a chest taking the keys twice",
       scene(R"({"name": "c", "components": [{"class": "Interactable_chest",
                 "remove_combine_item": true, "chest_open": "c"}]})"),
       "c", "remove_combine_item", "must be false"},
      {"a Domingo scene with nothing to say",
       scene(R"({"name": "dom", "components": [{"class": "cutscene_domingo_tabern_front",
                 "step1": "dom", "step2": "dom", "step3": "dom", "step_domingo": "dom",
                 "domingo_char": "dom"}]})"),
       "dom", "lines", "never ends"},
      {"a bench taking two peanuts",
       scene(R"({"name": "b", "components": [{"class": "Interactable_s_bench",
                 "remove_combine_item": true, "cutsceneDirector_pidgeon": "b", "feather": "b",
                 "pidgeon": "b", "pidgeon_anim": "b", "smoke": "b"}]})"),
       "b", "remove_combine_item", "must be false"},
  };
  // One lint serves all the cases because no rule is added along the way. It is given no
  // controllers, unlike the one for the shipped scenes.
  content_lint lint = chapter1_lint();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<finding> found;
    // These short texts have no animation to speak of, so findings about animation events are left
    // out. Otherwise they would be counted along with the one each case is about.
    for (const finding& f : lint.check_text("scenes/x.json", c.text))
      if (f.rule != "animation_events") found.push_back(f);
    // Exactly one finding is asked for: none means that the rule missed its case, and two mean
    // that the text breaks something else as well. The check is fatal because the lines below read
    // `found[0]`, which an empty list does not have.
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found.size())
                                << " findings; first: " << (found.empty() ? "" : found[0].text());
    EXPECT_EQ(found[0].object, c.object);
    EXPECT_EQ(found[0].field, c.field);
    EXPECT_NE(found[0].message.find(c.says), std::string::npos) << found[0].text();
  }
}

}  // namespace
