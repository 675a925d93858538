// The trap in the basement: the anvil lever before and after the mechanism is
// broken, the cable it readies, and the hook in the hole that makes it a door.
#include "generic_scene.h"
#include "scene_objects/castle/Interactable_complicated_mecanism.h"
#include "scene_objects/castle/Interactable_hole_trap.h"
#include "scene_objects/castle/interactable_secret_leaver.h"

namespace sceneobjects {
namespace {

using game::root;
using strings = std::vector<std::string>;

// Plays the basement trap from its three sides: the lever, the mechanism that disarms it, and the
// hole that becomes the way out. The pieces are joined by recorded events, not by pointers: the
// lever goes by the mechanism's "broken_compmec" at the moment of the pull. The fixture makes the
// lever's animators and keeps them as members, so the tests can count their triggers. A later
// visit needs its events recorded before the lever is built.
class Trap : public SceneTest {
 protected:
  // The controller is copied so that "ready" can be added to it. The clip "go" lasts half a
  // second, and its trigger is what the lever test counts.
  platform::Animator* animator(const std::string& name) {
    auto c = std::make_shared<platform::AnimatorController>(*clip_controller("go", 0.5f, {}));
    c->parameters.push_back({"ready", platform::ParameterKind::boolean});
    auto* a = run().create_object(name)->add_component<platform::Animator>();
    a->set_controller(c);
    return a;
  }
  // Each call makes new animators and overwrites the three members, so after fresh() the members
  // belong to the new lever.
  game::interactable_secret_leaver* lever() {
    anvil = animator("anvil");
    cable = animator("cable");
    arm = animator("arm");
    return hotspot<game::interactable_secret_leaver>("lever", [&](auto& l) {
      l.can_be_use = true;
      l.start_use_dialog = {"cidtrap_hidden_lever_grab"};
      l.end_use_dialog = {"cid_trap_intro_1"};
      l.heavy = anvil;
      l.cable = cable;
      l.leaver = arm;
    });
  }
  platform::Animator *anvil = nullptr, *cable = nullptr, *arm = nullptr;
};

// Four pulls in one visit, then a second visit. Two pulls drop the anvil, the third readies the
// cable, and the fourth gets a refusal.
TEST_F(Trap, TheLeverDropsTheAnvilUntilTheMechanismIsBrokenThenReadiesTheCable) {
  auto* l = lever();
  frames(1);
  // The trap can be sprung repeatedly: the second pull must give the same lines and the same wait
  // as the first.
  for (int pull = 0; pull < 2; ++pull) {
    SCOPED_TRACE(pull);
    spoken.clear();
    // Cleared together with the lines, because index 1 below has to be the time of this pull's
    // second line.
    spoken_at.clear();
    const float start = run().time();
    verb(l, "grab");
    settle();
    EXPECT_EQ(spoken, (strings{"cidtrap_hidden_lever_grab", "cid_trap_intro_1"}));
    EXPECT_GE(spoken_at[1] - start, 1.5f) << "he lies a second, then gets up";
    EXPECT_FALSE(blocked());
  }
  EXPECT_EQ(anvil->count("set_trigger", "go"), 2);
  EXPECT_EQ(arm->count("set_trigger", "go"), 2);
  // Recorded while the lever already stands there, so it must ask for the event at the pull and
  // not just at its start.
  root::add_event("broken_compmec");
  spoken.clear();
  verb(l, "grab");
  settle();
  EXPECT_TRUE(root::get_event("secret_leaverbse"));
  EXPECT_EQ(cable->count("set_trigger", "go"), 1);
  EXPECT_EQ(anvil->count("set_trigger", "go"), 2) << "no anvil once it is broken";
  // The start line is still said, but the line about the fall gives way to the refusal.
  EXPECT_EQ(spoken, (strings{"cidtrap_hidden_lever_grab", "cidtrap_hidden_lever_nograb"}));
  spoken.clear();
  verb(l, "grab");
  settle();
  EXPECT_EQ(spoken, strings{"cidtrap_hidden_lever_nograb2"}) << "no start line, no fall";
  // The next visit: the cable hangs ready and the lever does no more.
  fresh();
  root::add_event("broken_compmec");
  root::add_event("secret_leaverbse");
  l = lever();
  frames(1);
  // At a later visit the cable is put into its pose by a flag, where the pull itself had used the
  // "go" trigger.
  EXPECT_TRUE(cable->get_bool("ready"));
  EXPECT_FALSE(l->can_be_use);
  EXPECT_TRUE(l->start_use_dialog.empty());
}

// The first grab breaks the mechanism and changes its look line; the second finds it broken and
// falls back to the refusal line from the setup.
TEST_F(Trap, TheMechanismBreaksForGood) {
  auto* m = hotspot<game::Interactable_complicated_mecanism>("mechanism", [](auto& h) {
    h.can_be_use = true;
    h.cant_use_dialog = {"cidtrap_mechanism_nograb"};
  });
  frames(1);
  verb(m, "grab");
  settle();
  EXPECT_TRUE(root::get_event("broken_compmec"));
  EXPECT_EQ(m->look_dialog, strings{"cidtrap_mechanism_exam_alt"});
  spoken.clear();
  verb(m, "grab");
  settle();
  EXPECT_EQ(spoken, strings{"cidtrap_mechanism_nograb"});
}

TEST_F(Trap, TheHookInTheHoleMakesItTheWayOut) {
  auto* rope = place<platform::Component>("rope");
  rope->object().set_active(false);
  auto* hole = hotspot<game::Interactable_hole_trap>("hole", [&](auto& h) {
    h.combine_id = "cidtrap_cable_and_hook";
    h.remove_combine_item = true;
    h.cable_door = &rope->object();
    h.end_use_item_dialog = {"cidtrap_hole_item_hookcable_2"};
  });
  frames(1);
  // Both items are held from the start, so the refused cane can be shown to stay at 1 while the
  // hook drops to 0.
  give("cane");
  give("cidtrap_cable_and_hook");
  use_item(hole, "cane");
  settle();
  // The setup does not supply this line, so it comes from the hole's own code.
  EXPECT_EQ(spoken, strings{"basement_hole_item_cane"});
  EXPECT_FALSE(hole->is_door);
  use_item(hole, "cidtrap_cable_and_hook");
  settle();
  EXPECT_TRUE(root::get_event("holehooked"));
  // The chapter II tests for the castle front and the pig begin by recording this event.
  EXPECT_TRUE(root::get_event("cidescapesbase"));
  EXPECT_TRUE(hole->is_door);
  EXPECT_TRUE(rope->object().active_self());
  EXPECT_EQ(held("cane"), 1);
  EXPECT_EQ(held("cidtrap_cable_and_hook"), 0);
}

}  // namespace
}  // namespace sceneobjects
