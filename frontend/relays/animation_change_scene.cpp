/*
 * Changes the scene behind a fade, on a call from an animation clip. The fader is pointed at the
 * main camera and the fade values are set before the change is asked for.
 */
#include "frontend/relays/animation_change_scene.h"

#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"

namespace game {

namespace {

constexpr float kFadeBlackHold = 1;
constexpr float kFadeToBlackFactor = 0.3f;
constexpr float kFadeBackInFactor = 0.1f;

}  // namespace

void animation_change_scene::describe(platform::ClassBuilder<animation_change_scene>& c) {
  c.op("change_scene", &animation_change_scene::change_scene);
}

void animation_change_scene::change_scene(const std::string& _name) {
  run().log().info("changing scene: " + _name);
  if (screen_fade_bh* fader = root::state().screen_fader.get()) {
    platform::Camera* camera = platform::Camera::main(run());
    // Without a main camera the target is null; without a fader this step is skipped and the scene
    // change still goes ahead.
    fader->seek_target(camera ? &camera->object() : nullptr);
  }
  root::set_screen_fade(kFadeBlackHold, kFadeToBlackFactor, kFadeBackInFactor);
  root::change_scene(_name, true, true);
}

MURKMOOR_REGISTER_COMPONENT(animation_change_scene)

}  // namespace game
