// The verb menu as a player meets it: where its buttons go, where it opens,
// how it closes, and that the camera waits while it is open; the hotspot
// markers and their button; the click feedback.
#include "engine/camera/camera_movement.h"
#include "engine/hooks/interaction_hooks.h"
#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/interaction/btn_show_hotspots.h"
#include "engine/interaction/effecto_click.h"
#include "hotspot_kit.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"
#include "support/pointer_driver.h"

namespace hotspotkit {
namespace {

using game::root;

// Drives the verb menu, the hotspot markers and the click feedback with simulated taps, presses
// and hovering, running frames in between so that input and timed effects take place. Menu tests
// tap a hotspot, read where the menu and its buttons went, then close it and look at the player's
// pending action and the camera. Marker tests follow the alpha of a picture attached to a hotspot.
// The parts meet in the root state, which holds the camera script, the hotspot list and the input
// lock.
class VerbMenu : public HotspotTest {
 protected:
  std::vector<Vec2> buttons() {
    std::vector<Vec2> out;
    // Local positions are relative to the menu, so the expected layouts hold wherever it opens.
    for (auto& b : menu->mobile_btn) out.push_back(b->local_position().xy());
    return out;
  }
  // Opens the menu on a hotspot at the screen point.
  void open_at(Vec2 pixels) {
    // Numbered names keep the crates apart when a test opens the menu several times; the first one
    // is crate_1.
    auto* crate = add_hotspot("crate_" + std::to_string(++made_), {0, 0, 0}, {0, 0, 0});
    // The crate moves to the world point behind the pixel, so the tap lands on it wherever the
    // case puts it.
    crate->object().set_position(run()
                                     .find("main_camera")
                                     ->get_component<platform::Camera>()
                                     ->screen_to_world({pixels.x, pixels.y, 10}));
    // One frame lets the crate start in its new place before the tap, and the ten after it give
    // the menu time to open.
    frames(1);
    testkit::tap_screen(run(), pixels);
    frames(10);
  }
  int made_ = 0;
};

TEST_F(VerbMenu, ButtonsOpenAwayFromTheNearestEdges) {
  struct Case {
    const char* what;
    Vec2 pixels;
    std::vector<Vec2> at;  // use, look, talk
  };
  // Pixels count from the lower left of a 1920 by 1080 screen: 192 is 10% across, 1728 is 90%
  // across and 972 is 90% up. Near a side, use moves above the centre and the other two go toward
  // the free side. Near the top, the 3 upward becomes -3.
  const Case cases[] = {
      {"left 30%: to the right", {192, 540}, {{0, 3}, {3, 3}, {3, 0}}},
      {"middle", {960, 540}, {{-3, 0}, {0, 3}, {3, 0}}},
      {"right 30%: to the left", {1728, 540}, {{0, 3}, {-3, 3}, {-3, 0}}},
      {"top 40%: use and look open downward", {960, 972}, {{-3, 0}, {0, -3}, {3, 0}}},
      {"top left", {192, 972}, {{0, -3}, {3, -3}, {3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_at(c.pixels);
    ASSERT_TRUE(menu->object().active_self());
    EXPECT_EQ(buttons(), c.at);
    // The menu is closed again so that the next row opens it afresh.
    menu->cancel();
  }
}

TEST_F(VerbMenu, ATapNearTheEdgeOpensTheMenuAQuarterInsideTheView) {
  open_at(testkit::screen_of(run(), {8.5f, 4.8f}));
  const Vec3 at = menu->object().position();
  // The view reaches 8.889 units to the side and 5 up from its centre. Three quarters of that is
  // 6.667 and 3.75, and the tap at 8.5 and 4.8 lies beyond both, so the menu is held at those
  // limits.
  EXPECT_NEAR(at.x, 8.8888889f * 0.75f, 1e-4f);
  EXPECT_NEAR(at.y, 3.75f, 1e-4f);
  EXPECT_EQ(buttons(), (std::vector<Vec2>{{0, -3}, {-3, -3}, {-3, 0}})) << "laid out for the tap";
  EXPECT_EQ(menu->mobile_text[0]->text(), root::get_localized_text("grab"));
  // Index 3 is not a verb: that text shows the name of the hotspot.
  EXPECT_EQ(menu->mobile_text[3]->text(), root::get_localized_text("crate_1"));
}

TEST_F(VerbMenu, APressOffTheButtonsOrARightReleaseClosesItWithoutAVerb) {
  auto* crate = add_hotspot("crate", {2, 1, 0}, {2, 0, 0});
  frames(1);
  // The second pass uses the same crate, so it also shows that the menu opens again after being
  // closed.
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "a press elsewhere" : "a right release");
    tap(crate);
    ASSERT_EQ(player->script_obj_selected.get(), crate);
    frames(8);
    if (way == 0) {
      tap({3.5f, 2.5f});  // inside the menu's catch-all box, between the buttons
    } else {
      // Press and release fall in separate frames, so that each is seen as a change of its own.
      run().input().press(platform::PointerButton::secondary);
      frames(1);
      run().input().release(platform::PointerButton::secondary);
      frames(1);
    }
    EXPECT_FALSE(menu->object().active_self());
    EXPECT_EQ(player->script_obj_selected.get(), nullptr);
    EXPECT_EQ(player->buffered_action, "none");
    EXPECT_FALSE(player->path.has_value()) << "the press does not walk the player";
  }
}

TEST_F(VerbMenu, TheCameraStandsStillWhileTheMenuIsOpen) {
  auto* camera = run().create_object("camera_rig")->add_component<game::camera_movement>();
  camera->set_enabled(false);  // only its switch is watched
  // The menu reaches the camera through this shared pointer, so it has to be set before the tap.
  g().main_camera_script = camera;
  auto* crate = add_hotspot("crate", {2, 1, 0}, {2, 0, 0});
  frames(1);
  tap(crate);
  EXPECT_FALSE(camera->can_move);
  choose("look");
  EXPECT_TRUE(camera->can_move);
  EXPECT_FALSE(menu->object().active_self());

  camera->can_move = false;  // a sequence holds the camera
  settle();
  tap(crate);
  // Closing restores what held before the menu opened. In the first half can_move went from true
  // to false and back to true; here it was false before the tap and must stay so.
  menu->cancel();
  EXPECT_FALSE(camera->can_move) << "closing never frees a camera that was held";
}

TEST_F(VerbMenu, BlockedInputClosesAnOpenMenuAndLeavesThePendingActionAlone) {
  auto* crate = add_hotspot("crate", {2, 1, 0}, {2, 0, 0});
  frames(1);
  tap(crate);
  ASSERT_TRUE(menu->object().active_self());
  root::set_Input_blocked(true);  // a sequence takes over
  // The new action arrives while the menu is still open, and the next frame closes the menu. An
  // ordinary close clears the selection and sets buffered_action to "none", which would lose the
  // action just given; a close caused by blocked input has to leave both.
  player->ai_action("look", crate);
  frames(1);
  EXPECT_FALSE(menu->object().active_self());
  EXPECT_EQ(player->script_obj_selected.get(), crate);
  EXPECT_EQ(player->buffered_action, "look");
}

class Markers : public HotspotTest {
 protected:
  game::Hotspot_fade_in_and_out* marker_on(game::Interactable_object* hotspot, const char* sprite) {
    // The scope lasts until the function returns, so the whole build, including sp_render as the
    // last step, falls inside it.
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("marker", &hotspot->object());
    // The turn is there to be looked for later: a crate's marker is set upright, while a door's
    // keeps its 30 degrees.
    o->set_local_rotation(30);
    auto* r = o->add_component<platform::SpriteRenderer>();
    r->set_sprite(run().render().find_sprite(sprite));
    auto* m = o->add_component<game::Hotspot_fade_in_and_out>();
    m->sp_render = r;
    return m;
  }
  float alpha(game::Hotspot_fade_in_and_out* m) { return m->sp_render->alpha(); }
};

TEST_F(Markers, TheButtonFadesMarkersInAndTheyFadeOutThreeSecondsAfterThePointerLeaves) {
  auto* crate = add_hotspot("crate", {2, 1, 0}, {2, 0, 0});
  // A parent scaled by 2 would double its marker, so the world scale of 1 checked later shows that
  // the marker makes up for it.
  crate->object().set_local_scale({2, 2, 1});
  auto* door = add_hotspot("door", {-3, 1, 0}, {-3, 0, 0});
  door->is_door = true;
  // Both markers get the same picture here. The two names checked later are chosen by the
  // component, which gives a door the arrow.
  auto* on_crate = marker_on(crate, "spr_hotspot");
  auto* on_door = marker_on(door, "spr_hotspot");
  platform::Object* button = run().create_object("show_hotspots");
  button->set_position({-7, 4, -7});
  button->add_component<platform::BoxCollider>()->set_size({1, 1});
  auto* show_button = button->add_component<game::btn_show_hotspots>();
  int weak = 0;
  game::interaction_hooks::current().achievements_weak = [&] { ++weak; };
  frames(1);
  EXPECT_EQ(g().hotspot_list.size(), 2u);
  EXPECT_FALSE(on_crate->object().active_self()) << "hidden at scene start";

  testkit::press_world(run(), {-7, 4});
  testkit::release_world(run(), {-7, 4});
  EXPECT_EQ(weak, 1);
  seconds(0.25f);
  EXPECT_FLOAT_EQ(alpha(on_crate), 1);
  EXPECT_EQ(on_crate->sp_render->sprite_name(), "hotspot_normal");
  EXPECT_FLOAT_EQ(on_crate->object().rotation(), 0) << "upright";
  EXPECT_FLOAT_EQ(on_crate->object().lossy_scale().x, 1) << "at unit size";
  EXPECT_EQ(on_door->sp_render->sprite_name(), "hotspot_arrow");
  EXPECT_FLOAT_EQ(on_door->object().local_rotation(), 30) << "a door's arrow keeps its turn";

  testkit::hover_world(run(), {0, -3});  // the pointer leaves the button
  seconds(2.9f);
  EXPECT_FLOAT_EQ(alpha(on_crate), 1);
  // The countdown began when the pointer left, and 2.9 seconds have passed. This tap does not
  // restart it: 0.4 seconds later, at 3.3, the three seconds and the fade are over and the marker
  // is off.
  testkit::tap_world(run(), {-7, 4});  // shown again: the countdown still runs
  seconds(0.4f);
  EXPECT_FLOAT_EQ(alpha(on_crate), 0);
  EXPECT_FALSE(on_crate->object().active_self());
  (void)show_button;
}

TEST_F(Markers, AMarkerWithoutAPictureTakesNoPart) {
  platform::Object* o = run().create_object("bare_marker");
  o->add_component<game::Hotspot_fade_in_and_out>();
  // By now the component has removed itself from the object for lack of a renderer, and the
  // hotspot list has no entry for it.
  frames(2);
  EXPECT_TRUE(g().hotspot_list.empty());
  EXPECT_EQ(o->get_component<game::Hotspot_fade_in_and_out>(), nullptr);
}

TEST_F(HotspotTest, ClickFeedbackSqueezesBrieflyAndQuickTapsNeverShrinkForGood) {
  platform::Object* o = run().create_object("button");
  o->set_position({-6, 3, -7});
  o->add_component<platform::BoxCollider>()->set_size({1, 1});
  auto* effect = o->add_component<game::effecto_click>();
  frames(1);
  tap({-6, 3});
  // The squeeze takes the width to 96% and leaves the depth alone.
  EXPECT_FLOAT_EQ(o->local_scale().x, 0.96f);
  EXPECT_FLOAT_EQ(o->local_scale().z, 1);
  seconds(0.1f);
  EXPECT_FLOAT_EQ(o->local_scale().x, 1);

  effect->click_effect(o);
  // The squeeze is over by 0.1 seconds, so 0.05 seconds falls in the middle of it.
  seconds(0.05f);
  // The second squeeze must start from the full size. Starting from the current 0.96 would give
  // 0.9216, and the button would then return to 0.96 instead of 1.
  effect->click_effect(o);  // again while squeezed
  EXPECT_FLOAT_EQ(o->local_scale().x, 0.96f);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(o->local_scale().x, 1);
  EXPECT_FLOAT_EQ(o->local_scale().y, 1);
}

}  // namespace
}  // namespace hotspotkit
