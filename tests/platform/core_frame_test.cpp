/*
 * Checks what a frame does in which order, how the clock moves and which objects the lookups
 * return. PhaseProbe joins each hook's name with the phase number last reported through on_phase,
 * so one journal shows both order and phase. Its journal and phase pointers must be set before the
 * first frame, since mark() uses both without a test.
 */
#include <gtest/gtest.h>

#include "core_test_components.h"
#include "support/run_fixture.h"

using coretest::Journal;
using platform::Object;
using Entries = std::vector<std::string>;

namespace {

// Writes which phase each of its hooks ran in.
class PhaseProbe : public platform::Component {
  MURKMOOR_COMPONENT(PhaseProbe, platform::Component)
 public:
  static void describe(platform::ClassBuilder<PhaseProbe>& c) {
    c.op("delayed", &PhaseProbe::delayed);
  }
  Journal* journal = nullptr;
  int* phase = nullptr;
  void mark(const std::string& what) { journal->add(what + "@" + std::to_string(*phase)); }
  void scene_start() override {
    mark("start");
    // A delay of zero still doesn't call at once: the call comes in phase 5 of the same frame,
    // after the update.
    invoke("delayed", 0);
    start_routine(routine());
  }
  void frame_update() override { mark("update"); }
  void end_of_frame() override { mark("end"); }
  void delayed() { mark("delayed"); }
  platform::Routine routine() {
    mark("routine-first");
    co_await platform::next_frame();
    mark("routine-resumed");
  }
};
MURKMOOR_REGISTER_COMPONENT(PhaseProbe)

}  // namespace

class Frame : public testkit::RunTest {
 protected:
  Journal j;
};

TEST_F(Frame, PhasesRunInTheirFixedOrder) {
  // Static storage outlasts the test body, so the callback and the probe's pointer stay valid for
  // whatever the run still does afterwards.
  static int phase;
  phase = 0;
  run().on_phase = [&](int p) { phase = p; };
  auto* probe = run().create_object("probe")->add_component<PhaseProbe>();
  probe->journal = &j;
  probe->phase = &phase;
  frames(2);
  EXPECT_EQ(j.entries, (Entries{"start@1", "routine-first@1", "update@3", "delayed@5", "end@7",
                                "update@3", "routine-resumed@4", "end@7"}));
}

TEST_F(Frame, TimeAdvancesByTheFixedFrameTime) {
  EXPECT_EQ(run().time(), 0.0f);
  frames(64);
  // Exact comparison works because 1/64 is a power of two, so 64 additions reach 1 without
  // rounding.
  EXPECT_EQ(run().time(), 1.0f);
  EXPECT_EQ(run().delta_time(), 1.0f / 64.0f);
  EXPECT_EQ(run().frame_count(), 64);
}

TEST_F(Frame, TagLookupFindsActiveObjectsInCreationOrder) {
  Object* a = run().create_object("a");
  Object* b = run().create_object("b");
  Object* c = run().create_object("c");
  // Tagged in the order c, a, b but created as a, b, c, so finding a first shows that creation
  // order decides.
  c->set_tag("Respawn");
  a->set_tag("Respawn");
  b->set_tag("Respawn");
  EXPECT_EQ(run().find_with_tag("Respawn"), a);
  a->set_active(false);
  EXPECT_EQ(run().find_all_with_tag("Respawn"), (std::vector<Object*>{b, c}));
  b->set_tag("Player");
  EXPECT_EQ(run().find_with_tag("Respawn"), c);
  EXPECT_EQ(run().find_with_tag("Player"), b);
  EXPECT_EQ(run().find_with_tag("None"), nullptr);
  c->destroy();
  frames(1);
  EXPECT_EQ(run().find_with_tag("Respawn"), nullptr);
}

TEST_F(Frame, FindByNameAndPathSeesActiveObjectsOnly) {
  Object* room = run().create_object("room");
  Object* door = run().create_object("door", room);
  EXPECT_EQ(run().find("door"), door);
  EXPECT_EQ(run().find("room/door"), door);
  room->set_active(false);
  EXPECT_EQ(run().find("door"), nullptr);
}
