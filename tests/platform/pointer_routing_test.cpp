/*
 * Simulated mouse and touch gestures are turned into hook calls on the components of the object
 * under the pointer, and these tests pin down who is called and in which order. The fixture sets
 * up a camera and makes boxes whose Recorder appends each call to one shared event list. A test
 * performs gestures through the testkit helpers and then reads the list with take() or only().
 * Both empty it, so a check sees just what happened since the previous read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/core/layers.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/box_collider.h"
#include "support/pointer_driver.h"
#include "support/run_fixture.h"

namespace {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

// Writes "<object>.<event>" for every pointer hook it gets.
class Recorder : public platform::Component {
 public:
  // Holds a reference, so the list must outlive every hook call.
  explicit Recorder(std::vector<std::string>& out) : out_(out) {}
  void pointer_enter() override { note("enter"); }
  void pointer_exit() override { note("exit"); }
  void pointer_over() override { note("over"); }
  void pointer_down() override { note("down"); }
  void pointer_up() override { note("up"); }
  void pointer_click() override { note("click"); }

 private:
  // The "name.event" form is what only() splits on, so the two must change together.
  void note(const char* what) { out_.push_back(name() + "." + what); }
  std::vector<std::string>& out_;
};

class PointerRouting : public testkit::RunTest {
 protected:
  PointerRouting() {
    Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->set_position({0, 0, -10});
    cam->add_component<platform::Camera>()->set_orthographic_size(5);
  }
  // A 2 x 2 box at (x, y) with depth z, recording its events unless told not to.
  Object* target(const char* name, Vec3 at, bool handler = true) {
    // Without a handler the object still has its collider and can be hit; it just records nothing.
    Object* o = run().create_object(name);
    o->set_position(at);
    o->add_component<platform::BoxCollider>()->set_size({2, 2});
    if (handler) o->add_component<Recorder>(events);
    return o;
  }
  // Hands over the recorded events and leaves the list empty for the next gesture.
  std::vector<std::string> take() { return std::exchange(events, {}); }
  // Drops the events of other kinds as well, since it reads through take(). The dot in the suffix
  // makes it match the whole event name.
  std::vector<std::string> only(const std::string& event) {
    std::vector<std::string> out;
    for (auto& e : take())
      if (e.ends_with("." + event)) out.push_back(e);
    return out;
  }

  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// All three boxes cover (0.2, 0.2), and the smallest z wins although "back" was created first.
// "front" starts at x -0.5, so at -0.8 only "back" and "middle" are left, and z 0 beats z 5.
TEST_F(PointerRouting, NearestByZWins) {
  target("back", {0, 0, 5});
  target("front", {0.5f, 0, -1});
  target("middle", {0, 0.5f, 0});
  testkit::tap_world(run(), {0.2f, 0.2f});
  EXPECT_EQ(only("click"), Events{"front.click"});
  testkit::tap_world(run(), {-0.8f, 0.2f});  // off "front"
  EXPECT_EQ(only("click"), Events{"middle.click"});
}

TEST_F(PointerRouting, EqualZGoesToTheEarlierInSceneOrder) {
  Object* first = target("first", {0, 0, 0});
  target("second", {0, 0, 0});
  // Re-enabling registers "first" again after "second": scene order must still decide.
  auto* box = first->get_component<platform::BoxCollider>();
  box->set_enabled(false);
  box->set_enabled(true);
  testkit::tap_world(run(), {0, 0});
  EXPECT_EQ(only("click"), Events{"first.click"});
}

// A skipped collider must let the press through to the box behind it rather than swallow it, so
// each case expects exactly one click, on "behind".
TEST_F(PointerRouting, SkippedColliders) {
  struct Case {
    const char* what;
    std::function<void(Object&)> spoil;
  };
  const Case cases[] = {
      {"ignore raycast layer", [](Object& o) { o.set_layer(platform::layers::ignore_raycast); }},
      {"inactive object", [](Object& o) { o.set_active(false); }},
      {"inactive parent",
       [](Object& o) {
         // Only the parent is switched off; the object's own active flag stays on. The parent has
         // no collider, so it cannot disturb the later cases.
         Object* p = o.run().create_object("parent");
         o.set_parent(p);
         p->set_active(false);
       }},
      {"disabled collider",
       [](Object& o) { o.get_component<platform::BoxCollider>()->set_enabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case's clean-up frame may have recorded.
    events.clear();
    Object* behind = target("behind", {0, 0, 1});
    Object* front = target("front", {0, 0, 0});
    c.spoil(*front);
    testkit::tap_world(run(), {0, 0});
    EXPECT_EQ(only("click"), Events{"behind.click"});
    behind->destroy();
    front->destroy();
    run().step();
  }
}

TEST_F(PointerRouting, ReenabledColliderIsHitAgain) {
  Object* o = target("box", {0, 0, 0});
  auto* box = o->get_component<platform::BoxCollider>();
  box->set_enabled(false);
  // Here a whole frame passes while the collider is off, unlike the immediate toggle in the scene
  // order test.
  run().step();
  box->set_enabled(true);
  testkit::tap_world(run(), {0, 0});
  EXPECT_EQ(only("click"), Events{"box.click"});
}

// "a" spans x -4..-2 and "b" 2..4. The press target gets the up wherever the pointer is released,
// but a click needs press and release on the same object, so dragging from "a" to "b" clicks
// neither.
TEST_F(PointerRouting, ClickOnlyWhenReleasedOverThePressTarget) {
  target("a", {-3, 0, 0});
  target("b", {3, 0, 0});
  testkit::drag_world(run(), {-3, 0}, {3, 0});
  Events e = take();
  EXPECT_NE(std::find(e.begin(), e.end(), "a.up"), e.end()) << "up goes to the press target";
  EXPECT_EQ(std::count_if(e.begin(), e.end(), [](auto& s) { return s.ends_with(".click"); }), 0);
  EXPECT_EQ(std::find(e.begin(), e.end(), "b.up"), e.end());

  testkit::drag_world(run(), {-3, 0}, {0, 4});  // release over nothing
  EXPECT_EQ(only("up"), Events{"a.up"});

  testkit::drag_world(run(), {-3, 0.5f}, {-3, -0.5f});  // moved, still on it
  EXPECT_EQ(only("click"), Events{"a.click"});
}

// Each helper accounts for one round of events. Entering gives enter and over, staying gives over,
// the press gives over and down, the release gives over, up and click, and leaving gives exit.
// Over therefore comes before the button events, and up before click.
TEST_F(PointerRouting, MouseEnterOverExitOrder) {
  target("a", {0, 0, 0});
  testkit::hover_world(run(), {4, 4});
  testkit::hover_world(run(), {0, 0});
  testkit::hover_world(run(), {0.5f, 0});
  testkit::press_world(run(), {0.5f, 0});
  testkit::release_world(run(), {0.5f, 0});
  testkit::hover_world(run(), {4, 4});
  EXPECT_EQ(take(), (Events{"a.enter", "a.over", "a.over", "a.over", "a.down", "a.over", "a.up",
                            "a.click", "a.exit"}));
}

TEST_F(PointerRouting, MovingBetweenTargetsExitsBeforeEntering) {
  target("a", {-1, 0, 0});
  target("b", {1.5f, 0, 0});
  testkit::hover_world(run(), {-1, 0});
  take();
  testkit::hover_world(run(), {1.5f, 0});
  EXPECT_EQ(take(), (Events{"a.exit", "b.enter", "b.over"}));
}

// A finger has a position only while it touches. The tap must therefore send the exit itself,
// right after the click, and a later hover finds nothing to leave.
TEST_F(PointerRouting, TouchEntersBeforeDownAndExitsAfterUp) {
  run().input().set_touch_screen(true);
  target("a", {0, 0, 0});
  testkit::hover_world(run(), {0, 0});  // a finger not touching is nowhere
  EXPECT_TRUE(take().empty());
  testkit::tap_world(run(), {0, 0});
  EXPECT_EQ(take(), (Events{"a.enter", "a.over", "a.down", "a.over", "a.up", "a.click", "a.exit"}));
  testkit::hover_world(run(), {0, 0});
  EXPECT_TRUE(take().empty());
}

// The nearest collider is chosen before anyone asks whether it has a handler, so a plain box
// shields what lies behind it.
TEST_F(PointerRouting, HandlerlessColliderTakesThePress) {
  target("floor", {0, 0, 5});
  target("blocker", {0, 0, 0}, /*handler=*/false);
  testkit::tap_world(run(), {0, 0});
  EXPECT_TRUE(only("click").empty());
  EXPECT_EQ(run().pointer().hovered()->name(), "blocker");
}

// Three recorders sit on one object and the third is disabled, hence two clicks.
TEST_F(PointerRouting, EveryEnabledComponentOfTheTargetIsTold) {
  Object* o = target("a", {0, 0, 0});
  o->add_component<Recorder>(events);
  o->add_component<Recorder>(events)->set_enabled(false);
  testkit::tap_world(run(), {0, 0});
  EXPECT_EQ(only("click"), (Events{"a.click", "a.click"}));
}

TEST_F(PointerRouting, TargetDestroyedWhilePressedGetsNothingMore) {
  Object* a = target("a", {0, 0, 0});
  target("behind", {0, 0, 1});
  testkit::press_world(run(), {0, 0});
  a->destroy();
  run().step();
  // Discards the events of the press, so that only those of the release are checked.
  take();
  testkit::release_world(run(), {0, 0});
  // "behind" is now under the pointer, but it was not pressed, so the release must not click it.
  EXPECT_TRUE(only("click").empty());
  EXPECT_EQ(run().pointer().press_target(), nullptr);
  // A fresh tap shows that the lost target does not block later presses.
  testkit::tap_world(run(), {0, 0});
  EXPECT_EQ(only("click"), Events{"behind.click"});
}

// Destroys its own object when clicked, as a one-shot button does.
class SelfDestroyer : public platform::Component {
 public:
  // Runs in the middle of the click being delivered, so the router's hover and press records must
  // not outlive the object.
  void pointer_click() override { object().destroy(); }
};

TEST_F(PointerRouting, TargetDestroyingItselfOnClickIsLeftAlone) {
  Object* a = target("a", {0, 0, 0});
  a->add_component<SelfDestroyer>();
  testkit::tap_world(run(), {0, 0});
  EXPECT_EQ(run().pointer().hovered(), nullptr);
  testkit::hover_world(run(), {4, 4});  // the exit has nobody left to go to
  EXPECT_EQ(only("exit"), Events{});
  // "a" held the only collider of the run, so zero shows that it was unregistered.
  EXPECT_EQ(run().pointer().collider_count(), 0u);
}

// No frame runs between switching the object off and the release, so the active state has to be
// looked at when the release is handled.
TEST_F(PointerRouting, PressTargetDeactivatedBeforeTheReleaseIsNotClicked) {
  Object* a = target("a", {0, 0, 0});
  target("behind", {0, 0, 1});
  testkit::press_world(run(), {0, 0});
  a->set_active(false);
  take();
  testkit::release_world(run(), {0, 0});
  EXPECT_TRUE(only("click").empty());
}

// At first the box reaches only x 0.25, so a tap at 1 misses; at size 3 it reaches 1.5. The new
// size has to count without registering the collider again.
TEST_F(PointerRouting, BoxAddedAtRunTimeAndResizedEachFrame) {
  Object* o = run().create_object("late");
  o->add_component<Recorder>(events);
  run().step();
  auto* box = o->add_component<platform::BoxCollider>();
  box->set_size({0.5f, 0.5f});
  testkit::tap_world(run(), {1, 0});
  EXPECT_TRUE(only("click").empty());
  box->set_size({3, 3});
  testkit::tap_world(run(), {1, 0});
  EXPECT_EQ(only("click"), Events{"late.click"});
}

TEST_F(PointerRouting, NoMainCameraRoutesNothingAndSaysSo) {
  // A run of its own, because the fixture's run already has a camera. It records into the
  // fixture's list, which outlives it.
  platform::Run bare;
  Object* o = bare.create_object("a");
  o->add_component<platform::BoxCollider>();
  o->add_component<Recorder>(events);
  bare.input().press();
  bare.step();
  // The second frame shows that the message is not repeated each frame.
  bare.step();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(bare.log().count("no main camera"), 1);
}

TEST_F(PointerRouting, CollidersRegisterWhileEnabledAndActive) {
  std::size_t base = run().pointer().collider_count();
  Object* o = target("a", {0, 0, 0});
  EXPECT_EQ(run().pointer().collider_count(), base + 1);
  o->set_active(false);
  EXPECT_EQ(run().pointer().collider_count(), base);
  // Registered again first, so that the final count shows destruction removing the collider and
  // not the earlier deactivation.
  o->set_active(true);
  o->destroy();
  run().step();
  EXPECT_EQ(run().pointer().collider_count(), base);
}

}  // namespace
