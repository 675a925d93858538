#pragma once
// The castle's shipped scenes entered from a game in a given state, played by
// taps: the story kit fixture, with a fresh saved game per case and the
// gestures of using an item from the inventory and reading the lines spoken.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "support/story_kit.h"

namespace testkit {

class CastleTest : public StoryKitTest {
 protected:
  // A saved game with nothing recorded and nothing held.
  void new_game();
  // A fresh game with `events` and `items`, in the shipped scene `name`; idle
  // there unless the scene starts a scene of its own.
  void enter(const std::string& name, const std::vector<std::string>& events = {},
             const std::vector<std::string>& items = {});

  // The hotspot class T on the object at `path`; a failure when absent.
  template <class T = game::Interactable_object>
  T* hotspot(std::string_view path) {
    platform::Object* o = object(path);
    T* h = o ? o->get_component<T>() : nullptr;
    if (o && !h) ADD_FAILURE() << path << " has no such hotspot";
    return h;
  }
  // The inventory: the item's slot, the close sign, then the hotspot.
  bool use_item(const std::string& item, std::string_view target);
  // The item in hand goes back, by the deselect button.
  bool put_back();
  // `verb` on the hotspot by taps, then frames until the game waits again.
  bool act(std::string_view target, const std::string& verb);
  // A voice clip of `seconds` for the line `key` (lines without one show 5 s).
  void voice(const std::string& key, float seconds);

  bool has_event(const std::string& e) const;
  // The lines voiced since `from` (an index into `voiced`).
  std::vector<std::string> voiced_since(std::size_t from) const;
};

}  // namespace testkit
