/*
 * Checks loading scenes by name, what a scene change destroys or keeps, templates, and state held
 * per run. Scenes and templates are registered as callbacks that build their objects in the run
 * they are given. A load is only a request, and the frames after it do the work. The recorders in
 * both scenes share one journal, which lets a test compare the order of hooks across a scene
 * change.
 */
#include <gtest/gtest.h>

#include "core_test_components.h"
#include "support/run_fixture.h"

using coretest::add_recorder;
using coretest::Journal;
using coretest::Recorder;
using platform::Object;
using platform::Ref;

class Scenes : public testkit::RunTest {
 protected:
  void SetUp() override {
    run().scenes().register_scene("one", [this](platform::Run& r) {
      add_recorder(r.create_object("one_obj"), journal, "one");
    });
    run().scenes().register_scene("two", [this](platform::Run& r) {
      add_recorder(r.create_object("two_obj"), journal, "two");
    });
  }
  Journal journal;
};

TEST_F(Scenes, LoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto load = run().scenes().load_async("one");
  // The request has built nothing yet, so there is still time to hold the activation back before
  // the first frame.
  load->allow_activation = false;
  EXPECT_EQ(load->progress(), 0.0f);
  EXPECT_TRUE(journal.entries.empty());  // never inside the request
  frames(1);
  EXPECT_EQ(load->progress(), 0.9f);
  frames(10);
  EXPECT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->done());
  EXPECT_EQ(run().scenes().active_scene_name(), "");
  load->allow_activation = true;
  frames(1);
  EXPECT_TRUE(load->done());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(run().scenes().active_scene_name(), "one");
  EXPECT_NE(run().find("one_obj"), nullptr);
}

TEST_F(Scenes, ActivationDestroysNonPersistentObjectsAndKeepsPersistentOnes) {
  run().scenes().load("one");
  frames(2);
  Object* keeper = run().create_object("keeper");
  keeper->set_persistent();
  // Refs are taken before the change because a raw pointer couldn't show whether its object
  // survived.
  Ref<Object> kept(keeper);
  Ref<Object> old(run().find("one_obj"));
  Ref<Recorder> old_component(old->get_component<Recorder>());
  ASSERT_TRUE(old);
  run().scenes().load("two");
  frames(2);
  EXPECT_FALSE(old);
  EXPECT_FALSE(old_component);
  EXPECT_TRUE(kept);
  EXPECT_NE(run().find("two_obj"), nullptr);
  // The new scene's components are created and enabled before any of them starts.
  auto& e = journal.entries;
  // Gives an entry's position in the journal; an absent entry gets the journal's size, which is
  // after all real ones.
  auto at = [&](const std::string& s) { return std::find(e.begin(), e.end(), s) - e.begin(); };
  EXPECT_LT(at("one.destroy"), at("two.create"));
  EXPECT_LT(at("two.enable"), at("two.start"));
}

TEST_F(Scenes, UnknownSceneIsLoggedAndDoneWithoutHanging) {
  auto load = run().scenes().load_async("nowhere");
  // Already done when the call returns, so code that waits for done() goes on; failed() tells this
  // from a success.
  EXPECT_TRUE(load->done());
  EXPECT_TRUE(load->failed());
  EXPECT_TRUE(log().contains("nowhere"));
  frames(2);
  EXPECT_EQ(run().scenes().active_scene_name(), "");
}

TEST_F(Scenes, TemplatesInstantiateUnderAParentAndGetTheirHooks) {
  run().scenes().register_template("props/lamp", [this](platform::Run& r, Object* parent) {
    Object* lamp = r.create_object("lamp", parent);
    add_recorder(lamp, journal, "lamp");
    return lamp;
  });
  Object* room = run().create_object("room");
  room->set_local_position({10, 0, 0});
  // The position is local to the parent: (10, 0, 0) plus (1, 2, 0) gives (11, 2, 0).
  Object* lamp = run().scenes().instantiate("props/lamp", room, platform::Vec3{1, 2, 0});
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->parent(), room);
  EXPECT_EQ(lamp->position(), (platform::Vec3{11, 2, 0}));
  // Both hooks ran inside instantiate(), and start is absent because no frame has run.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"lamp.create", "lamp.enable"}));
  EXPECT_EQ(run().scenes().instantiate("props/missing", room), nullptr);
  EXPECT_TRUE(log().contains("props/missing"));
}

TEST_F(Scenes, ClassWideStateIsPerRun) {
  struct Counter {
    int value = 0;
  };
  run().state<Counter>().value = 5;
  EXPECT_EQ(platform::Run::current().state<Counter>().value, 5);
  restart({});
  // The restarted run makes its own Counter, which begins at 0 again.
  EXPECT_EQ(run().state<Counter>().value, 0);
}
