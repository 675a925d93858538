/*
 * Holds three separate scripts in one step table, numbered from 1, 10 and 20, and plays the one
 * that fits the state of the dog house door. scene_start fetches the door and the running
 * animations, play_cutscene sets step_indx to the chosen start, and check_script runs the steps
 * from there. The growling script varies with times_trycross, which lasts as long as this
 * component does.
 */
#include "story_cutscenes/object_scenes/dog_growl_cutscene.h"

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "scene_objects/town/Interactable_dog_house_door.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

namespace {
Game_Character* player() {
  return root::state().player_script.get();
}
}  // namespace

void dog_growl_cutscene::describe(platform::ClassBuilder<dog_growl_cutscene>& c) {
  c.field("door", &dog_growl_cutscene::door);
}

void dog_growl_cutscene::on_create() {
  table_ = step_table({
      // The door stands open: the dog turns the player back.
      {1,
       [this] {
         if (Game_Character* p = player()) p->copy_direction(step2.get());
         speak(*this, std::vector<std::string>{"town_alley_ruffo_grrr"});
       },
       step_wait::lines},
      {2,
       [this] {
         if (Game_Character* p = player()) {
           // He is made the director's target before he sets off, since this step waits for his
           // arrival.
           p->set_as_director_target();
           p->walk_to(step1.get(), false);
         }
       },
       step_wait::arrival},
      {3,
       [this] {
         if (Game_Character* p = player()) p->copy_direction(step1.get());
         try_cross_lines();
       },
       step_wait::lines},
      {4,
       [this] {
         // Step 3 has already raised the count. On the first try it reads 1 and the scene ends
         // here; on the second it reads 2, so one more line follows.
         if (times_trycross >= 2)
           speak(*this, std::vector<std::string>{"town_alley_dog_door_trycross_alt2_2"});
         else
           end_cutscene();
       },
       step_wait::external},
      {5, {}, step_wait::end},
      // Held shut and let go: the dog bursts out and the player runs.
      {10,
       [this] {
         if (Interactable_dog_house_door* d = dogdoor.get()) d->open_door();
       },
       step_wait::timer, 0.5f},
      {11,
       [this] {
         Game_Character* p = player();
         if (!p) return;
         p->copy_direction(step2.get());
         // The speed changes even when the run controller or the body is missing; he then covers
         // the ground at 24 with his usual animations.
         p->set_Movement_speed(kRunSpeed);
         if (p->body && cid_run_controller) p->body->set_controller(cid_run_controller);
       },
       step_wait::timer, 0.5f},
      {12,
       [this] {
         speak(*this, {line_of("town_alley_dog_door_opens", "none", false)});
         // The walk starts along with the line, and the step waits for the line, so he is already
         // running while it is spoken.
         if (Game_Character* p = player())
           if (Interactable_object* exit = door.get()) p->walk_to(exit->walk_position(), false);
       },
       step_wait::lines},
      {13,
       [this] {
         // The door's scene change ends the scene.
         if (Game_Character* p = player()) p->ai_door(door.get());
       },
       step_wait::external},
      // Secured: the last crossing.
      {20,
       [this] {
         speak(*this,
               {line_of("town_alley_dog_door_cross_1"),
                line_of("town_alley_dog_door_cross_2", "talk", false, 0.5f),
                line_of("town_alley_dog_door_cross_3"), line_of("town_alley_dog_door_cross_4")});
       },
       step_wait::lines},
      {21, {}, step_wait::end},
  });
}

void dog_growl_cutscene::try_cross_lines() {
  // Built once because all three variants use it: in the middle of the first, at the head of the
  // other two.
  const Talk_item reload = line_of("town_alley_ruffo_reload", ANIM_SHOTGUN, true, TIME_RELOAD_DIAG);
  if (times_trycross == 0) {
    speak(*this, {line_of("town_alley_dog_door_trycross_1"), reload,
                  line_of("town_alley_dog_door_trycross_2")});
    times_trycross = 1;
  } else if (times_trycross == 1) {
    speak(*this, {reload, line_of("town_alley_dog_door_trycross_alt_1")});
    times_trycross = 2;
  } else {
    // The count is left at 2, so further tries repeat this variant.
    speak(*this, {reload, line_of("town_alley_dog_door_trycross_alt2_1")});
  }
}

void dog_growl_cutscene::scene_start() {
  dogdoor = get_component<Interactable_dog_house_door>();
  // Loaded as the scene starts, so step 11 finds it ready at the moment of the escape.
  cid_run_controller = root::load_animator("cid_animators/cid_controller_run");
}

void dog_growl_cutscene::play_cutscene() {
  Interactable_dog_house_door* d = dogdoor.get();
  // A missing door is treated as an open one, which also keeps the Secured call below from a null
  // pointer. Being open is tested first, so Secured matters only for a closed door.
  if (!d || d->Open())
    step_indx = 1;
  else
    step_indx = d->Secured() ? 20 : 10;
  // The base call comes last because the starting step has to be in place by then.
  cutscene_director::play_cutscene();
}

void dog_growl_cutscene::check_script(int step) {
  table_.run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(dog_growl_cutscene)

}  // namespace game
