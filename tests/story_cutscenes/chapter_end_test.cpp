// Chapter two's end, scene by scene, with its times: the graveyard, the tavern
// front, the town square, the castle front, the hall and the bedroom; the
// music the crypt's exit started kept until the hall; the loader that brings a
// scene's part in only while the ending plays; the parts set up after the
// player whatever the scene's order.
#include "chapter2_stage.h"
#include "engine/cutscenes/animation_continue_current_cutscene.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/render/sprite_renderer.h"
#include "story_cutscenes/chapter_end/ch2_end_bedroom.h"
#include "story_cutscenes/chapter_end/ch2_end_front_castle.h"
#include "story_cutscenes/chapter_end/ch2_end_graveyard.h"
#include "story_cutscenes/chapter_end/ch2_end_hall.h"
#include "story_cutscenes/chapter_end/ch2_end_loader.h"
#include "story_cutscenes/chapter_end/ch2_end_square.h"
#include "story_cutscenes/chapter_end/ch2_end_tabern_front.h"

namespace chapter2 {
namespace {

using game::root;

// Records the event that turns the ending on before a test builds anything, and adds checks shared
// by the scenes: the fade left at its defaults, the spawn point for the next scene and the moment
// a walk begins.
class ChapterEnd : public Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    root::add_event("ch2_end_movie");
  }
  // The fade settings are one shared state, so a value changed for a single scene would carry over
  // into the next. Each ending has to leave 1, 0.3 and 0.3 behind.
  static void expect_default_fade() {
    const game::screen_fade_bh_state& f = game::screen_fade_bh::state();
    EXPECT_FLOAT_EQ(f.time_to_change, 1);
    EXPECT_FLOAT_EQ(f.slow_end, 0.3f);
    EXPECT_FLOAT_EQ(f.slow_start, 0.3f);
  }
  // Stops as soon as loading begins, so the fade and the spawn point are read as the old scene
  // leaves them and not after the new one is in.
  void expect_ending(const std::string& next) {
    until([&] { return run().scenes().loading() || scene() == next; }, 4000);
    expect_default_fade();
    EXPECT_EQ(g().player_spawn, "step_position_romeros");
    expect_change_to(next);
  }
  // The time a character's walk starts, from now.
  float walk_starts(game::Game_Character* who, float from, int max_frames = 2000) {
    // A walk has started once the character holds a path. Call this before the walk, or it reports
    // the present moment; `from` is the zero point of the result.
    until([&] { return who->path.has_value(); }, max_frames);
    return run().time() - from;
  }
};

TEST_F(ChapterEnd, TheGraveyardSendsFoxyAndTheWalrusOutAndThePlayerAfter) {
  // Registered before build(), because the part makes both characters while it is being set up, as
  // the assertions right after build() show.
  walker_template("foxy_graveyard");
  walker_template("wal_graveyard");
  game::ch2_end_graveyard* end = nullptr;
  Object* vm = nullptr;
  // Placed before the player in the scene: it is set up after him all the same.
  build([&] {
    vm = marker("giant_veg_monst", {5, 2, 0});
    end = run().create_object("ch2_end_graveyard")->add_component<game::ch2_end_graveyard>();
    end->step_exit = marker("step_exit", {-9, 0, 0});
    end->vm_monster = vm;
    end->resizers = {marker("resizer", {0, 0, 0})};
  });
  // No frame has run yet: the characters already exist, and the times below count from the end of
  // the set-up.
  const float t0 = run().time();
  ASSERT_TRUE(end->ch_foxy);
  ASSERT_TRUE(end->ch_wal);
  EXPECT_EQ(end->ch_foxy->PathFinder.get(), grid) << "the player's grid";
  EXPECT_EQ(end->ch_wal->get_component<game::Obj_sizeCalculator>()->size_reference_y.size(), 1u);
  EXPECT_FALSE(vm->active_self());
  frames(1);
  EXPECT_TRUE(end->ch_foxy->path.has_value());
  EXPECT_TRUE(end->ch_wal->path.has_value());
  EXPECT_TRUE(blocked());
  EXPECT_FALSE(g().current_cutscene_director) << "not a director: it only holds input";
  EXPECT_NEAR(walk_starts(player, t0), 2, 0.05f);
  until([&] { return run().scenes().loading(); }, 200);
  // Three seconds from the set-up, which is one second after the player starts to walk.
  EXPECT_NEAR(run().time() - t0, 3, 0.05f);
  expect_ending("town_front_tabern");
}

TEST_F(ChapterEnd, WithoutTheEventTheGraveyardPlaysAsUsual) {
  // Undoes what SetUp() recorded; everything else is the same as when the ending plays.
  root::remove_event("ch2_end_movie");
  walker_template("foxy_graveyard");
  build();
  platform::Run::BuildScope scope(run());
  // Left without its exit, monster and resizers, since a part that stays idle has no use for them.
  auto* end = add<game::ch2_end_graveyard>("ch2_end_graveyard");
  (void)end;
  frames(2);
  EXPECT_FALSE(end->ch_foxy);
  EXPECT_FALSE(blocked());
}

class TavernFront : public ChapterEnd {
 protected:
  game::ch2_end_tabern_front* enter() {
    // Registered under the full path including its folder; the object made from it carries only
    // the last part of the name.
    for (const char* t : {"tabfront_romprefab/foxy_tabfront", "tabfront_romprefab/wal_tabfront",
                          "tabfront_romprefab/mang_tabfront"})
      walker_template(t);
    build();
    game::ch2_end_tabern_front* end = nullptr;
    {
      platform::Run::BuildScope scope(run());
      were = marker("werewolf", {4, 2, 0});
      end = add<game::ch2_end_tabern_front>("ch2_end_tabern_front");
      // Turned by 90 degrees on purpose: the player's facing is later compared with this angle.
      end->step1 = marker("step1", {2, 0, 0}, 90);
      end->step2 = marker("step2", {3, -1, 0}, 270);
      end->step3 = marker("step3", {4, -2, 0});
      end->step_exit_rom = marker("step_exit_rom", {10, -2, 0});
      end->step_exit_cid = marker("step_exit_cid", {10, -3, 0});
      end->were_go = were;
      end->pathfinder = grid;
      end->sfx_f1 = run().audio().register_clip("sfx/f1", 0.5f);
      end->sfx_f2 = run().audio().register_clip("sfx/f2", 0.5f);
      end->sfx_f3 = run().audio().register_clip("sfx/f3", 0.5f);
    }
    return end;
  }
  Object* were = nullptr;
};

TEST_F(TavernFront, TheRomerosMeetThePlayerUnderThreeShakes) {
  auto* end = enter();
  ASSERT_TRUE(end->ch_foxy && end->ch_wal && end->ch_mang);
  frames(1);
  // Here the part is the director itself, unlike the graveyard's, which only holds input.
  EXPECT_EQ(g().current_cutscene_director.get(), end);
  until([&] { return lines->talking; }, 2000);
  EXPECT_FLOAT_EQ(player->direction_angle, 90) << "facing as step1 is turned";
  const float first_shake = next_tremor();
  // The shake comes when the second line's five seconds are over.
  EXPECT_NEAR(first_shake - said_at("rom_were_2"), 5, 0.05f);
  // Clips are registered with their folder but listed by bare name. Read straight after each
  // shake, the last play belongs to that shake: f3, then f1, then f2.
  EXPECT_EQ(sounds().back(), "f3");
  const float second_shake = next_tremor();
  EXPECT_EQ(sounds().back(), "f1");
  until([&] { return lines->get_current_line() == "rom_were_3"; }, 2000);
  // Each of the second and third shakes is followed half a second later by the next line, so the
  // time is taken from the shake and not from the line before it.
  EXPECT_NEAR(said_at("rom_were_3") - second_shake, 0.5f, 0.05f);
  const float third_shake = next_tremor();
  EXPECT_EQ(sounds().back(), "f2");
  until([&] { return lines->get_current_line() == "rom_were_6"; }, 2000);
  EXPECT_NEAR(said_at("rom_were_6") - third_shake, 0.5f, 0.05f);
  until([&] { return !were->active_self(); }, 2000);
  // The werewolf's disappearance is the zero point for the rest: the Romeros set off 0.8 s later.
  const float gone = run().time();
  EXPECT_NEAR(walk_starts(end->ch_foxy.get(), gone), 0.8f, 0.05f);
  EXPECT_TRUE(end->ch_mang->path.has_value());
  EXPECT_TRUE(end->ch_wal->path.has_value());
  until([&] { return run().scenes().loading() || scene() == "cid_castle_front"; }, 2000);
  // 0.8 s until the walk, 3 s of walking and another 0.5 s make 4.3 s.
  EXPECT_NEAR(run().time() - gone, 0.8f + 3 + 0.5f, 0.05f);
  EXPECT_EQ(heard(), (strings{"rom_were_1", "rom_were_2", "rom_were_3", "rom_were_4",
                              "rom_were_6", "rom_were_7"}))
      << "rom_were_5 is never spoken";
  expect_ending("cid_castle_front");
}

TEST_F(TavernFront, ASkippedLineGoesOnAtOnce) {
  enter();
  until([&] { return lines->get_current_line() == "rom_were_2"; }, 4000);
  // No frame runs between this call and the check below, so the skip itself has to carry the
  // sequence into its next step.
  lines->skip_to_next_item();
  EXPECT_GT(camera->tremor_x, 0.19f) << "the shake of step 2 in the same frame";
}

TEST_F(ChapterEnd, TheSquaresShakesAndTheCameraLeftBehind) {
  build();
  game::ch2_end_square* end = nullptr;
  {
    platform::Run::BuildScope scope(run());
    end = add<game::ch2_end_square>("ch2_end_square");
    end->step_exit = marker("step_exit", {9, 0, 0});
  }
  frames(1);
  const float t0 = next_tremor(4000);
  // Five seconds of the fifth line and half a second more. The later shakes are measured from this
  // first one.
  EXPECT_NEAR(t0 - said_at("rom_square_5"), 5 + 0.5f, 0.05f);
  EXPECT_NEAR(next_tremor() - t0, 1, 0.05f);
  const float third = next_tremor();
  // The second shake came at 1 s, so the third follows it after 0.6 s.
  EXPECT_NEAR(third - t0, 1.6f, 0.05f);
  until([&] { return lines->get_current_line() == "rom_square_6"; }, 2000);
  // 1.6 s to the third shake plus 1.3 s.
  EXPECT_NEAR(run().time() - t0, 2.9f, 0.05f) << "1.3 s after the third shake";
  until([&] { return player->path.has_value(); }, 4000);
  // Checked once the player is on his way: with can_move off, the camera stays where it is while
  // he walks out.
  EXPECT_FALSE(camera->can_move);
  EXPECT_EQ(heard(), series("rom_square_", 1, 7));
  expect_ending("cid_castle_front");
}

TEST_F(ChapterEnd, TheCastleFrontIsWalkedThroughInTwoSeconds) {
  build();
  // Six units left of the origin, where the player is built, so finding him at x -6 shows that the
  // part placed him there.
  Object* start = marker("step_start", {-6, -1, 0});
  {
    platform::Run::BuildScope scope(run());
    auto* end = add<game::ch2_end_front_castle>("ch2_end_front_castle");
    end->step_start = start;
    end->step_exit = marker("step_exit", {6, -1, 0});
  }
  frames(1);
  const float t0 = run().time();
  EXPECT_TRUE(blocked());
  EXPECT_FLOAT_EQ(player->object().position().x, -6);
  // One frame is about 0.0156 s, so the tolerance of 0.02 allows a single frame either way.
  EXPECT_NEAR(walk_starts(player, t0), 1.0f / 64, 0.02f) << "on the next frame";
  until([&] { return run().scenes().loading(); }, 400);
  EXPECT_NEAR(run().time() - t0, 2, 0.05f);
  expect_ending("cid_hall");
}

TEST_F(ChapterEnd, TheHallPartsTheRomerosAndLetsTheMusicChooseAgain) {
  // Set by hand to the state in which the player reaches the hall, with music changes held back.
  // The test then watches for the moment the hall releases them.
  g().prevent_music_change = true;
  build();
  game::ch2_end_hall* end = nullptr;
  // These three stand in the hall already and are handed to the part by pointer, so no templates
  // are needed here.
  game::Game_Character *f = walker("foxy", {1, 1, 0}), *m = walker("mongoose", {2, 1, 0}),
                       *w = walker("walrus", {3, 1, 0});
  Object* framing = marker("cam_prop", {0, 1, 0});
  {
    platform::Run::BuildScope scope(run());
    end = add<game::ch2_end_hall>("ch2_end_hall");
    end->step1 = marker("step1", {-1, 0, 0}, 270);
    end->step_midwalk = marker("step_midwalk", {3, -2, 0});
    end->step_exit = marker("step_exit", {9, -2, 0});
    end->f = f;
    end->m = m;
    end->w = w;
    end->cam_prop = framing->add_component<game::camera_position>();
    end->pathfinder = grid;
    end->sfx_trap = run().audio().register_clip("sfx/trap", 0.5f);
  }
  frames(1);
  EXPECT_TRUE(f->object().active_self());
  until([&] { return lines->talking; }, 2000);
  // The target is the framing object itself, already set by the time the first line shows.
  EXPECT_EQ(camera->camera_target.get(), framing) << "eased to the hall's framing";
  until([&] { return !lines->talking && lines->conversation.empty(); }, 4000);
  const float t0 = run().time();
  EXPECT_EQ(heard(), (strings{"rom_front_castle_1", "rom_front_castle_2", "rom_front_castle_3",
                              "rom_front_castle_6"}));
  // Minus one stands for "not seen yet". The condition below notes the first frame in which each
  // character has a path, so one wait collects four start times and would also show them in a
  // wrong order.
  float fa = -1, ma = -1, wa = -1, cid_mid = -1;
  until(
      [&] {
        const float t = run().time() - t0;
        if (fa < 0 && f->path) fa = t;
        if (ma < 0 && m->path) ma = t;
        if (wa < 0 && w->path) wa = t;
        if (cid_mid < 0 && player->path) cid_mid = t;
        return cid_mid >= 0;
      },
      2000);
  EXPECT_NEAR(fa, 0.5f, 0.05f);
  EXPECT_NEAR(ma, 1, 0.05f);
  EXPECT_NEAR(wa, 2.2f, 0.05f);
  // The player leaves last, 6 s after the lines end. The trap shakes the hall at 7 s and the scene
  // changes at 9 s.
  EXPECT_NEAR(cid_mid, 6, 0.05f);
  EXPECT_NEAR(next_tremor() - t0, 7, 0.05f);
  EXPECT_EQ(sounds().back(), "trap");
  // Still held back during the shake and released by the time loading begins, so the hall keeps
  // its music until it is left.
  EXPECT_TRUE(g().prevent_music_change);
  until([&] { return run().scenes().loading(); }, 400);
  EXPECT_NEAR(run().time() - t0, 9, 0.05f);
  EXPECT_FALSE(g().prevent_music_change) << "the bedroom's music by the scene rule";
  expect_ending("cid_bedroom_vigo");
}

// Builds the longest ending. Its portals, thunder and credits each have a relay component, and a
// test drives the sequence by calling relay() where the end of a clip would do it in play.
class Bedroom : public ChapterEnd {
 protected:
  game::ch2_end_bedroom* enter(int cloud_count = 9) {
    build();
    speaker("vigo");
    speaker("dan");
    game::ch2_end_bedroom* end = nullptr;
    // The clip lasts one second but carries no event, so nothing continues the sequence by itself.
    // That lets a test show that a step really waits.
    auto relayed = [&](const std::string& name) {
      Object* o = marker(name, {0, 3, 0});
      auto* a = o->add_component<platform::Animator>();
      a->set_controller(clips(name, {"go"}, 1));
      o->add_component<game::animation_continue_current_cutscene>();
      return a;
    };
    {
      platform::Run::BuildScope scope(run());
      end = add<game::ch2_end_bedroom>("ch2_end_bedroom");
      // The order matters, as the part picks its steps by index. Steps 1 and 2 share one spot, as
      // do 3 and 4, and differ only in the direction faced.
      end->step = {marker("step0", {0, 0, 0}),        marker("step1", {-3, 0, 0}, 90),
                   marker("step2", {-3, 0, 0}, 270),  marker("step3", {1, 0, 0}, 180),
                   marker("step4", {1, 0, 0}, 0),     marker("step5", {4, 1, 0}, 0),
                   marker("step6", {6, 0, 0}, 90)};
      portal_romeros = relayed("portal_romeros");
      portal_vigo = relayed("portal_vigo");
      end->portal_romeros_anim = portal_romeros;
      end->portal_vigo = portal_vigo;
      end->portal_sound_source_anim = relayed("portal_sound")->object().get_component<platform::Animator>();
      end->thunder_anim = relayed("thunder");
      credits_clip = relayed("credits");
      credits = &credits_clip->object();
      // Hidden at the start, like Dan, so that the tests can wait for the moment each appears.
      credits->set_active(false);
      end->credits = credits;
      dan = marker("dan", {8, 0, 0});
      dan->set_active(false);
      end->dan = dan;
      end->cam_window = marker("cam_window", {4, 2, 0})->add_component<game::camera_position>();
      end->cam_door = marker("cam_door", {8, 1, 0})->add_component<game::camera_position>();
      for (int i = 0; i < cloud_count; ++i)
        end->clouds.push_back(
            marker("cloud" + std::to_string(i), {0, 4, 0})->add_component<platform::SpriteRenderer>());
      end->sfx_rom_portal_closes = run().audio().register_clip("sfx/portal_closes", 1);
      end->sfx_vigo_portal_open = run().audio().register_clip("sfx/portal_open", 1);
    }
    return end;
  }
  // The clip of `a` ends and its relay continues the sequence.
  void relay(platform::Animator* a) {
    // Works only on animators made by `relayed`, which puts the relay on the same object.
    a->object().get_component<game::animation_continue_current_cutscene>()->continue_cutscene();
  }
  platform::Animator *portal_romeros = nullptr, *portal_vigo = nullptr, *credits_clip = nullptr;
  Object *credits = nullptr, *dan = nullptr;
};

TEST_F(Bedroom, EachCloudScrollsAtItsOwnSpeed) {
  auto* end = enter();
  frames(1);
  // Nine speeds: five to one side, from 0.1 down to 0.005, then four to the other, from -0.01 to
  // -0.1.
  const std::vector<float> want = {0.1f, 0.05f, 0.025f, 0.01f, 0.005f,
                                   -0.01f, -0.025f, -0.05f, -0.1f};
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_FLOAT_EQ(end->clouds[i]->get_float("_speed"), want[i]) << i;
  // Changing one cloud must leave its neighbour alone; a material shared between them would show 3
  // on both.
  end->clouds[0]->set_float("_speed", 3);
  EXPECT_FLOAT_EQ(end->clouds[1]->get_float("_speed"), 0.05f) << "each its own copy";

  // A new game for the second half. SetUp() records the ending's event again, and `end` is
  // assigned anew because the old pointer belongs to the run before.
  restart({});
  SetUp();
  end = enter(11);
  frames(1);
  // With eleven clouds index 8 still takes the last speed, while 9 and 10 never have the property
  // set.
  EXPECT_FLOAT_EQ(end->clouds[8]->get_float("_speed"), -0.1f);
  EXPECT_FALSE(end->clouds[9]->has_float("_speed")) << "past nine speeds, a cloud stands still";
  EXPECT_FALSE(end->clouds[10]->has_float("_speed"));
}

TEST_F(Bedroom, ThirtyLinesThePortalsTheCreditsAndTheTitleCard) {
  // Something has to be playing beforehand, so that the part has a track to remember and to bring
  // back after the credits.
  game::music_manager::play_music(game::music_manager::load_clip("music_basement"), true);
  auto* end = enter();
  frames(1);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(g().current_cutscene_director.get(), end);
  until([&] { return portal_romeros->count("set_trigger", "go") == 1; }, 8000);
  EXPECT_EQ(heard(), series("cid_bed_vigo_", 1, 6));
  EXPECT_EQ(sounds().back(), "portal_closes");
  // Thirty frames are about 0.47 s, during which no further line may start.
  frames(30);
  EXPECT_EQ(heard().size(), 6u) << "step 5 waits for the portal's clip";
  relay(portal_romeros);
  // No frame has run since the relay, so the next line starts within the call itself. The count
  // goes from 6 straight to 8.
  EXPECT_EQ(lines->get_current_line(), "cid_bed_vigo_8") << "in the relay's frame";
  until([&] { return portal_vigo->count("set_trigger", "go") == 1; }, 8000);
  frames(30);
  EXPECT_EQ(heard().back(), "cid_bed_vigo_15");
  relay(portal_vigo);
  until([&] { return dan->active_self(); }, 40000);
  EXPECT_EQ(camera->camera_target.get(), &end->cam_door->object());
  until([&] { return credits->active_self(); }, 8000);
  ASSERT_TRUE(game::music_manager::Current_music());
  EXPECT_EQ(game::music_manager::Current_music()->path, "music_intro");
  EXPECT_TRUE(game::music_manager::state().audio_sc->loop());
  // The track that was playing is kept here while the credits have their own music.
  ASSERT_TRUE(end->music_vigo);
  EXPECT_EQ(end->music_vigo->path, "music_basement");
  EXPECT_FALSE(g().prevent_music_change);
  frames(30);
  EXPECT_EQ(heard().back(), "cid_bed_vigo_28") << "step 31 waits for the credits";
  // Moved well away first, so that finding him at x 1 just after the relay proves he was placed
  // there and had not simply stayed.
  player->object().set_position({-5, -2, 0});
  relay(credits_clip);
  EXPECT_FALSE(credits->active_self());
  EXPECT_EQ(game::music_manager::Current_music()->path, "music_basement") << "back, looped";
  EXPECT_TRUE(game::music_manager::state().audio_sc->loop());
  EXPECT_FLOAT_EQ(player->object().position().x, 1) << "placed at step 3 at once";
  until([&] { return run().scenes().loading() || scene() == "part5_title"; }, 8000);
  EXPECT_EQ(heard(), series("cid_bed_vigo_", 1, 6) + series("cid_bed_vigo_", 8, 31))
      << "the thirty lines, cid_bed_vigo_7 never";
  EXPECT_TRUE(blocked()) << "held to the end";
  expect_default_fade();
  expect_change_to("part5_title");
}

}  // namespace
}  // namespace chapter2
