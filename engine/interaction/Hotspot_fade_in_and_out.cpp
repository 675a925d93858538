/*
 * Fades a marker sprite in and out by moving its current alpha towards a target every frame.
 * scene_start hides the marker and adds it to the root's hotspot list; show activates it and aims
 * for full alpha, while hide only starts a countdown whose end aims for zero. Reaching zero
 * deactivates the object again. Markers that must not stretch also have their scale corrected each
 * frame.
 */
#include "engine/interaction/Hotspot_fade_in_and_out.h"

#include <algorithm>
#include <cmath>

#include "engine/interaction/Interactable_object.h"
#include "engine/math/calculation.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "platform/core/run.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void Hotspot_fade_in_and_out::describe(platform::ClassBuilder<Hotspot_fade_in_and_out>& c) {
  using H = Hotspot_fade_in_and_out;
  c.field("effect_speed", &H::effect_speed)
      .field("alpha_destination", &H::alpha_destination)
      .field("alpha_actual", &H::alpha_actual)
      .field("time_to_hide", &H::time_to_hide)
      .field("sp_render", &H::sp_render)
      .field("prevent_deformation", &H::prevent_deformation)
      .op("show", &H::show)
      .op("hide", &H::hide);
}

void Hotspot_fade_in_and_out::scene_start() {
  // The authored rotation and scale are saved before anything alters them, because show puts them
  // back for a door's arrow.
  original_rotation = object().local_rotation();
  original_scale = object().local_scale();
  platform::SpriteRenderer* renderer = sp_render.get();
  if (!renderer) {
    // Without a renderer there is nothing to fade. The component removes itself and must return at
    // once, before it is added to hotspot_list.
    object().remove_component(this);
    return;
  }
  root::state().hotspot_list.emplace_back(this);
  // A marker already using this sprite gets no parent_script, so show leaves its sprite and
  // rotation alone.
  if (renderer->sprite_name() == "icon_hotspot") {
    prevent_deformation = true;
  } else if (platform::Object* parent = object().parent()) {
    parent_script = parent->get_component<Interactable_object>();
  }
  calculation::change_alpha(0, renderer);
  renderer->set_sorting_layer("hotspot");
  object().set_active(false);
}

void Hotspot_fade_in_and_out::show() {
  if (Interactable_object* hotspot = parent_script.get()) {
    Obj_repository* repo = root::state().Obj_repo.get();
    // The kind is read at each show, so a hotspot whose is_door has changed gets the matching
    // icon. An arrow keeps its authored turn and stretch; the normal icon is set upright at unit
    // size.
    if (hotspot->is_door) {
      prevent_deformation = false;
      if (repo) change_sprite(repo->hotspot_arrow);
      object().set_local_rotation(original_rotation);
      object().set_local_scale(original_scale);
    } else {
      prevent_deformation = true;
      if (repo) change_sprite(repo->hotspot_normal);
      object().set_rotation(0);
    }
  }
  object().set_active(true);
  alpha_destination = 1;
}

void Hotspot_fade_in_and_out::hide() {
  // Each call restarts the full three seconds, and the alpha target stays unchanged until they
  // have run out.
  time_to_hide = 3;
}

void Hotspot_fade_in_and_out::change_sprite(platform::SpriteRef sprite) {
  if (platform::SpriteRenderer* renderer = sp_render.get()) renderer->set_sprite(std::move(sprite));
}

void Hotspot_fade_in_and_out::frame_update() {
  keep_unit_size();
  const float dt = run().delta_time();
  // At speed 5 a full fade takes 0.2 seconds; a 0.02 second frame moves alpha by 0.1. The min and
  // max stop exactly on the target, which is what lets the exact comparisons with the target and
  // with 0 work.
  if (alpha_actual != alpha_destination) {
    const float step = effect_speed * dt;
    alpha_actual = alpha_actual < alpha_destination
                       ? std::min(alpha_actual + step, alpha_destination)
                       : std::max(alpha_actual - step, alpha_destination);
    calculation::change_alpha(alpha_actual, sp_render.get());
    if (alpha_actual == 0) object().set_active(false);
  }
  if (time_to_hide > 0) {
    time_to_hide -= dt;
    // Set after the fade step, so the fade-out begins on the next update.
    if (time_to_hide <= 0) alpha_destination = 0;
  }
}

void Hotspot_fade_in_and_out::keep_unit_size() {
  if (!prevent_deformation) return;
  const float world_x = object().lossy_scale().x;
  if (world_x == 1 || world_x == 0) return;  // a zero scale has no size to keep
  // Dividing local by world scale cancels the parents' share: local 0.5 with world 2 gives 0.25,
  // and the parents' factor of 4 then yields 1. The x factor is used for all three axes. Under a
  // mirrored parent the negative sign turns the icon the right way round again.
  const float s = std::fabs(object().local_scale().x / world_x);
  object().set_local_scale({world_x < 0 ? -s : s, s, s});
}

MURKMOOR_REGISTER_COMPONENT(Hotspot_fade_in_and_out)

}  // namespace game
