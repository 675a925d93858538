/*
 * Receives animation events by name and passes them on, one to the mongoose's hotspot and one to
 * the main camera. It keeps no state and looks its receiver up at each call, so an event without a
 * receiver does nothing.
 */
#include "scene_objects/graveyard/mangoose_animator_scripts.h"

#include "engine/camera/camera_movement.h"
#include "engine/root/root.h"
#include "scene_objects/graveyard/Interactable_mangoose.h"

namespace game {

void mangoose_animator_scripts::describe(platform::ClassBuilder<mangoose_animator_scripts>& c) {
  // The clip's events must carry these exact names; the graveyard lint rules ask for the same two.
  c.op("wallet_fall", &mangoose_animator_scripts::wallet_fall)
      .op("create_tremor", &mangoose_animator_scripts::create_tremor);
}

void mangoose_animator_scripts::wallet_fall() {
  if (Interactable_mangoose* mongoose = Interactable_mangoose::instance()) mongoose->wallet_fall();
}

void mangoose_animator_scripts::create_tremor() {
  if (camera_movement* camera = root::state().main_camera_script.get()) camera->create_tremor();
}

MURKMOOR_REGISTER_COMPONENT(mangoose_animator_scripts)

}  // namespace game
