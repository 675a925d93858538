/*
 * Brings Domingo out of the river through a numbered script that blocks input from the first talk
 * to the last step. continue_script does one step per call: some steps schedule the next call
 * themselves, and the spoken ones wait for a call from outside. domingo_appears makes the lasting
 * change, and scene_start repeats it when the event is already recorded.
 */
#include "scene_objects/town/Interactable_somefishy.h"

#include "engine/root/root.h"

namespace game {

void Interactable_somefishy::describe(platform::ClassBuilder<Interactable_somefishy>& c) {
  using S = Interactable_somefishy;
  c.field("part", &S::part)
      .field("domingo", &S::domingo)
      .field("river", &S::river)
      .field("dom_anim", &S::dom_anim)
      .op("continue_script", &S::continue_script)
      .op("domingo_appears", &S::domingo_appears);
}

void Interactable_somefishy::scene_start() {
  if (!root::get_event("act2")) object().set_active(false);
  if (root::get_event("domingooutriver")) domingo_appears();
}

void Interactable_somefishy::talk_action() {
  // Once he is out, talking is ordinary and the script cannot start again from here.
  if (domingo_out) {
    Interactable_object::talk_action();
    return;
  }
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
  continue_script();
}

void Interactable_somefishy::continue_script() {
  // Recorded from the first step, so he is already out on the next visit even if the script was
  // cut short.
  root::add_event("domingooutriver");
  // The counter moves on before the step runs: the first call takes case 0 and leaves 1, so the
  // call scheduled in case 1 finds 2.
  switch (script_part++) {
    case 0:
      create_player_monologe({"something_fishy_talk_1"});
      break;
    case 1:
      domingo_appears();
      invoke("continue_script", 0.3f);
      break;
    case 2:
      create_player_monologe({"something_fishy_talk_2"});
      break;
    case 3:
      if (platform::Animator* a = dom_anim.get()) a->set_trigger("go");
      invoke("continue_script", 1.5f);
      break;
    case 4:
      root::add_item("piranha_scales", 1, true);
      create_player_monologe({"something_fishy_talk_3"});
      break;
    case 5:
      // Clears the director only if it is still this object, so another one that has taken over
      // keeps its place.
      if (root::state().current_cutscene_director.get() == this)
        root::state().current_cutscene_director = nullptr;
      root::set_Input_blocked(false);
      break;
    default:
      break;
  }
}

void Interactable_somefishy::domingo_appears() {
  if (platform::Object* o = part.get()) o->set_active(false);
  if (platform::Object* o = river.get()) o->set_active(false);
  if (platform::Object* o = domingo.get()) o->set_active(true);
  domingo_out = true;
  display_name = "domingo_river";
  cant_use_dialog = {"domingo_river_nograb"};
  look_dialog = {"domingo_river_exam_1", "domingo_river_exam_2"};
}

MURKMOOR_REGISTER_COMPONENT(Interactable_somefishy)

}  // namespace game
