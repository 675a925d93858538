// The smaller puzzles of chapter I's town: Jeffrey's drink, the liquor
// cabinet, Martine's and Pedro's hand-overs, the mud puddle, the crypt and the
// river, the suspicious bench with its peanuts.
#include "engine/lines/talkable_actor_default_bh.h"
#include "generic_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/graveyard/Interactable_cript.h"
#include "scene_objects/graveyard/Interactable_puddle_of_mud.h"
#include "scene_objects/town/Ihand_over_scene.h"
#include "scene_objects/town/Interactable_actor_jeffrey.h"
#include "scene_objects/town/Interactable_licuor_cabinet.h"
#include "scene_objects/town/Interactable_peanuts.h"
#include "scene_objects/town/Interactable_river.h"
#include "scene_objects/town/Interactable_s_bench.h"
#include "scene_objects/town/Ipigeon_film.h"
#include "scene_objects/town/jeffrey_anim_scripts.h"
#include "scene_objects/town/martine_interactable_actor.h"
#include "scene_objects/town/pedro_interactable_actor.h"

namespace sceneobjects {
namespace {

using game::root;
using strings = std::vector<std::string>;

// Drives the town and graveyard props as live hotspots and checks what a click leaves behind:
// items held, lines spoken, events recorded, objects shown. A test places the objects a prop
// refers to, builds the prop with its fields set in a callback, and runs a frame so its start code
// can act on the recorded events. It then uses verb or use_item and waits with settle or until. A
// later visit is played by building the prop again, since the recorded events are what carries
// over between visits. The two recording classes take the place of films and lift the input block
// themselves.
class Props : public SceneTest {
 protected:
  // Makes a named object with an animator that knows the given parameters. The controller from
  // clip_controller is copied first, so the added parameters belong to this animator's controller
  // alone.
  platform::Animator* flags(const std::string& name, std::initializer_list<const char*> bools,
                            std::initializer_list<const char*> triggers = {}) {
    auto c =
        std::make_shared<platform::AnimatorController>(*clip_controller("idle_" + name, 1, {}));
    for (const char* b : bools) c->parameters.push_back({b, platform::ParameterKind::boolean});
    for (const char* t : triggers) c->parameters.push_back({t, platform::ParameterKind::trigger});
    auto* a = run().create_object(name)->add_component<platform::Animator>();
    a->set_controller(c);
    return a;
  }
};

// Follows the whiskey through its stages in order: the recorded event, Jeffrey taking over as
// cutscene director, his drink, his two lines, the solvent in the player's hands, and the release
// of the scene. Each wait ends at one stage, so the checks after it see the state at that point.
TEST_F(Props, JeffreyDrinksTheWhiskeyAndHandsOverWhatHeGives) {
  // His grab clip starts his scene 0.2 s in, as the shipped one does.
  auto clip = std::make_shared<platform::AnimatorController>(
      *clip_controller("grab", 0.4f, {{0.2f, "continue_movie"}}, {}));
  for (const char* b : {"nodrink", "whiskey", "floor_bottle"})
    clip->parameters.push_back({b, platform::ParameterKind::boolean});
  clip->parameters.push_back({"drink", platform::ParameterKind::trigger});
  auto* body = run().create_object("jeffrey_body")->add_component<platform::Animator>();
  body->set_controller(clip);
  // The animation script goes on the animator's own object, which is separate from the hotspot
  // object built below. The hotspot reaches the animator through its body field.
  body->object().add_component<game::jeffrey_anim_scripts>()->anim = body;
  auto* facing = place<platform::Component>("facing");
  facing->object().set_rotation(90);
  auto* jeffrey = hotspot<game::Interactable_actor_jeffrey>("jeffrey", [&](auto& j) {
    j.body = body;
    j.step_direction = &facing->object();
    j.can_talk = true;
    j.combine_id = "whiskey";
    j.remove_combine_item = true;
    j.grab_id = "glue_solvent";
    j.grab_event = "glue_solvent";
    // Jeffrey is himself the hotspot the solvent is grabbed from, so this flag must be off for him
    // to stay in the scene. The active_self check after the hand-over depends on it.
    j.disapear_when_grabed = false;
    j.end_use_item_dialog = {"jeffrey_item_wisky_1", "jeffrey_item_wisky_2"};
  });
  frames(1);
  give("whiskey");
  use_item(jeffrey, "whiskey");
  ASSERT_TRUE(until([&] { return root::get_event("wiskyjeff"); }, 200));
  EXPECT_FALSE(jeffrey->can_talk);
  ASSERT_TRUE(until([&] { return g().current_cutscene_director.get() == jeffrey; }, 200));
  // Cleared here so that the next wait ends at a line of this scene and not at one heard earlier.
  // The full comparison below also counts from this point.
  spoken.clear();
  ASSERT_TRUE(until([&] { return !spoken.empty(); }, 400)) << "his drink, then the lines";
  // At least one trigger is asked for, not exactly one, so a repeated drink would pass too.
  EXPECT_GE(body->count("set_trigger", "drink"), 1);
  // The solvent arrives after the talk: by the time it is held, both end lines must already be in
  // the list.
  ASSERT_TRUE(until([&] { return held("glue_solvent") == 1; }, 2000));
  EXPECT_EQ(spoken, (strings{"jeffrey_item_wisky_1", "jeffrey_item_wisky_2"}));
  EXPECT_FALSE(body->get_bool("floor_bottle"));
  ASSERT_TRUE(until([&] { return !g().current_cutscene_director; }, 400));
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(jeffrey->object().active_self()) << "he stays after handing it over";
  EXPECT_EQ(held("whiskey"), 0);
  // The next visit: no talk, no item, the whiskey pose.
  fresh();
  // Recorded before the hotspot is built and the frame is run, because his start code is what
  // turns the event into a changed Jeffrey.
  root::add_event("wiskyjeff");
  auto* again = flags("jeffrey_body", {"whiskey"});
  auto* j2 = hotspot<game::Interactable_actor_jeffrey>("jeffrey", [&](auto& j) {
    j.body = again;
    j.can_talk = true;
    j.combine_id = "whiskey";
  });
  frames(1);
  EXPECT_FALSE(j2->can_talk);
  // The switched-off state is the word "none", not an empty id. Since the setup above had put
  // "whiskey" here, the change must come from his start.
  EXPECT_EQ(j2->combine_id, "none");
  EXPECT_TRUE(again->get_bool("whiskey"));
}

// Traces a quantity of 2. The first grab gives one whiskey, leaves the bottle standing and records
// nothing; the second gives another, hides the bottle and records the event. The event therefore
// means that the cabinet is empty, not that it was used.
TEST_F(Props, TheCabinetShowsItsBottleUntilTheLastIsTaken) {
  auto* bottle = place<platform::Component>("bottle");
  // Both visits use this same setup. The second cabinet is again built with a quantity of 2, so
  // the recorded event is what tells it that nothing is left.
  auto make = [&](int quantity) {
    return hotspot<game::Interactable_licuor_cabinet>("cabinet", [&](auto& c) {
      c.can_be_use = true;
      c.grab_id = "whiskey";
      c.grab_event = "liquor_cabinet";
      c.quantity = quantity;
      c.end_use_dialog = {"liquor_cabinet_grab"};
      c.whiskey_fake = &bottle->object();
    });
  };
  auto* cabinet = make(2);
  frames(1);
  verb(cabinet, "grab");
  settle();
  EXPECT_EQ(held("whiskey"), 1);
  EXPECT_TRUE(bottle->object().active_self());
  EXPECT_FALSE(root::get_event("liquor_cabinet"));
  EXPECT_EQ(spoken, strings{"liquor_cabinet_grab"});
  verb(cabinet, "grab");
  settle();
  EXPECT_EQ(held("whiskey"), 2);
  EXPECT_FALSE(bottle->object().active_self());
  EXPECT_TRUE(root::get_event("liquor_cabinet"));
  EXPECT_FALSE(g().current_cutscene_director);
  cabinet->object().destroy();
  // The bottle is shown again by hand, so finding it hidden below proves that the new cabinet's
  // start hid it. The frame after this lets the old cabinet go before another of the same name is
  // made.
  bottle->object().set_active(true);
  frames(1);
  make(2);
  frames(1);
  EXPECT_FALSE(bottle->object().active_self()) << "emptied at the next visit too";
}

// A hand-over scene that notes its starts and gives the game back.
class RecordingHandOver : public platform::Component, public game::Ihand_over_scene {
 public:
  int starts = 0;
  // The character that giver() returns. Martine's cases fill it in; Pedro's leave it null.
  game::talkable_actor_default_bh* speaker = nullptr;
  void start_cutscene() override {
    ++starts;
    // No film follows the count, so the input block has to be lifted here for play to go on.
    root::set_Input_blocked(false);
  }
  game::talkable_actor_default_bh* giver() const override { return speaker; }
};

// Runs one hand-over attempt for each table row in a fresh scene. A row with 0 starts expects a
// refusal line and the item kept; a row with 1 start expects no line here, the item gone and the
// event recorded.
TEST_F(Props, MartineAndPedroTakeTheirItemOnlyOnceThePlayerKnows) {
  struct Case {
    const char* name;
    bool martine;
    std::string knows;  // the event that lets them take it; "" none
    std::string item;
    strings spoken;
    // Also decides the expected item count: 1 start means 0 held afterwards, 0 starts means 1
    // still held.
    int starts;
  };
  // The toilet paper and the coat appear both without and with the event, so the event alone makes
  // the difference between refusal and hand-over. Pedro's money rows give the same line in both
  // states, and the sleeping cup is refused although Martine's event is recorded.
  const std::vector<Case> cases = {
      {"Martine, the mint too early", true, "", "toilet_paper", {"toilet_paper_generic_no_1"}, 0},
      {"Martine, the sleeping cup",
       true,
       "cidknowmint",
       "pills_glass",
       {"pills_glass_nouse_person"},
       0},
      {"Martine, the mint", true, "cidknowmint", "toilet_paper", {}, 1},
      {"Pedro, the coat too early", false, "", "old_coat", {"old_coat_generic_no_1"}, 0},
      {"Pedro, money before", false, "", "few_gold_coins", {"town_alley_pedro_gold"}, 0},
      {"Pedro, money after", false, "cidknowink", "lot_of_money", {"town_alley_pedro_gold"}, 0},
      {"Pedro, the coat", false, "cidknowink", "old_coat", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    if (!c.knows.empty()) root::add_event(c.knows);
    give(c.item);
    auto* scene = add<RecordingHandOver>("scene");
    game::Interactable_object* h = nullptr;
    if (c.martine) {
      auto* body = flags("martine_body", {"mint", "glass"});
      scene->speaker = body->object().add_component<game::talkable_actor_default_bh>();
      // The body is set on the speaker because the "mint" pose is read back through
      // scene->speaker->body at the end of the round.
      scene->speaker->body = body;
      h = hotspot<game::martine_interactable_actor>("martine", [&](auto& m) {
        m.combine_id = "toilet_paper";
        m.remove_combine_item = true;
        m.cutscene_mint = scene;
      });
    } else {
      auto* ink = place<platform::Component>("ink");
      h = hotspot<game::pedro_interactable_actor>("pedro", [&](auto& p) {
        p.combine_id = "old_coat";
        p.remove_combine_item = true;
        p.cutscene_coat = scene;
        p.tint_fake = &ink->object();
      });
    }
    frames(1);
    // Anything spoken during the start frame is dropped, so the comparison covers the item's use
    // alone.
    spoken.clear();
    use_item(h, c.item);
    settle();
    EXPECT_EQ(spoken, c.spoken);
    EXPECT_EQ(scene->starts, c.starts);
    EXPECT_EQ(held(c.item), c.starts ? 0 : 1) << "what they take is used up";
    if (c.starts) {
      use_item(h, c.item);  // nothing left to give: no second start
      settle();
      EXPECT_EQ(scene->starts, 1);
      // These are the same two events that the next test records by hand to play the visit after
      // the hand-overs.
      EXPECT_TRUE(root::get_event(c.martine ? "meattoiletp" : "cidgetsink"));
      if (c.martine) {
        EXPECT_TRUE(scene->speaker->body->get_bool("mint"));
      }
    }
  }
}

// Plays the visit after both hand-overs by recording their events before the hotspots are built.
// Nothing is handed over here, so every change seen comes from the start code, the name update or
// the look.
TEST_F(Props, AfterTheHandOversTheirLooksChange) {
  root::add_event("meattoiletp");
  root::add_event("diag_martine_intro_1");
  root::add_event("cidgetsink");
  auto* scene = add<RecordingHandOver>("scene");
  auto* body = flags("martine_body", {"mint", "glass"});
  // Set to true first, so that the false expected after the frame can only come from Martine's
  // start and not from the parameter's initial value.
  body->set_bool("glass", true);
  scene->speaker = body->object().add_component<game::talkable_actor_default_bh>();
  scene->speaker->body = body;
  auto* martine = hotspot<game::martine_interactable_actor>(
      "martine", [&](auto& m) { m.cutscene_mint = scene; });
  auto* ink = place<platform::Component>("ink");
  hotspot<game::pedro_interactable_actor>("pedro", [&](auto& p) { p.tint_fake = &ink->object(); });
  frames(1);
  EXPECT_FALSE(body->get_bool("glass"));
  EXPECT_FALSE(ink->object().active_self());
  // The name is brought up to date in this call, so it has to be made before display_name is read.
  martine->ResetMouseEnter();
  EXPECT_EQ(martine->display_name, "outtab_someguy_name_2");
  verb(martine, "look");
  settle();
  EXPECT_EQ(spoken, strings{"outtab_someguy_exam_opt2"});
}

// Checks the puddle in two steps: first the state at the moment the event is recorded, then the
// state after the scene has changed. The order matters because the puddle belongs to the scene
// being left.
TEST_F(Props, ThePuddleLeavesFootprintsAndTheGraveyardStartsAgain) {
  // An empty scene under this name gives the change somewhere to go and puts nothing into it, so
  // the dialog buffer can be read as the puddle left it.
  run().scenes().register_scene("graveyard", [](platform::Run&) {});
  auto* prints = place<platform::Component>("prints");
  auto* puddle = hotspot<game::Interactable_puddle_of_mud>("puddle", [&](auto& p) {
    p.combine_id = "giant_chicken_leg";
    p.remove_combine_item = true;
    p.footprints = &prints->object();
    p.end_use_item_dialog = {"puddle_of_mud_item_chicken_leg_1"};
  });
  frames(1);
  // Without the event the start hides the footprints, even though the setup left the object as
  // placed.
  EXPECT_FALSE(prints->object().active_self());
  give("giant_chicken_leg");
  use_item(puddle, "giant_chicken_leg");
  ASSERT_TRUE(until([&] { return root::get_event("cidfootprints"); }, 400));
  // The spawn point must already be chosen while the old scene is running, since the change
  // follows from here.
  EXPECT_EQ(g().player_spawn, "step_position_cid_chicken");
  EXPECT_EQ(g().current_cutscene_director.get(), puddle);
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "graveyard"; }, 2000));
  EXPECT_EQ(spoken, strings{"puddle_of_mud_item_chicken_leg_1"});
  // The talk is split across the change: the line ending in 1 is spoken by the puddle, and the one
  // ending in 2 is left in the buffer for the start of the next scene.
  EXPECT_EQ(g().buffered_start_dialog, strings{"puddle_of_mud_item_chicken_leg_2"});
}

TEST_F(Props, TheCryptIsADoorInAct2AndTheRiverRefusesWithItsOwnLine) {
  // The loop variable is also the expected result: the crypt is a door and its light is on exactly
  // when act2 is true.
  for (bool act2 : {false, true}) {
    SCOPED_TRACE(act2 ? "act 2" : "chapter I");
    fresh();
    if (act2) root::add_event("act2");
    // Recorded in both rounds, so the crypt's second look line is expected with and without act 2.
    root::add_event("mangslips");
    auto* light = place<platform::Component>("light");
    auto* crypt = hotspot<game::Interactable_cript>("crypt", [&](auto& c) {
      c.cript_light = &light->object();
      c.look_dialog = {"cript_exam"};
    });
    // The river gets no fields at all, so the refusal line checked below is one it sets for
    // itself. It is the same in both rounds.
    auto* river = hotspot<game::Interactable_river>("river", [](auto&) {});
    frames(1);
    EXPECT_EQ(crypt->is_door, act2);
    EXPECT_EQ(light->object().active_self(), act2);
    crypt->ResetMouseEnter();
    EXPECT_EQ(crypt->look_dialog, strings{"cript_exam_option2"});
    EXPECT_EQ(river->cant_use_dialog, strings{"outtab_river_nograb_act1"});
  }
}

// Takes the place of the pigeon film: it keeps the bench it is given and counts how often it is
// asked to go on. It plays nothing, so the test must send the film's event itself.
class RecordingFilm : public platform::Component, public game::Ipigeon_film {
 public:
  game::Interactable_s_bench* bench = nullptr;
  int steps = 0;
  void set_parent_script(game::Interactable_s_bench* b) override { bench = b; }
  // Reached both when the peanut starts the film and when continue_movie is called on the bench,
  // so one full run counts 2 steps.
  void check_current_step() override {
    ++steps;
    root::set_Input_blocked(false);
  }
};

// Covers three uses of a peanut: the first, which starts the film; a second in the same visit,
// which does nothing; and one at the next visit, where the recorded event keeps the film from
// starting.
TEST_F(Props, TheBenchExplodesOncePerVisitAndForGoodAtTheNext) {
  // The pointers are taken by reference so that a second call makes the outer variables point at
  // the new visit's objects. The ones from before fresh() are not used again.
  auto build = [&](RecordingFilm*& film, platform::Component*& feather) {
    film = add<RecordingFilm>("film");
    feather = place<platform::Component>("feather");
    // Feather and smoke start hidden, so a feather found active later was shown by the bench.
    feather->object().set_active(false);
    auto* smoke = place<platform::Component>("smoke");
    smoke->object().set_active(false);
    auto* bird = place<platform::Component>("pigeon");
    return hotspot<game::Interactable_s_bench>("bench", [&](auto& b) {
      b.cutsceneDirector_pidgeon = film;
      b.feather = &feather->object();
      b.smoke = &smoke->object();
      b.pidgeon = &bird->object();
      // The template keyword is needed because b has a deduced type inside this generic lambda;
      // without it the compiler would read the angle bracket as less-than.
      b.object().template add_component<platform::SpriteRenderer>();
    });
  };
  RecordingFilm* film = nullptr;
  platform::Component* feather = nullptr;
  auto* bench = build(film, feather);
  frames(1);
  // Two peanuts, so one is left for the second use: the count goes from 2 to 1 and must then stay
  // at 1.
  give("peanuts", 2);
  use_item(bench, "peanuts");
  settle();
  EXPECT_EQ(film->bench, bench);
  EXPECT_EQ(film->steps, 1);
  EXPECT_EQ(held("peanuts"), 1) << "the bench takes one itself";
  EXPECT_EQ(bench->display_name, "exploded_bench_name");
  bench->continue_movie();  // the film's event
  // Both events are recorded once the film's event reaches the bench, and the film is then asked
  // for its second step.
  EXPECT_TRUE(root::get_event("s_bench_expl"));
  EXPECT_TRUE(root::get_event("feather_expl"));
  EXPECT_EQ(film->steps, 2);
  spoken.clear();
  use_item(bench, "peanuts");  // a second peanut in the same visit
  settle();
  EXPECT_EQ(film->steps, 2) << "the film is not started again";
  EXPECT_EQ(held("peanuts"), 1);
  // The second peanut gets no refusal line either; the bench stays silent.
  EXPECT_TRUE(spoken.empty());
  fresh();
  root::add_event("s_bench_expl");
  // The feather has its own event beside the bench's, and both are recorded here to play a visit
  // where it has not been picked up.
  root::add_event("feather_expl");
  bench = build(film, feather);
  frames(1);
  EXPECT_TRUE(feather->object().active_self()) << "the feather lies there until taken";
  EXPECT_EQ(bench->look_dialog, strings{"exploded_bench_exam"});
  give("peanuts");
  use_item(bench, "peanuts");
  settle();
  // This is the new film object, whose count began at 0, so any start at this visit would show.
  EXPECT_EQ(film->steps, 0);
}

// The setup names no grab_event, so what the rebuilt bowl goes by is not given here. The second
// half relies on the first pick-up having left its trace, as fresh() is not called between the two
// bowls.
TEST_F(Props, ThePeanutsBowlIsEmptyAfterItsPickUp) {
  auto make = [&] {
    return hotspot<game::Interactable_peanuts>("peanuts", [](auto& p) {
      p.can_be_use = true;
      p.grab_id = "peanuts";
      p.disapear_when_grabed = false;
      p.cant_use_dialog = {"peanuts_nograb"};
      p.cant_talk_dialog = {"peanuts_notalk"};
    });
  };
  auto* bowl = make();
  frames(1);
  verb(bowl, "grab");
  settle();
  EXPECT_EQ(held("peanuts"), 1);
  EXPECT_EQ(bowl->display_name, "peanuts_empty");
  // Both lists were filled by the setup, so finding them empty shows that the pick-up cleared
  // them.
  EXPECT_TRUE(bowl->cant_use_dialog.empty());
  EXPECT_TRUE(bowl->cant_talk_dialog.empty());
  bowl->object().destroy();
  frames(1);
  bowl = make();
  frames(1);
  EXPECT_EQ(bowl->display_name, "peanuts_empty") << "at the next visit too";
}

}  // namespace
}  // namespace sceneobjects
