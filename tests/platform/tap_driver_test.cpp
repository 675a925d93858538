// The tests' tap by object name: it taps where the player would touch and
// refuses, with what it found, a target the player could not reach.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/camera/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"
#include "support/run_fixture.h"
#include "support/tap_driver.h"

namespace {

using platform::Object;

struct Clicks : platform::Component {
  int clicks = 0;
  void pointer_click() override { ++clicks; }
};

class TapDriver : public testkit::RunTest {
 protected:
  TapDriver() {
    Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->set_position({0, 0, -10});
    cam->add_component<platform::Camera>()->set_orthographic_size(5);
    Object* panel = run().create_object("panel");
    button = run().create_object("button", panel);
    button->set_position({2, 1, 0});
    button->add_component<platform::BoxCollider>();
    clicks = button->add_component<Clicks>();
  }
  Object* button = nullptr;
  Clicks* clicks = nullptr;
};

TEST_F(TapDriver, TapsTheCentreOfTheNamedObject) {
  EXPECT_EQ(testkit::find_any(run(), "panel/button"), button);
  EXPECT_EQ(testkit::tap_fault(run(), *button), "");
  EXPECT_TRUE(testkit::tap_object(run(), "panel/button"));
  EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(TapDriver, SaysWhyATargetCannotBeReached) {
  struct Case {
    const char* what;
    std::function<void(Object&)> spoil;
    std::string fault;
  };
  const Case cases[] = {
      {"inactive", [](Object& b) { b.set_active(false); }, "it is inactive"},
      {"inactive parent", [](Object& b) { b.parent()->set_active(false); }, "panel is inactive"},
      {"no tap area",
       [](Object& b) { b.remove_component(b.get_component<platform::BoxCollider>()); },
       "it has neither a collider nor an interface element (or no camera shows it)"},
      {"out of view",
       [](Object& b) {
         b.set_position({12, 1, 0});
       },
       "its centre (2256.0, 648.0) is off the screen (1920 x 1080)"},
      {"covered",
       [](Object& b) {
         Object* lid = b.run().create_object("lid");
         lid->set_position({2, 1, -1});
         lid->add_component<platform::BoxCollider>()->set_size({3, 3});
       },
       "a tap at (1176.0, 648.0) reaches lid instead"},
      {"disabled collider",
       [](Object& b) { b.get_component<platform::BoxCollider>()->set_enabled(false); },
       "a tap at (1176.0, 648.0) reaches nothing (no enabled collider there)"},
  };
  // A fresh run per case, each spoiling its own button.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart({});
    Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->set_position({0, 0, -10});
    cam->add_component<platform::Camera>()->set_orthographic_size(5);
    Object* b = run().create_object("button", run().create_object("panel"));
    b->set_position({2, 1, 0});
    b->add_component<platform::BoxCollider>();
    auto* counter = b->add_component<Clicks>();
    c.spoil(*b);
    run().step();
    EXPECT_EQ(testkit::tap_fault(run(), *b), c.fault);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(testkit::tap_object(run(), *b)), c.fault);
    EXPECT_EQ(counter->clicks, 0) << "nothing is tapped";
  }
  restart({});
  EXPECT_NONFATAL_FAILURE(testkit::tap_object(run(), "nowhere/button"),
                          "tap nowhere/button: there is no object at that path");
}

}  // namespace
