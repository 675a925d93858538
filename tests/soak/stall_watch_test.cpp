// The stall watch on a shipped scene left alone for two minutes of game time:
// what must count as a soft-lock and what must not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game_state.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "stuck_director.h"
#include "tools/soak/game_instance.h"
#include "tools/soak/stall_watch.h"

namespace {

namespace fs = std::filesystem;

struct Still {
  const char* name;
  void (*set_up)(platform::Run&);
  // Whether the watch must have given a reason by the end of the run; an empty answer counts as
  // not locked.
  bool locked;
};

void nothing(platform::Run&) {}

void book_open(platform::Run&) {
  game::root::add_item("biology_book", 1, false);
  game::root::state().inventory->examine("biology_book", "biology_book_desc");
}

void director_stuck(platform::Run& run) {
  auto* d = run.create_object("stuck_director")->add_component<soaktest::StuckDirector>();
  game::root::state().current_cutscene_director = d;
  game::root::set_Input_blocked(true);
}

TEST(StallWatch, TellsASceneNobodyCanLeaveFromOneThatWaitsForATap) {
  for (const Still& c : {
           Still{"free input", nothing, false},
           // Input is blocked while the book shows, but its buttons take taps.
           Still{"a book open in front of the scene", book_open, false},
           Still{"a director that never goes on", director_stuck, true},
       }) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "stall_watch" /
                         (std::string(c.name) + "_" + std::to_string(getpid()));
    // Process ids come round again, so a folder left by an earlier run could bring its data into
    // this game.
    fs::remove_all(dir);
    soak::InstanceConfig config;
    config.content = fs::path(MURKMOOR_SOURCE_DIR) / "content";
    config.data = dir / "data";
    config.config = dir / "config";
    config.startup_scene = "evilcastle";
    soak::GameInstance game(config, {});
    ASSERT_EQ(game.problem(), "");
    soak::StallWatch watch;
    double now = 0;
    // Until the scene waits for the player for a second.
    double idle_since = -1;
    // One busy frame puts idle_since back to -1 and the second starts over: idle at 3.0, busy at
    // 3.5, idle again from 3.6 ends the loop at about 4.6. Thirty seconds of game time is the
    // limit.
    while (now < 30 && (idle_since < 0 || now - idle_since < 1)) {
      game.step();
      now += game.run().delta_time();
      const bool idle = game.scene() == "evilcastle" && app::busy_reason(game.run()).empty();
      idle_since = idle ? (idle_since < 0 ? now : idle_since) : -1;
    }
    ASSERT_EQ(game.scene(), "evilcastle");
    c.set_up(game.run());
    // 120 * 60 is 7200 frames, two minutes at 60 a second, cut short once the watch reports. now
    // runs on from the loop above, so the watch's clock starts above zero.
    for (int frame = 0; frame < 120 * 60 && watch.locked().empty(); ++frame) {
      game.step();
      now += game.run().delta_time();
      watch.frame(game.run(), now);
    }
    EXPECT_EQ(!watch.locked().empty(), c.locked) << watch.locked();
    // Had the book closed, the case would pass as a plain free scene and prove nothing about
    // blocked input.
    if (c.set_up == book_open) {
      EXPECT_TRUE(game::root::Input_blocked()) << "the book closed itself";
    }
    // A failed ASSERT returns before this and leaves the folder; a failed EXPECT still removes it.
    fs::remove_all(dir);
  }
}

}  // namespace
