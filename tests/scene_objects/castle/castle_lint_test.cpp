// The content check's rules for the castle: each bad placement is refused
// with where and why, and the shipped castle scenes (with the castle front's
// shared props) pass every rule that applies to them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_objects/castle/castle_lint_rules.h"
#include "scene_objects/generic/generic_lint_rules.h"
#include "scene_objects/lint/general_rules.h"
#include "scene_objects/lint/run_controllers.h"
#include "scene_objects/relays/relay_lint_rules.h"
#include "story_cutscenes/scene_entry/prelude_scene_lint_rules.h"
#include "support/story_kit.h"

namespace {

using ::testing::HasSubstr;

// Builds a new lint at each call, so the controllers that the shipped test sets on its copy do not
// reach the test of the bad placements. No controllers are set here.
game::lint::content_lint castle_lint() {
  game::lint::content_lint lint;
  lint.add(game::lint::general_rules())
      .add(game::generic_hotspot_rules())
      .add(game::character_relay_rules())
      .add(game::castle_hotspot_rules())
      .add(game::prelude_scene_rules());
  return lint;
}

// The plan's candle and the plan, as a scene places them; `candle` is the
// candle's component.
std::string plan_scene(const std::string& candle, const std::string& plan_fields = "") {
  // The scene is complete, so that each case can spoil one thing. plan_fields is pasted after the
  // plan's last field and must therefore begin with a comma. It may name a field that is already
  // there; the cases rely on the later value winning, as when a second "EVENT_NAME" is reported as
  // "cid_intro".
  return R"({"objects": [
    {"name": "way", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]},
    {"name": "dan", "components": [{"class": "talkable_actor_default_bh"}]},
    {"name": "trap", "components": [{"class": "Animator"}]},
    {"name": "candles", "components": [)" +
         candle + R"(]},
    {"name": "plan", "components": [{"class": "Cutscene_Director_dan_explains_plan",
      "EVENT_NAME": "dan_explains_plan", "step1": "way/a", "step2": "way/b", "step3": "way/c",
      "extra_steps": ["way/a", "way/b", "way/c"], "dan_trapped": "dan",
      "candle_button": "candles", "leaver_anim": "trap")" +
         plan_fields + R"(}]}]})";
}

// Each text carries a single fault and must give a single finding. A new rule that also objects to
// one of these texts breaks its case, and the text then has to be completed, not the count
// loosened.
TEST(CastleLint, BadPlacementsAreRefusedWithWhereAndWhy) {
  const game::lint::content_lint lint = castle_lint();
  // It meets all the plan's demands on its candle: it can be used, has no lines, gives nothing,
  // and its walk_pointer is the same 'way/a' that plan_scene sets as step1.
  const std::string good_candle =
      R"({"class": "Interactable_object", "can_be_use": true, "walk_pointer": "way/a"})";
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // the one finding
  };
  // Where a rule wants references set, they point at the object itself or at one dummy, as in
  // "door": "cab", so that no unset reference adds a second finding. The last cases go through
  // plan_scene. For example, the two extra steps replace its three and fall one short, and the
  // candle at 'way/b' misses step1 at 'way/a'.
  const std::vector<Case> cases = {
      {"box without end lines",
       R"({"objects": [{"name": "box", "components": [{"class": "Interactable_box"}]}]})",
       "object 'box', component 'Interactable_box', field 'end_use_dialog': the list is empty"},
      {"cabinet without its open look",
       R"({"objects": [{"name": "cab", "components": [{"class": "cabinet_bath_bh",
           "door": "cab", "pills": "cab", "toilet_paper": "cab", "sp_glue": "cab"}]}]})",
       "object 'cab', component 'cabinet_bath_bh', field 'end_use_dialog': the list is empty"},
      {"clock without a refusal",
       R"({"objects": [{"name": "clock", "components": [{"class":
           "Interactable_cid_castle_bedroom_clock", "cogs": "clock", "metal_plate": "clock",
           "cogs_script": "clock"}]}]})",
       "component 'Interactable_cid_castle_bedroom_clock', field 'cant_use_dialog': its first "
       "entry is replaced"},
      {"clock taking the screwdriver",
       R"({"objects": [{"name": "clock", "components": [{"class":
           "Interactable_cid_castle_bedroom_clock", "cant_use_dialog": ["no"], "cogs": "clock",
           "metal_plate": "clock", "cogs_script": "clock", "remove_combine_item": true}]}]})",
       "field 'remove_combine_item': must be false"},
      {"bicycle without its clock",
       R"({"objects": [{"name": "bike", "components": [{"class": "Int_bicycle"}]}]})",
       "object 'bike', component 'Int_bicycle', field 'int_script': the reference is not set"},
      {"release awake from the start",
       R"({"objects": [{"name": "w"}, {"name": "rel", "components": [{"class":
           "Cutscene_Director_release_trapdoor", "exit_door": "w", "lever": "w", "step1": "w",
           "step2": "w", "talk_center": "w"}]}]})",
       "object 'rel', component 'Cutscene_Director_release_trapdoor': its object must start "
       "inactive"},
      {"plan without its event", plan_scene(good_candle, R"(, "EVENT_NAME": "cid_intro")"),
       "field 'EVENT_NAME': must be \"dan_explains_plan\", is \"cid_intro\""},
      {"plan with two extra steps",
       plan_scene(good_candle, R"(, "extra_steps": ["way/a", "way/b"])"),
       "field 'extra_steps': needs 3 entries or more"},
      {"candle that cannot be used",
       plan_scene(R"({"class": "Interactable_object", "walk_pointer": "way/a"})"),
       "object 'candles', component 'Interactable_object', field 'can_be_use': must be true"},
      {"candle with lines", plan_scene(R"({"class": "Interactable_object", "can_be_use": true,
           "walk_pointer": "way/a", "end_use_dialog": ["candles_name"]})"),
       "field 'end_use_dialog': must be empty"},
      {"candle that gives something",
       plan_scene(R"({"class": "Interactable_object", "can_be_use": true,
           "walk_pointer": "way/a", "grab_id": "candle"})"),
       "field 'grab_id': must be \"none\", is \"candle\""},
      {"candle out of the way", plan_scene(R"({"class": "Interactable_object", "can_be_use": true,
           "walk_pointer": "way/b"})"),
       "field 'walk_pointer': must be the plan's step1 ('way/a')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text is checked straight from memory; "bad.json" is just a name and no such file is
    // needed.
    const std::vector<game::lint::finding> found = lint.check_text("bad.json", c.text);
    // This must be fatal, since found[0] is read next and an empty list has no first entry. The
    // lambda is called on the spot, and only on failure, to print the text of all findings instead
    // of a bare count.
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString([&] {
      std::vector<std::string> t;
      for (const auto& f : found) t.push_back(f.text());
      return t;
    }());
    // A substring is enough, so a case can leave out the object's name where the field and the
    // reason already tell the rules apart.
    EXPECT_THAT(found[0].text(), HasSubstr(c.expected));
  }
  // The control for the plan cases: the same scene with nothing spoiled gives no finding, so what
  // they report comes from the one value they change.
  EXPECT_TRUE(lint.check_text("good.json", plan_scene(good_candle)).empty());
}

// Unlike the test above, this one needs a running game, because the controllers are taken from
// run().
class ShippedCastleLint : public testkit::StoryKitTest {};

TEST_F(ShippedCastleLint, EveryCastleSceneAndTheFrontsPropsPass) {
  game::lint::content_lint lint = castle_lint();
  // The controllers must be set before the first check_file(), as they belong to the rules' input
  // for all the files below.
  lint.set_controllers(game::lint::run_controllers(run()));
  const std::string content = std::string(MURKMOOR_SOURCE_DIR) + "/content/";
  // The fronts' shared props are a template and not a scene, so they are listed as a file of their
  // own beside the two front scenes. A new castle scene has to be added here to be checked.
  for (const char* file :
       {"scenes/cid_bedroom.json", "scenes/cid_bath.json", "scenes/cid_hall.json",
        "scenes/cid_basement.json", "scenes/cid_castle_front_blocked.json",
        "scenes/cid_castle_front.json", "resources/templates/castle/front_props.json"}) {
    SCOPED_TRACE(file);
    // Each finding is a failure that does not stop the test, so one run lists the faults of all
    // the files. A file without findings adds nothing.
    for (const game::lint::finding& f : lint.check_file(content + file, file))
      ADD_FAILURE() << f.text();
  }
}

}  // namespace
