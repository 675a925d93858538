// The player's verb actions with hotspots, and leaving through doors.
#include "engine/characters/Game_Character.h"
#include "engine/characters/Mouse_pointer_bh.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/verb_menu.h"
#include "engine/root/root.h"

namespace game {

// A door without an indicator gets angle 0, and one without a renderer gets unflipped arrows.
void Game_Character::show_double_exit_arrow(Interactable_object* door) {
  Mouse_pointer_bh* pointer = root::state().mouse_pointer.get();
  if (!pointer) return;
  float angle = door->hotspot_indicator ? door->hotspot_indicator->rotation() : 0;
  platform::SpriteRenderer* r = door->hotspot_renderer.get();
  pointer->display_double_arrows(angle, r && r->flip_x(), r && r->flip_y());
}

// A hotspot stops the walk and opens the verb menu. A door shows the double arrow and is walked to
// or left through directly; selecting the same door again cuts the walk short.
void Game_Character::select_interactable_object(Interactable_object* _obj) {
  if (!_obj) return;
  if (!_obj->is_door) {
    cancel_walk();
    script_obj_selected = _obj;
    buffered_action = "none";
    // The menu is normally set in the scene; look it up once when it is not.
    find_verb_menu();
    if (verb_menu* menu = verb_menu_instance.get()) menu->show(this);
    return;
  }
  if (script_obj_selected == _obj) {
    root::set_Input_blocked(true);
    exit_door();
    return;
  }
  show_double_exit_arrow(_obj);
  script_obj_selected = _obj;
  if (_obj->walk_to_use) {
    // With input blocked, the player cannot make the second click that would skip this walk.
    if (_obj->door_cant_skip) root::set_Input_blocked(true);
    // Passing false keeps the selection stored above; true would clear it, and the arrival would
    // find no door to leave by.
    walk_to(_obj->walk_position(), false);
  } else {
    exit_door();
  }
}

void Game_Character::display_exit_arrow(Interactable_object* _obj) {
  if (!_obj) return;
  // The double arrow marks the door already chosen, where another click leaves at once.
  if (script_obj_selected == _obj) {
    show_double_exit_arrow(_obj);
    return;
  }
  Mouse_pointer_bh* pointer = root::state().mouse_pointer.get();
  if (!pointer) return;
  float angle = _obj->hotspot_indicator ? _obj->hotspot_indicator->rotation() : 0;
  platform::SpriteRenderer* r = _obj->hotspot_renderer.get();
  pointer->display_exit(true, nullptr, angle, r && r->flip_x(), r && r->flip_y());
}

void Game_Character::verb_coin_action(const std::string& _action) {
  // Stored before the checks, so the name stays buffered even when nothing is selected or the
  // action is not one of the three below. In those cases no walk starts.
  buffered_action = _action;
  Interactable_object* sel = script_obj_selected.get();
  if (!sel) return;
  bool walk;
  if (_action == "grab")
    walk = sel->walk_to_use;
  else if (_action == "look")
    walk = sel->walk_to_look;
  else if (_action == "talk")
    walk = sel->walk_to_talk;
  else
    return;
  check_if_walkTo_or_lookAt_object(walk);
}

void Game_Character::ai_action(const std::string& _action, Interactable_object* _obj) {
  // A null object clears the selection, and the action is then buffered without being carried out.
  script_obj_selected = _obj;
  verb_coin_action(_action);
}

void Game_Character::check_walk_to_use_item(Interactable_object* _obj) {
  if (!_obj) return;
  if (Inventory_bh* inv = root::state().inventory.get()) inv->deselect_item();
  root::set_Input_blocked(true);
  script_obj_selected = _obj;
  buffered_action = "use_item";
  check_if_walkTo_or_lookAt_object(_obj->walk_to_use);
}

// Unlike check_walk_to_use_item, this leaves the item selected and input free, so the player can
// still change course on the way.
void Game_Character::check_walk_to_dont_use_item(Interactable_object* _obj) {
  if (!_obj) return;
  script_obj_selected = _obj;
  buffered_action = "cant_use_item";
  check_if_walkTo_or_lookAt_object(_obj->walk_to_use);
}

void Game_Character::check_if_walkTo_or_lookAt_object(bool _b) {
  Interactable_object* sel = script_obj_selected.get();
  if (!sel) return;
  if (_b) {
    walk_to(sel->walk_position(), false);
  } else {
    // An older walk must end here, or its arrival would carry out the same action a second time.
    cancel_walk();
    finish_object_action();
  }
}

// Called by follow_path on arrival. A hotspot is acted on right away. A door with both an exit
// route and its end position first gets a second walk along that route, and the arrival from that
// one leaves the scene.
void Game_Character::animate_object_action() {
  Interactable_object* sel = script_obj_selected.get();
  if (!sel) return;
  if (!sel->is_door) {
    finish_object_action();
    return;
  }
  if (can_exit_door || !sel->exit_route || !sel->exit_route_position) {
    exit_door();
    return;
  }
  root::set_Input_blocked(true);
  // The grid must be swapped before walk_to, which searches whatever PathFinder holds at that
  // moment.
  PathFinder = sel->exit_route;
  walk_to(sel->exit_route_position.get(), false);
  can_exit_door = true;
}

void Game_Character::finish_object_action() {
  Interactable_object* sel = script_obj_selected.get();
  if (!sel) return;
  // Turns to the hotspot before the action starts, so that whatever it plays uses the right
  // facing.
  look_at(sel->look_position());
  sel->choose_action(buffered_action, this);
}

void Game_Character::exit_door() {
  Interactable_object* sel = script_obj_selected.get();
  if (!sel) return;
  // A walk still running would arrive at the same door and leave a second time.
  if (path) cancel_walk();
  root::set_Input_blocked(true);
  look_at(sel->look_position());
  // Copies what change_scene needs out of the door while the selection still exists; it is cleared
  // below on the way without a director.
  save_door_details();
  sel->use_door();
  // With an exit director the method ends here: the scene is not changed by this call, and the
  // selection and buffered action stay set.
  if (cutscene_director* director = sel->exit_director.get()) {
    director->check_script(director->step_indx);
    return;
  }
  script_obj_selected = nullptr;
  buffered_action = "none";
  change_scene();
}

void Game_Character::save_door_details() {
  Interactable_object* sel = script_obj_selected.get();
  if (!sel) return;
  buffered_destination = sel->door_destination;
  // The character matches this name against the "Respawn" objects when it is created in the next
  // scene.
  root::state().player_spawn = sel->door_start_step_name;
  buffered_fade = sel->door_fade;
}

void Game_Character::change_scene() {
  root::change_scene(buffered_destination, true, buffered_fade);
}

void Game_Character::complete_use_animation() {
  Interactable_object* sel = script_obj_selected.get();
  // With no selection or no pending action the animation event is ignored, so a clip played for
  // another reason completes nothing.
  if (!sel || buffered_action == "none") return;
  // Only "grab" completes a plain use; any other buffered name, such as "use_item", counts as
  // using an item.
  if (buffered_action == "grab")
    sel->complete_use_action();
  else
    sel->complete_use_item_action();
}

void Game_Character::end_use_animation() {
  Interactable_object* sel = script_obj_selected.get();
  if (!sel) return;
  if (buffered_action == "grab")
    sel->end_use_action();
  else
    sel->end_use_item_action();
}

void Game_Character::hide_verb_coin() {
  if (verb_menu* menu = verb_menu_instance.get()) menu->hide();
}

}  // namespace game
