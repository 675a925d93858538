// The three keys of chapter I and the demon chest: the walrus put to sleep, Foxy
// shown his two things, Mrs Johnson and her office door, the mongoose's patrol
// on a dry and on a soaped ramp, his wallet, and the chest with two keys and
// with three.
#include "engine/camera/camera_movement.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/scenes/screen_fade_bh.h"
#include "generic_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/polygon_collider.h"
#include "scene_objects/graveyard/Interactable_chest.h"
#include "scene_objects/graveyard/Interactable_mangoose.h"
#include "scene_objects/graveyard/Interactable_wallet.h"
#include "scene_objects/town/Ifoxy_leaves_movie.h"
#include "scene_objects/town/Interactable_foxy_mh.h"
#include "scene_objects/town/Interactable_mayor_office_door.h"
#include "scene_objects/town/Interactable_mrsjhonson.h"
#include "scene_objects/town/Interactable_walrus.h"

namespace sceneobjects {
namespace {

using game::root;
using strings = std::vector<std::string>;

class Keys : public SceneTest {
 protected:
  // An animator whose flags all start off.
  platform::Animator* animator(const std::string& name, std::initializer_list<const char*> bools) {
    // The controller is copied before parameters are added, so the flags belong to this animator
    // alone and the one `clip_controller` returned stays as it was.
    auto c =
        std::make_shared<platform::AnimatorController>(*clip_controller("idle_" + name, 1, {}));
    for (const char* b : bools) c->parameters.push_back({b, platform::ParameterKind::boolean});
    auto* a = run().create_object(name)->add_component<platform::Animator>();
    a->set_controller(c);
    return a;
  }
};

// A walrus with his speaker; `knows` records that the player knows of his key.
TEST_F(Keys, WalrusSleepsOnlyOnceThePlayerKnowsOfHisKey) {
  // `asleep` stands for three effects at once: the recorded event, the body's `glass` flag and the
  // end of talking. A case that expects false checks that none of them happened.
  struct Case {
    const char* name;
    bool knows;
    std::string item;
    strings spoken;
    bool asleep;
  };
  const std::vector<Case> cases = {
      {"the cup before he knows", false, "pills_glass", {"bigguy_moreinfo"}, false},
      {"an empty glass before he knows", false, "empty_glass", {"bigguy_empty"}, false},
      {"the wallet",
       true,
       "mongoose_wallet_empty",
       {"walrus_item_wallet_1", "walrus_item_wallet_2", "walrus_item_wallet_3",
        "walrus_item_wallet_4", "walrus_item_wallet_5", "walrus_item_wallet_6",
        "walrus_item_wallet_7"},
       false},
      {"the keys", true, "romkeys", {"romeros_use_romkeys"}, false},
      {"the cup once he knows",
       true,
       "pills_glass",
       {"walrus_item_pill_end_1", "walrus_item_pill_end_2", "none", "walrus_item_pill_end_3"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // The event is recorded before the walrus is made, so he has it from his first frame on.
    if (c.knows) root::add_event("cidwalkeyknow");
    give(c.item);
    auto* body = animator("walrus_body", {"sleep", "glass"});
    auto* w = hotspot<game::Interactable_walrus>("bigguy", [&](auto& h) {
      // The cup is his matching item in all the cases. The first case therefore shows that a match
      // is not enough: without `cidwalkeyknow` he answers `bigguy_moreinfo` and stays awake.
      h.combine_id = "pills_glass";
      h.remove_combine_item = true;
      h.body = body;
      h.walrus = h.object().template add_component<game::talkable_actor_default_bh>();
      h.can_talk = true;
    });
    frames(1);
    spoken.clear();
    use_item(w, c.item);
    settle();
    EXPECT_EQ(spoken, c.spoken);
    EXPECT_EQ(root::get_event("walrus_sleep_tabern"), c.asleep);
    EXPECT_EQ(body->get_bool("glass"), c.asleep);
    EXPECT_EQ(w->can_talk, !c.asleep);
    EXPECT_FALSE(blocked());
  }
}

TEST_F(Keys, TheSleepingWalrusGivesHisKeyAndFootOnceAlsoAfterAReload) {
  root::add_event("walrus_sleep_tabern");
  auto* body = animator("walrus_body", {"sleep", "glass"});
  // Called twice, so that the second walrus stands for the one a reload would make. What he knows
  // of the first grab can come only from state outside his object, such as the recorded events.
  auto make = [&] {
    return hotspot<game::Interactable_walrus>("bigguy", [&](auto& h) {
      h.body = body;
      h.end_use_dialog = {"bigguy_grab_sleep"};
    });
  };
  auto* w = make();
  frames(1);
  EXPECT_TRUE(body->get_bool("sleep"));
  EXPECT_EQ(w->look_dialog, strings{"bigguy_exam_sleep"});
  verb(w, "grab");
  settle();
  EXPECT_EQ(held("romkeys"), 1);
  EXPECT_EQ(held("rabitfoot"), 1);
  EXPECT_TRUE(root::get_event("grab_walromkey"));
  EXPECT_EQ(icons(), (strings{"romkeys", "rabitfoot"}));
  // The frame lets the destruction go through before a second walrus of the same name is made. He
  // must find `grab_walromkey` and refuse, leaving the key count at one.
  w->object().destroy();
  frames(1);
  w = make();
  frames(1);
  EXPECT_FALSE(w->can_be_use);
  spoken.clear();
  verb(w, "grab");
  settle();
  EXPECT_EQ(spoken, strings{"bigguy_nograb_sleep"});
  EXPECT_EQ(held("romkeys"), 1);
}

// It is a component so that `add` can put it in the scene, and an `Ifoxy_leaves_movie` so that
// Foxy can start it. It gives the input back at once, which lets the test show him the second
// thing.
class RecordingLeave : public platform::Component, public game::Ifoxy_leaves_movie {
 public:
  std::vector<bool> shown;  // true: the rabbit's foot
  void start_movie(game::Game_Character*, bool wal) override {
    shown.push_back(wal);
    root::set_Input_blocked(false);
  }
};

TEST_F(Keys, FoxyIsThereWhileTheOfficeIsOpenAndHeIsShownOneThingAtATime) {
  struct Case {
    const char* name;
    strings recorded;
    bool foxy_there, backpack_there;
  };
  // The backpack does not follow Foxy's presence: it appears with the open office and stays when
  // he has gone. The last case needs both events, since the office is still open then.
  const std::vector<Case> cases = {
      {"office shut", {}, false, false},
      {"office open", {"cidcanentermoffice"}, true, true},
      {"Foxy gone", {"cidcanentermoffice", "foxyleaves3keys"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    for (const std::string& e : c.recorded) root::add_event(e);
    auto* backpack = hotspot<game::Interactable_object>("foxy_backpack", [](auto& b) {
      b.grab_id = "romkeys";
      // It starts as true so that the test can see Foxy switch it off while he guards the backpack
      // and on again once he leaves.
      b.walk_to_use = true;
    });
    auto* hole = place<game::HoleNodeGrid>("foxy_block");
    // The blocked area starts inactive, so finding it active later proves that Foxy switched it
    // on.
    hole->object().set_active(false);
    auto* leave = add<RecordingLeave>("leave");
    auto* foxy = hotspot<game::Interactable_foxy_mh>("foxy", [&](auto& f) {
      f.purse = backpack;
      f.hole = hole;
      f.cutscene_leave = leave;
    });
    frames(1);
    EXPECT_EQ(foxy->object().active_self(), c.foxy_there);
    EXPECT_EQ(hole->object().active_self(), c.foxy_there) << "his blocked area comes with him";
    EXPECT_EQ(backpack->object().active_self(), c.backpack_there);
    // Read it as a rule: a backpack that can be used means Foxy has left. It fails only when the
    // backpack is usable while the event is missing.
    EXPECT_FALSE(backpack->can_be_use && !root::get_event("foxyleaves3keys"));
    // From here on only the "office open" case runs, as the other two have no Foxy to show
    // anything to.
    if (!c.foxy_there) continue;
    EXPECT_FALSE(backpack->walk_to_use) << "refused where the player stands";
    give("rabitfoot");
    give("mongoose_wallet_empty");
    give("romkeys");
    spoken.clear();
    use_item(foxy, "romkeys");
    settle();
    EXPECT_EQ(spoken, strings{"romeros_use_romkeys"});
    use_item(foxy, "mongoose_wallet_empty");
    settle();
    use_item(foxy, "rabitfoot");
    settle();
    // The keys were refused with a line and left no entry. The wallet gives false and the foot
    // true, in the order they were shown.
    EXPECT_EQ(leave->shown, (std::vector<bool>{false, true}));
    // The recorder does not play the departure to its end, so the test calls the step that
    // finishes it. That step records the event and frees the backpack.
    foxy->foxy_leaves();
    EXPECT_TRUE(root::get_event("foxyleaves3keys"));
    EXPECT_TRUE(backpack->can_be_use);
    EXPECT_TRUE(backpack->walk_to_use);
    EXPECT_EQ(backpack->cant_use_dialog, strings{"foxy_backpack_nograb2"});
  }
}

// With no walk to the hotspot, a refusal is carried out at once: the first item
// tried must not be refused while the second is taken.
TEST_F(Keys, FoxyAndMrsJohnsonReactOnceToAnItemTheyTakeWithoutAWalk) {
  auto* leave = add<RecordingLeave>("leave");
  root::add_event("cidcanentermoffice");
  auto* foxy = hotspot<game::Interactable_foxy_mh>("foxy", [&](auto& f) {
    f.cutscene_leave = leave;
    // With this flag the wallet must be gone after one use. Purse and hole stay unset, which Foxy
    // has to cope with at his start.
    f.remove_combine_item = true;
  });
  frames(1);
  give("mongoose_wallet_empty");
  spoken.clear();
  use_item(foxy, "mongoose_wallet_empty");
  settle();
  EXPECT_EQ(spoken, strings{}) << "no refusal of the rabbit's foot first";
  EXPECT_EQ(leave->shown, (std::vector<bool>{false}));
  EXPECT_EQ(held("mongoose_wallet_empty"), 0);
}

// It keeps the step numbers handed to `check_script`, so a scene started twice would show up as a
// second entry. Nothing in it ends the scene or gives the input back.
class RecordingScared : public game::cutscene_director {
 public:
  std::vector<int> steps;
  void scene_start() override {}
  void check_script(int step) override { steps.push_back(step); }
};

TEST_F(Keys, MrsJohnsonIsScaredByHerItemAndLetsTheModifiedAgendaBack) {
  auto* scared = add<RecordingScared>("scared");
  auto* body = animator("missj_body", {"book", "phone"});
  auto* desk_agenda = place<platform::BoxCollider>("agenda_desk");
  auto* tree_host = run().create_object("missj_tree");
  game::Dialog_tree* tree = nullptr;
  {
    platform::Run::BuildScope scope(run());
    auto* speaker = tree_host->add_component<game::talkable_actor_default_bh>();
    // The speaker gets its body before Mrs Johnson is made, because she takes her own `body` from
    // her tree's speaker when she starts.
    speaker->body = body;
    tree = tree_host->add_component<game::Dialog_tree>();
    tree->dialog_actor = speaker;
  }
  auto* mj = hotspot<game::Interactable_mrsjhonson>("missj", [&](auto& m) {
    m.combine_id = "bycicle_horn";
    m.remove_combine_item = true;
    m.dialog_tree = tree;
    m.cutscene_scared = scared;
    m.book_col = desk_agenda;
    m.end_use_item_dialog = {"mayors_agenda_exam"};
  });
  frames(1);
  EXPECT_EQ(mj->body.get(), body) << "her body is her tree's speaker's";
  give("bycicle_horn");
  give("modified_mayors_agenda");
  use_item(mj, "bycicle_horn");
  // A fixed number of frames is run because the recorded scene never finishes by itself. They must
  // be enough for both emotes and for step 1.
  frames(120);
  EXPECT_TRUE(root::get_event("agendafell"));
  EXPECT_EQ(scared->steps, std::vector<int>{1});
  EXPECT_EQ(held("bycicle_horn"), 0) << "used up: the scene starts once";
  EXPECT_EQ(player->body->count("set_int", "emote_indx"), 2) << "emotes 5 then 6";
  spoken.clear();
  // The recorder leaves its scene open, so the director and the block are cleared by hand.
  // Otherwise the agenda would be tried in the middle of a scene.
  g().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
  use_item(mj, "modified_mayors_agenda");
  settle();
  // Handing the agenda back undoes `agendafell` and records `agendamod` instead. The copy on the
  // desk loses its collider, so it can no longer be hit there.
  EXPECT_FALSE(root::get_event("agendafell"));
  EXPECT_TRUE(root::get_event("agendamod"));
  EXPECT_FALSE(desk_agenda->enabled());
  EXPECT_EQ(spoken, strings{"mayors_agenda_exam"});
  EXPECT_EQ(held("modified_mayors_agenda"), 0);
}

TEST_F(Keys, HerSceneStartWithoutATreeSpeakerIsNoCrash) {
  auto* mj = hotspot<game::Interactable_mrsjhonson>("missj", [](auto&) {});
  frames(1);
  EXPECT_FALSE(mj->body);
  bool logged = false;
  // The whole log is searched for part of the text, because other lines may be logged before or
  // after it and the wording around it does not matter.
  for (const platform::LogLine& l : log().lines())
    logged = logged || l.text.find("her tree has no speaker") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(Keys, TheOfficeDoorOpensWithTheEventAndSilencesMrsJohnson) {
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "shut");
    fresh();
    if (open) root::add_event("cidcanentermoffice");
    // She can talk to begin with, so in the open case it is the door that silences her. In the
    // shut case it must leave her alone.
    auto* mj = hotspot<game::Interactable_object>("missj", [](auto& m) { m.can_talk = true; });
    auto* door = hotspot<game::Interactable_mayor_office_door>("office_door",
                                                               [&](auto& d) { d.missj = mj; });
    frames(1);
    EXPECT_EQ(door->is_door, open);
    EXPECT_EQ(mj->can_talk, !open);
  }
}

class Mongoose : public Keys {
 protected:
  game::NodeGrid* floor() {
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("floor");
    auto* poly = o->add_component<platform::PolygonCollider>();
    poly->set_outline(0, {{-6, -2}, {6, -2}, {6, 2}, {-6, 2}});
    auto* grid = o->add_component<game::NodeGrid>();
    grid->grid_collider = poly;
    grid->node_distance = 0.5f;
    return grid;
  }
  // `soap` decides how the walk will end, while `slipped` builds the scene as it is after the
  // fall. Both events are recorded before the mongoose is made, since he reads the fall at his
  // start.
  void build(bool soap, bool slipped = false) {
    // An empty scene of this name is enough: the dry ramp loads it again, and the test only waits
    // for it to become the active one.
    run().scenes().register_scene("graveyard", [](platform::Run&) {});
    game::NodeGrid* grid = floor();
    if (soap) root::add_event("cidsoapramp");
    if (slipped) root::add_event("mangslips");
    auto* cam = place<game::camera_movement>("camera");
    g().main_camera_script = cam;
    auto* wallet = hotspot<game::Interactable_wallet>("wallet", [](auto& w) {
      w.can_be_use = true;
      w.grab_id = "mongoose_wallet_empty";
    });
    // The wallet is hidden at first, so seeing it active later means that the mongoose showed it,
    // either through `wallet_fall` or at his start after an earlier fall.
    wallet->object().set_active(false);
    walker_body = animator("walker_body", {"animate_spear", "look_down", "blink"});
    // The figure that walks is an object of its own, apart from the hotspot the player clicks. It
    // starts at x = 3, between the patrol's top at 4 and its foot at 2, and its high speed keeps
    // the walks short.
    walker = place<game::Game_Character>("walker", {3, 0, 0}, [&](auto& c) {
      c.body = walker_body;
      c.layered_animation = false;
      c.movement_speed = 40;
      c.PathFinder = grid;
    });
    auto* top = place<platform::Component>("top", {4, 0, 0});
    auto* foot = place<platform::Component>("foot", {2, 0, 0});
    auto* tree_host = run().create_object("mongoose_tree");
    {
      platform::Run::BuildScope scope(run());
      speaker = tree_host->add_component<game::talkable_actor_default_bh>();
      tree = tree_host->add_component<game::Dialog_tree>();
      tree->dialog_actor = speaker;
    }
    mongoose = hotspot<game::Interactable_mangoose>("mongoose", [&](auto& m) {
      m.gamecontroller = walker;
      m.start_node = &walker->object();
      m.steps = {&top->object(), &foot->object()};
      m.wallet = &wallet->object();
      m.dialog_tree = tree;
      m.can_talk = true;
    });
    // The local variable hides the member of the same name, so `this->` is needed to store the
    // pointer for the tests.
    this->wallet = wallet;
    frames(1);
  }
  game::Interactable_mangoose* mongoose = nullptr;
  game::Interactable_wallet* wallet = nullptr;
  game::Game_Character* walker = nullptr;
  platform::Animator* walker_body = nullptr;
  game::talkable_actor_default_bh* speaker = nullptr;
  game::Dialog_tree* tree = nullptr;
};

TEST_F(Mongoose, AtSceneStartHisTreeSpeaksWithTheWalkersBody) {
  build(false);
  // `build` gives the speaker no body, so it can only have got the walker's from the mongoose at
  // the start of the scene.
  EXPECT_EQ(speaker->body.get(), walker_body);
  EXPECT_TRUE(walker_body->get_bool("animate_spear"));
  EXPECT_EQ(game::Interactable_mangoose::instance(), mongoose);
}

TEST_F(Mongoose, OnASoapedRampHeSlipsDropsHisWalletAndThePlayerCheersTwoSecondsLater) {
  build(true);
  // A tree is made current beforehand so that the test can see the scene clear it at its end.
  g().current_dialog_tree = tree;
  mongoose->start_movie_walking();
  EXPECT_TRUE(blocked());
  // The mongoose is his own cutscene director: he holds that place during the walk and must give
  // it up before the player's line.
  EXPECT_EQ(g().current_cutscene_director.get(), mongoose);
  EXPECT_FALSE(walker_body->get_bool("animate_spear"));
  ASSERT_TRUE(until([&] { return root::get_event("mangslips"); }, 2000));
  EXPECT_EQ(g().player_spawn, "step_position_cid_uphill");
  EXPECT_EQ(walker_body->count("set_trigger", "slips"), 1);
  mongoose->wallet_fall();  // his falling clip's event
  EXPECT_TRUE(wallet->object().active_self());
  // The wait is a little over four seconds, after which he is gone and no longer the director. The
  // block has to outlast him, since the player's line is still to come.
  seconds(4.1f);
  EXPECT_FALSE(mongoose->object().active_self());
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(g().current_dialog_tree);
  EXPECT_TRUE(blocked()) << "until the player's line";
  spoken.clear();
  // The delayed line fires on the mongoose's object, inactive by now.
  seconds(2.1f);
  EXPECT_EQ(spoken, strings{"diag_monggrav_h_returnok"});
  settle();
  EXPECT_FALSE(blocked());
  // On a soaped ramp the graveyard is not loaded again, unlike on a dry one. The player sees the
  // fall through to its end in the same scene.
  EXPECT_EQ(run().scenes().active_scene_name() == "graveyard", false);
}

TEST_F(Mongoose, OnADryRampHeComesBackAndTheGraveyardStartsAgainWithHisLine) {
  build(false);
  mongoose->start_movie_walking();
  // His line is stored before the scene is loaded, because the objects of the old scene cannot
  // speak it afterwards. The test therefore waits for the stored line first and for the scene
  // second.
  ASSERT_TRUE(until([&] { return !g().buffered_start_dialog.empty(); }, 2000));
  EXPECT_EQ(g().buffered_start_dialog, strings{"diag_monggrav_h_returnfail"});
  EXPECT_FALSE(root::get_event("mangslips"));
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "graveyard"; }, 2000));
  EXPECT_EQ(g().player_spawn, "step_position_cid_uphill");
}

TEST_F(Mongoose, AfterHisFallTheWalletLiesThereAndHeIsGone) {
  // Only the fall is recorded, not the soap. That one event must be enough to leave the wallet
  // lying there and the mongoose away.
  build(false, true);
  EXPECT_TRUE(wallet->object().active_self());
  EXPECT_FALSE(mongoose->object().active_self());
  verb(wallet, "grab");
  settle();
  EXPECT_EQ(held("mongoose_wallet_empty"), 1);
  // The key comes with the wallet although `grab_id` names only the wallet, so the wallet's own
  // code has to add it.
  EXPECT_EQ(held("romkeys"), 1);
}

TEST_F(Mongoose, TalkWaitsForTheEndOfASpearSwing) {
  build(false);
  auto c = std::make_shared<platform::AnimatorController>(*clip_controller("swing", 0.6f, {}, {}));
  // Transitions find their states by name, so each renamed state needs its transition ends renamed
  // too. The result goes from `stand` into the swing on the trigger and returns to `stand` when
  // the 0.6 second clip is over.
  c->layers[0].states[0].name = "stand";
  c->layers[0].states[1].name = "mangoose_left_swing";
  c->layers[0].transitions[0].to = "mangoose_left_swing";
  c->layers[0].transitions[1].from = "mangoose_left_swing";
  c->layers[0].transitions[1].to = "stand";
  walker_body->set_controller(c);
  walker_body->set_trigger("swing");
  frames(2);
  ASSERT_TRUE(mongoose->is_busy);
  verb(mongoose, "talk");
  frames(1);
  EXPECT_FALSE(g().current_dialog_tree) << "he swings";
  // The input is blocked as soon as he is asked, though no tree is current yet. The player cannot
  // start something else while the swing plays out.
  EXPECT_TRUE(blocked());
  // The talk starts by itself after the swing, with no second request. By then `is_busy` must be
  // off again.
  ASSERT_TRUE(until([&] { return g().current_dialog_tree.get() == tree; }, 200));
  EXPECT_FALSE(mongoose->is_busy);
}

}  // namespace
}  // namespace sceneobjects

namespace sceneobjects {
namespace {

class Chest : public Keys {};

TEST_F(Chest, TwoKeysDoNothingThreeOpenItAndAct2Begins) {
  run().scenes().register_scene("mayor_house", [](platform::Run&) {});
  auto* fader = place<game::screen_fade_bh>("fader");
  g().screen_fader = fader;
  auto* open = place<platform::Component>("chest_open");
  open->object().set_active(false);
  auto* chest = place<game::Interactable_chest>("chest", {4, 0, 0}, [&](auto& c) {
    c.combine_id = "romkeys";
    c.walk_to_use = false;
    c.chest_open = &open->object();
    c.display_name = "demon_chest_name";
    c.look_dialog = {"demon_chest_exam"};
  });
  // The event comes after the chest is made but before its first frame. The changed look line
  // shows that the chest reads it when it starts, not when it is built.
  root::add_event("cidwalkeyknow");
  frames(1);
  EXPECT_EQ(chest->look_dialog, strings{"demon_chest_exam_domingo"});
  give("romkeys", 2);
  spoken.clear();
  // The steps are done by hand here instead of through `use_item`, so the test can check that the
  // chest itself leaves the selection alone.
  inventory->item_selected = "romkeys";
  chest->current_user = player;
  chest->use_with_item_selected();
  // Sixty frames give a late line or walk time to show up before the test says there was none.
  frames(60);
  EXPECT_EQ(spoken, strings{}) << "no line";
  EXPECT_FALSE(player->path) << "no walk";
  EXPECT_EQ(player->buffered_action, "none");
  EXPECT_EQ(inventory->item_selected, "romkeys") << "still held";
  EXPECT_EQ(held("romkeys"), 2);
  inventory->item_selected = "none";
  // This adds one to the two keys already held. The chest takes all three, so the count must drop
  // to zero.
  give("romkeys");
  use_item(chest, "romkeys");
  ASSERT_TRUE(until([&] { return root::get_event("act2"); }, 600));
  EXPECT_EQ(held("romkeys"), 0);
  EXPECT_EQ(g().player_spawn, "step_position_cid_looks_domingo");
  EXPECT_TRUE(open->object().active_self());
  EXPECT_TRUE(blocked());
  // The opened chest stays in view for a while: 3.9 seconds after `act2` the next scene may not be
  // active yet, and then it has to follow.
  seconds(3.9f);
  EXPECT_NE(run().scenes().active_scene_name(), "mayor_house");
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "mayor_house"; }, 2000));
}

}  // namespace
}  // namespace sceneobjects
