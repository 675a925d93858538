/*
 * Checks the two ways a component does work later: delayed calls, made by operation name through
 * invoke(), and routines, which are coroutines handed to start_routine(). Time moves only through
 * frames(), 1/64 s each, so delays are counted in frames. The two differ when the object is
 * deactivated: delayed calls keep firing, but routines are stopped for good.
 */
#include <gtest/gtest.h>

#include "core_test_components.h"
#include "support/run_fixture.h"

using coretest::add_recorder;
using coretest::Journal;
using coretest::Recorder;
using platform::Object;

class Scheduling : public testkit::RunTest {
 protected:
  Journal j;
  // Leaves the journal null, so pings are counted but not written; a test that needs their order
  // sets it.
  Recorder* recorder(const char* name = "r") {
    auto* r = run().create_object(name)->add_component<Recorder>();
    r->label = name;
    return r;
  }
};

TEST_F(Scheduling, DelayedCallFiresOnceWhenDue) {
  Recorder* r = recorder();
  r->invoke("ping", 0.25f);
  EXPECT_TRUE(r->is_invoking("ping"));
  frames(15);
  EXPECT_EQ(r->pinged, 0);
  frames(1);
  EXPECT_EQ(r->pinged, 1);
  EXPECT_FALSE(r->is_invoking("ping"));
  frames(30);
  EXPECT_EQ(r->pinged, 1);
}

TEST_F(Scheduling, DelayedCallsKeepFiringOnAnInactiveObject) {
  Recorder* r = recorder();
  r->invoke_repeating("ping", 0.0f, 0.25f);
  r->object().set_active(false);
  // 33 frames make 0.516 s, past the third call at 0.5 and well before a fourth at 0.75.
  frames(33);  // due at 0, 0.25 and 0.5
  EXPECT_EQ(r->pinged, 3);
}

TEST_F(Scheduling, DelayedCallsRunByDueTimeThenByScheduling) {
  Recorder* a = recorder("a");
  Recorder* b = recorder("b");
  a->journal = b->journal = &j;
  // Created second but scheduled first, b must win the tie at 0.5 s. Its ping_int is scheduled
  // last yet runs first, as it is due at 0.25.
  b->invoke("ping", 0.5f);
  a->invoke("ping", 0.5f);
  b->invoke("ping_int", 0.25f);
  frames(40);
  std::vector<std::string> calls;
  // Drops the start, update and end entries, which the recorders also write in these frames.
  for (const auto& e : j.entries)
    if (e.find("ping") != std::string::npos) calls.push_back(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"b.ping_int 0", "b.ping", "a.ping"}));
}

TEST_F(Scheduling, DelayedCallsAreCancelledByNameAndOnDestroy) {
  Recorder* r = recorder();
  Recorder* other = recorder("other");
  r->invoke("ping", 0.1f);
  r->invoke("ping_int", 0.1f);
  r->cancel_invoke("ping");
  EXPECT_FALSE(r->is_invoking("ping"));
  EXPECT_TRUE(r->is_invoking("ping_int"));
  other->invoke("ping", 0.1f);
  other->object().destroy();
  frames(20);
  EXPECT_EQ(r->pinged, 0);
}

TEST_F(Scheduling, UnknownOperationIsLoggedNotScheduled) {
  Recorder* r = recorder();
  r->invoke("no_such_thing", 0.1f);
  EXPECT_FALSE(r->is_invoking());
  EXPECT_TRUE(log().contains("no_such_thing"));
}

namespace {

class Blinker : public platform::Component {
  MURKMOOR_COMPONENT(Blinker, platform::Component)
 public:
  int ticks = 0;
  bool finished = false;
  // Ticks before each wait and finishes after the last one. With 0.5 s and 3 times the ticks come
  // at 0, 0.5 and 1 s, and finished is set at 1.5 s.
  platform::Routine count(float period, int times) {
    for (int i = 0; i < times; ++i) {
      ++ticks;
      co_await platform::wait_seconds(period);
    }
    finished = true;
  }
  platform::Routine deactivate_self() {
    co_await platform::next_frame();
    object().set_active(false);  // stops this very routine, safely
    // Still runs, since a routine is only cut at a suspension; the co_await below is the one it
    // never returns from.
    ++ticks;
    co_await platform::next_frame();
    ++ticks;
  }
};
MURKMOOR_REGISTER_COMPONENT(Blinker)

}  // namespace

TEST_F(Scheduling, RoutineWaitsSecondsAndFinishes) {
  auto* b = run().create_object("b")->add_component<Blinker>();
  b->start_routine(b->count(0.5f, 3));
  EXPECT_EQ(b->ticks, 1);  // the first segment runs at once
  frames(31);
  EXPECT_EQ(b->ticks, 1);
  frames(1);
  EXPECT_EQ(b->ticks, 2);
  // 31 frames were 0.484 s and 32 were 0.5 s; these bring the total to 96, or 1.5 s, where the
  // third wait ends.
  frames(64);
  EXPECT_TRUE(b->finished);
}

TEST_F(Scheduling, RoutinesStopOnDeactivationAndDoNotComeBack) {
  auto* b = run().create_object("b")->add_component<Blinker>();
  auto id = b->start_routine(b->count(1.0f / 64, 100));
  frames(2);
  int ticks = b->ticks;
  b->object().set_active(false);
  EXPECT_FALSE(b->routine_running(id));
  b->object().set_active(true);
  frames(5);
  EXPECT_EQ(b->ticks, ticks);
}

TEST_F(Scheduling, RoutineThatDeactivatesItsObjectEndsCleanly) {
  auto* b = run().create_object("b")->add_component<Blinker>();
  b->start_routine(b->deactivate_self());
  frames(5);
  EXPECT_EQ(b->ticks, 1);  // ran to its next suspension, then was stopped
}

TEST_F(Scheduling, RoutineIsRefusedOnAnInactiveObject) {
  auto* b = run().create_object("b")->add_component<Blinker>();
  b->object().set_active(false);
  // An id of 0 means refused. As count() has already been called here, ticks staying 0 also shows
  // that a routine's body doesn't run until it is started.
  EXPECT_EQ(b->start_routine(b->count(0.1f, 3)), 0u);
  EXPECT_EQ(b->ticks, 0);
}

TEST_F(Scheduling, RoutineStopsWithItsDestroyedOwner) {
  auto* b = run().create_object("b")->add_component<Blinker>();
  b->start_routine(b->count(1.0f / 64, 100));
  b->object().destroy();
  frames(3);  // nothing touches the freed component
  SUCCEED();
}
