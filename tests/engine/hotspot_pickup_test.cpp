// Picking things up as a player does: tap, choose the use verb, walk, animate,
// and the item arrives in the inventory.
#include "engine/math/calculation.h"
#include "hotspot_kit.h"
#include "platform/audio/audio_system.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace hotspotkit {
namespace {

using game::root;

class Pickup : public HotspotTest {};

// The hotspot sets neither an event nor a replacement picture, so the event takes the item's name
// and the emptied object is switched off.
TEST_F(Pickup, UseVerbWalksAnimatesAndPutsTheItemInTheInventory) {
  auto* rope = add_hotspot("rope_pile", {2.5f, 1, 0}, {2, 0, 0});
  rope->can_be_use = true;
  rope->grab_id = "rope";
  frames(1);

  use_verb(rope, "grab");
  EXPECT_TRUE(player->path.has_value()) << "the use verb walks to the walk point";
  // Unlike the use of an accepted item, a grab leaves input free during the walk.
  EXPECT_FALSE(blocked());
  settle();

  EXPECT_EQ(held("rope"), 1);
  EXPECT_TRUE(root::get_event("rope")) << "the emptied hotspot records its event";
  EXPECT_FALSE(rope->object().active_self()) << "and disappears";
  Vec3 at = player->object().position();
  EXPECT_FLOAT_EQ(at.x, 2);
  EXPECT_FLOAT_EQ(at.y, 0);
  EXPECT_FLOAT_EQ(player->direction_angle,
                  game::calculation::calc_angle_between_2_points(at, {2.5f, 1, 0}))
      << "it faced the hotspot before acting";
  EXPECT_EQ(player->body->count("set_trigger", "grab"), 1);
  // One trigger of each kind shows that the action point was reached once and led on to the
  // closing clip.
  EXPECT_EQ(player->body->count("set_trigger", "end_grab"), 1);
  EXPECT_EQ(sounds(), std::vector<std::string>{"grab_item"});
  EXPECT_NE(slot_of("rope"), nullptr) << "the panel shows it once input is back";
}

TEST_F(Pickup, APileGivesItsQuantityInPartsAndThenRefuses) {
  auto* coins = add_hotspot("coins", {2.5f, 1, 0}, {2.5f, 0, 0});
  coins->can_be_use = true;
  coins->walk_to_use = false;
  coins->grab_id = "coin";
  coins->quantity = 3;
  coins->grab_quantity = 2;
  coins->sp_replace_grab = run().render().find_sprite("spr_hotspot_taken");
  frames(1);
  struct Step {
    int held;
    int left;
    bool event;
  };
  // From 3 coins the first grab takes 2 and leaves 1. The second asks for 2 but gets the 1 that is
  // left, and this empties the pile and records the event. The third changes nothing and is
  // refused.
  const Step steps[] = {{2, 1, false}, {3, 0, true}, {3, 0, true}};
  for (const Step& step : steps) {
    use_verb(coins, "grab");
    settle();
    EXPECT_EQ(held("coin"), step.held);
    EXPECT_EQ(coins->quantity, step.left);
    EXPECT_EQ(root::get_event("coin"), step.event);
  }
  EXPECT_EQ(spoken, std::vector<std::string>{"cant_grab"}) << "the emptied pile refuses";
  EXPECT_TRUE(coins->object().active_self()) << "the replacement picture keeps it in the scene";
  EXPECT_EQ(coins->sp_render->sprite_name(), "spr_hotspot_taken");
  // Two grabs gave coins, so there are two sounds: the refused one plays none.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"grab_item", "grab_item"}));
}

// The limit is on what the player holds, not on the pile. Two grabs reach the maximum of 2 and the
// third is refused, yet quantity stays at 1 and no event is recorded, as the well never runs out.
TEST_F(Pickup, AnUnlimitedPileGivesUntilTheInventoryHoldsItsMaximum) {
  auto* well = add_hotspot("well", {2.5f, 1, 0}, {2.5f, 0, 0});
  well->can_be_use = true;
  well->walk_to_use = false;
  well->grab_id = "water";
  well->unlimited_quantity = true;
  well->max_quantity_on_inventory = 2;
  // A clip of the hotspot's own replaces the usual grab_item sound.
  well->sfx_grab = run().audio().register_clip("sfx/splash", 0.2f);
  frames(1);
  for (int i = 0; i < 3; ++i) {
    use_verb(well, "grab");
    settle();
  }
  EXPECT_EQ(held("water"), 2);
  EXPECT_EQ(well->quantity, 1);
  EXPECT_FALSE(root::get_event("water"));
  EXPECT_EQ(spoken, std::vector<std::string>{"cant_grab"});
  EXPECT_EQ(sounds(), (std::vector<std::string>{"splash", "splash"}));
}

TEST_F(Pickup, AHotspotEmptiedInAnEarlierVisitStartsEmptied) {
  root::add_event("took_the_pie");
  auto* gone = add_hotspot("pie", {2.5f, 1, 0}, {2.5f, 0, 0});
  gone->grab_id = "pie";
  gone->grab_event = "took_the_pie";
  auto* plate = add_hotspot("plate", {-2.5f, 1, 0}, {-2.5f, 0, 0});
  plate->grab_id = "cake";
  plate->sp_replace_grab = run().render().find_sprite("spr_hotspot_taken");
  // The two lines differ, so the one spoken shows that an emptied hotspot uses its separate look
  // lines.
  plate->look_dialog = {"cant_talk"};
  plate->look_dialog_no_quantity = {"cant_look"};
  // Added after the hotspot is created but before its first frame, which is early enough for the
  // hotspot to start emptied.
  root::add_event("cake");  // its event defaults to its item
  frames(1);
  // The pie has no replacement picture and vanishes, while the plate has one and stays in the
  // scene with nothing left to take.
  EXPECT_FALSE(gone->object().active_self());
  EXPECT_TRUE(plate->object().active_self());
  EXPECT_EQ(plate->quantity, 0);
  EXPECT_EQ(plate->sp_render->sprite_name(), "spr_hotspot_taken");
  use_verb(plate, "look");
  settle();
  EXPECT_EQ(spoken, std::vector<std::string>{"cant_look"});
}

}  // namespace
}  // namespace hotspotkit
