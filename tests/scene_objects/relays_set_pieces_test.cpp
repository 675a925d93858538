// Set pieces that dress a scene from the story flags, and the graveyard's
// one-time explosion that carries the game on to the crypt.
#include "engine/characters/Control_Player_Input.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "generic_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/core/scene_manager.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/relays/animationscript_disable_romeros_weapons.h"
#include "scene_objects/relays/city_fire.h"
#include "scene_objects/relays/graveyard_cafe_explosion_lights.h"
#include "scene_objects/relays/map_town_burn.h"

namespace sceneobjects {
namespace {

using game::root;
using platform::Object;

// Supplies characters whose facing can be read back, for relays that turn them.
class SetPieces : public SceneTest {
 protected:
  game::Game_Character* standing(const std::string& name, float x) {
    Object* o = run().create_object(name);
    o->set_position({x, 0, 0});
    // The body is a child with its own scale, so mirroring it turns the picture without touching
    // the character's own object.
    Object* body = run().create_object("body", o);
    auto* c = o->add_component<game::Game_Character>();
    c->transform_body = body;
    return c;
  }
  // A negative horizontal scale means mirrored to the left; zero or positive counts as facing
  // right.
  static bool faces_left(game::Game_Character* c) { return c->transform_body->local_scale().x < 0; }
};

// Checks the weapon flags after one frame, then that the characters turn to the player only when
// neither a conversation nor a sequence is running.
TEST_F(SetPieces, RomerosLoseTheirWeaponsAndWatchThePlayerWhileNothingRuns) {
  auto weapon_flags = [&](const char* name, std::initializer_list<const char*> bools) {
    auto* a = run().create_object(name)->add_component<platform::Animator>();
    a->set_controller(clip_controller("idle_" + std::string(name), 1, {}, bools));
    return a;
  };
  auto* foxy = weapon_flags("foxy_body", {"gun"});
  auto* mang = weapon_flags("mang_body", {"spear"});
  auto* wal = weapon_flags("wal_body", {"cofre", "axe"});
  // Foxy at 2 and the mongoose at 3 begin by facing left and the walrus at -2 by facing right,
  // which places the player between them. Moving the player to 5 later asks the first two to turn,
  // while the walrus already faces the right way.
  auto* chfoxy = standing("foxy", 2);
  auto* chmang = standing("mang", 3);
  auto* chwal = standing("wal", -2);
  place<game::animationscript_disable_romeros_weapons>("weapons", {}, [&](auto& w) {
    w.foxy = foxy;
    w.mang = mang;
    w.wal = wal;
    w.chfoxy = chfoxy;
    w.chmang = chmang;
    w.chwal = chwal;
  });
  frames(1);
  // The first pair fixes the element type for the bare braces after it. The walrus appears twice
  // because he has two flags to lose.
  for (auto [a, flag] : {std::pair{foxy, "gun"}, {mang, "spear"}, {wal, "cofre"}, {wal, "axe"}})
    EXPECT_FALSE(a->get_bool(flag)) << flag;
  EXPECT_TRUE(faces_left(chfoxy));
  EXPECT_TRUE(faces_left(chmang));
  EXPECT_FALSE(faces_left(chwal));

  // Neither is ever run; they only need to exist, so that the current tree and the current
  // director can be set to something.
  auto* tree = add<game::Dialog_tree>("tree");
  auto* director = add<testkit::RecordingDirector>("director");
  struct Step {
    const char* name;
    std::function<void()> set;
    bool turns;
  };
  // The steps build on one another and their order matters: the second clears the tree before
  // setting the director, so each blocker is tried alone, and the third leaves nothing running.
  const std::vector<Step> steps = {
      {"conversation", [&] { g().current_dialog_tree = tree; }, false},
      {"sequence",
       [&] {
         g().current_dialog_tree = nullptr;
         g().current_cutscene_director = director;
       },
       false},
      {"nothing", [&] { g().current_cutscene_director = nullptr; }, true},
  };
  // The player moves to the other side of Foxy and the mongoose and stays there.
  player->object().set_position({5, 0, 0});
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.set();
    frames(2);
    // With the player at 5 both should face right, but only once the last step is reached.
    EXPECT_EQ(!faces_left(chfoxy), s.turns);
    EXPECT_EQ(!faces_left(chmang), s.turns);
    EXPECT_EQ(faces_left(chwal), false);
  }
}

// The same scene with and without the event, and once with a turned flame, to show that the flames
// rise along their own axis and not straight up the screen.
TEST_F(SetPieces, TownFireFromItsEvent) {
  struct Case {
    bool fire;
    float rotation;
    platform::Vec3 flame_at;
    platform::Vec3 flame_scale;
  };
  // A burning flame moves up by 0.2 and its height grows 1.8 times: y goes from 1 to 1.2 and the
  // scale from 2 to 3.6. Turned by 90 degrees, up points to the left, so the same step takes x
  // from 1 to 0.8 and leaves y alone.
  const std::vector<Case> cases = {
      {false, 0, {1, 1, 0}, {1, 2, 1}},
      {true, 0, {1, 1.2f, 0}, {1, 3.6f, 1}},
      {true, 90, {0.8f, 1, 0}, {1, 3.6f, 1}},  // up along the flame's own axis
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fire " << c.fire << ", turned " << c.rotation);
    fresh();
    // Recorded before the relays are placed, so it is already there when they start.
    if (c.fire) root::add_event("city_fire_enabled");
    auto* fire = place<game::city_fire>("fire");
    auto* picture = run().create_object("map")->add_component<platform::SpriteRenderer>();
    Object* flame = run().create_object("flame");
    flame->set_position({1, 1, 0});
    flame->set_local_rotation(c.rotation);
    flame->set_local_scale({1, 2, 1});
    // The targets are handed over while the relay is being placed, ahead of the frame in which it
    // dresses the scene.
    auto* burn = place<game::map_town_burn>("burn", {}, [&](auto& b) {
      b.red_mat_target = {picture};
      b.candle_fire = {flame};
    });
    frames(1);
    EXPECT_EQ(fire->object().active_self(), c.fire);
    // Without the fire the picture must keep the default colour, so the tint is applied only on
    // the burning branch.
    EXPECT_EQ(picture->color(), c.fire ? burn->red_mat : platform::Color{});
    const platform::Vec3 at = flame->position(), scale = flame->local_scale();
    // The position gets a tolerance because turning by 90 degrees leaves small rounding errors;
    // the scale does not go through the rotation.
    EXPECT_NEAR(at.x, c.flame_at.x, 1e-5f);
    EXPECT_NEAR(at.y, c.flame_at.y, 1e-5f);
    EXPECT_FLOAT_EQ(scale.y, c.flame_scale.y);
    EXPECT_FLOAT_EQ(scale.x, c.flame_scale.x);
  }
}

// The graveyard and the crypt as scenes of their own, so that the change
// between them is the real deferred load.
class Explosion : public SceneTest {
 protected:
  void build_graveyard(bool explosion_first) {
    run().audio().register_clip("sfx/explosion", 2);
    // The builder runs when the scene is loaded, after this method has returned, so the order flag
    // is captured by value. It runs again on every load, and lights, input and grave_player then
    // point at the newest objects.
    run().scenes().register_scene("graveyard", [this, explosion_first](platform::Run& r) {
      platform::Run::BuildScope scope(r);
      auto explosion = [&] {
        Object* o = r.create_object("explosion");
        auto* e = o->add_component<game::graveyard_cafe_explosion_lights>();
        lights = r.create_object("lights")->add_component<platform::Animator>();
        // Starts disabled, so the moment it becomes enabled marks the start of the explosion.
        lights->set_enabled(false);
        e->lights_anim = lights;
        e->sfx_expl = r.audio().load("sfx/explosion");
      };
      // The same objects are made either way; only their order changes, to try both orders of
      // start-up between the explosion and the input controller.
      if (explosion_first) explosion();
      Object* catcher = r.create_object("click_catcher");
      input = catcher->add_component<game::Control_Player_Input>();
      input->no_inventory = true;
      Object* p = r.create_object("cid");
      p->set_tag("Player");
      auto* sprite = p->add_component<platform::SpriteRenderer>();
      grave_player = p->add_component<game::Game_Character>();
      grave_player->sp_render = sprite;
      if (!explosion_first) explosion();
    });
    run().scenes().register_scene("cript", [this](platform::Run& r) {
      platform::Run::BuildScope scope(r);
      // The object's name is what the test expects in player_spawn, and its position is where the
      // player of the crypt must end up.
      Object* spot = r.create_object("step_position_cript_cafe");
      spot->set_tag("Respawn");
      spot->set_position({5, 1, 0});
      Object* p = r.create_object("cid");
      p->set_tag("Player");
      // Stays null until the crypt has been built, which the test uses as a sign that the load has
      // happened.
      crypt_player = p->add_component<game::Game_Character>();
    });
  }
  void enter_graveyard() {
    root::change_scene("graveyard", true, false);
    // The scene change is deferred, so wait until the graveyard is active; the extra frame lets
    // its objects start.
    until([&] { return run().scenes().active_scene_name() == "graveyard"; });
    frames(1);
  }

  platform::Animator* lights = nullptr;
  game::Control_Player_Input* input = nullptr;
  game::Game_Character* grave_player = nullptr;
  game::Game_Character* crypt_player = nullptr;
};

// After one frame the input must be blocked and the player hidden, whichever of the two components
// was created first.
TEST_F(Explosion, BlocksInputAtStartWhicheverStartsFirst) {
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "explosion placed first" : "input controller placed first");
    fresh();
    // Has to follow fresh() and precede the entry, so that the explosion finds the event when it
    // starts.
    root::add_event("walawake");
    build_graveyard(first);
    enter_graveyard();
    EXPECT_TRUE(input->input_blocked);
    EXPECT_TRUE(blocked());
    EXPECT_FLOAT_EQ(grave_player->sp_render->alpha(), 0) << "the player is hidden";
    // Already recorded one frame after entry, long before the explosion is seen, which is what
    // keeps it from playing on a later visit.
    EXPECT_TRUE(root::get_event("graveyard_cafe_ligths"));
  }
}

// Follows one explosion along its timeline: lights and sound after about 1 s, the request for the
// crypt after about 4 s, then the load itself, and finally a second visit in which nothing plays.
TEST_F(Explosion, PlaysOnceThenMovesOnToTheCryptWithTheWalrusLines) {
  root::add_event("walawake");
  build_graveyard(true);
  enter_graveyard();
  // Taken after the entry frame, so the times below are allowed to be off by two frames.
  const float start = run().time();
  until([&] { return lights->enabled(); });
  EXPECT_NEAR(run().time() - start, 1, 2 * run().delta_time());
  EXPECT_EQ(sounds(), std::vector<std::string>{"explosion"});
  EXPECT_EQ(run().scenes().active_scene_name(), "graveyard");

  // Also stops when the crypt has been built, so the wait ends even if the lines were used up
  // before they could be seen here.
  until([&] { return !g().buffered_start_dialog.empty() || crypt_player; });
  EXPECT_NEAR(run().time() - start, 4, 2 * run().delta_time());
  std::vector<std::string> expected;
  // Numbers 2 to 9 inclusive, so eight lines are queued, in that order.
  for (int n = 2; n <= 9; ++n) expected.push_back("walrus_alt_item_cafe_" + std::to_string(n));
  EXPECT_EQ(g().buffered_start_dialog, expected);
  EXPECT_EQ(g().player_spawn, "step_position_cript_cafe");
  const game::screen_fade_bh_state& fade = game::screen_fade_bh::state();
  EXPECT_FLOAT_EQ(fade.time_to_change, 0);
  EXPECT_FLOAT_EQ(fade.slow_end, 5);
  EXPECT_FLOAT_EQ(fade.slow_start, 5);
  EXPECT_FLOAT_EQ(grave_player->sp_render->alpha(), 0) << "hidden until the crypt is loaded";

  until([&] { return run().scenes().active_scene_name() == "cript"; });
  // Must be an ASSERT, as the next line follows the pointer.
  ASSERT_NE(crypt_player, nullptr);
  EXPECT_EQ(crypt_player->object().position(), (platform::Vec3{5, 1, 0}))
      << "the spawn set after the change request still reaches the crypt's player";

  // Back in the graveyard: nothing again.
  enter_graveyard();
  // Longer than the 4 s the whole sequence took, so a repeat would have shown itself by now.
  seconds(5);
  EXPECT_FALSE(blocked());
  // lights was replaced when the graveyard was built again, so this looks at the second visit's
  // animator, not the one that already played.
  EXPECT_FALSE(lights->enabled());
  EXPECT_EQ(sounds().size(), 1u);
}

}  // namespace
}  // namespace sceneobjects
