// Scene entry of the player: spawn point, loaded position, the spawn point's
// cutscene and queued lines; and footstep sounds.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "character_kit.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"

namespace {

using charkit::CharacterTest;
using platform::Vec3;

// Spawn points and the root state must be in place before a test calls add_player: the tests read
// the new position straight after it returns, with no frame in between.
class CharacterEntry : public CharacterTest {
 protected:
  // The director on the spawn point logs to the shared `calls` and is returned, so a test can
  // compare it with the player's start_cutscene or preset its step.
  charkit::SpyDirector* add_spawn(const std::string& name, Vec3 at, float rotation) {
    platform::Object* o = run().create_object(name);
    o->set_tag("Respawn");
    o->set_position(at);
    o->set_rotation(rotation);
    auto* d = o->add_component<charkit::SpyDirector>();
    d->calls = &calls;
    return d;
  }
};

TEST_F(CharacterEntry, PlayerTakesThePlaceAndTurnOfTheNamedSpawnPoint) {
  // This second spawn point is a decoy. It is created first and differs in place and turn, so
  // taking the first tagged object instead of matching the name would give (-3, 1, 0) and 90.
  add_spawn("spawnB", {-3, 1, 0}, 90);
  charkit::SpyDirector* a = add_spawn("spawnA", {3, -2, 0}, 180);
  game::root::state().player_spawn = "spawnA";
  game::Game_Character* p = add_player({0, 0, 0}, nullptr);
  EXPECT_EQ(game::root::state().player_script.get(), p);
  EXPECT_EQ(p->object().position(), (Vec3{3, -2, 0}));
  EXPECT_EQ(p->direction_angle, 180);
  // 180 faces down, which is the front view without mirroring; 179 would show the same layer with
  // mirror -1.
  EXPECT_EQ(mirror(p), 1);
  EXPECT_EQ(shown_layer(p), "Front");
  EXPECT_EQ(p->start_cutscene.get(), a);
  EXPECT_EQ(p->text_color, game::root::state().player_text_color);
  EXPECT_EQ(game::root::state().player_spawn, "spawnA");  // not cleared
}

TEST_F(CharacterEntry, WithoutAMatchingSpawnPointTheSceneKeepsItsPlacement) {
  add_spawn("spawnA", {3, -2, 0}, 180);
  // Both values have no object to match: "none" and a name that is not in the scene. Each must
  // leave the player at (1, 1, 0) and give it no cutscene.
  for (const char* spawn : {"none", "elsewhere"}) {
    game::root::state().player_spawn = spawn;
    game::Game_Character* p = add_player({1, 1, 0}, nullptr);
    EXPECT_EQ(p->object().position(), (Vec3{1, 1, 0})) << spawn;
    EXPECT_FALSE(p->start_cutscene) << spawn;
    // The player goes and a frame runs before the next case, so two tagged players do not share
    // the scene.
    p->object().destroy();
    frames(1);
  }
}

TEST_F(CharacterEntry, LoadedPositionWinsOverTheSpawnPoint) {
  add_spawn("spawnA", {3, -2, 0}, 180);
  game::root::state().player_spawn = "spawnA";
  // Both sources are set at once. Without this flag the named spawn point would decide the
  // position.
  game::root::state().set_player_position_load = true;
  game::Game& g = game::saveload_bh::get_currentGame();
  g.char_position_x = 1.5f;
  g.char_position_y = 1;
  // The starting z of 5 matters: the loaded position holds just x and y, and the expected z of 0
  // shows that the old depth is not kept.
  game::Game_Character* p = add_player({0, 0, 5}, nullptr);
  EXPECT_EQ(p->object().position(), (Vec3{1.5f, 1, 0}));
  EXPECT_FALSE(game::root::state().set_player_position_load);

  // `g` is a reference to the current game, so the values that update_save_position writes can be
  // read through it without fetching the game again.
  p->object().set_position({-4, 2.5f, 0});
  p->update_save_position();
  EXPECT_EQ(g.char_position_x, -4);
  EXPECT_EQ(g.char_position_y, 2.5f);
}

TEST_F(CharacterEntry, AnImpossibleLoadedPositionFallsBackToTheSpawnPoint) {
  add_spawn("spawnA", {3, -2, 0}, 180);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN and infinity are tried in either coordinate. 3e38 is still a finite float, though its
  // square is not, and 2e5 is an ordinary number that is merely too far out, so a check for finite
  // values alone would not pass this table.
  const std::pair<float, float> saved[] = {{nan, 1},   {1, nan},    {inf, 0}, {0, -inf},
                                           {3e38f, 0}, {0, -3e38f}, {2e5f, 0}};
  for (auto [x, y] : saved) {
    // Clearing the log makes the count of 1 below apply to this pair alone.
    log().clear();
    game::root::state().player_spawn = "spawnA";
    // The flag has to be set again in each round, because loading clears it even when the position
    // is refused.
    game::root::state().set_player_position_load = true;
    game::Game& g = game::saveload_bh::get_currentGame();
    g.char_position_x = x;
    g.char_position_y = y;
    game::Game_Character* p = add_player({0, 0, 0}, nullptr);
    EXPECT_EQ(p->object().position(), (Vec3{3, -2, 0})) << x << ", " << y;
    EXPECT_FALSE(game::root::state().set_player_position_load);
    EXPECT_EQ(log().count("is no place in the scene"), 1) << x << ", " << y;
    p->object().destroy();
    frames(1);
  }
}

TEST_F(CharacterEntry, OnlyTheTaggedPlayerRegistersAndSpawns) {
  add_spawn("spawnA", {3, -2, 0}, 180);
  game::root::state().player_spawn = "spawnA";
  // The matching spawn point and spawn name are ready, so the missing "Player" tag is the one
  // thing that keeps this character at (1, 1, 0), unregistered and with white text.
  game::Game_Character* npc = add_character("npc", {1, 1, 0}, nullptr);
  EXPECT_FALSE(game::root::state().player_script);
  EXPECT_EQ(npc->object().position(), (Vec3{1, 1, 0}));
  EXPECT_EQ(npc->text_color, (platform::Color{1, 1, 1, 1}));
}

TEST_F(CharacterEntry, StartingCutsceneRunsItsCurrentStep) {
  charkit::SpyDirector* a = add_spawn("spawnA", {3, -2, 0}, 180);
  // Step 4 differs from any plausible starting step, so the logged call proves that the director's
  // own step_indx is passed on.
  a->step_indx = 4;
  game::root::state().player_spawn = "spawnA";
  game::root::state().buffered_start_dialog = {"intro_line_1"};
  game::Game_Character* p = add_player({0, 0, 0}, nullptr);
  p->check_starting_cutscene();
  // Comparing the whole list also rules out a second call or another director call; the spy's
  // scene_start records nothing.
  EXPECT_EQ(calls.list, (std::vector<std::string>{"director.check_script 4"}));
  EXPECT_TRUE(game::root::state().buffered_start_dialog.empty());
}

class CharacterFootsteps : public CharacterTest {
 protected:
  void SetUp() override {
    platform::Object* o = run().create_object("sound_manager");
    o->add_component<platform::AudioSource>();
    o->add_component<game::music_manager>();
    frames(1);
  }
  platform::ClipRef clip(const std::string& path) {
    return run().audio().register_clip(path, 0.3f);
  }
  // The clip of the last effect started.
  std::string last_step() {
    std::string name;
    for (platform::Object* o : run().find_all_with_tag(game::music_manager::Tag_FX()))
      if (auto* s = o->get_component<platform::AudioSource>(); s && s->clip())
        name = s->clip()->path;
    return name;
  }
};

TEST_F(CharacterFootsteps, ZoneStepsThenOwnStepsThenTheScenesDefault) {
  auto* repo = run().create_object("repo")->add_component<game::Obj_repository>();
  repo->normal_step_1 = clip("sfx/default_left");
  repo->normal_step_2 = clip("sfx/default_right");
  // The scene's default clips are reached through the root state, so the repository must be
  // registered here for the last fallback to work.
  game::root::state().Obj_repo = repo;
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  p->sfx_step1 = clip("sfx/own_left");
  p->sfx_step2 = clip("sfx/own_right");
  p->sfx_altstep1 = clip("sfx/mud_left");
  // The left foot now has a zone clip, an own clip and a default. Each later check removes the
  // current winner to expose the next one.
  p->step_sound_one();
  EXPECT_EQ(last_step(), "sfx/mud_left");
  p->step_sound_two();  // no zone clip for the right foot
  EXPECT_EQ(last_step(), "sfx/own_right");
  p->sfx_altstep1 = nullptr;
  // The message is sent to the body child, not to the walker, so this also covers the way a
  // footstep travels from the animated body to the character.
  p->body->object().send_message("step_sound_one");
  EXPECT_EQ(last_step(), "sfx/own_left");
  p->sfx_step1 = nullptr;
  // True selects the first foot: its own clip has just been cleared and the default is heard,
  // while the second foot still has "sfx/own_right".
  p->step_sound(true);
  EXPECT_EQ(last_step(), "sfx/default_left");
}

}  // namespace
