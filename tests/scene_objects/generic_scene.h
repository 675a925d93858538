#pragma once
// A small room for the hotspot and relay tests: the player with a body whose
// use animation calls back through its clip events, the line player with its
// labels, a recording input switch and inventory panel, and the shared pick-up
// sound. Every line started is recorded by its key, in order.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/scenes/Obj_repository.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "support/game_fixture.h"

namespace sceneobjects {

using platform::Vec3;

// Seconds of the player's use clips: the action point ends "grab", the end
// event ends "end_grab".
constexpr float kGrabClip = 0.25f;
constexpr float kEndGrabClip = 0.25f;

// A controller whose trigger `go` plays a clip of `length` seconds that sends
// each (time, operation) event to its object; it also knows every bool named.
std::shared_ptr<const platform::AnimatorController> clip_controller(
    const std::string& go, float length, std::vector<std::pair<float, std::string>> events,
    std::initializer_list<const char*> bools = {});

class SceneTest : public testkit::GameTest {
 protected:
  void SetUp() override;

  // An object at `at` with one component of type T, created after `setup` ran
  // on it (so its scene-data fields are in place before it is created).
  template <class T, class F>
  T* place(const std::string& name, Vec3 at, F&& setup) {
    T* c = nullptr;
    {
      platform::Run::BuildScope scope(run());
      platform::Object* o = run().create_object(name);
      o->set_position(at);
      c = o->add_component<T>();
      setup(*c);
    }
    return c;
  }
  template <class T>
  T* place(const std::string& name, Vec3 at = {}) {
    return place<T>(name, at, [](T&) {});
  }
  // A hotspot next to the player, reached without a walk.
  template <class T, class F>
  T* hotspot(const std::string& name, F&& setup) {
    return place<T>(name, {1, 0, 0}, [&](T& h) {
      h.walk_to_use = false;
      h.walk_to_look = false;
      h.walk_to_talk = false;
      h.display_name = name;
      setup(h);
    });
  }

  // The player's verb on `h` ("grab", "look", "talk"), or an item released on it.
  void verb(game::Interactable_object* h, const std::string& action);
  void use_item(game::Interactable_object* h, const std::string& item);
  // Frames until no line plays, the player is idle and input is free.
  void settle(int max_frames = 4000);
  // A new run with the room built again, for one row of a table.
  void fresh();

  std::vector<std::string> sounds() const;  // clip names started, in order
  std::vector<std::string> icons() const;   // items shown flying to the panel
  int held(const std::string& item) const;
  void give(const std::string& item, int q = 1) { game::root::add_item(item, q, false); }
  bool blocked() const { return game::root::Input_blocked(); }
  static void key(const std::string& k, const std::string& speaker = "cid");

  game::Game_Character* player = nullptr;
  game::floating_text_manager* lines = nullptr;
  testkit::RecordingInventory* inventory = nullptr;
  std::vector<std::string> spoken;  // every line's key, as it starts
  std::vector<float> spoken_at;     // and the time it started
};

}  // namespace sceneobjects
