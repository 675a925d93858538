/*
 * Switches two sets of marker objects on and off against each other and has the target's size
 * calculator search its markers again after a switch. Each frame the target's x is compared with
 * this object's x, and a flag remembers the side last applied. Other code can also ask for a set
 * directly.
 */
#include "engine/characters/change_lvl_resizer_trigger.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/Obj_sizeCalculator.h"
#include "engine/root/root.h"

namespace game {

void change_lvl_resizer_trigger::describe(platform::ClassBuilder<change_lvl_resizer_trigger>& c) {
  c.field("target", &change_lvl_resizer_trigger::target)
      .field("resizers_mode1", &change_lvl_resizer_trigger::resizers_mode1)
      .field("resizers_mode2", &change_lvl_resizer_trigger::resizers_mode2)
      .field("target_script", &change_lvl_resizer_trigger::target_script)
      .field("change_resizer_by_x", &change_lvl_resizer_trigger::change_resizer_by_x)
      .op("refresh_target_script", &change_lvl_resizer_trigger::refresh_target_script);
}

void change_lvl_resizer_trigger::scene_start() {
  // References set in the scene win. The target must be settled before the calculator, which is
  // looked up on it.
  if (!target)
    if (Game_Character* player = root::state().player_script.get()) target = &player->object();
  if (!target_script && target) target_script = target->get_component<Obj_sizeCalculator>();
  change_state(resizers_mode1, false);
  change_state(resizers_mode2, true);
  // A target that starts to the right of the trigger gets its flag set and its calculator
  // refreshed here, without waiting for the first regular update.
  frame_update();
}

void change_lvl_resizer_trigger::frame_update() {
  if (!change_resizer_by_x || !target) return;
  float tx = target->position().x;
  float mx = object().position().x;
  // With the trigger at x 10, a target moving to 10.5 turns set 2 on, and moving back to exactly
  // 10 turns set 1 on. Testing the flag keeps the marker search from being repeated every frame.
  if (tx > mx && !state) {
    change_state(resizers_mode1, false);
    change_state(resizers_mode2, true);
    state = true;
    // Comes after both sets are switched, so the search runs with the new markers already active.
    refresh_target_script();
  } else if (tx <= mx && state) {
    change_state(resizers_mode1, true);
    change_state(resizers_mode2, false);
    state = false;
    refresh_target_script();
  }
}

void change_lvl_resizer_trigger::change_mode(bool mode1) {
  change_state(resizers_mode1, mode1);
  change_state(resizers_mode2, !mode1);
  refresh_target_script();
}

void change_lvl_resizer_trigger::change_state(
    const std::vector<platform::Ref<platform::Object>>& _objs, bool _b) {
  for (const auto& ref : _objs)
    if (platform::Object* o = ref.get()) o->set_active(_b);
}

// The character's size calculator may have removed itself (too few markers).
void change_lvl_resizer_trigger::refresh_target_script() {
  if (Obj_sizeCalculator* calc = target_script.get()) calc->seek_resizers_modules();
}

MURKMOOR_REGISTER_COMPONENT(change_lvl_resizer_trigger)

}  // namespace game
