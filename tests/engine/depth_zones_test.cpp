// Floor zones acting on the player: sorting layer and marker set, footsteps,
// light; and snapping an object onto another at start.
#include <gtest/gtest.h>

#include "character_kit.h"
#include "engine/characters/Footsteps_changer.h"
#include "engine/characters/Obj_sizeCalculator.h"
#include "engine/characters/Player_ligth_probe.h"
#include "engine/characters/change_lvl_resizer_trigger.h"
#include "engine/characters/snap_to_object_on_start.h"
#include "engine/characters/trigger_change_layer.h"
#include "platform/audio/audio_system.h"
#include "platform/core/layers.h"
#include "platform/physics/box_collider.h"

namespace {

using platform::Vec3;

// Places the player in or out of box-shaped floor zones and checks what one frame of each zone
// does to the character. A zone is built with its collider, its options are set, and then moves
// and frames alternate, since the effects are read after a frame. What happens on leaving differs:
// the layer stays, the footstep clips are taken back, and the light stays unless the zone is told
// to reset it. The last test, on snapping, needs no zone.
class DepthZones : public charkit::CharacterTest {
 protected:
  template <class Z>
  Z* zone(const char* name, Vec3 at, platform::Vec2 size) {
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object(name);
    o->set_position(at);
    // The collider goes on before the zone component, because a zone that finds no collider
    // removes itself.
    o->add_component<platform::BoxCollider>()->set_size(size);
    return o->add_component<Z>();
  }
};

TEST_F(DepthZones, LayerZoneMovesThePlayerAndListedCharactersToItsLayer) {
  game::Game_Character* p = add_player({-5, 0, 0}, nullptr);
  game::Game_Character* npc = add_character("npc", {-5, 0, 0}, nullptr);
  // Stands inside the zone from the start, so only its absence from chars can keep its layer
  // unchanged.
  game::Game_Character* other = add_character("other", {0, 0, 0}, nullptr);
  auto* z = zone<game::trigger_change_layer>("stairs", {0, 0, 0}, {2, 2});
  z->new_layer = "UPPER";
  z->chars = {npc};
  // Both values are there before any frame has run, so they are set as the zone is built.
  EXPECT_EQ(z->object().layer(), platform::layers::ignore_raycast);
  EXPECT_EQ(z->obj_collider.size(), 1u);
  frames(1);
  EXPECT_EQ(p->sp_render->sorting_layer(), "Default");
  // The zone is 2 wide and centred on 0, so it reaches from -1 to 1, and both characters are now
  // inside.
  p->object().set_position({0.5f, 0, 0});
  npc->object().set_position({-0.5f, 0, 0});
  frames(1);
  EXPECT_EQ(p->sp_render->sorting_layer(), "UPPER");
  EXPECT_EQ(npc->sp_render->sorting_layer(), "UPPER");
  EXPECT_EQ(other->sp_render->sorting_layer(), "Default");  // not listed
  p->object().set_position({-5, 0, 0});
  frames(1);
  EXPECT_EQ(p->sp_render->sorting_layer(), "UPPER");  // nothing is undone on leaving
}

TEST_F(DepthZones, LayerZoneChoosesTheMarkerSetEvenWithoutASizeCalculator) {
  game::Game_Character* p = add_player({0, 0, 0}, nullptr);
  auto* level = run().create_object("level")->add_component<game::change_lvl_resizer_trigger>();
  // Choice by x position is switched off, which leaves the zone as the one thing that picks a set.
  level->change_resizer_by_x = false;
  platform::Object* a = run().create_object("set1");
  platform::Object* b = run().create_object("set2");
  level->resizers_mode1 = {a};
  level->resizers_mode2 = {b};
  auto* z = zone<game::trigger_change_layer>("stairs", {0, 0, 0}, {2, 2});
  z->new_resizers = level;
  z->mode1 = true;
  frames(2);  // the player has no size calculator: nothing to refresh, nothing breaks
  EXPECT_TRUE(a->active_self());
  EXPECT_FALSE(b->active_self());
  EXPECT_FALSE(level->target_script);
  (void)p;
}

// All three zone kinds share one object here, and each must remove itself without a collider.
TEST_F(DepthZones, ZoneWithoutCollidersRemovesItself) {
  platform::Object* o = run().create_object("bare_zone");
  o->add_component<game::trigger_change_layer>();
  o->add_component<game::Footsteps_changer>();
  o->add_component<game::Player_ligth_probe>();
  frames(2);
  EXPECT_EQ(o->get_component<game::trigger_change_layer>(), nullptr);
  EXPECT_EQ(o->get_component<game::Footsteps_changer>(), nullptr);
  EXPECT_EQ(o->get_component<game::Player_ligth_probe>(), nullptr);
}

TEST_F(DepthZones, FootstepZoneLendsItsClipsWhileThePlayerStandsInIt) {
  game::Game_Character* p = add_player({-5, 0, 0}, nullptr);
  auto* z = zone<game::Footsteps_changer>("mud", {0, 0, 0}, {2, 2});
  z->sfx_1 = run().audio().register_clip("sfx/mud_left", 0.2f);
  z->sfx_2 = run().audio().register_clip("sfx/mud_right", 0.2f);
  frames(1);
  // No alternative clip is set while the player is outside; empty is also the state the zone must
  // restore.
  EXPECT_FALSE(p->sfx_altstep1);
  p->object().set_position({0, 0, 0});
  frames(1);
  EXPECT_EQ(p->sfx_altstep1, z->sfx_1);
  EXPECT_EQ(p->sfx_altstep2, z->sfx_2);
  EXPECT_TRUE(z->hit);
  p->object().set_position({-5, 0, 0});
  frames(1);
  EXPECT_FALSE(p->sfx_altstep1);
  EXPECT_FALSE(p->sfx_altstep2);
  EXPECT_FALSE(z->hit);
}

TEST_F(DepthZones, LightZoneShadesByDistanceFromItsCentre) {
  game::Game_Character* p = add_player({2.5f, 1, 0}, nullptr);
  auto* z = zone<game::Player_ligth_probe>("lamp", {0, 0, 0}, {10, 10});
  z->min_ligth = 0.2f;
  z->test_y_axis = false;
  frames(1);
  platform::Color c = p->sp_render->color();
  // Only x counts here: 2.5 from the centre over a half width of 5 is 0.5, and 0.2 + 0.8 x 0.5 =
  // 0.6. The centre is thus the darkest point, at min_ligth.
  EXPECT_NEAR(c.r, 0.6f, 1e-6f);
  EXPECT_NEAR(c.g, 0.6f, 1e-6f);
  EXPECT_EQ(c.a, 1);
  struct Case {
    bool x, y;
    Vec3 at;
    float light;
  };
  // With both axes on, the straight-line distance counts: (3, 4) is 5 away and gives full light,
  // where a sum of 7 would not fit the formula. With one axis on, the other coordinate is ignored,
  // so (1, 2) gives 0.52 by y and 0.36 by x.
  for (const Case& k : {Case{true, true, {3, 4, 0}, 0.2f + 0.8f * 1.0f},  // |5 - 0| / 5
                        Case{true, true, {0, 1, 0}, 0.2f + 0.8f * 0.2f},
                        Case{false, true, {1, 2, 0}, 0.2f + 0.8f * 0.4f},
                        Case{true, false, {1, 2, 0}, 0.2f + 0.8f * 0.2f}}) {
    z->test_x_axis = k.x;
    z->test_y_axis = k.y;
    p->object().set_position(k.at);
    frames(1);
    EXPECT_NEAR(p->sp_render->color().r, k.light, 1e-6f) << k.at.x << "," << k.at.y;
  }
  p->object().set_position({20, 0, 0});
  frames(1);
  EXPECT_NEAR(p->sp_render->color().r, 0.2f + 0.8f * 0.2f, 1e-6f);  // the last shade stays
  z->reset_if_exit = true;
  // The player goes back in first, so that the next move is a real exit with the reset switched
  // on.
  p->object().set_position({1, 0, 0});
  frames(1);
  p->object().set_position({20, 0, 0});
  frames(1);
  EXPECT_EQ(p->sp_render->color(), (platform::Color{1, 1, 1, 1}));
}

// The player stands at the very centre, where the usual formula would give the minimum of 0.3.
// Zero strength must yield plain white instead, with no division by it showing up in the colour.
TEST_F(DepthZones, LightZoneOfZeroStrengthIsFullLight) {
  game::Game_Character* p = add_player({0, 0, 0}, nullptr);
  auto* z = zone<game::Player_ligth_probe>("lamp", {0, 0, 0}, {10, 10});
  z->ligth_strength = 0;
  z->min_ligth = 0.3f;
  frames(1);
  EXPECT_EQ(p->sp_render->color(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(DepthZones, SnapPutsTheObjectOnItsTargetWithTheSameWorldSize) {
  platform::Object* holder = run().create_object("holder");
  holder->set_local_scale({2, 2, 1});
  platform::Object* target = run().create_object("target");
  target->set_position({3, 4, 0});
  target->set_local_scale({3, 3, 1});
  platform::Object* o = run().create_object("snapped", holder);
  auto* s = o->add_component<game::snap_to_object_on_start>();
  s->target = target;
  frames(1);
  EXPECT_EQ(o->position(), (Vec3{3, 4, 0}));
  // The holder doubles its children, so a world size of 3 needs a local scale of 3 / 2 = 1.5.
  EXPECT_EQ(s->aux, 1.5f);
  EXPECT_EQ(o->lossy_scale().x, 3);

  // Under a holder of zero scale no local scale can match the target, so the object must keep its
  // own scale of 1 and not end up infinite.
  holder->set_local_scale({0, 0, 1});
  platform::Object* flat = run().create_object("flat", holder);
  flat->add_component<game::snap_to_object_on_start>()->target = target;
  frames(1);
  EXPECT_EQ(flat->local_scale(), (Vec3{1, 1, 1}));
}

}  // namespace
