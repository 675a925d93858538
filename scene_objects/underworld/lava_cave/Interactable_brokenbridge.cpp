/*
 * Mends the bridge in one or two uses and carries the result across a scene change. The nails and
 * bridge_fixed events hold the progress, and scene_start rebuilds the matching state from them.
 * The mending use records bridge_fixed and makes this object the director; continue_script then
 * fades out and loads the scene in which the bridge stands.
 */
#include "scene_objects/underworld/lava_cave/Interactable_brokenbridge.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/root/root.h"

namespace game {

void Interactable_brokenbridge::describe(platform::ClassBuilder<Interactable_brokenbridge>& c) {
  using B = Interactable_brokenbridge;
  c.field("bridge_go", &B::bridge_go)
      .field("bridge_door", &B::bridge_door)
      .field("hole_node", &B::hole_node)
      .op("continue_script", &B::continue_script)
      .op("set_nails", &B::set_nails);
}

void Interactable_brokenbridge::scene_start() {
  check_start_disapear();
  if (root::get_event(event_nails_ready)) set_nails();
  if (root::get_event(event_bridge_fixed)) {
    // Returning here leaves the hole unactivated; fix_bridge also switches off this object, so the
    // broken hotspot is gone.
    fix_bridge();
    return;
  }
  if (HoleNodeGrid* hole = hole_node.get()) hole->setactive(true);
}

void Interactable_brokenbridge::set_nails() {
  nails = true;
  combine_id = "hammer";
}

void Interactable_brokenbridge::fix_bridge() {
  if (platform::Object* bridge = bridge_go.get()) bridge->set_active(true);
  if (platform::Object* door = bridge_door.get()) door->set_active(true);
  object().set_active(false);
}

void Interactable_brokenbridge::use_with_item_selected() {
  // Once the nails are in, only combine_id, the hammer, is checked; before that a lone hammer is
  // refused, as the list holds just the nails and the combined item.
  if (nails)
    check_combination(combine_id, 1);
  else
    check_combinations(array_combinations, 1);
}

void Interactable_brokenbridge::use_item_action() {
  if (last_string_item_combine == "nails") {
    animate_combine_item = true;
  } else {
    animate_combine_item = false;
    // For a mending item the combining runs before the base call, so the closing lines and the
    // director are already set when the base action starts. Nails leave that step to the animated
    // path.
    combine_with_items_selected();
  }
  Interactable_object::use_item_action();
}

void Interactable_brokenbridge::combine_with_items_selected() {
  const std::string& item = last_string_item_combine;
  if (item == "nails") {
    root::add_event(event_nails_ready);
    set_nails();
    end_use_item_dialog = diag_nails;
  } else if (item == "hammer_and_nails" || item == "hammer") {
    root::add_event(event_bridge_fixed);
    end_use_item_dialog = diag_hammer;
    root::state().current_cutscene_director = this;
  }
}

void Interactable_brokenbridge::continue_script() {
  movie_step = 2;
  // The start dialog and spawn point are stored before change_scene, so that they are in place
  // when the next scene starts.
  root::state().buffered_start_dialog = diag_complete;
  root::set_screen_fade();
  root::state().player_spawn = "step_position_repair_bridge";
  if (Game_Character* acting = current_user.get()) acting->clean_character_actions();
  invoke("animate_use", 0.1f);
  root::change_scene("lavafall", true, true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_brokenbridge)

}  // namespace game
