/*
 * Handles a hotspot from hover to verb. Entering it records it as the one under the pointer and
 * builds its label; a click then goes to the player character, to the floor-click handler or to
 * the item combination, depending on whether an inventory item is selected and whether this is a
 * door. choose_action later receives a verb by name and runs the matching stage. Shared state such
 * as the inventory, player and pointer label is fetched from the root on each use and may be
 * absent, so it is tested for null first.
 */
#include "engine/interaction/Interactable_object.h"

#include "engine/characters/Control_Player_Input.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/Mouse_pointer_bh.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "platform/core/run.h"

namespace game {

void Interactable_object::describe(platform::ClassBuilder<Interactable_object>& c) {
  using I = Interactable_object;
  c.field("center_pointer", &I::center_pointer)
      .field("walk_pointer", &I::walk_pointer)
      .field("hotspot_indicator", &I::hotspot_indicator)
      .field("hotspot_renderer", &I::hotspot_renderer)
      .field("sp_replace_grab", &I::sp_replace_grab)
      .field("can_be_use", &I::can_be_use)
      .field("animate_combine_item", &I::animate_combine_item)
      .field("disapear_when_grabed", &I::disapear_when_grabed)
      .field("can_talk", &I::can_talk)
      .field("walk_to_use", &I::walk_to_use)
      .field("walk_to_talk", &I::walk_to_talk)
      .field("walk_to_look", &I::walk_to_look)
      .field("is_door", &I::is_door)
      .field("door_cant_skip", &I::door_cant_skip)
      .field("door_fade", &I::door_fade)
      .field("door_autoname", &I::door_autoname)
      .field("remove_combine_item", &I::remove_combine_item)
      .field("display_name", &I::display_name)
      .field("use_animation", &I::use_animation)
      .field("grab_id", &I::grab_id)
      .field("combine_id", &I::combine_id)
      .field("door_destination", &I::door_destination)
      .field("door_start_step_name", &I::door_start_step_name)
      .field("text_command_display_use", &I::text_command_display_use)
      .field("text_command_display_lookat", &I::text_command_display_lookat)
      .field("text_command_display_talkto", &I::text_command_display_talkto)
      .field("text_command_display_combine_first", &I::text_command_display_combine_first)
      .field("text_command_display_combine_second", &I::text_command_display_combine_second)
      .field("look_dialog", &I::look_dialog)
      .field("look_dialog_no_quantity", &I::look_dialog_no_quantity)
      .field("start_use_dialog", &I::start_use_dialog)
      .field("end_use_dialog", &I::end_use_dialog)
      .field("start_use_item_dialog", &I::start_use_item_dialog)
      .field("end_use_item_dialog", &I::end_use_item_dialog)
      .field("cant_use_dialog", &I::cant_use_dialog)
      .field("cant_talk_dialog", &I::cant_talk_dialog)
      .field("exit_route", &I::exit_route)
      .field("exit_route_position", &I::exit_route_position)
      .field("exit_director", &I::exit_director)
      .field("unlimited_quantity", &I::unlimited_quantity)
      .field("quantity", &I::quantity)
      .field("grab_quantity", &I::grab_quantity)
      .field("max_quantity_on_inventory", &I::max_quantity_on_inventory)
      .field("grab_event", &I::grab_event)
      .field("look_event", &I::look_event)
      .field("sfx_grab", &I::sfx_grab)
      // The stages the use animation's events and scripts reach by name.
      .op("use_action", &I::use_action)
      .op("complete_use_action", &I::complete_use_action)
      .op("end_use_action", &I::end_use_action)
      .op("use_item_action", &I::use_item_action)
      .op("complete_use_item_action", &I::complete_use_item_action)
      .op("end_use_item_action", &I::end_use_item_action)
      .op("animate_use", &I::animate_use)
      .op("animate_end_use", &I::animate_end_use)
      .op("grab_item", &I::grab_item)
      .op("look_action", &I::look_action)
      .op("talk_action", &I::talk_action)
      .op("disapear", &I::disapear)
      .op("ResetMouseEnter", &I::ResetMouseEnter);
}

namespace {

std::string localized(const std::string& key) {
  return root::get_localized_text(key);
}

Inventory_bh* panel() {
  return root::state().inventory.get();
}

// Null both when there is no text manager and when the manager has no pointer label; callers test
// just the one result.
floating_text* pointer_label() {
  floating_text_manager* manager = root::state().text_manager.get();
  return manager ? manager->txt_mouse.get() : nullptr;
}

}  // namespace

// Labels.

std::string Interactable_object::Display_name() const {
  // A door with door_autoname set is labelled by its destination's text key, and display_name is
  // then ignored. The text is looked up on each call, so a changed key shows the next time a label
  // is built.
  return localized(is_door && door_autoname ? door_destination : display_name);
}
std::string Interactable_object::Text_command_display_use() const {
  return localized(text_command_display_use);
}
std::string Interactable_object::Text_command_display_lookat() const {
  return localized(text_command_display_lookat);
}
std::string Interactable_object::Text_command_display_talkto() const {
  return localized(text_command_display_talkto);
}
std::string Interactable_object::Text_command_display_combine_first() const {
  return localized(text_command_display_combine_first);
}
std::string Interactable_object::Text_command_display_combine_second() const {
  return localized(text_command_display_combine_second);
}

// Creation and scene start.

void Interactable_object::on_create() {
  // An assigned indicator object decides the renderer and replaces whatever hotspot_renderer held,
  // even with null if it has no SpriteRenderer.
  if (platform::Object* indicator = hotspot_indicator.get())
    hotspot_renderer = indicator->get_component<platform::SpriteRenderer>();
  sp_render = get_component<platform::SpriteRenderer>();
  // Looked up once here, so a relay added to the object later isn't heard by choose_action.
  achievementsEventClick = get_component<Ihotspot_event_relay>();
  if (grab_id != "none" && grab_quantity < 1)
    run().log().warning("hotspot " + object().path() + " gives " + grab_id + " " +
                        std::to_string(grab_quantity) +
                        " at a time: a pick-up takes all that is left");
}

void Interactable_object::scene_start() {
  check_start_disapear();
}

// Restores the emptied state of a hotspot whose item was already taken, as told by the recorded
// event. Subclasses that override scene_start need to call it themselves, as Interactable_actor
// does.
void Interactable_object::check_start_disapear() {
  if (grab_id == "none") return;
  // Must precede the event check: a hotspot that gives "rope" and names no event of its own is
  // then tested against the event "rope".
  if (grab_event == "none") grab_event = grab_id;
  if (!root::get_event(grab_event)) return;
  // The stock is emptied even when the object stays visible.
  quantity = 0;
  if (disapear_when_grabed) disapear();
}

// Hover and tap.

std::string Interactable_object::hover_label() const {
  Inventory_bh* inv = panel();
  // Doors can't be combined with items, so they show their plain name even while one is selected.
  // Otherwise the label joins four parts with spaces, for example "Use", "rope", "with" and
  // "well".
  if (is_door || !inv || !inv->has_item_selected()) return Display_name();
  return Text_command_display_combine_first() + " " + localized(inv->Item_selected()) + " " +
         Text_command_display_combine_second() + " " + Display_name();
}

void Interactable_object::enter() {
  // Runs before the rest, so any text this hook changes is already in place when the label is
  // built.
  special_mouseenter_function();
  root_state& s = root::state();
  // Set ahead of the door check, so a door counts as the object under the pointer even while an
  // item is held.
  s.last_interactable_Object_over = this;
  Inventory_bh* inv = panel();
  const bool holding = inv && inv->has_item_selected();
  if (is_door) {
    // With an item selected a door gives no arrow and no label, because a click there is treated
    // as one on the floor.
    if (holding) return;
    if (Game_Character* player = s.player_script.get()) player->display_exit_arrow(this);
  }
  last_string_display = hover_label();
  // On mobile the label is still kept in last_string_display but isn't put on the pointer.
  if (s.mobile) return;
  if (floating_text* label = pointer_label()) label->set_Text(last_string_display);
}

void Interactable_object::pointer_enter() {
  enter();
}

// Repeats the hover steps for a hotspot the pointer is already on, so that changed texts show
// without leaving and entering again.
void Interactable_object::ResetMouseEnter() {
  enter();
}

void Interactable_object::pointer_exit() {
  root_state& s = root::state();
  // Cleared only if it is still this hotspot: the pointer may have entered another one first, and
  // its record must survive.
  if (s.last_interactable_Object_over == this) s.last_interactable_Object_over = nullptr;
  Inventory_bh* inv = panel();
  // Matches the early return in enter, which showed nothing for a door in this case.
  if (is_door && inv && inv->has_item_selected()) return;
  const std::string label = hover_label();
  if (is_door)
    if (Mouse_pointer_bh* pointer = s.mouse_pointer.get())
      pointer->display_exit(false, nullptr, 0, false, false);
  if (floating_text* shown = pointer_label()) shown->clear(label);
}

void Interactable_object::pointer_click() {
  root_state& s = root::state();
  Inventory_bh* inv = panel();
  if (!inv || !inv->has_item_selected()) {
    // With no item selected the click only tells the player character which hotspot was chosen; no
    // verb runs here.
    if (Game_Character* player = s.player_script.get()) player->select_interactable_object(this);
    return;
  }
  if (is_door) {
    // An item released on a door counts as a tap on the floor.
    if (Control_Player_Input* input = s.player_input_controller.get()) input->player_click();
    return;
  }
  // Recorded before the combination starts, as choose_action does for its verbs, so the stages
  // that follow find who is acting.
  current_user = s.player_script;
  use_with_item_selected();
}

// The verb dispatcher.

void Interactable_object::choose_action(const std::string& action, Game_Character* actor) {
  current_user = actor;
  // The relay is told before the verb runs, and also for a string that matches no branch below.
  // Such a string has no further effect.
  if (Ihotspot_event_relay* relay = achievementsEventClick.get()) relay->EventClick(action);
  // The stages are called on this object, so an override takes part: "talk" on an
  // Interactable_actor starts its conversation.
  if (action == "grab")
    use_action();
  else if (action == "use_item")
    use_item_action();
  else if (action == "cant_use_item")
    cant_use_item_action();
  else if (action == "look")
    look_action();
  else if (action == "talk")
    talk_action();
}

// Lines.

void Interactable_object::generic_one_liner(const std::string& key) {
  root::generic_one_liner(key);
}

void Interactable_object::create_player_monologe(const std::vector<std::string>& lines,
                                                 const std::string& fallback) {
  root::create_player_monologe(lines, fallback);
}

bool Interactable_object::check_special_cant_use_item_dialog(
    const std::string& item, const std::vector<std::string>& lines) {
  // Returns whether the item was the one last combined here, so a caller can try several items in
  // turn and fall back to a general refusal when none matches.
  if (last_string_item_combine != item) return false;
  create_player_monologe(lines, "none");
  return true;
}

// Steps through four refusal keys, generic_no0 to generic_no3, then starts again at generic_no0.
void Interactable_object::generic_no() {
  generic_one_liner("generic_no" + std::to_string(generic_no_counter));
  ++generic_no_counter;
  if (generic_no_counter > 3) generic_no_counter = 0;
}

// Emptying.

void Interactable_object::disapear() {
  // Swapping the sprite needs both a replacement and a renderer. The object then stays active, so
  // it can still be pointed at; without either one it is deactivated instead.
  if (sp_replace_grab && sp_render) {
    sp_render->set_sprite(sp_replace_grab);
    return;
  }
  object().set_active(false);
}

bool Interactable_object::check_item_max_on_inventory() const {
  Inventory_item* held = root::get_item(grab_id);
  // An item the player doesn't hold is never at its maximum. The limit itself counts as full: with
  // a maximum of 3, holding 3 gives true and 2 gives false.
  return held && held->quantity >= max_quantity_on_inventory;
}

void Interactable_object::check_if_item_should_disapear() {
  // Tests the remaining stock rather than the story event, unlike check_start_disapear, so a
  // hotspot with some left stays.
  if (disapear_when_grabed && quantity < 1) disapear();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_object)

}  // namespace game
