/*
 * Plays a grab on a character, waits, then runs an action. `start` keeps one component on the
 * character's object and schedules `end_grab` by name, which plays the closing animation and runs
 * the stored action.
 */
#include "scene_objects/kit/scripted_grab.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void scripted_grab::describe(platform::ClassBuilder<scripted_grab>& c) {
  c.op("end_grab", &scripted_grab::end_grab);
}

void scripted_grab::start(Game_Character& who, std::function<void()> then, float delay) {
  scripted_grab* grab = who.object().get_component<scripted_grab>();
  if (!grab) grab = who.object().add_component<scripted_grab>();
  who.clean_character_actions();
  who.animate("grab");
  grab->then_ = std::move(then);
  // Otherwise the earlier timer would run the new action too soon. Grabs started at 0 s and 0.3 s
  // with a delay of 0.5 end once, at 0.8 s.
  grab->cancel_invoke("end_grab");
  grab->invoke("end_grab", delay);
}

void scripted_grab::end_grab() {
  if (auto* who = object().get_component<Game_Character>()) who->animate("end_grab");
  // The member is emptied before the call because the action may start another grab, which stores
  // its own action here.
  std::function<void()> then = std::move(then_);
  then_ = nullptr;
  if (then) then();
}

bool player_grab_then(std::function<void()> then, float delay) {
  Game_Character* player = root::state().player_script.get();
  if (!player) return false;
  scripted_grab::start(*player, std::move(then), delay);
  return true;
}

MURKMOOR_REGISTER_COMPONENT(scripted_grab)

}  // namespace game
