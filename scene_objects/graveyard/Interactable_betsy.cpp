/*
 * Runs a hotspot with two states held in is_inlove: without it a use ends in refusal lines, with
 * it the base class's use goes through. Using an item sets the flag and records "flyinlove", which
 * scene_start reads back so that the state outlasts a scene change. The mirroring in frame_update
 * waits on the same flag.
 */
#include "scene_objects/graveyard/Interactable_betsy.h"

#include <cmath>

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Interactable_betsy::describe(platform::ClassBuilder<Interactable_betsy>& c) {
  using B = Interactable_betsy;
  c.field("turn_go", &B::turn_go)
      .field("sfx_spores", &B::sfx_spores)
      .field("part_spores", &B::part_spores)
      .op("inlove", &B::inlove);
}

void Interactable_betsy::scene_start() {
  can_be_use = true;
  // Present only once "act2" is recorded and until "ch2_end_movie" is.
  if (!root::get_event("act2") || root::get_event("ch2_end_movie")) object().set_active(false);
  if (root::get_event("flyinlove")) is_inlove = true;
  check_start_disapear();
}

void Interactable_betsy::complete_use_action() {
  if (is_inlove) {
    end_use_dialog = {"ugly_fly_grab"};
    Interactable_actor::complete_use_action();
    return;
  }
  end_use_dialog = {"ugly_fly_nograb", "ugly_fly_nograb_2"};
  if (Game_Character* acting = current_user.get()) acting->animate("end_grab");
}

void Interactable_betsy::complete_use_item_action() {
  is_inlove = true;
  root::add_event("flyinlove");
  if (Game_Character* acting = current_user.get()) acting->animate("end_grab");
  if (platform::ParticleEmitter* puff = part_spores.get()) puff->emit(50);
  music_manager::play_sound(sfx_spores);
}

void Interactable_betsy::special_mouseenter_function() {
  if (root::get_event("betsy_intro_1")) display_name = "ugly_fly_name";
}

void Interactable_betsy::inlove() {
  is_inlove = true;
}

void Interactable_betsy::frame_update() {
  if (!is_inlove) return;
  platform::Object* turned = turn_go.get();
  Game_Character* player = root::state().player_script.get();
  if (!turned || !player) return;
  platform::Vec3 scale = turned->local_scale();
  const float size = std::fabs(scale.x);
  // The sign is put on the absolute size, so repeating this each frame cannot flip her back: with
  // scale.x at -2 and the player to her right, size is 2 and the result stays -2.
  scale.x = turned->position().x < player->object().position().x ? -size : size;
  turned->set_local_scale(scale);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_betsy)

}  // namespace game
