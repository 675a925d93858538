/*
 * Reads the engine's shared root state and puts it into words. busy_reason and blocked_reason go
 * through possible causes in a fixed order and name the first that applies, so an earlier cause
 * hides a later one. shown_choices pairs the current conversation's text keys with the objects to
 * tap, in one of two layouts. The pointers it returns refer to live scene objects, so use them
 * before those objects can be destroyed.
 */
#include "game_state.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_item.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/dialogue/btn_dialog_bh.h"
#include "engine/dialogue/dialog_collider_mouseEvents_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/physics/collider.h"

namespace app {

std::string quoted(const platform::Object* object) {
  return object ? "'" + object->path() + "'" : std::string("nothing");
}

std::string component_name_of(const platform::Component* c) {
  if (!c) return "none";
  return c->class_info().name + " on " + c->object().path();
}

std::string scene_description(platform::Run& run) {
  std::string out = "'" + run.scenes().active_scene_name() + "'";
  if (run.scenes().loading()) out += " (another scene is loading)";
  return out;
}

namespace {

std::string line_showing() {
  game::floating_text_manager* lines = game::root::state().text_manager.get();
  if (!lines || lines->conversation.empty()) return {};
  // A filled conversation with talking still false also gives a reason, so busy_reason does not
  // report idle in that gap.
  if (!lines->talking) return "a line is about to show ('" + lines->get_current_line() + "')";
  return "the line '" + lines->get_current_line() + "' shows";
}

}  // namespace

std::string blocked_reason(platform::Run& run) {
  (void)run;
  // Asked first because a current director or conversation is reported here only as the cause of a
  // block, not for itself.
  if (!game::root::Input_blocked()) return {};
  game::root_state& s = game::root::state();
  if (game::Idirectable* d = s.current_cutscene_director.get())
    return "input is blocked: the director " + component_name(d) + " is current";
  if (game::Dialog_tree* tree = s.current_dialog_tree.get())
    return "input is blocked: the conversation " + component_name(tree) + " is current";
  if (std::string line = line_showing(); !line.empty()) return "input is blocked: " + line;
  return "input is blocked";
}

std::string busy_reason(platform::Run& run) {
  if (run.scenes().loading()) return "a scene is loading";
  game::root_state& s = game::root::state();
  // The fader keeps the game busy in two cases: its object is active, or level_rdy is still false
  // even with the object inactive. Without a fader the test is skipped.
  if (game::screen_fade_bh* fader = s.screen_fader.get();
      fader && (fader->object().active_in_hierarchy() || !game::screen_fade_bh::state().level_rdy))
    return "the screen fades";
  if (game::Idirectable* d = s.current_cutscene_director.get())
    return "the director " + component_name(d) + " is current";
  if (game::Dialog_tree* tree = s.current_dialog_tree.get())
    return "the conversation " + component_name(tree) + " is current";
  if (std::string line = line_showing(); !line.empty()) return line;
  // Catches a block with none of the causes above, so the game is not taken for idle while it
  // refuses input.
  if (game::root::Input_blocked()) return "input is blocked";
  if (game::Game_Character* player = s.player_script.get(); player && player->path)
    return "the player walks";
  return {};
}

std::vector<ShownChoice> shown_choices() {
  std::vector<ShownChoice> out;
  game::Dialog_tree* tree = game::root::state().current_dialog_tree.get();
  if (!tree) return out;
  auto key_of = [tree](int index) -> std::string {
    // An index outside current_items gives an empty key, and the choice is still listed.
    if (index < 0 || index >= static_cast<int>(tree->current_items.size())) return {};
    return tree->current_items[static_cast<std::size_t>(index)]->title;
  };
  if (tree->oldDialog) {
    for (auto& ref : tree->btn_items) {
      game::btn_dialog_bh* button = ref.get();
      if (!button || button->destroying() || !button->object().active_in_hierarchy()) continue;
      // Stays the button itself when neither it nor a relay child has a collider.
      const platform::Object* target = &button->object();
      // A button may take its taps through a child collider that forwards them.
      if (!target->get_component<platform::Collider>())
        for (auto* relay :
             button->object().get_components_in_children<game::dialog_collider_mouseEvents_bh>())
          if (relay->get_component<platform::Collider>()) {
            target = &relay->object();
            break;
          }
      out.push_back({key_of(button->item_indx), target});
    }
    return out;
  }
  game::Dialog* panel = game::root::state().dialog.get();
  // The panel must belong to the current tree, because key_of looks its lines' indices up there;
  // with another tree they would give the wrong keys.
  if (!panel || !panel->object().active_in_hierarchy() || panel->dialogTree.get() != tree)
    return out;
  for (auto& ref : panel->itemsObject)
    if (game::DialogItem* line = ref.get(); line && !line->destroying())
      out.push_back({key_of(line->itemIndex), &line->object()});
  return out;
}

}  // namespace app
