// The shipped scenes of Dan's house and the underworld: they pass the content
// rules (every scene's, the reusable hotspots', the relays' and their own), and
// a player who sees only the scene can play it: every hotspot that shows is
// labelled by a key of the text table, speaks only keys of the table, takes a
// tap where it stands, and its walk point is reached on the player's grid from
// where the player enters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/characters/NodeGrid.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/core/run.h"
#include "platform/input/pointer_router.h"
#include "platform/input/tap_point.h"
#include "platform/scene_data/content_folder.h"
#include "scene_objects/generic/generic_lint_rules.h"
#include "scene_objects/lint/general_rules.h"
#include "scene_objects/lint/run_controllers.h"
#include "scene_objects/relays/relay_lint_rules.h"
#include "scene_objects/underworld/underworld_lint_rules.h"
#include "support/chapter3_scene.h"

namespace {

namespace fs = std::filesystem;
using namespace game::lint;

const std::vector<std::string> kScenes = {
    "dan_house", "demonworld_portal", "map_infra",  "market",   "sewers",        "darkalberto_lair",
    "beach",     "dragon_contento",   "evilcastle", "lavafall", "cave_lavafall", "cave_jail"};

TEST(UnderworldScenes, PassTheirContentRules) {
  const fs::path dir = fs::path(MURKMOOR_SOURCE_DIR) / "content";
  platform::Run run;
  platform::ContentReport report = platform::load_content(run, dir);
  ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  for (const std::string& scene : kScenes) {
    SCOPED_TRACE(scene);
    content_lint lint;
    lint.add(general_rules())
        .add(game::generic_hotspot_rules())
        .add(game::character_relay_rules())
        .add(game::underworld_hotspot_rules())
        .add(game::underworld_scene_rules(scene));
    lint.set_controllers(run_controllers(run));
    lint.set_templates(report.template_set);
    const std::string name = "scenes/" + scene + ".json";
    for (const finding& f : lint.check_file(dir / name, name)) ADD_FAILURE() << f.text();
  }
}

TEST(UnderworldRules, FindTheFaultsTheyAreThere) {
  content_lint lint;
  lint.add(game::underworld_hotspot_rules()).add(game::underworld_scene_rules("darkalberto_lair"));
  struct Case {
    const char* name;
    std::string objects;
    std::string rule;  // the one expected
  };
  const std::vector<Case> cases = {
      {"Beto with end lines",
       R"({"name": "worker", "components": [{"class": "Interactable_beto",
           "end_use_item_dialog": ["beto_partyhorn_2"]}]})",
       "list_empty"},
      {"a lair scene of 20 lines",
       R"({"name": "first", "components": [{"class": "Cutscene_dark_lair_first_time",
           "auto_line": true, "autoline_text": "darkalb_fsttime_", "autoline_max": 20}]})",
       "lines_at_least"},
      {"the imp without a look line",
       R"({"name": "imp", "components": [{"class": "Int_imp", "look_dialog": []}]})",
       "first_entry_present"},
      {"a pelican that keeps the glass",
       R"({"name": "pelican", "components": [{"class": "Interactable_pelican"}]})",
       "flag_field_is"},
      {"a padlock that gives an item",
       R"({"name": "padlock", "components": [{"class": "Int_padlock", "grab_id": "key",
           "remove_combine_item": true, "end_use_item_dialog": ["use_expl_padlock_1"]}]})",
       "text_field_is"},
      {"a chalkboard without a look line",
       R"({"name": "chalckboard", "components": [{"class": "Interactable_object"}]})",
       "list_not_empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rules;
    for (const finding& f : lint.check_text("scenes/x.json", R"({"objects": [)" + c.objects + "]}"))
      if (f.rule == c.rule) rules.push_back(f.text());
    EXPECT_EQ(rules.size(), 1u) << ::testing::PrintToString(rules);
  }
}

// The scene's active hotspots, as a player sees them after the scene started.
class PlayableScenes : public testkit::Chapter3SceneTest {
 protected:
  bool in_table(const std::string& key) {
    return game::Localization_dictionary::localizedText().Contains(key);
  }
  void check_scene(const std::string& scene, const std::vector<std::string>& events) {
    SCOPED_TRACE(scene);
    enter_scene(scene, events);
    game::NodeGrid* grid = player()->PathFinder.get();
    ASSERT_TRUE(grid);
    const platform::Vec3 from = player()->object().position();
    int checked = 0;
    for (game::Interactable_object* h : run().find_objects_of_type<game::Interactable_object>()) {
      if (!h->object().active_in_hierarchy() || !h->enabled()) continue;
      auto* collider = h->get_component<platform::Collider>();
      if (!collider || !collider->enabled()) continue;
      const std::string what = h->object().path();
      ++checked;
      const std::string label =
          h->is_door && h->door_autoname ? h->door_destination : h->display_name;
      EXPECT_TRUE(in_table(label)) << what << " is labelled '" << label << "'";
      for (const auto* list :
           {&h->look_dialog, &h->cant_use_dialog, &h->cant_talk_dialog, &h->start_use_dialog,
            &h->end_use_dialog, &h->start_use_item_dialog, &h->end_use_item_dialog})
        for (const std::string& key : *list) EXPECT_TRUE(in_table(key)) << what << ": " << key;
      // A tap where it stands reaches it.
      const auto point = platform::tap_point(run(), h->object());
      ASSERT_TRUE(point) << what;
      platform::Collider* hit = run().pointer().hit_test_screen(*point);
      EXPECT_TRUE(hit && &hit->object() == &h->object())
          << what << " is covered by " << (hit ? hit->object().path() : "nothing");
      // Its walk point is on the grid and reached from the entry (a door that
      // leaves at once has none).
      if (h->is_door && !h->walk_to_use) continue;
      const platform::Vec3 walk = h->walk_position();
      game::Node* node = grid->find_closest_node(walk);
      ASSERT_TRUE(node) << what;
      const float dx = node->Position().x - walk.x, dy = node->Position().y - walk.y;
      EXPECT_LT(dx * dx + dy * dy, 0.6f * 0.6f) << what << ": its walk point is off the floor";
      const std::vector<game::Node> path = grid->find_path(from, walk);
      ASSERT_FALSE(path.empty()) << what << " cannot be walked to";
      const platform::Vec3 end = path.back().Position();
      EXPECT_LT((end.x - node->Position().x) * (end.x - node->Position().x) +
                    (end.y - node->Position().y) * (end.y - node->Position().y),
                0.01f)
          << what << ": the way there ends elsewhere";
    }
    EXPECT_GT(checked, 0);
  }
};

TEST_F(PlayableScenes, AtTheChaptersStart) {
  for (const std::string& scene : kScenes) {
    check_scene(scene, {"cid_enter_dan_house", "cid_enters_underworld", "cid_go_undermap",
                        "cid_first_time_sewers", "first_time_darklair", "caver_entrance_comment",
                        "first_time_cave_jail"});
    restart(run().config());
    SetUp();
  }
}

// What the chain shows later: the wagon pushed, the ghost awake, the bridge
// mended, the lava fall and the cavern door open, the rat, hammer and fish out.
TEST_F(PlayableScenes, AsTheChainOpensThem) {
  const std::vector<std::string> late = {
      "cid_enter_dan_house",   "cid_enters_underworld", "cid_go_undermap",
      "cid_first_time_sewers", "first_time_darklair",   "caver_entrance_comment",
      "first_time_cave_jail",  "marketwagonpush",       "cid_awakes_explorer_ghost",
      "darklairopen",          "beto_gets_hurt",        "fishbarf",
      "event_coconut",         "openlavafall",          "bridge_fixed",
      "lavacaveswitch",        "mang_throws_rat",       "headphones_off",
      "cid_has_freedrinks"};
  for (const std::string& scene : kScenes) {
    check_scene(scene, late);
    restart(run().config());
    SetUp();
  }
}

}  // namespace
