#pragma once
// A fresh run with `root` started on a persistent object, and recording stand-ins
// for the engine classes the global state calls into, so that a test can watch
// what the game does with them.
#include <string>
#include <vector>

#include "engine/characters/Control_Player_Input.h"
#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/Idirectable.h"
#include "engine/hooks/engine_hooks.h"
#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "support/run_fixture.h"

namespace testkit {

// Every call the stand-ins and the hooks see, in order ("inventory.fill_item_page", ...).
struct CallLog {
  std::vector<std::string> calls;
  void add(std::string call) { calls.push_back(std::move(call)); }
  int count(const std::string& call) const;
};

// Only the switch: no catcher of its own to set up, so it stays in a scene
// without a player.
class RecordingInput : public game::Control_Player_Input {
 public:
  CallLog* log = nullptr;
  void scene_start() override {}
  void frame_update() override {}
  void set_block_input(bool b) override {
    input_blocked = b;
    if (log) log->add(b ? "input.block" : "input.free");
  }
};

class RecordingDirector : public platform::Component, public game::Idirectable {
 public:
  int continued = 0;
  void continue_script() override { ++continued; }
};

class RecordingSpeaker : public platform::Component, public game::Italkable {
 public:
  void talk(const std::string&, const std::string&) override {}
  void stop_talk() override {}
};

// The stand-ins below keep only the recorded calls: they set nothing up of
// their own when their scene starts.
class RecordingInventory : public game::Inventory_bh {
 public:
  CallLog* log = nullptr;
  void on_create() override {}
  void scene_start() override {}
  void frame_update() override {}
  void fill_item_page() override { note("inventory.fill_item_page"); }
  void show_item_grab(const std::string& name) override {
    note("inventory.show_item_grab " + name);
  }
  void deselect_item() override { note("inventory.deselect_item"); }

 private:
  void note(std::string s) {
    if (log) log->add(std::move(s));
  }
};

class RecordingMarker : public game::Hotspot_fade_in_and_out {
 public:
  CallLog* log = nullptr;
  std::string label;
  void on_create() override {}
  void scene_start() override {}
  void frame_update() override {}
  void show() override { log->add(label + ".show"); }
  void hide() override { log->add(label + ".hide"); }
};

class RecordingHotspot : public game::Interactable_object {
 public:
  int resets = 0;
  void on_create() override {}
  void scene_start() override {}
  void frame_update() override {}
  void ResetMouseEnter() override { ++resets; }
  void animate_use() override {}
};

// Installs every engine hook so that it writes "hook.<name> <args>" into a log.
void record_hooks(CallLog& log);

class GameTest : public RunTest {
 protected:
  GameTest();
  explicit GameTest(platform::RunConfig config);

  // Puts root on a persistent object and runs its start-up (one frame). The
  // first scene and the debug start's scene exist as empty scenes.
  void start_game();

  game::root_state& g() { return game::root::state(); }
  game::Game& current() { return game::saveload_bh::get_currentGame(); }
  game::root* root_component() { return root_; }

  // A scene object with one stand-in on it.
  template <class T>
  T* add(const std::string& name) {
    return run().create_object(name)->add_component<T>();
  }
  // A registered input controller that records into `calls`.
  RecordingInput* add_input_controller();
  game::Game_Character* add_player(platform::Vec3 position = {});

  CallLog calls;

 private:
  game::root* root_ = nullptr;
};

}  // namespace testkit
