/*
 * Runs a two-phase timer on the sprite's enabled flag: a wait up to time_step_goal, then a burst
 * of blinks. The flag itself tells frame_update whether the light is at rest or in mid-blink, so
 * no separate state is kept. scene_start finds the renderer if none was assigned and arms the
 * first wait.
 */
#include "frontend/effects/Effect_malfunctioning_lights.h"

#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void Effect_malfunctioning_lights::describe(
    platform::ClassBuilder<Effect_malfunctioning_lights>& c) {
  c.field("inverse_effect", &Effect_malfunctioning_lights::inverse_effect)
      .field("number_of_blinks", &Effect_malfunctioning_lights::number_of_blinks)
      .field("effect_time_frecuency", &Effect_malfunctioning_lights::effect_time_frecuency)
      .field("effect_time_variation", &Effect_malfunctioning_lights::effect_time_variation)
      .field("fliker_time", &Effect_malfunctioning_lights::fliker_time)
      .field("sp_render", &Effect_malfunctioning_lights::sp_render)
      .op("set_timer", &Effect_malfunctioning_lights::set_timer);
}

void Effect_malfunctioning_lights::scene_start() {
  if (!sp_render) sp_render = get_component<platform::SpriteRenderer>();
  set_timer();
}

void Effect_malfunctioning_lights::set_timer() {
  blinks_fired = 0;
  time_step_actual = 0;
  // The defaults of 1 and 0.1 give a wait between 0.9 and 1.1 seconds.
  time_step_goal =
      effect_time_frecuency + run().random().range(-effect_time_variation, effect_time_variation);
}

bool Effect_malfunctioning_lights::resting() const {
  // With inverse_effect false, rest means enabled; with it true, rest means hidden.
  return sp_render->enabled() != inverse_effect;
}

void Effect_malfunctioning_lights::show_resting(bool rest) {
  sp_render->set_enabled(rest != inverse_effect);
}

void Effect_malfunctioning_lights::frame_update() {
  if (!sp_render) return;
  float dt = run().delta_time();
  time_step_actual += dt;
  // The clock stays past the goal until set_timer resets it, which keeps the whole burst running.
  if (time_step_actual <= time_step_goal) return;
  if (resting()) {
    if (blinks_fired < number_of_blinks) {
      ++blinks_fired;
      show_resting(false);
    } else {
      set_timer();
    }
    return;
  }
  fliker_time_actual += dt;
  // With fliker_time 0.1 and frames of 0.04, the sum reaches 0.12 on the third frame and ends the
  // blink.
  if (fliker_time_actual > fliker_time) {
    fliker_time_actual = 0;
    show_resting(true);
  }
}

MURKMOOR_REGISTER_COMPONENT(Effect_malfunctioning_lights)

}  // namespace game
