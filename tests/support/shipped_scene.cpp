/*
 * Drives the shipped scenes as a player would, on top of the story kit's taps and waits.
 * enter_scene sets the story state, changes the scene and waits until the player may act; after
 * that a test uses items, picks dialogue choices or waits for the next scene. Choices are read
 * from the panel's line objects and the current dialogue tree together, so both must be present.
 * Helpers that return false mostly leave a test failure behind as well.
 */
#include "support/shipped_scene.h"

#include "engine/dialogue/Dialog.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "platform/audio/audio_system.h"
#include "platform/core/run.h"
#include "story_cutscenes/scene_entry/Cutscene_vigo_chase.h"

namespace testkit {

void ShippedSceneTest::enter_scene(const arrival& a) {
  // Events, items and the spawn name are set before the change, so the scene finds them in place
  // while it is built.
  for (const std::string& e : a.events) game::root::add_event(e);
  for (const std::string& i : a.items) give(i);
  game::root::state().player_spawn = a.spawn;
  // Entering the scene shown builds it again: wait for its old objects to go.
  platform::Ref<platform::Object> before;
  // The scene name alone cannot tell a rebuild of the same scene from the old one. The reference
  // to the old player turns empty when that object is destroyed, which marks the change as done;
  // without a player there is nothing to wait for.
  if (game::Game_Character* p = player()) before = &p->object();
  game::root::change_scene(a.scene, true, false);
  ASSERT_TRUE(until([&] { return scene() == a.scene && !before; }, 600)) << "no scene " << a.scene;
  frames(2);
  settle();
  // Lines spoken on arrival are dropped, so a test sees those of its own steps.
  voiced.clear();
}

bool ShippedSceneTest::until_scene(const std::string& name, int max_frames) {
  const bool there = until([&] { return scene() == name; }, max_frames);
  // The wait has already recorded the failure; returning here avoids settling in the wrong scene.
  if (!there) return false;
  frames(2);
  settle();
  return true;
}

bool ShippedSceneTest::use_item(const std::string& item, const std::string& hotspot) {
  // A refused item stays selected: the hotspot is tapped with it again.
  if (inventory()->Item_selected() != item) {
    open_inventory();
    // Another item selected is put back first, at its own slot.
    if (inventory()->has_item_selected() && !tap_slot(inventory()->Item_selected())) return false;
    // This has to come after the earlier selection is put back, and the panel must be open for the
    // slot to be tapped.
    if (!tap_slot(item)) return false;
    close_inventory();
  }
  return tap(hotspot);
}

std::string ShippedSceneTest::hover_name(const std::string& path) {
  // object() fails the test when the path is unknown; an object without this component gives an
  // empty name with no failure.
  auto* hotspot = on<game::Interactable_object>(path);
  return hotspot ? hotspot->Display_name() : "";
}

namespace {

std::string title_of(game::Dialog_tree& tree, int index) {
  // A line can carry an index outside the tree's current items; "?" stands in for its title rather
  // than reading past the end.
  if (index < 0 || index >= static_cast<int>(tree.current_items.size())) return "?";
  return tree.current_items[static_cast<std::size_t>(index)]->title;
}

}  // namespace

std::vector<std::string> ShippedSceneTest::shown_choices() {
  std::vector<std::string> keys;
  game::Dialog* p = panel();
  game::Dialog_tree* tree = g().current_dialog_tree.get();
  if (!p || !p->object().active_self() || !tree) return keys;
  // The panel holds its lines from the bottom up, so they are walked backwards to list the top one
  // first.
  for (auto it = p->itemsObject.rbegin(); it != p->itemsObject.rend(); ++it)
    if (*it) keys.push_back(title_of(*tree, (*it)->itemIndex));
  return keys;
}

bool ShippedSceneTest::choose(const std::string& title) {
  if (!until([&] { return !shown_choices().empty(); }, 12000)) return false;
  // Not null here: shown_choices gives no keys without a tree, and the wait above ended on a list
  // that was not empty.
  game::Dialog_tree* tree = g().current_dialog_tree.get();
  for (auto& line : panel()->itemsObject)
    if (line && title_of(*tree, line->itemIndex) == title) return tap(line->object());
  ADD_FAILURE() << "no choice " << title << " on the panel";
  return false;
}

std::vector<std::string> ShippedSceneTest::sounds() {
  std::vector<std::string> out;
  for (const platform::SoundPlay& p : run().audio().plays()) out.push_back(p.clip);
  return out;
}

void ShippedSceneTest::hold_off_vigo() {
  // Pushes the appearance out to a million on its timer. A scene without the chase object is left
  // as it is.
  if (platform::Object* chase = run().find("vigo_chase"))
    if (auto* c = chase->get_component<game::Cutscene_vigo_chase>()) c->timer_vigo_appears = 1e6f;
}

}  // namespace testkit
