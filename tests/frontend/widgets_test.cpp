// The interface widgets under a real pointer: image buttons, text colours,
// object switches, one-at-a-time creation, key and click destruction, the
// backing image that follows its text, and the text outline.
#include <gtest/gtest.h>

#include <string>

#include "effects_pointer_kit.h"
#include "engine/root/root.h"
#include "frontend/relays/animation_go_appear.h"
#include "frontend/widgets/Btn_turn_object_enabled.h"
#include "frontend/widgets/ButtonImage.h"
#include "frontend/widgets/UI_set_image_width_to_match_text.h"
#include "frontend/widgets/btn_change_color_on_mouse_over.h"
#include "frontend/widgets/btn_change_gameobject_active.h"
#include "frontend/widgets/btn_create_gameObject.h"
#include "frontend/widgets/btn_destroy_gameObject.h"
#include "frontend/widgets/btn_mouse_over_color.h"
#include "frontend/widgets/set_text_outline_and_shadow.h"
#include "frontend/widgets/ui_colours.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/pointer_driver.h"
#include "support/run_fixture.h"

namespace {

using platform::Color;
using platform::Object;
using platform::UiText;
namespace colours = game::ui_colours;

// Every test starts with a main camera in the run and then speaks only of presses, releases,
// hovers and taps at world points, which the short helpers pass on to the pointer driver together
// with the run.
class WidgetPointer : public testkit::RunTest {
 protected:
  void SetUp() override { frontend_kit::add_main_camera(run()); }
  Object* button(const std::string& name = "button", platform::Vec3 at = {}) {
    return frontend_kit::add_clickable(run(), name, at);
  }
  void press(platform::Vec2 at) { testkit::press_world(run(), at); }
  void release(platform::Vec2 at) { testkit::release_world(run(), at); }
  void hover(platform::Vec2 at) { testkit::hover_world(run(), at); }
  void tap(platform::Vec2 at) { testkit::tap_world(run(), at); }
  // A button made without a position stands at the origin, so this point hits it. The other point
  // has to miss that button and also the second buttons that some tests place at x 3, so a new
  // test should keep its objects clear of both.
  static constexpr platform::Vec2 on{0, 0};
  static constexpr platform::Vec2 off{4, 4};
};

// The sprite follows the press and the leave at once, while the bound calls wait for a release
// that still falls on the button. The first half drags off and expects no call, the second half
// completes a click.
TEST_F(WidgetPointer, ImageButtonDraggedOffShowsNormalAndRunsNothing) {
  Object* b = button();
  auto* image = b->add_component<platform::UiImage>();
  auto* img_button = b->add_component<game::ButtonImage>();
  img_button->normal = run().render().register_sprite("btn_normal", 10, 10);
  img_button->push = run().render().register_sprite("btn_push", 10, 10);
  Object* shown = run().create_object("shown");
  auto* relay = run().create_object("relay")->add_component<game::animation_go_appear>();
  relay->go = shown;
  // Bound in order: appear, then disappear; the object ends hidden only in that order.
  img_button->on_click.calls = {{"relay", "animation_go_appear", "object_appears", {}, relay},
                                {"relay", "animation_go_appear", "object_disappears", {}, relay}};
  shown->set_active(false);

  press(on);
  EXPECT_EQ(image->sprite()->name, "btn_push");
  hover(off);
  EXPECT_EQ(image->sprite()->name, "btn_normal") << "the leave shows normal at once";
  release(off);
  // Hidden is also how the object would end if both bound calls had run, so this check alone
  // cannot tell a cancelled click from a completed one. The log check after it can.
  EXPECT_FALSE(shown->active_self());
  EXPECT_FALSE(log().contains("object_appears")) << "a release off the button runs nothing";

  // The object has to start visible here: left hidden, it would pass the last check even if the
  // tap had run nothing.
  shown->set_active(true);
  tap(on);
  EXPECT_EQ(image->sprite()->name, "btn_normal");
  EXPECT_FALSE(shown->active_self()) << "the bound operations ran in their order";
}

TEST_F(WidgetPointer, HeldHighlightShowsOnlyWhileHeldOverTheText) {
  Object* b = button();
  auto* text = b->add_component<UiText>();
  auto* w = b->add_component<game::btn_mouse_over_color>();
  w->_main_text = text;
  // Red is neither of the two colours expected below, so seeing black after the hover proves that
  // the widget itself repainted the text.
  text->set_color(colours::red);
  hover(on);
  EXPECT_EQ(text->color(), colours::black) << "hovering alone shows the resting colour";
  press(on);
  EXPECT_EQ(text->color(), colours::yellow);
  release(on);
  EXPECT_EQ(text->color(), colours::black) << "the frame of the release repaints it";
  // No release follows this press, so the pointer is still down when it moves onto the text.
  press(off);
  hover(on);
  EXPECT_EQ(text->color(), colours::yellow) << "held while over it, wherever the press began";
}

// A click on a tab paints the texts of its enable_list red and those of its disable_list black. A
// hover paints yellow for as long as it lasts, and the leave then has to bring back whatever the
// last click decided.
TEST_F(WidgetPointer, TabTurnsItsOwnTextOnAndRestoresOthersAfterTheHover) {
  Object* tab_a = button("tab_a", {0, 0, 0});
  Object* tab_b = button("tab_b", {3, 0, 0});
  auto* text_a = tab_a->add_component<UiText>();
  auto* text_b = tab_b->add_component<UiText>();
  // Starting red makes the later black meaningful: it can only come from the click on tab_a, which
  // lists this text in disable_list.
  text_b->set_color(colours::red);
  auto* a = tab_a->add_component<game::btn_change_color_on_mouse_over>();
  a->_main_text = text_a;
  a->enable_list = {text_a};
  a->disable_list = {text_b};
  auto* b = tab_b->add_component<game::btn_change_color_on_mouse_over>();
  b->_main_text = text_b;

  hover(on);
  EXPECT_EQ(text_a->color(), colours::yellow);
  tap(on);
  EXPECT_EQ(text_a->color(), colours::red);
  EXPECT_EQ(text_b->color(), colours::black);
  hover(off);
  EXPECT_EQ(text_a->color(), colours::red) << "it stays on after the leave";
  hover({3, 0});
  EXPECT_EQ(text_b->color(), colours::yellow);
  hover(off);
  // Black is what the click on tab_a left there, not the red of the set-up, so a widget that went
  // back to the red it began with would fail here.
  EXPECT_EQ(text_b->color(), colours::black) << "the other tab gets back its colour";
}

TEST_F(WidgetPointer, SwitchButtonLeavesAnObjectInBothListsActive) {
  Object* b = button();
  Object* both = run().create_object("both");
  Object* only_off = run().create_object("only_off");
  Object* only_on = run().create_object("only_on");
  // This one starts hidden and the other two are left as created, so each expected end state
  // except that of the shared object is a change made by the tap.
  only_on->set_active(false);
  auto* w = b->add_component<game::Btn_turn_object_enabled>();
  // The shared object ends active only if the enable list has the last word over the disable list.
  // The null entry has to be passed over without stopping the rest of the work.
  w->disable_list = {both, only_off, nullptr};
  w->enable_list = {both, only_on};
  tap(on);
  EXPECT_TRUE(both->active_self());
  EXPECT_FALSE(only_off->active_self());
  EXPECT_TRUE(only_on->active_self());
}

TEST_F(WidgetPointer, MobileOnlyFlagHidesTheButtonWhateverThePlatform) {
  for (bool mobile : {false, true}) {
    game::root::state().mobile = mobile;
    Object* flagged = nullptr;
    Object* plain = nullptr;
    {
      // The flag is set after add_component has returned, so the widget must not have acted on it
      // by then. Both buttons are built inside one scope and checked after it has closed, which is
      // why their pointers are declared outside.
      platform::Run::BuildScope build(run());
      flagged = button("flagged");
      flagged->add_component<game::Btn_turn_object_enabled>()->disable_on_mobile = true;
      plain = button("plain");
      plain->add_component<game::Btn_turn_object_enabled>();
    }
    EXPECT_FALSE(flagged->active_self()) << "mobile " << mobile;
    EXPECT_TRUE(plain->active_self()) << "mobile " << mobile;
  }
}

TEST_F(WidgetPointer, ActiveButtonSetsItsTargetAsTold) {
  Object* target = run().create_object("panel");
  // The first tap runs with the active flag left at its default and hides the panel. The flag may
  // be changed between clicks, and the next tap goes by the new value.
  auto* w = button()->add_component<game::btn_change_gameobject_active>();
  w->target = target;
  tap(on);
  EXPECT_FALSE(target->active_self());
  w->active = true;
  tap(on);
  EXPECT_TRUE(target->active_self());
}

TEST_F(WidgetPointer, CreateButtonMakesOneInstanceUntilItIsDestroyed) {
  int built = 0;
  run().scenes().register_template("templates/note", [&](platform::Run& r, Object* parent) {
    ++built;
    Object* o = r.create_object("note", parent);
    // The template's own position differs from pos_local, so the position check below shows that
    // the widget overrides it.
    o->set_position({5, 5, 0});
    return o;
  });
  Object* holder = run().create_object("holder");
  // The holder stands away from the origin to tell local from world placement: were pos_local
  // taken as a world point, the local position would come out as (-0.5, -1.75, 1).
  holder->set_position({1, 2, 0});
  auto* w = button()->add_component<game::btn_create_gameObject>();
  w->object_template = {"templates/note"};
  w->parent = holder;
  w->pos_local = {0.5f, 0.25f, 1};
  tap(on);
  tap(on);
  EXPECT_EQ(built, 1);
  ASSERT_TRUE(w->instance);
  EXPECT_EQ(w->instance->parent(), holder);
  EXPECT_EQ(w->instance->local_position(), (platform::Vec3{0.5f, 0.25f, 1}));

  Object* closer = button("closer", {3, 0, 0});
  // The target can be set only now, because the instance does not exist before the first tap. Once
  // it is destroyed the creator's handle tests false, and that lets the next tap build a second
  // one.
  closer->add_component<game::btn_destroy_gameObject>()->target = w->instance.get();
  tap({3, 0});
  EXPECT_FALSE(w->instance) << "destroyed at the end of the frame";
  tap(on);
  EXPECT_EQ(built, 2);
}

// One row of the key table: the widget's keycode, the key pressed, and what must follow in the run
// and in the log.
struct KeyCase {
  std::string what;
  std::string keycode;
  std::string pressed;  // "" for none
  bool destroyed;
  int warnings;
};

class DestroyKey : public WidgetPointer, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DestroyKey, DestroysOnlyOnItsKnownKey) {
  const KeyCase& c = GetParam();
  Object* target = run().create_object("popup");
  auto* w = run().create_object("closer")->add_component<game::btn_destroy_gameObject>();
  w->target = target;
  w->keycode = c.keycode;
  // Frames pass both before and after the key press, so an unknown key name that was reported on
  // every frame would be counted several times instead of once.
  frames(3);
  if (!c.pressed.empty()) run().input().press_key(c.pressed);
  frames(3);
  EXPECT_EQ(run().find("popup") == nullptr, c.destroyed);
  EXPECT_EQ(log().count("is not a key name"), c.warnings);
}

// The last argument turns the what field into the test's name, so it must be unique in the table
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DestroyKey,
                         ::testing::Values(KeyCase{"its_key", "escape", "escape", true, 0},
                                           KeyCase{"another_key", "escape", "space", false, 0},
                                           KeyCase{"no_keycode", "", "space", false, 0},
                                           // Never down, and said once however many frames pass.
                                           KeyCase{"unknown_name", "escpae", "escape", false, 1}),
                         [](const auto& info) { return info.param.what; });

TEST_F(WidgetPointer, DestroyButtonWithItsTargetGoneDoesNothing) {
  Object* target = run().create_object("popup");
  auto* w = button()->add_component<game::btn_destroy_gameObject>();
  w->target = target;
  // The first tap destroys the popup, so the second one meets a target handle that is already
  // empty and must get past it.
  tap(on);
  tap(on);
  EXPECT_EQ(run().find("popup"), nullptr);
  EXPECT_FALSE(w->target);
}

// One row of the sizing table: a text, the x scales of the label and of the image, and the size
// the image must get.
struct SizeCase {
  std::string what;
  std::string text;
  float text_scale, image_scale;
  float width, height;  // the image's size after the first frame
};

class BackingImage : public WidgetPointer, public ::testing::WithParamInterface<SizeCase> {};

// Font size 20: 10 wide a character, 24 high a line; the text's rect is 300 wide.
TEST_P(BackingImage, SizesToItsText) {
  const SizeCase& c = GetParam();
  Object* label = run().create_object("label");
  label->set_local_scale({c.text_scale, 1, 1});
  auto* text = label->add_component<UiText>();
  text->set_font_size(20);
  text->set_size(300, 50);
  text->set_text(c.text);
  Object* back = run().create_object("back");
  back->set_local_scale({c.image_scale, 1, 1});
  auto* image = back->add_component<platform::UiImage>();
  // The target is set before the first frame runs, and by the end of that frame the image must
  // have its size.
  back->add_component<game::UI_set_image_width_to_match_text>()->target = text;
  frames(1);
  EXPECT_FLOAT_EQ(image->width(), c.width);
  EXPECT_FLOAT_EQ(image->height(), c.height);
  EXPECT_EQ(log().count("x scale 0"), c.image_scale == 0 ? 1 : 0);
}

// The sizes fit a margin of 100 by 60 around the text, scaled by text scale over image scale. "hi"
// is 20 by 24, giving 120 by 84; at text scale 2 it is 40 by 48, giving 140 by 108; at image scale
// 2 it is 10 by 12, giving 110 by 72. Forty letters need 400, so they wrap at 300 into two lines:
// 300 + 100 by 48 + 60.
INSTANTIATE_TEST_SUITE_P(Table, BackingImage,
                         ::testing::Values(
                             // Wider than its starting rect: the start width plus the margin.
                             SizeCase{"long_text", std::string(40, 'm'), 1, 1, 400, 108},
                             SizeCase{"short_text", "hi", 1, 1, 120, 84},
                             // The x scales, for the height too.
                             SizeCase{"scaled_text", "hi", 2, 1, 140, 108},
                             SizeCase{"scaled_image", "hi", 1, 2, 110, 72},
                             // An image at x scale 0 is sized as if at scale 1, not to infinity.
                             SizeCase{"zero_image_scale", "hi", 1, 0, 120, 84}),
                         [](const auto& info) { return info.param.what; });

TEST_F(WidgetPointer, BackingImageResizesOnlyWhenTheTextChanges) {
  auto* text = run().create_object("label")->add_component<UiText>();
  text->set_text("one");
  Object* back = run().create_object("back");
  auto* image = back->add_component<platform::UiImage>();
  back->add_component<game::UI_set_image_width_to_match_text>()->target = text;
  frames(1);
  // A size the widget would not choose serves as a marker: if it survives the next frames, no
  // resize took place.
  image->set_size(1, 1);
  frames(2);
  EXPECT_EQ(image->width(), 1) << "same text, no resize";
  text->set_text("one more");
  frames(1);
  // The width margin alone is 100, so a resize to any visible text ends above it.
  EXPECT_GT(image->width(), 100);
}

// Two ways to be unusable are covered: no target text at all, and a target but no image on the
// widget's own object. In both cases the whole object goes, not just the component.
TEST_F(WidgetPointer, BackingImageWithoutTextOrImageRemovesItsObject) {
  run().create_object("no_target")->add_component<game::UI_set_image_width_to_match_text>();
  Object* no_image = run().create_object("no_image");
  no_image->add_component<game::UI_set_image_width_to_match_text>()->target =
      run().create_object("label")->add_component<UiText>();
  frames(2);
  EXPECT_EQ(run().find("no_target"), nullptr);
  EXPECT_EQ(run().find("no_image"), nullptr);
}

TEST_F(WidgetPointer, OutlineAndShadowTakeTheValuesOfTheirStart) {
  auto* text = run().create_object("caption")->add_component<UiText>();
  text->object().add_component<game::set_text_outline_and_shadow>();
  frames(1);
  // The level changes only after the widget has had its first frame, so the distances below must
  // be those taken at the start and not follow the new value.
  game::root::state().outline_level = 7;
  frames(1);
  EXPECT_TRUE(text->outline());
  EXPECT_EQ(text->outline_distance(), (platform::Vec2{2, -2}));
  EXPECT_EQ(text->outline_color(), colours::black);
  EXPECT_TRUE(text->shadow());
  EXPECT_EQ(text->shadow_distance(), (platform::Vec2{5, -5}));
  EXPECT_EQ(text->shadow_color(), colours::black);
}

}  // namespace
