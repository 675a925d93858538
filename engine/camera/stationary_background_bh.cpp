/*
 * Attaches the object to the main camera once, at scene start, so camera movement carries it
 * along; without a camera its parent is unchanged.
 */
#include "engine/camera/stationary_background_bh.h"

#include "platform/camera/camera.h"
#include "platform/core/run.h"

namespace game {

void stationary_background_bh::scene_start() {
  if (platform::Camera* cam = platform::Camera::main(run()))
    object().set_parent(&cam->object(), true);
}

MURKMOOR_REGISTER_COMPONENT(stationary_background_bh)

}  // namespace game
