/*
 * Carries out what animation clips ask for by operation name. Each relay's describe() registers
 * its operations and the fields they work on, and an operation passes the call to its target.
 * Those that need a target test it first and go through unset() when it is missing; the scene
 * change instead works through the root's shared state.
 */
#include "frontend/relays/animation_relays.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"

namespace game {

namespace {

constexpr float kFadeBlackHold = 1;
constexpr float kFadeToBlackFactor = 0.3f;
constexpr float kFadeBackInFactor = 0.1f;

// Logs the relay's path, then for example "animation_go_appear.object_appears has no go; nothing
// done". It returns void, so callers can report and leave in one return statement.
void unset(const platform::Component& relay, const char* field, const char* operation) {
  relay.run().log().warning(relay.object().path() + ": " + relay.class_info().name + "." +
                            operation + " has no " + field + "; nothing done");
}

}  // namespace

void animation_change_scene::describe(platform::ClassBuilder<animation_change_scene>& c) {
  c.op("change_scene", &animation_change_scene::change_scene);
}

void animation_change_scene::change_scene(const std::string& _name) {
  run().log().info("changing scene: " + _name);
  // The fader is optional: without one the change still goes ahead. It gets a null target when
  // there is no main camera.
  if (screen_fade_bh* fader = root::state().screen_fader.get()) {
    platform::Camera* camera = platform::Camera::main(run());
    fader->seek_target(camera ? &camera->object() : nullptr);
  }
  // The fade values are set before the change is asked for.
  root::set_screen_fade(kFadeBlackHold, kFadeToBlackFactor, kFadeBackInFactor);
  root::change_scene(_name, true, true);
}

void animation_change_sprite::describe(platform::ClassBuilder<animation_change_sprite>& c) {
  c.field("sp_render", &animation_change_sprite::sp_render)
      .field("sp", &animation_change_sprite::sp)
      .op("change_sprite", &animation_change_sprite::change_sprite);
}

void animation_change_sprite::change_sprite() {
  if (!sp_render) return unset(*this, "sp_render", "change_sprite");
  // `sp` is passed on unchecked; only the renderer is tested.
  sp_render->set_sprite(sp);
}

void animation_go_appear::describe(platform::ClassBuilder<animation_go_appear>& c) {
  c.field("go", &animation_go_appear::go)
      .op("object_appears", &animation_go_appear::object_appears)
      .op("object_disappears", &animation_go_appear::object_disappears);
}

void animation_go_appear::object_appears() {
  if (!go) return unset(*this, "go", "object_appears");
  go->set_active(true);
}

// Deactivates without destroying, so object_appears() can bring the object back.
void animation_go_appear::object_disappears() {
  if (!go) return unset(*this, "go", "object_disappears");
  go->set_active(false);
}

void animation_particle_burst::describe(platform::ClassBuilder<animation_particle_burst>& c) {
  c.field("ps", &animation_particle_burst::ps)
      .field("busrt_q", &animation_particle_burst::busrt_q)
      .op("set_burst", &animation_particle_burst::set_burst);
}

void animation_particle_burst::set_burst() {
  if (!ps) return unset(*this, "ps", "set_burst");
  // Each call emits the full count again, 50 by default.
  ps->emit(busrt_q);
}

void animation_prevent_walking::describe(platform::ClassBuilder<animation_prevent_walking>& c) {
  c.field("g_character", &animation_prevent_walking::g_character)
      .op("set_walking_speed", &animation_prevent_walking::set_walking_speed)
      .op("set_running_speed", &animation_prevent_walking::set_running_speed)
      .op("cant_walk", &animation_prevent_walking::cant_walk)
      .op("set_movement_speed", &animation_prevent_walking::set_movement_speed);
}

// The one place where the speed is passed on: set_walking_speed gives 8, set_running_speed 24 and
// cant_walk 0.01. The value stays until another call changes it.
void animation_prevent_walking::set_movement_speed(float _f) {
  if (!g_character) return unset(*this, "g_character", "set_movement_speed");
  g_character->set_Movement_speed(_f);
}

void animation_setTrigger_bh::describe(platform::ClassBuilder<animation_setTrigger_bh>& c) {
  c.field("anim", &animation_setTrigger_bh::anim)
      .field("trigger_name", &animation_setTrigger_bh::trigger_name)
      .op("set_trigger", &animation_setTrigger_bh::set_trigger);
}

void animation_setTrigger_bh::set_trigger() {
  if (!anim) return unset(*this, "anim", "set_trigger");
  // The name is not checked here, so it must match a trigger of the target animator.
  anim->set_trigger(trigger_name);
}

// Each relay class has its own registration line; a new relay needs one too.
MURKMOOR_REGISTER_COMPONENT(animation_change_scene)
MURKMOOR_REGISTER_COMPONENT(animation_change_sprite)
MURKMOOR_REGISTER_COMPONENT(animation_go_appear)
MURKMOOR_REGISTER_COMPONENT(animation_particle_burst)
MURKMOOR_REGISTER_COMPONENT(animation_prevent_walking)
MURKMOOR_REGISTER_COMPONENT(animation_setTrigger_bh)

}  // namespace game
