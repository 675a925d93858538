// The chapter's end puzzles: the pig's strike and the chest he carries up, the
// walrus woken by the cafe, the mongoose's leg, Foxy's potion and the exit
// from the crypt. The three scripts that end in a scene change make it from
// inside the end of their own line list, which the line player survives.
#include "chapter2_scene.h"
#include "engine/scenes/screen_fade_bh.h"
#include "engine/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "scene_objects/crypt/Interactable_mangoose_cript.h"
#include "scene_objects/crypt/Interactable_walrus_cript.h"
#include "scene_objects/crypt/Interactable_walrus_sleeping.h"
#include "scene_objects/crypt/interactive_foxy_cript.h"
#include "scene_objects/graveyard/Interactable_pigleton.h"

namespace sceneobjects {
namespace {

using game::root;
using strings = std::vector<std::string>;

// Plays the puzzles that close the chapter, from the pig's strike to the walk out of the crypt.
// Each ends in recorded events, and several also in a scene change, for which the spawn point and
// the fade are set before the old scene goes. The base fixture holds the checks for such a change.
// Romeros adds the full crypt with Foxy, the mongoose and the walrus walker, whose scripts refer
// to one another and must be linked before the first frame.
class Crypt : public Chapter2Test {
 protected:
  void record(const strings& events) {
    for (const std::string& e : events) root::add_event(e);
  }
  // Runs until the scene changes to `name`; the line player must be idle as
  // the old scene goes, with no sequence left.
  void expect_change_to(const std::string& name) {
    // The wait ends as soon as loading begins, so the line player is examined while the change is
    // under way. A second wait below then lets the change finish.
    until([&] { return run().scenes().loading() || scene() == name; }, 400);
    // The text manager can already be gone with its scene; then there is nothing left to examine.
    if (game::floating_text_manager* m = g().text_manager.get()) {
      EXPECT_FALSE(m->talking) << "cleaned inside its own list's end";
      EXPECT_TRUE(m->conversation.empty());
    }
    EXPECT_FALSE(g().current_cutscene_director);
    until([&] { return scene() == name; }, 400);
    EXPECT_EQ(scene(), name);
  }
  // The arguments run hold, in, out, but the middle one is compared with slow_end and the last
  // with slow_start. The walrus's fade of 0.2 and 3 would show the two swapped; fades of 0.3 and
  // 0.3 would not.
  static void expect_fade(float hold, float in, float out) {
    const game::screen_fade_bh_state& f = game::screen_fade_bh::state();
    EXPECT_FLOAT_EQ(f.time_to_change, hold);
    EXPECT_FLOAT_EQ(f.slow_end, in);
    EXPECT_FLOAT_EQ(f.slow_start, out);
  }
};

// Counts the talks passed on to it. The empty start keeps the actor's usual start code from
// running.
class TalkTarget : public game::Interactable_actor {
 public:
  int talks = 0;
  void scene_start() override {}
  void talk_action() override { ++talks; }
};

// Takes the pig through a dish before the strike, two refusals during it, and the three dishes
// that end it. The strike is over when all three have been recorded: after the sandwich and the
// soufflé "chestgrave" must still be missing.
TEST_F(Crypt, ThePigsStrikeEndsWithTheThirdDishInAnyOrder) {
  record({"cidescapesbase"});
  game::Game_Character* pig_walker = walker("pig", {3, 0, 0});
  auto* pig_body = pig_walker->object().add_component<platform::Animator>();
  pig_body->set_controller(clip_controller("sand", 1, {}));
  pig_walker->body = pig_body;
  platform::Object* chest_spot = marker("step_chest", {8, 0, 0});
  auto* pig = hotspot<game::Interactable_pigleton>("giant_pig", [&](auto& p) {
    p.ch_pig = pig_walker;
    p.step_chest = chest_spot;
  });
  frames(1);
  // All five are held from the beginning, so each use can be judged by whether its own count
  // drops.
  for (const char* dish :
       {"tongue_sandwitch", "worm_sufle", "glas_fernet", "sausage", "town_alley_sugar_cubes"})
    give(dish);
  // Not on strike yet: the dishes are not his business.
  use_item(pig, "glas_fernet");
  settle();
  EXPECT_EQ(held("glas_fernet"), 1);
  // The strike begins while the pig is already standing there, so he must look for the event when
  // a dish is released.
  root::add_event("pigleton_b1_1");
  struct Refusal {
    const char* item;
    strings lines;
  };
  for (const Refusal& r :
       std::vector<Refusal>{{"town_alley_sugar_cubes", series("piggleton_item_sugar_", 1, 3)},
                            {"sausage", {"pigleton_item_sausage"}}}) {
    SCOPED_TRACE(r.item);
    spoken.clear();
    use_item(pig, r.item);
    settle();
    EXPECT_EQ(spoken, r.lines);
    EXPECT_EQ(held(r.item), 1);
  }
  spoken.clear();
  use_item(pig, "tongue_sandwitch");
  // Checked before settle, because the dish is recorded and taken before the pig's clip and lines
  // have run.
  EXPECT_TRUE(root::get_event("gsandwitchpig")) << "recorded at the release";
  EXPECT_EQ(held("tongue_sandwitch"), 0);
  settle();
  EXPECT_EQ(pig_body->count("set_trigger", "sand"), 1);
  EXPECT_EQ(spoken, (strings{"pig_sandwitch_1", "pig_sandwitch_2"}));
  EXPECT_FALSE(g().current_cutscene_director);
  spoken.clear();
  use_item(pig, "worm_sufle");
  settle();
  EXPECT_EQ(spoken, (strings{"pig_suffle_1", "pig_suffle_2"}));
  EXPECT_FALSE(root::get_event("chestgrave"));
  spoken.clear();
  // The same glass that was turned away before the strike is now the third dish and ends it.
  use_item(pig, "glas_fernet");
  until([&] { return root::get_event("chestgrave"); }, 400);
  until([&] { return pig_walker->path.has_value(); }, 8000);
  // Seven lines for the fernet and four for the end of the strike, eleven in all, must be heard
  // before he sets off.
  EXPECT_EQ(heard(), series("pig_fernet_", 1, 7) + series("pig_end_strike_", 1, 4));
  until([&] { return lines->talking; }, 2000);
  EXPECT_EQ(lines->get_current_line(), "pig_end_strike_5") << "once he is at the chest";
  // The chest marker stands at x = 8 and he began at 3, so the line really waits for his walk.
  EXPECT_NEAR(pig_walker->object().position().x, 8, 0.3f);
  until([&] { return !lines->talking; }, 2000);
  // Spawn point and fade are read before the change is awaited, as both have to be set by then.
  EXPECT_EQ(g().player_spawn, "step_position_chest_delivered");
  expect_fade(1, 0.3f, 0.3f);
  expect_change_to("graveyard");
}

TEST_F(Crypt, TheCafeWakesTheWalrusWithOneLine) {
  auto* walrus = hotspot<game::Interactable_walrus_sleeping>("walrus_alt", [](auto& w) {
    w.animate_combine_item = false;
    w.start_use_item_dialog = {"walrus_alt_item_cafe_1"};
  });
  frames(1);
  // The setup gives no combine_id, so the walrus chooses the cafe himself at his start.
  EXPECT_EQ(walrus->combine_id, "cafe_muerte");
  give("cafe_muerte");
  use_item(walrus, "cafe_muerte");
  EXPECT_EQ(held("cafe_muerte"), 0);
  until([&] { return root::get_event("walawake"); }, 2000);
  EXPECT_EQ(spoken, strings{"walrus_alt_item_cafe_1"}) << "spoken once";
  EXPECT_EQ(g().player_spawn, "step_cript");
  expect_fade(1, 0.2f, 3);
  expect_change_to("graveyard");

  fresh();
  root::add_event("walawake");
  // Neither walrus is given any fields. The recorded event alone hides the sleeping one and leaves
  // the other in the scene.
  walrus = hotspot<game::Interactable_walrus_sleeping>("walrus_alt", [](auto&) {});
  auto* awake = hotspot<game::Interactable_walrus_cript>("walrus", [](auto&) {});
  frames(1);
  EXPECT_FALSE(walrus->object().active_self());
  EXPECT_TRUE(awake->object().active_self());
}

class Romeros : public Crypt {
 protected:
  // Builds the crypt in the order its links need: the mongoose before Foxy, who is given a pointer
  // to him, then the link back from the mongoose. The single frame comes last, so the start code
  // finds both links in place. Events that should affect the start must be recorded before the
  // call.
  void build() {
    run().audio().register_clip("music_basement", 30);
    platform::Object* sound = run().create_object("sound_manager");
    sound->add_component<platform::AudioSource>();
    sound->add_component<game::music_manager>();
    speaker(*run().create_object("foxy_speaker"), "foxy");
    wal_walker = walker("walrus", {6, 0, 0});
    mang_walker = walker("mongoose", {2, 2, 0});
    chest = place<platform::Animator>("chest");
    // Switched off here so that the exit scene can be seen to switch it on.
    chest->set_enabled(false);
    mang = place<game::Interactable_mangoose_cript>("moongose", {2, 2, 0}, [&](auto& m) {
      m.walk_to_talk = false;
      m.can_talk = true;
      m.lie_polly = m.object().template add_component<platform::PolygonCollider>();
      m.stand_polly = m.object().template add_component<platform::PolygonCollider>();
      m.center_pointer = marker("mong_look", {2, 3, 0});
      body = m.object().template add_component<platform::Animator>();
      body->set_controller(clip_controller("leg", 1, {}));
      m.body_anim = body;
    });
    heal = marker("part_heal", {2, 2, 0});
    // Hidden until the cure; the potion test checks that it has been shown.
    heal->set_active(false);
    foxy = place<game::interactive_foxy_cript>("foxy_alt", {4, 0, 0}, [&](auto& f) {
      // Foxy's hotspot is on Foxy himself, who walks.
      foxy_walker = f.object().template add_component<game::Game_Character>();
      foxy_walker->PathFinder = grid;
      auto* foxy_body = f.object().template add_component<platform::Animator>();
      foxy_body->set_controller(clip_controller("potion", 1, {}));
      foxy_walker->body = foxy_body;
      f.walk_to_use = false;
      f.walk_to_talk = false;
      f.can_talk = true;
      f.mang_script = mang;
      f.fch = foxy_walker;
      f.walch = wal_walker;
      f.manch = mang_walker;
      f.mang_body = body;
      f.chest_anim = chest;
      f.step_mang = marker("step_mang", {3, 1, 0});
      f.step_cid = marker("step_cid", {-1, 0, 0});
      f.part_heal = heal;
      f.step_exit = marker("step_exit", {-8, 0, 0});
      f.step_cid_avoid_mang = marker("step_cid_avoid_mang", {-2, -1, 0});
      // Shares its position with the marker above and differs in the half turn given to it below,
      // so it changes where the player faces and not where he stands.
      f.step_cid_looks_camera = marker("step_cid_looks_camera", {-2, -1, 0});
      f.step_cid_looks_camera->set_rotation(180);
      f.pathfinder_end = grid;
      f.sfx_f1 = run().audio().register_clip("sfx/f1", 0.3f);
      f.sfx_f2 = run().audio().register_clip("sfx/f2", 0.3f);
      f.sfx_heal = run().audio().register_clip("sfx/heal", 0.3f);
      f.sfx_step_mang = run().audio().register_clip("sfx/step_mang", 0.3f);
    });
    mang->foxy_script = foxy;
    frames(1);
  }
  game::Game_Character *foxy_walker = nullptr, *wal_walker = nullptr, *mang_walker = nullptr;
  game::Interactable_mangoose_cript* mang = nullptr;
  game::interactive_foxy_cript* foxy = nullptr;
  platform::Animator* body = nullptr;
  platform::Animator* chest = nullptr;
  platform::Object* heal = nullptr;
};

// Two builds, without and with the mended leg. The two outlines are swapped as a pair, so the
// clickable shape fits the pose.
TEST_F(Romeros, TheMongooseLiesUntilHisLegIsMended) {
  build();
  EXPECT_TRUE(mang->lie_polly->enabled());
  EXPECT_FALSE(mang->stand_polly->enabled());
  EXPECT_EQ(body->count("set_trigger", "leg"), 1);
  fresh();
  record({"mangfixedleg"});
  build();
  EXPECT_FALSE(mang->lie_polly->enabled());
  EXPECT_TRUE(mang->stand_polly->enabled());
  EXPECT_EQ(mang->look_dialog, strings{"mong_cript_exam_b"});
}

// The talk goes to Foxy once all three events are recorded; two are not enough. This test places
// its own hotspots instead of calling build(), so that a counting target can be put in Foxy's
// place.
TEST_F(Romeros, OnceReadyTheMongooseAndTheWalrusPassTheTalkToFoxy) {
  struct Case {
    const char* name;
    strings done;
    bool passed;
  };
  for (const Case& c :
       std::vector<Case>{{"two of three", {"mangfixedleg", "chestgrave"}, false},
                         {"all three", {"mangfixedleg", "chestgrave", "walawake"}, true}}) {
    SCOPED_TRACE(c.name);
    fresh();
    record(c.done);
    auto* target = hotspot<TalkTarget>("foxy_alt", [](auto&) {});
    auto* m = hotspot<game::Interactable_mangoose_cript>("moongose", [&](auto& h) {
      h.foxy_script = target;
      // Starts as true, so a false after the name update shows that the mongoose cleared it.
      h.walk_to_talk = true;
    });
    auto* w = hotspot<game::Interactable_walrus_cript>("walrus",
                                                       [&](auto& h) { h.foxy_script = target; });
    frames(1);
    m->ResetMouseEnter();
    EXPECT_EQ(m->walk_to_talk, !c.passed) << "no walk to him for a talk that is Foxy's";
    m->talk_action();
    // In the first case "walawake" is missing and the walrus is not in the scene, so he is asked
    // only when active. With all three events both are asked, which makes the expected count 2.
    if (w->object().active_self()) w->talk_action();
    frames(2);
    EXPECT_EQ(target->talks, c.passed ? 2 : 0);
  }
}

// The first two ingredients bring their lines and give the input back. The third starts the long
// scene: the leg is mended, the potion lines follow and Foxy returns to his place.
TEST_F(Romeros, FoxyBrewsThePotionWithTheThirdIngredient) {
  build();
  for (const char* item : {"purple_lizz_tail", "bowl_of_salt", "fly_hair"}) give(item);
  use_item(foxy, "purple_lizz_tail");
  settle();
  EXPECT_EQ(spoken, series("foxy_purpliz_", 1, 6));
  EXPECT_TRUE(root::get_event("cid_give_pliz"));
  EXPECT_FALSE(blocked());
  spoken.clear();
  use_item(foxy, "bowl_of_salt");
  settle();
  EXPECT_EQ(spoken, series("foxy_salt_", 1, 3));
  EXPECT_FALSE(root::get_event("mangfixedleg"));
  spoken.clear();
  use_item(foxy, "fly_hair");
  until([&] { return root::get_event("mangfixedleg"); }, 4000);
  // The outlines are already swapped when the event is seen, so the mongoose has not waited for
  // the next visit.
  EXPECT_TRUE(mang->stand_polly->enabled()) << "his start runs again";
  until([&] { return !g().current_cutscene_director; }, 20000);
  // Three lines for the last ingredient and nine for the finished potion, with none repeated in
  // between.
  EXPECT_EQ(spoken, series("foxy_fhair_", 1, 3) + series("foxy_pot_ready_", 1, 9));
  EXPECT_TRUE(heal->active_self());
  for (const char* t : {"potion", "heal", "stand"})
    EXPECT_EQ(body->count("set_trigger", t), 1) << t;
  EXPECT_EQ(g().player_spawn, "step_position_cript");
  settle();
  EXPECT_FALSE(blocked());
  EXPECT_NEAR(foxy_walker->object().position().x, 4, 0.3f) << "back in his place";
  for (const char* item : {"purple_lizz_tail", "bowl_of_salt", "fly_hair"})
    EXPECT_EQ(held(item), 0) << item;
}

TEST_F(Romeros, TheGreenTailIsRefusedWithThePlayerLookingRound) {
  build();
  give("green_lizard_tail");
  // From the origin the mongoose at (2, 2) and Foxy at (4, 0) lie in different directions, so
  // turning from one to the other changes the angle.
  player->object().set_position({0, 0, 0});
  use_item(foxy, "green_lizard_tail");
  until([&] { return lines->get_current_line() == "foxy_greenliz_5"; }, 4000);
  // The angle is read a frame after the line appears, which gives the turn time to take effect.
  frames(1);
  const float to_mongoose = player->direction_angle;
  until([&] { return lines->get_current_line() == "foxy_greenliz_6"; }, 4000);
  frames(1);
  const float to_foxy = player->direction_angle;
  settle();
  EXPECT_EQ(spoken, series("foxy_greenliz_", 1, 6));
  EXPECT_EQ(held("green_lizard_tail"), 1);
  // Without this, two equal angles could pass the checks below although the player had never
  // turned between the lines.
  EXPECT_NE(to_mongoose, to_foxy);
  // The expected angles are made by turning the player now with look_at. This holds as long as he
  // still stands where he stood during the lines.
  player->look_at(mang->look_position());
  EXPECT_FLOAT_EQ(to_mongoose, player->direction_angle);
  player->look_at(foxy->look_position());
  EXPECT_FLOAT_EQ(to_foxy, player->direction_angle);
}

// All three events are recorded before the build, so a talk with Foxy starts the way out at once.
// The checks cover what must survive into the next scene, such as the music and the spawn point,
// and then the change itself.
TEST_F(Romeros, TheExitLeavesTheCryptUnderTheShakingGround) {
  record({"mangfixedleg", "chestgrave", "walawake"});
  build();
  verb(foxy, "talk");
  until([&] { return root::get_event("ch2_end_movie"); }, 20000);
  EXPECT_EQ(spoken, series("rom_cript_ready_", 1, 8) + series("rom_grave_", 1, 4));
  strings shakes;
  // Other sounds are played during the scene, so only the two shaking sounds are picked out, with
  // their order kept.
  for (const std::string& s : sounds())
    if (s == "f1" || s == "f2") shakes.push_back(s);
  EXPECT_EQ(shakes, (strings{"f1", "f2", "f1"}));
  EXPECT_TRUE(chest->enabled());
  EXPECT_TRUE(g().prevent_music_change) << "the chain keeps this music";
  // An assertion and not an expectation, because the next line reads through the pointer.
  ASSERT_TRUE(game::music_manager::Current_music());
  EXPECT_EQ(game::music_manager::Current_music()->path, "music_basement");
  EXPECT_TRUE(game::music_manager::state().audio_sc->loop());
  EXPECT_FALSE(camera->can_move);
  EXPECT_EQ(g().player_spawn, "step_cript");
  EXPECT_EQ(foxy_walker->PathFinder.get(), grid);
  expect_fade(1, 0.3f, 0.3f);
  expect_change_to("graveyard");
}

}  // namespace
}  // namespace sceneobjects

namespace sceneobjects {
namespace {

// Leaves both outline fields unset and checks that the mongoose fills them from his own colliders
// in the order they were added: the first for lying, the second for standing.
TEST_F(Crypt, TheMongoosesOutlinesAreHisFirstAndSecondWhenLeftOut) {
  auto* m = place<game::Interactable_mangoose_cript>("moongose", {}, [](auto& h) {
    h.object().template add_component<platform::PolygonCollider>();
    h.object().template add_component<platform::PolygonCollider>();
  });
  frames(1);
  const auto outlines = m->object().get_components<platform::PolygonCollider>();
  // The checks below index both entries, so the test has to stop here if the count is wrong.
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(m->lie_polly.get(), outlines[0]);
  EXPECT_EQ(m->stand_polly.get(), outlines[1]);
  EXPECT_TRUE(outlines[0]->enabled()) << "lying";
  EXPECT_FALSE(outlines[1]->enabled());
}

}  // namespace
}  // namespace sceneobjects
