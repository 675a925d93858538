#pragma once
// A shipped scene of Dan's house or the underworld, entered with the story's
// state a test gives it, and played by taps: verbs through the verb menu, an
// item from the inventory panel, a choice on the choice panel. Waits follow
// what the game is busy with: a line, a conversation, a sequence, a walk.
#include <string>
#include <utility>
#include <vector>

#include "support/story_kit.h"

namespace testkit {

class Chapter3SceneTest : public StoryKitTest {
 protected:
  // Records the events and gives the items, then changes to the scene without
  // a fade (at `spawn` when given) and runs until it is shown.
  void enter_scene(const std::string& scene, const std::vector<std::string>& events = {},
                   const std::vector<std::pair<std::string, int>>& items = {},
                   const std::string& spawn = "none");

  // The hotspot's verb ("grab", "look", "talk") through the verb menu; an item
  // still selected after a refusal is put back first.
  bool verb_on(const std::string& hotspot, const std::string& verb);
  // Opens the panel, taps the item's slot, closes the panel, taps the hotspot.
  bool use_item_on(const std::string& item, const std::string& hotspot);
  // Waits for the choice panel and taps the choice with that title key.
  bool choose(const std::string& title, int max_frames = 8000);
  // The title keys of the shown choices, top to bottom.
  std::vector<std::string> shown_choices() const;

  // Frames until no line plays, no sequence or conversation is current, the
  // player stands still and input is free.
  bool idle(int max_frames = 20000);
  // Frames until no line plays (the game may still be busy otherwise).
  bool quiet(int max_frames = 4000);
  // Frames until the choice panel shows.
  bool choices_shown(int max_frames = 8000);

  bool event(const std::string& name) const { return game::root::get_event(name); }
  // The line keys voiced from index `from` on.
  std::vector<std::string> voiced_since(std::size_t from) const;
};

}  // namespace testkit
