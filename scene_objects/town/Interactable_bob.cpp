/*
 * Alternates a character between waiting and playing, using two countdowns that frame_update runs
 * down one at a time. talk_action reads the same playing flag and puts itself off until it clears.
 * The character is absent until "cidescapesbase" is set.
 */
#include "scene_objects/town/Interactable_bob.h"

#include <cmath>
#include <numbers>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void Interactable_bob::describe(platform::ClassBuilder<Interactable_bob>& c) {
  using B = Interactable_bob;
  c.field("bobhole", &B::bobhole)
      .field("body", &B::body)
      .field("timer_wait_play", &B::timer_wait_play)
      .field("timer_play", &B::timer_play);
}

void Interactable_bob::scene_start() {
  if (!root::get_event("cidescapesbase")) {
    object().set_active(false);
    return;
  }
  // At a rotation of 0 degrees this adds 40 to x; at 90 degrees, 40 to y.
  if (root::get_event("ch2_end_movie")) {
    // Out of the way, 40 units along his own x axis.
    const float radians = object().rotation() * std::numbers::pi_v<float> / 180.0f;
    platform::Vec3 p = object().position();
    object().set_position({p.x + 40 * std::cos(radians), p.y + 40 * std::sin(radians), p.z});
  }
  // Calculated after the move, so the hole matches the final position.
  if (HoleNodeGrid* hole = bobhole.get()) {
    hole->active = true;
    hole->calculate();
  }
}

void Interactable_bob::talk_action() {
  if (playing) {
    root::set_Input_blocked(true);
    // Tries again every half second until frame_update has cleared playing.
    invoke("talk_action", 0.5f);
    return;
  }
  Interactable_actor::talk_action();
}

void Interactable_bob::special_mouseenter_function() {
  if (root::get_event("bob_intro_1")) display_name = "sail_demon_name";
}

void Interactable_bob::frame_update() {
  if (root::state().current_dialog_tree) return;
  const float dt = run().delta_time();
  if (playing) {
    timer_play -= dt;
    if (timer_play <= 0) {
      if (platform::Animator* b = body.get()) b->set_bool("talking", false);
      playing = false;
    }
    return;
  }
  timer_wait_play -= dt;
  if (timer_wait_play > 0) return;
  // This wait only runs down once playing has ended, because the playing branch returns first. A
  // draw of 2 gives 7 s; after a 3 s play, the next starts about 10 s after this one.
  timer_wait_play = 5 + run().random().range(0.0f, 5.0f);
  playing = true;
  if (platform::Animator* b = body.get()) {
    b->set_trigger("play");
    b->set_bool("talking", true);
  }
  timer_play = music_manager::play_voice("bob_intro_2", object().position());
}

MURKMOOR_REGISTER_COMPONENT(Interactable_bob)

}  // namespace game
