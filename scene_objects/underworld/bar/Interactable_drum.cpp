/*
 * Swaps the drum for a version with the cat on it and runs a three-step dialog with a camera pan.
 * combine_with_items_selected changes the scene, records event_cat and registers the director;
 * continue_script then moves the camera away, back, and hands control to the player. When the
 * event is already there, scene_start applies the same end state without the sequence.
 */
#include "scene_objects/underworld/bar/Interactable_drum.h"

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_drum::describe(platform::ClassBuilder<Interactable_drum>& c) {
  using D = Interactable_drum;
  c.field("cat_drum", &D::cat_drum)
      .field("manager_pivot", &D::manager_pivot)
      .field("pan_tito", &D::pan_tito)
      .field("manager_anim", &D::manager_anim)
      .op("continue_script", &D::continue_script)
      .op("setup_cat", &D::setup_cat)
      .op("manager_is_happy", &D::manager_is_happy);
}

void Interactable_drum::scene_start() {
  end_use_item_dialog = diag_cat;
  combine_id = "lucky_cat";
  check_start_disapear();
  if (!root::get_event(event_cat)) return;
  setup_cat();
  manager_is_happy();
}

// Deactivates the drum's own object, yet the script goes on afterwards, since it is reached
// through the director reference.
void Interactable_drum::setup_cat() {
  if (platform::Object* cat = cat_drum.get()) cat->set_active(true);
  object().set_active(false);
}

void Interactable_drum::manager_is_happy() {
  if (platform::Animator* a = manager_anim.get()) a->set_bool("happy", true);
}

void Interactable_drum::combine_with_items_selected() {
  setup_cat();
  root::add_event(event_cat);
  // Fired here and not in scene_start, so a later visit shows the happy state without replaying
  // this reaction.
  if (platform::Animator* a = manager_anim.get()) a->set_trigger("money");
  manager_is_happy();
  movie_step = 0;
  root::state().current_cutscene_director = this;
}

void Interactable_drum::continue_script() {
  camera_movement* camera = root::state().main_camera_script.get();
  Game_Character* player = root::state().player_script.get();
  // The camera target to return to belongs to the player, so it is null without one; the later
  // steps then leave the camera where it is but still go on with the dialog.
  camera_position* own = player ? player->camera_properties.get() : nullptr;
  platform::Object* pivot = manager_pivot.get();
  switch (movie_step++) {
    case 0:
      // Mirrors the manager for the lines spoken during the pan; the next step must set the scale
      // back to 1 or he stays turned.
      if (pivot) pivot->set_local_scale({-1, 1, 1});
      if (camera && pan_tito) camera->set_target(pan_tito.get(), false);
      create_player_monologe(diag_cat2);
      break;
    case 1:
      if (pivot) pivot->set_local_scale({1, 1, 1});
      if (camera && own) camera->set_target(own, false);
      create_player_monologe(diag_cat3);
      break;
    case 2:
      // Sets the player's target once more, so the sequence ends on it before input is released.
      if (camera && own) camera->set_target(own, false);
      root::state().current_cutscene_director = nullptr;
      root::set_Input_blocked(false);
      break;
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_drum)

}  // namespace game
