// The small scene-change components: the timer, the clickable, the keep-alive,
// the loading text, and the overlay following its target.
#include <gtest/gtest.h>

#include "engine/root/root_scene_changes.h"
#include "engine/scenes/change_scene.h"
#include "engine/scenes/change_scene_timer.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "scene_change_kit.h"
#include "support/pointer_driver.h"

namespace {

// Counts the clicks that reach its own object, so a tap stopped by something in front leaves the
// count unchanged.
struct click_counter : platform::Component {
  void pointer_click() override { ++clicks; }
  int clicks = 0;
};

class SceneChangeParts : public scenekit::SceneChangeTest {
 protected:
  // The tag matters as much as the component: the tests expect the overlay to follow the object
  // tagged MainCamera.
  platform::Object* make_camera(platform::Vec3 at) {
    platform::Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->add_component<platform::Camera>();
    cam->set_position(at);
    return cam;
  }

  // Frames until the overlay starts fading, or -1 within `limit` frames.
  int frames_until_fade(int limit) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (fader->fade) return i;
    }
    return -1;
  }
};

TEST_F(SceneChangeParts, TheTimerChangesOnceAfterItsTimeOrAtTheFirstPress) {
  struct Case {
    const char* name;
    int press_at;   // frame of a key press, 0 for none
    int change_at;  // frame the change starts
  };
  for (Case c : {Case{"timeout", 0, 193}, Case{"key at 1 s", 64, 64}}) {
    SCOPED_TRACE(c.name);
    // Each case needs a timer that has not fired and an overlay at rest, so the run is restarted
    // and SetUp called by hand to build the objects again.
    restart({});
    SetUp();
    make_camera({1, 2, -10});
    platform::Object* o = run().create_object("card");
    auto* timer = o->add_component<game::change_scene_timer>();
    timer->scene_name = "tabern";
    if (c.press_at) {
      // Stopping one frame short makes the press land in frame 64: 63 frames pass, the key goes
      // down, and frames_until_fade returns 1, so the sum is 64.
      frames(c.press_at - 1);
      run().input().press_key("space");
    }
    // 3 s, counted down by 1/64 a frame, goes below 0 at the 193rd frame.
    int at = (c.press_at ? c.press_at - 1 : 0) + frames_until_fade(400);
    EXPECT_EQ(at, c.change_at);
    // This flag is what keeps the timer from asking twice; the second press below tests it.
    EXPECT_TRUE(timer->changed);
    EXPECT_EQ(fader->_new_scene, "tabern");
    // A press or the time running on does not start the fade again.
    run().input().release_key("space");
    // The key was released first, so the next press counts as a new one. The alpha must keep
    // rising across it, where a fade begun again would fall back towards 0.
    frames(2);
    float alpha = fader->_alpha;
    run().input().press_key("space");
    frames(1);
    EXPECT_GT(fader->_alpha, alpha);
    until([&] { return run().scenes().active_scene_name() == "tabern"; }, 20);
  }
}

TEST_F(SceneChangeParts, TheTimerHasTheOverlayFollowTheMainCamera) {
  platform::Object* cam = make_camera({1, 2, -10});
  run().create_object("card")->add_component<game::change_scene_timer>()->scene_name = "tabern";
  EXPECT_EQ(fader->target.get(), cam);
  // The overlay sits 0.001 in front of the camera along z, which puts it before everything the
  // camera shows.
  EXPECT_EQ(fader->object().position(), (platform::Vec3{1, 2, -9.999f}));
  // The camera is moved after the fade has begun, so the check covers following during the fade
  // and not just the first placement.
  frames_until_fade(300);
  cam->set_position({4, 0, -10});
  frames(1);
  EXPECT_EQ(fader->object().position(), (platform::Vec3{4, 0, -9.999f}));
}

TEST_F(SceneChangeParts, AClickOnTheChangerFadesToItsScene) {
  make_camera({0, 0, -10});
  platform::Object* door = run().create_object("door");
  // The collider gives the tap something to hit; change_scene gets its click through it.
  door->add_component<platform::BoxCollider>();
  door->add_component<game::change_scene>()->scene_name = "cid_hall";
  frames(1);
  testkit::tap_world(run(), {0, 0});
  EXPECT_TRUE(fader->fade);
  EXPECT_EQ(fader->_new_scene, "cid_hall");
  until([&] { return run().scenes().active_scene_name() == "cid_hall"; }, 20);
}

TEST_F(SceneChangeParts, TheOverlaySwallowsTapsOnlyWhileItFadesToBlack) {
  platform::Object* cam = make_camera({0, 0, -10});
  // The overlay must cover the tapped point and, once it seeks the camera, lie nearer than the
  // button. Otherwise the first tap would reach the button whatever the fade did.
  collider->set_size({40, 30});
  fader->seek_target(cam);
  platform::Object* button = run().create_object("button");
  button->set_persistent(true);
  button->add_component<platform::BoxCollider>();
  auto* counter = button->add_component<click_counter>();
  frames(1);

  // The name none fades to black and back without a load, so the camera and button stay in place
  // for both taps.
  game::root_scene_changes::change_scene("none", false, true);
  testkit::tap_world(run(), {0, 0});
  EXPECT_EQ(counter->clicks, 0);
  // fade turns false when black is reached and the way back begins, the moment the overlay's
  // collider is switched off.
  until([&] { return !fader->fade; }, 20);
  testkit::tap_world(run(), {0, 0});  // fading back in: taps go through
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(SceneChangeParts, OnlyKeptObjectsSurviveASceneChange) {
  platform::Object* kept = run().create_object("kept");
  kept->add_component<game::dont_destroy_on_change_scene_script>();
  // The Ref turns false once its object is destroyed, so it can be tested after the change where a
  // raw pointer would dangle.
  platform::Ref<platform::Object> gone = run().create_object("gone");
  run().scenes().load("tabern");
  // The load is asked for in one frame and the scene becomes active in the second.
  frames(2);
  ASSERT_EQ(run().scenes().active_scene_name(), "tabern");
  EXPECT_NE(run().find("kept"), nullptr);
  EXPECT_FALSE(gone);
}

TEST_F(SceneChangeParts, TheLoadingTextShowsAfterTwoSecondsEnabledAndHidesWhenDisabled) {
  platform::Object* cam = make_camera({0, 0, -10});
  auto* canvas = loading->add_component<platform::Canvas>();
  auto* text = loading->get_component<game::loading_object_bh>();
  loading->set_active(true);
  frames(1);  // its scene start finds the canvas
  // The canvas is known only after the first frame, so the object is switched off and on again to
  // run its enabling step with a canvas to give the camera to.
  loading->set_active(false);
  loading->set_active(true);
  EXPECT_EQ(canvas->render_camera(), cam->get_component<platform::Camera>());

  // 128 frames of 1/64 s make exactly 2 s, and at 2 s the text is still hidden; it appears in
  // frame 129.
  frames(128);
  EXPECT_FALSE(loading_text->active_self());
  EXPECT_FLOAT_EQ(text->time_after_enable, 2.0f);
  frames(1);
  EXPECT_TRUE(loading_text->active_self());

  loading->set_active(false);
  EXPECT_FALSE(loading_text->active_self());
  // Disabling also resets the count, so the next load waits the full two seconds before it shows
  // the text.
  EXPECT_FLOAT_EQ(text->time_after_enable, 0.0f);
}

}  // namespace
