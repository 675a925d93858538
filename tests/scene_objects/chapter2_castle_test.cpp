// The three demons at the castle front: the card refused until they have said
// what they want, taken after; the player keeps turned to Jeff only while the
// card is handed over; they walk off a second apart and the path is free once
// the last has gone. Their name, and the alley demons' refusal.
#include "chapter2_scene.h"
#include "engine/characters/HoleNodeGrid.h"
#include "platform/physics/box_collider.h"
#include "scene_objects/castle/Interactable_tree_demons_castle_front.h"
#include "scene_objects/town/interactable_treedemons_alley.h"

namespace sceneobjects {
namespace {

using game::root;
using strings = std::vector<std::string>;

// Plays the hand-over of the card to the three demons and the way they clear the path. build()
// makes the walkers, the hole in the walking grid and the demons' hotspot, then runs a frame so
// the start code can cut the path. The events decide the rest: "cidgstuff" lets the card be taken,
// "cidhotdogdemons" records that it was, and "cid3demnames" gives the demons their name. Several
// checks come straight after use_item, before any waiting, because the release itself has effects
// that later pass.
class Demons : public Chapter2Test {
 protected:
  // Callable again after fresh(): the walkers and the demons are made anew and the members
  // overwritten. The first event is recorded here, ahead of the frame that runs the start code.
  void build() {
    root::add_event("cidescapesbase");
    jeff = walker("jeff", {4, 0, 0});
    jessy = walker("jessy", {4.5f, -1, 0});
    steve = walker("steve", {5, 1, 0});
    auto* body = jeff->object().add_component<platform::Animator>();
    body->set_controller(clip_controller("go", 1, {}, {"card"}));
    // The card flag starts false, so the moment it turns true can be used as the start of the
    // reading.
    body->set_bool("card", false);
    jeff->body = body;
    platform::Object* exit = marker("exit_node", {10, 0, 0});
    platform::Object* area = run().create_object("hole");
    area->set_position({0, 3, 0});
    game::HoleNodeGrid* hole = nullptr;
    {
      platform::Run::BuildScope scope(run());
      auto* box = area->add_component<platform::BoxCollider>();
      // A square of 2 by 2 around (0, 3), the point where walkable_near probes the grid.
      box->set_size({2, 2});
      hole = area->add_component<game::HoleNodeGrid>();
      hole->area = box;
      hole->pathfinder = grid;
      // Starts inactive, so the active hole seen after the frame is the demons' doing.
      hole->active = false;
    }
    demons =
        place<game::Interactable_tree_demons_castle_front>("weird_demons", {4, 0, 0}, [&](auto& d) {
          d.object().template add_component<platform::BoxCollider>()->set_size({3, 3});
          d.jeff = jeff;
          d.jessy = jessy;
          d.steve = steve;
          d.hole = hole;
          d.exit_node = exit;
          // The start replaces this with "weird_demons", yet it must be kept somewhere, as it
          // returns once the names are known.
          d.display_name = "jeff";
          d.walk_pointer = marker("walk_point", {2, 0, 0});
        });
    frames(1);
  }
  game::Game_Character *jeff = nullptr, *jessy = nullptr, *steve = nullptr;
  game::Interactable_tree_demons_castle_front* demons = nullptr;
};

TEST_F(Demons, BarThePathAndAreNamedOnceIntroduced) {
  build();
  EXPECT_TRUE(demons->hole->active);
  // The last argument is the walkability expected, so this passes when the place is blocked. After
  // the demons have left, the same place is probed with true.
  EXPECT_TRUE(walkable_near({0, 3}, 0.6f, false)) << "the path is cut";
  EXPECT_EQ(demons->display_name, "weird_demons");
  EXPECT_EQ(demons->end_use_item_dialog, series("cid_demons_hotdcard_", 1, 7));
  EXPECT_TRUE(demons->remove_combine_item);
  // Asked once before the event and once after, which shows that the update alone does not change
  // the name.
  demons->ResetMouseEnter();
  EXPECT_EQ(demons->display_name, "weird_demons");
  root::add_event("cid3demnames");
  demons->ResetMouseEnter();
  EXPECT_EQ(demons->display_name, "jeff") << "their own name from now on";
}

// Three refusals; the remaining combination, the card after they have spoken, is the next test. In
// all of them the item is kept, nothing is recorded and the player is not turned.
TEST_F(Demons, TakeTheCardOnlyOnceTheyHaveSaidWhatTheyWant) {
  struct Case {
    const char* name;
    bool told;
    std::string item;
    strings lines;        // heard at once
    // It is "none" when the demons answer the release themselves, and "cant_use_item" when the
    // refusal is left to the player.
    std::string pending;  // the player's pending action after the release
  };
  const std::vector<Case> cases = {
      {"the card before they said", false, "hotdog_card", {"cid_demons_hotdcard_no"}, "none"},
      {"another item before", false, "bone", {}, "cant_use_item"},
      {"another item after", true, "bone", {}, "cant_use_item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    build();
    // Recorded after the build, so the demons must look for it when the item is released.
    if (c.told) root::add_event("cidgstuff");
    give(c.item);
    use_item(demons, c.item);
    // Read before settle, since a pending action is gone once the player has carried it out.
    EXPECT_EQ(player->buffered_action, c.pending);
    EXPECT_EQ(player->look_follow_target.get(), nullptr) << "a refusal turns nobody";
    settle();
    // An empty list means that the lines are not compared, not that silence is expected.
    if (!c.lines.empty()) {
      EXPECT_EQ(spoken, c.lines);
    }
    EXPECT_EQ(held(c.item), 1);
    EXPECT_FALSE(root::get_event("cidhotdogdemons"));
    EXPECT_EQ(player->look_follow_target.get(), nullptr);
  }
}

// Measures the scene by its times. The card is taken and the player turned at once, Steve follows
// a second after the card is read, and after the seven lines the demons leave in turn.
TEST_F(Demons, WalkOffOneByOneAndFreeThePath) {
  build();
  root::add_event("cidgstuff");
  give("hotdog_card");
  use_item(demons, "hotdog_card");
  EXPECT_EQ(held("hotdog_card"), 0) << "taken at the release";
  // The player stays turned to Jeff from here; the null check at the end of the test shows that
  // the hold is let go.
  EXPECT_EQ(player->look_follow_target.get(), &jeff->object());
  until([&] { return jeff->body->get_bool("card"); }, 2000);
  const float read_at = run().time();
  until([&] { return steve->path.has_value(); }, 200);
  EXPECT_NEAR(run().time() - read_at, 1, 0.05f) << "Steve comes to read a second later";
  until([&] { return lines->talking; }, 400);
  // The event is already recorded when the talk begins, not at the end of the scene.
  EXPECT_TRUE(root::get_event("cidhotdogdemons"));
  EXPECT_EQ(g().current_cutscene_director.get(), demons);
  // Both conditions are needed for the end of the talk: no line running and none left in the
  // conversation.
  until([&] { return !lines->talking && lines->conversation.empty(); }, 4000);
  EXPECT_EQ(heard(), series("cid_demons_hotdcard_", 1, 7));
  const float t0 = run().time();
  // A value of -1 means not seen yet, so each time is written once, in the first pass where its
  // condition holds. Expected are 0 for Jessy, 1 for Jeff, 2 for Steve and 3 for the return of
  // input.
  float jessy_at = -1, jeff_at = -1, steve_at = -1, free_at = -1;
  // The condition also takes the times as it polls. They must be caught along the way, since a
  // walker's path may be finished before the last event comes.
  until(
      [&] {
        const float t = run().time() - t0;
        if (jessy_at < 0 && jessy->path) jessy_at = t;
        if (jeff_at < 0 && jeff->path) jeff_at = t;
        if (steve_at < 0 && steve->path) steve_at = t;
        if (free_at < 0 && !blocked()) free_at = t;
        return free_at >= 0;
      },
      1000);
  EXPECT_NEAR(jessy_at, 0, 0.05f);
  EXPECT_NEAR(jeff_at, 1, 0.05f);
  EXPECT_NEAR(steve_at, 2, 0.05f);
  EXPECT_NEAR(free_at, 3, 0.05f) << "input comes back after the last has set off";
  EXPECT_FALSE(demons->hole->active);
  EXPECT_TRUE(walkable_near({0, 3}, 0.6f, true));
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_EQ(player->look_follow_target.get(), nullptr);
  EXPECT_FALSE(demons->get_component<platform::BoxCollider>()->enabled())
      << "they are gone: nothing to tap";
}

// Records the event that the castle front leaves after the card, so the start sets the eating
// flag. The nine lines for a talk come from the demons themselves, as the setup gives none.
TEST_F(Demons, InTheAlleyTheyOnlyEat) {
  root::add_event("cidhotdogdemons");
  auto* eating = hotspot<game::interactable_treedemons_alley>("demons", [&](auto& d) {
    auto* body = d.object().template add_component<platform::Animator>();
    body->set_controller(clip_controller("go", 1, {}, {"hotdog"}));
    body->set_bool("hotdog", false);
    d.body = body;
  });
  frames(1);
  EXPECT_TRUE(eating->body->get_bool("hotdog"));
  verb(eating, "talk");
  settle();
  EXPECT_EQ(spoken, series("demons_notalk_", 1, 9));
}

}  // namespace
}  // namespace sceneobjects
