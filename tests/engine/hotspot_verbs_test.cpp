// Looking at, talking to and using hotspots as a player does, the refusal
// cycles, the start and end lines of a use, and the achievement relay.
#include "engine/dialogue/Dialog_tree.h"
#include "engine/interaction/Interactable_actor.h"
#include "engine/interaction/Interactable_with_animator.h"
#include "engine/interaction/change_int_obj_collider_for_mobile.h"
#include "engine/math/calculation.h"
#include "frontend/achievements/AchievementsEventClick.h"
#include "hotspot_kit.h"
#include "platform/animation/animator.h"
#include "platform/physics/polygon_collider.h"

namespace hotspotkit {
namespace {

using game::root;
using Lines = std::vector<std::string>;

class Verbs : public HotspotTest {};

// The player is sent walking first so that there is a path for the look to cancel. After three
// frames it stands somewhere between its start and (2, -2), which is why the expected angle is
// worked out from its actual position.
TEST_F(Verbs, LookWithoutWalkTurnsThePlayerWhereItStandsAndSpeaksTheLookLines) {
  auto* statue = add_hotspot("statue", {-3, 1.5f, 0}, {-3, 0, 0});
  statue->look_dialog = {"cant_look", "cant_grab"};
  statue->look_event = "looked_statue";
  frames(1);
  player->walk_to(Vec3{2, -2, 0}, true);
  frames(3);

  use_verb(statue, "look");
  EXPECT_FALSE(player->path.has_value()) << "look is not walked to by default: the walk stops";
  EXPECT_TRUE(root::get_event("looked_statue"));
  // Taken right after the verb and compared again once everything has settled, so a walk that
  // merely paused would be caught.
  Vec3 at = player->object().position();
  EXPECT_FLOAT_EQ(player->direction_angle,
                  game::calculation::calc_angle_between_2_points(at, {-3, 1.5f, 0}));
  EXPECT_TRUE(blocked()) << "lines block input while they play";
  settle();
  EXPECT_EQ(spoken, (Lines{"cant_look", "cant_grab"}));
  EXPECT_EQ(player->object().position(), at);
}

// The hotspot is left at its default of not being able to talk. An empty cant_talk_dialog falls
// back to the single line \"cant_talk\", and a filled one is spoken whole and in order.
TEST_F(Verbs, TalkIsWalkedToAndRefusedWithTheFallbackOrTheHotspotsLines) {
  struct Case {
    const char* what;
    Lines cant_talk;
    Lines expected;
  };
  const Case cases[] = {{"no lines: the fallback", {}, {"cant_talk"}},
                        {"its own lines", {"cant_grab", "cant_look"}, {"cant_grab", "cant_look"}}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* lamp = add_hotspot("lamp" + std::to_string(n++), {2.5f, 1, 0}, {2.5f, 0, 0});
    lamp->cant_talk_dialog = c.cant_talk;
    // The first round leaves the player at x 2.5, on the walk point. Without this reset the second
    // round would have no walk to observe.
    player->object().set_position({0, -1, 0});
    frames(1);
    spoken.clear();
    use_verb(lamp, "talk");
    EXPECT_TRUE(player->path.has_value()) << "talk walks to the walk point";
    settle();
    EXPECT_FLOAT_EQ(player->object().position().x, 2.5f);
    EXPECT_EQ(spoken, c.expected);
    // The next lamp is created at the same place, so the old one must be gone before it is tapped.
    lamp->object().destroy();
  }
}

TEST_F(Verbs, APlainHotspotThatCanTalkSaysNothingAndLeavesInputFree) {
  auto* lamp = add_hotspot("lamp", {2.5f, 1, 0}, {2.5f, 0, 0});
  lamp->can_talk = true;
  lamp->walk_to_talk = false;
  frames(1);
  use_verb(lamp, "talk");
  frames(2);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(spoken.empty());
}

// The empty scene_start keeps the base class's start step from running on a tree without content,
// and start_conversation only counts, so no real conversation takes over the scene.
class SpyTree : public game::Dialog_tree {
 public:
  int started = 0;
  void scene_start() override {}
  void start_conversation() override { ++started; }
};

// The same ghost is asked twice, and only can_talk changes in between. While it is false the tree
// is not touched and the refusal is spoken; once it is true the tree is started.
TEST_F(Verbs, TalkingToACharacterStartsItsConversationTree) {
  auto* ghost = add_hotspot<game::Interactable_actor>("ghost", {-2, 1, 0}, {-2, 0, 0});
  auto* tree = run().create_object("ghost_tree")->add_component<SpyTree>();
  ghost->dialog_tree = tree;
  frames(1);
  use_verb(ghost, "talk");
  settle();
  EXPECT_EQ(tree->started, 0) << "it cannot talk yet: the refusal";
  EXPECT_EQ(spoken, Lines{"cant_talk"});

  ghost->can_talk = true;
  use_verb(ghost, "talk");
  // The wait ends as soon as the tree is started, so the position checked next is where the player
  // stood when the conversation began.
  until([&] { return tree->started == 1; });
  EXPECT_FLOAT_EQ(player->object().position().x, -2);
}

// Five uses of a hotspot that refuses the use verb.
TEST_F(Verbs, RefusedUseCyclesThroughTheGenericRefusals) {
  struct Case {
    const char* what;
    const char* label;
    Lines refusal;
    Lines expected;
  };
  // The refusals form a cycle of four, and the label decides only the first step: \"cant_grab\"
  // for the grab label, \"generic_no0\" for another. The fifth use wraps round to that first step.
  // A hotspot with lines of its own leaves the cycle out and repeats them.
  const Case cases[] = {
      {"the grab label without lines",
       "grab",
       {},
       {"cant_grab", "generic_no1", "generic_no2", "generic_no3", "cant_grab"}},
      {"another label without lines",
       "use",
       {},
       {"generic_no0", "generic_no1", "generic_no2", "generic_no3", "generic_no0"}},
      {"its own lines every time",
       "grab",
       {"cant_look"},
       {"cant_look", "cant_look", "cant_look", "cant_look", "cant_look"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new wall. After five uses the first wall would be on its second step, yet
    // the next case expects \"generic_no0\", so a new wall begins at the first step.
    auto* wall = add_hotspot("wall" + std::to_string(n++), {-2.5f, 1, 0}, {-2.5f, 0, 0});
    wall->text_command_display_use = c.label;
    wall->cant_use_dialog = c.refusal;
    wall->walk_to_use = false;
    frames(1);
    spoken.clear();
    // Five uses are one more than the cycle is long, which is what shows the wrap.
    for (int i = 0; i < 5; ++i) {
      // The verb is \"grab\" in all cases, including the one labelled \"use\", so the difference
      // in the first refusal comes from the label alone.
      use_verb(wall, "grab");
      settle();
    }
    EXPECT_EQ(spoken, c.expected);
    wall->object().destroy();
  }
}

// While the start line plays, the lever is parked in buffered_interactable and the player's body
// gets no trigger. When the line is over the slot is emptied and \"grab\" is triggered, and
// \"end_grab\" follows once. Input stays blocked across the change from line to animation.
TEST_F(Verbs, StartLinesPlayBeforeTheUseAnimationAndEndLinesAfterIt) {
  auto* lever = add_hotspot("lever", {2.5f, 1, 0}, {2.5f, 0, 0});
  lever->can_be_use = true;
  lever->walk_to_use = false;
  lever->start_use_dialog = {"cant_look"};
  lever->end_use_dialog = {"cant_talk"};
  frames(1);
  use_verb(lever, "grab");
  EXPECT_EQ(g().buffered_interactable.get(), lever) << "it waits for its lines";
  EXPECT_EQ(player->body->count("set_trigger", "grab"), 0);
  until([&] { return player->body->count("set_trigger", "grab") == 1; });
  EXPECT_EQ(g().buffered_interactable.get(), nullptr);
  EXPECT_TRUE(blocked()) << "the use animation keeps input";
  settle();
  EXPECT_EQ(spoken, (Lines{"cant_look", "cant_talk"}));
  EXPECT_EQ(player->body->count("set_trigger", "end_grab"), 1);
}

// There is a single waiting slot, and here it is already taken by a. The use of b then goes
// straight to the animation, drops b's own start line and leaves a in the slot.
TEST_F(Verbs, WhileOneHotspotWaitsForItsLinesAnotherAnimatesAtOnce) {
  auto* a = add_hotspot("a", {2.5f, 1, 0}, {2.5f, 0, 0});
  auto* b = add_hotspot("b", {-2.5f, 1, 0}, {-2.5f, 0, 0});
  for (auto* h : {a, b}) {
    h->can_be_use = true;
    h->start_use_dialog = {"cant_look"};
  }
  frames(1);
  g().buffered_interactable = a;
  // use_action is called directly instead of through a tap, so the user whose body it animates has
  // to be set by hand.
  b->current_user = player;
  b->use_action();
  EXPECT_EQ(player->body->count("set_trigger", "grab"), 1);
  EXPECT_TRUE(spoken.empty());
  EXPECT_EQ(g().buffered_interactable.get(), a);
}

// The crank has no item, event or lines. The use must still run to its end, without recording an
// event under the name \"none\" and without switching the crank off.
TEST_F(Verbs, AUseThatGivesNothingStillAnimatesAndFreesInputAtItsEnd) {
  auto* crank = add_hotspot("crank", {2.5f, 1, 0}, {2.5f, 0, 0});
  crank->can_be_use = true;
  crank->walk_to_use = false;
  frames(1);
  use_verb(crank, "grab");
  EXPECT_TRUE(blocked());
  settle();
  EXPECT_EQ(root::get_item_count(), 0);
  EXPECT_TRUE(sounds().empty());
  EXPECT_FALSE(root::get_event("none"));
  EXPECT_TRUE(crank->object().active_self());
}

// The body is an animator on another object. Its \"go\" trigger has not fired right after the verb
// but has fired once when the use is over, so it belongs to a point within the player's animation
// and not to its start.
TEST_F(Verbs, AHotspotWithABodyTriggersItAtTheActionPoint) {
  auto* chest = add_hotspot<game::Interactable_with_animator>("chest", {2.5f, 1, 0}, {2.5f, 0, 0});
  auto* lid = run().create_object("lid")->add_component<platform::Animator>();
  chest->body = lid;
  chest->can_be_use = true;
  chest->walk_to_use = false;
  frames(1);
  use_verb(chest, "grab");
  EXPECT_EQ(lid->count("set_trigger", "go"), 0);
  settle();
  EXPECT_EQ(lid->count("set_trigger", "go"), 1);
}

TEST_F(Verbs, EveryVerbReachesTheHotspotsEventMessageFirst) {
  // Declared outside the block because the scope has to close, which completes the creation,
  // before the hotspot can be used.
  game::Interactable_object* tomb = nullptr;
  {
    platform::Run::BuildScope scope(run());  // the hotspot finds its relay when created
    tomb = add_hotspot("tomb", {-2.5f, 1, 0}, {-2.5f, 0, 0});
    tomb->object().add_component<game::AchievementsEventClick>()->eventMessage = "DeathIsFun04";
  }
  frames(1);
  EXPECT_FALSE(root::IsVariable("DeathIsFun04"));
  use_verb(tomb, "look");
  settle();
  EXPECT_TRUE(root::IsVariable("DeathIsFun04")) << "the relay passed the hotspot's event on";
  EXPECT_EQ(spoken, Lines{"cant_look"});
}

// The child carries the touch outline. On the touch build its points are copied over the parent's
// own at scene start; on the desktop the parent keeps what it had. The child is switched off in
// both cases.
TEST_F(Verbs, TheTouchBuildsOutlineReplacesTheHotspotsOwnAtSceneStart) {
  struct Case {
    const char* what;
    bool mobile;
    float corner;  // x of the outline's second point afterwards
  };
  const Case cases[] = {{"touch build", true, 3}, {"desktop", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the frame that runs the scene start, since that is when the choice is made.
    g().mobile = c.mobile;
    platform::Object* hotspot = run().create_object("fence");
    auto* own = hotspot->add_component<platform::PolygonCollider>();
    own->set_outline(0, {{0, 0}, {1, 0}, {1, 1}});
    platform::Object* child = run().create_object("touch_outline", hotspot);
    child->add_component<platform::PolygonCollider>()->set_outline(0, {{0, 0}, {3, 0}, {3, 3}});
    child->add_component<game::change_int_obj_collider_for_mobile>();
    frames(1);
    // Index 1 is the point at which the outlines differ: (1, 0) in the hotspot's own and (3, 0) in
    // the child's.
    EXPECT_FLOAT_EQ(own->outline(0)[1].x, c.corner);
    EXPECT_FALSE(child->active_self());
  }
}

}  // namespace
}  // namespace hotspotkit
