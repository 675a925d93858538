// The content check's rules for scenes that place the reusable hotspots and
// the characters' relays: each bad file is refused with a message naming the
// file, the object, the component and the field; the good one passes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/animation/animator_controller.h"
#include "scene_objects/generic/generic_lint_rules.h"
#include "scene_objects/lint/general_rules.h"
#include "scene_objects/relays/relay_lint_rules.h"

namespace {

using ::testing::HasSubstr;

// Builds the smallest controller that can carry clip events: one layer with one state, and one
// event for each operation name. An empty list gives a state without events, which is what the
// bare fridge needs.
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

// The lint keeps a reference to the caller's map, not a copy. The map must therefore outlive the
// returned lint, and entries added later are found too.
game::lint::content_lint make_lint(std::map<std::string, platform::AnimatorController>& ctrl) {
  game::lint::content_lint lint;
  lint.add(game::lint::general_rules())
      .add(game::generic_hotspot_rules())
      .add(game::character_relay_rules());
  // Gives the rules their controllers from the map instead of from files. An unknown path yields a
  // null pointer.
  lint.set_controllers([&ctrl](std::string_view path) -> const platform::AnimatorController* {
    // The map's keys are std::string and its default ordering can't look up a string_view, hence
    // the conversion.
    auto it = ctrl.find(std::string(path));
    return it == ctrl.end() ? nullptr : &it->second;
  });
  return lint;
}

// One object with one component (plus an Animator on the same object when asked).
std::string scene(const std::string& object, const std::string& component,
                  const std::string& animator = "") {
  // The component is raw JSON and goes into the list unchanged. When an animator path is given, an
  // Animator follows on the same object, where the relay's rule looks for it.
  std::string components = component;
  if (!animator.empty())
    components += R"(, {"class": "Animator", "controller": ")" + animator + R"("})";
  // The fridge_body object is added to every scene, though only the fridge case refers to it. Its
  // controller path must stay in the test's map, or that case would no longer be about missing
  // events.
  return R"({"objects": [{"name": ")" + object + R"(", "components": [)" + components +
         R"(]}, {"name": "fridge_body", "components": [{"class": "Animator", "controller": "anim/fridge_bare"}]}]})";
}

// Each row breaks one rule, and its expected text must appear in the first finding.
TEST(GenericLint, BadScenesAreRefusedWithWhereAndWhy) {
  // The vm controller does have an event, but not the one its relay waits for, so that row shows
  // the rule compares names and doesn't merely ask for some event.
  std::map<std::string, platform::AnimatorController> ctrl = {
      {"anim/fridge_bare", with_events({})},
      {"anim/vm", with_events({"give_tomato"})},
  };
  game::lint::content_lint lint = make_lint(ctrl);
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // the one finding
  };
  // The expected texts are fragments, not whole messages. The first row spells out the file name
  // as well; for the others the separate check at the end of the loop covers it.
  const std::vector<Case> cases = {
      {"empty pile",
       scene("basket", R"({"class": "Interactable_multyple_items", "grab_items": []})"),
       "bad.json: object 'basket', component 'Interactable_multyple_items', field 'grab_items': "
       "the list is empty"},
      {"pile without its list", scene("basket", R"({"class": "Interactable_multyple_items"})"),
       "object 'basket', component 'Interactable_multyple_items', field 'grab_items'"},
      {"exchange of another item",
       scene("barrel",
             R"({"class": "Interactable_combine_to_get_things", "combine_id": "oil_can"})"),
       "object 'barrel', component 'Interactable_combine_to_get_things', field 'combine_id': "
       "must be \"rusty_chain\", is \"oil_can\""},
      {"key door removing twice",
       scene("cellar",
             R"({"class": "Interactable_door_that_opens_with_key", "remove_combine_item": true})"),
       "object 'cellar', component 'Interactable_door_that_opens_with_key', field "
       "'remove_combine_item': must be false"},
      {"fridge clips without events",
       scene("fridge", R"({"class": "Interactable_fridge", "body": "fridge_body"})"),
       "object 'fridge', component 'Interactable_fridge', field 'body': a script waits for the "
       "clip event 'fridge_talk'"},
      {"test hotspot", scene("desk", R"({"class": "Interactable_achievement_test"})"),
       "object 'desk', component 'Interactable_achievement_test': this class never ships"},
      {"relay without its clip event", scene("vm", R"({"class": "vm_anim_script"})", "anim/vm"),
       "object 'vm', component 'vm_anim_script': a script waits for the clip event 'player_grab'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<game::lint::finding> found = lint.check_text("bad.json", c.text);
    std::vector<std::string> texts;
    for (const auto& f : found) texts.push_back(f.text());
    // The fridge lacks both of its events: the first is enough to show here.
    ASSERT_FALSE(texts.empty());
    // Only the first finding is compared, so a new rule that reports earlier on one of these
    // scenes would fail the row even though the expected finding is still there.
    EXPECT_THAT(texts.front(), HasSubstr(c.expected));
    EXPECT_THAT(texts.front(), HasSubstr("bad.json: "));
  }
}

// The counterpart of the bad scenes: the same kinds of hotspot with their faults put right must
// produce no finding at all.
TEST(GenericLint, TheSceneTheRulesDescribePasses) {
  // The fridge has both events its script waits for, and the vm has its relay's "player_grab".
  std::map<std::string, platform::AnimatorController> ctrl = {
      {"anim/fridge", with_events({"fridge_talk", "door_is_closed"})},
      {"anim/vm", with_events({"player_grab"})},
  };
  game::lint::content_lint lint = make_lint(ctrl);
  // The body is given here as the path "fridge/body" to a child object, where the bad scene names
  // a separate top-level object. The cellar leaves remove_combine_item out, which the key door
  // rule accepts.
  const std::string text = R"({"objects": [
    {"name": "basket", "components": [{"class": "Interactable_multyple_items", "grab_items": ["bread"]}]},
    {"name": "barrel", "components": [{"class": "Interactable_combine_to_get_things", "combine_id": "rusty_chain"}]},
    {"name": "cellar", "components": [{"class": "Interactable_door_that_opens_with_key"}]},
    {"name": "fridge", "components": [{"class": "Interactable_fridge", "body": "fridge/body"}],
     "children": [{"name": "body", "components": [{"class": "Animator", "controller": "anim/fridge"}]}]},
    {"name": "vm", "components": [{"class": "vm_anim_script"}, {"class": "Animator", "controller": "anim/vm"}]}
  ]})";
  std::vector<game::lint::finding> found = lint.check_text("good.json", text);
  // Reports each finding as its own failure, so a broken rule shows its full message and not just
  // a count.
  for (const auto& f : found) ADD_FAILURE() << f.text();
}

}  // namespace
