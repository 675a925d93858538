/*
 * Enters a scene with the given story state and plays it by taps, with waits that poll the game's
 * shared root state frame by frame. Events and items are added to the current game, which is not
 * reset here. Of the waits, idle reports a failure itself when its frames run out, while quiet and
 * choices_shown only return false, so their callers must check the result.
 */
#include "support/chapter3_scene.h"

#include <gtest/gtest.h>

#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"

namespace testkit {

// The events, items and spawn point are set before the scene change, so the scene finds them when
// it starts. Clearing `voiced` makes its indexes count from this entry. The assertion inside
// leaves only this function, not the calling test.
void Chapter3SceneTest::enter_scene(const std::string& scene,
                                    const std::vector<std::string>& events,
                                    const std::vector<std::pair<std::string, int>>& items,
                                    const std::string& spawn) {
  voiced.clear();
  for (const std::string& e : events) game::root::add_event(e);
  for (const auto& [item, q] : items) give(item, q);
  g().player_spawn = spawn;
  game::root::change_scene(scene, true, false);
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == scene; }, 600))
      << "the scene " << scene << " did not show";
  frames(2);
}

bool Chapter3SceneTest::idle(int max_frames) {
  bool ok = until(
      [&] {
        game::floating_text_manager* lines = g().text_manager.get();
        game::Game_Character* p = player();
        // A missing player or line manager counts as idle. The conversation must be empty as well
        // as silent, because lines may still be queued while none is playing.
        return (!p || !p->path) && (!lines || (!lines->talking && lines->conversation.empty())) &&
               !g().current_cutscene_director && !g().current_dialog_tree &&
               !game::root::Input_blocked();
      },
      max_frames);
  // Prints every condition of the wait, so the message shows which of them kept the game busy.
  if (!ok) {
    game::floating_text_manager* lines = g().text_manager.get();
    ADD_FAILURE() << "busy: path " << (player() && player()->path) << ", line "
                  << (lines && (lines->talking || !lines->conversation.empty())) << ", director "
                  << bool(g().current_cutscene_director) << ", tree "
                  << bool(g().current_dialog_tree) << ", input blocked "
                  << game::root::Input_blocked();
  }
  return ok;
}

bool Chapter3SceneTest::quiet(int max_frames) {
  return until(
      [&] {
        game::floating_text_manager* lines = g().text_manager.get();
        return !lines || (!lines->talking && lines->conversation.empty());
      },
      max_frames);
}

bool Chapter3SceneTest::choices_shown(int max_frames) {
  return until([&] { return panel() && panel()->object().active_self(); }, max_frames);
}

std::vector<std::string> Chapter3SceneTest::shown_choices() const {
  std::vector<std::string> keys;
  game::Dialog* p = panel();
  game::Dialog_tree* tree = game::root::state().current_dialog_tree.get();
  if (!p || !p->object().active_self() || !tree) return keys;
  // Walked from the back because the panel holds its lines from bottom to top. An index outside
  // the tree's current items gives "?", which keeps the number and order of the choices visible in
  // a failure message.
  for (auto it = p->itemsObject.rbegin(); it != p->itemsObject.rend(); ++it) {
    if (!*it) continue;
    const int i = (*it)->itemIndex;
    keys.push_back(i >= 0 && i < static_cast<int>(tree->current_items.size())
                       ? tree->current_items[static_cast<std::size_t>(i)]->title
                       : "?");
  }
  return keys;
}

bool Chapter3SceneTest::choose(const std::string& title, int max_frames) {
  if (!choices_shown(max_frames)) {
    ADD_FAILURE() << "no choices showed for " << title;
    return false;
  }
  game::Dialog_tree* tree = game::root::state().current_dialog_tree.get();
  for (auto& line : panel()->itemsObject) {
    if (!line || !tree) continue;
    // The line holds only an index into the tree's current items; the title to compare comes from
    // there. The first match is tapped.
    const int i = line->itemIndex;
    if (i >= 0 && i < static_cast<int>(tree->current_items.size()) &&
        tree->current_items[static_cast<std::size_t>(i)]->title == title)
      return tap(line->object());
  }
  ADD_FAILURE() << "no shown choice " << title
                << " (shown: " << ::testing::PrintToString(shown_choices()) << ")";
  return false;
}

bool Chapter3SceneTest::verb_on(const std::string& hotspot, const std::string& verb) {
  if (inventory() && inventory()->has_item_selected()) {
    open_inventory();
    if (!tap_slot(inventory()->Item_selected())) return false;
    close_inventory();
  }
  // The qualified name is needed: the parameter `verb` hides the inherited method of the same
  // name.
  return StoryKitTest::verb(hotspot, verb);
}

bool Chapter3SceneTest::use_item_on(const std::string& item, const std::string& hotspot) {
  open_inventory();
  // A refused item stays selected: a tap on its own slot puts it back first.
  const std::string held = inventory()->Item_selected();
  // Three cases: with nothing held, only the wanted item is tapped; with another item held, that
  // one is tapped back first; with the wanted item already held, neither tap happens, as a second
  // tap would put it back.
  if (held != "none" && held != item && !tap_slot(held)) return false;
  if (inventory()->Item_selected() != item && !tap_slot(item)) return false;
  close_inventory();
  return tap(hotspot);
}

std::vector<std::string> Chapter3SceneTest::voiced_since(std::size_t from) const {
  // An index at or past the end means that nothing was voiced since, and returning here keeps the
  // iterator below within the list.
  if (from >= voiced.size()) return {};
  return std::vector<std::string>(voiced.begin() + static_cast<long>(from), voiced.end());
}

}  // namespace testkit
