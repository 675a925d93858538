#pragma once
// A scene of the shipped content entered as a chapter's play reaches it: the
// story's events and items set first, the arrival point named, the change made
// without a fade; then frames run until the player may act (a first-visit
// monologue ends first). Helpers read the trace of lines and the hover label.
#include <initializer_list>
#include <string>
#include <vector>

#include "support/story_kit.h"

namespace testkit {

class ShippedSceneTest : public StoryKitTest {
 protected:
  struct arrival {
    std::string scene;
    std::string spawn = "none";
    std::vector<std::string> events{};
    std::vector<std::string> items{};
  };
  // Returns once the scene shows and the player may act (voiced is cleared).
  void enter_scene(const arrival& a);
  // The player's way of using an item on a hotspot: the inventory opened, the
  // item's slot tapped, the panel closed at its sign, the hotspot tapped.
  bool use_item(const std::string& item, const std::string& hotspot);
  // The label a hover over the hotspot shows (its localized name).
  std::string hover_name(const std::string& path);
  bool has_event(const std::string& e) const { return game::root::get_event(e); }
  // The component of type T on the object at `path`.
  template <class T>
  T* on(const std::string& path) {
    platform::Object* o = object(path);
    return o ? o->get_component<T>() : nullptr;
  }
  std::string scene() { return run().scenes().active_scene_name(); }
  // Runs frames until the scene is `name` and the player may act.
  bool until_scene(const std::string& name, int max_frames = 30000);
  // The title keys of the choices on the panel, top to bottom, of the current tree.
  std::vector<std::string> shown_choices();
  // Waits for the choices, then taps the one with that title key on the panel.
  bool choose(const std::string& title);
  // Every sound clip played so far, in order.
  std::vector<std::string> sounds();
  // Keeps Vigo from chasing the player out while a test takes its time.
  void hold_off_vigo();
};

}  // namespace testkit
