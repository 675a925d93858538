// The story hooks: the engine reports each change of the story's record (events,
// items, spoken lines, saves) once, as it happens, and nothing that changed nothing.
#include <string>
#include <vector>

#include "engine/hooks/story_hooks.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "lines_scene.h"

namespace lines_test {
namespace {

using game::root;

// Turns each report of the story hooks into one short line of text in a shared list, so that a
// test can compare a whole sequence at once. The hooks are installed in SetUp, after which the
// tests change the record through the engine's own calls and read the list. Since the list is
// compared whole, an extra, missing or misplaced report fails the test.
class StoryHooks : public LinesTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, so nothing it does ends up in seen.
    LinesTest::SetUp();
    game::story_hooks& h = game::story_hooks::current();
    h.event = [this](std::string_view name, bool recorded) {
      seen.push_back("event " + std::string(name) + (recorded ? " in" : " out"));
    };
    h.item = [this](std::string_view name, int change, int held) {
      seen.push_back("item " + std::string(name) + " " + std::to_string(change) + " " +
                     std::to_string(held));
    };
    h.line = [this](std::string_view key, const game::Italkable* speaker) {
      // The speaker interface gives no object name here, so the cast goes across to the component
      // that implements it. A null speaker stays null through the cast and is written as "none".
      const auto* c = dynamic_cast<const platform::Component*>(speaker);
      seen.push_back("line " + std::string(key) + " " + (c ? c->object().name() : "none"));
    };
    h.save = [this](int slot, std::string_view scene, std::string_view origin) {
      seen.push_back("save " + std::to_string(slot) + " " + std::string(scene) + " " +
                     std::string(origin));
    };
  }
  std::vector<std::string> seen;
};

TEST_F(StoryHooks, EventsAndItemsReportOnlyWhatChangedWithTheCountHeldAfter) {
  root::add_event("door_open");
  root::add_event("door_open");  // already recorded
  root::remove_event("never");   // never recorded
  root::remove_event("door_open");
  root::add_item("rope", 2, false);
  root::add_item("rope", 1, false);
  root::remove_item("rope", 2);
  root::remove_item("ghost", 1);  // not held
  // Only one rope is left (2 + 1 - 2), so the count stops at 0. The report still carries the
  // change asked for, -5, and not the -1 that took place.
  root::remove_item("rope", 5);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"event door_open in", "event door_open out", "item rope 2 2",
                                      "item rope 1 3", "item rope -2 1", "item rope -5 0"}));
}

TEST_F(StoryHooks, EachLineReportsItsKeyAndSpeakerAsItStarts) {
  Speaker* dan = speaker("dan");
  Speaker* cid = speaker("cid");
  // Without asynchronous loading the first line starts inside set_conversation, so it can be
  // checked before a frame has run.
  manager->load_voice_async = false;
  manager->set_conversation({line(dan, "dan_1"), line(cid, "cid_1"), line(nullptr, "none")}, true);
  EXPECT_EQ(seen, std::vector<std::string>{"line dan_1 dan"}) << "the next lines wait their turn";
  frames_until_done();
  EXPECT_EQ(seen, (std::vector<std::string>{"line dan_1 dan", "line cid_1 cid", "line none none"}));
}

TEST_F(StoryHooks, ASaveReportsItsSlotTheSceneItResumesInAndItsOrigin) {
  // This makes slot 2 current and reports nothing itself; the two saves below take their slot
  // number from it.
  game::saveload_bh::start_game(2);
  root::save_game("auto_save");
  root::save_game("end");
  const std::string scene = run().scenes().active_scene_name();
  EXPECT_EQ(seen, (std::vector<std::string>{"save 2 " + scene + " auto_save",
                                            "save 2 " + scene + " end"}));
}

}  // namespace
}  // namespace lines_test
