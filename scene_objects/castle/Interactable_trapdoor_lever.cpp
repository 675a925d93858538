#include "scene_objects/castle/Interactable_trapdoor_lever.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "scene_objects/castle/Itrapdoor_release.h"

namespace game {

namespace {

constexpr const char* kFixed = "trapdoor_fixed";
constexpr const char* kFirstUse = "trapdoor_lever_first_use";

}  // namespace

void Interactable_trapdoor_lever::describe(platform::ClassBuilder<Interactable_trapdoor_lever>& c) {
  using I = Interactable_trapdoor_lever;
  c.field("movie", &I::movie)
      .field("dan_trapped", &I::dan_trapped)
      .op("use_it_for_real", &I::use_it_for_real);
}

void Interactable_trapdoor_lever::scene_start() {
  if (root::get_event(kFixed) && !root::get_event(dan_trapped)) can_be_use = false;
}

void Interactable_trapdoor_lever::use_action() {
  root::set_Input_blocked(true);
  if (!can_be_use) {
    // A game saved while the release scene ran holds its event without Dan
    // trapped: the scene would never start again, so the lever is pulled as
    // the scene would have pulled it.
    if (root::get_event(Itrapdoor_release::ready_event)) {
      use_it_for_real();
      return;
    }
    if (cutscene_director* scene = movie.get()) {
      scene->object().set_active(true);
    } else {
      run().log().error("trapdoor lever on " + object().path() + " has no release scene");
      root::set_Input_blocked(false);
    }
    return;
  }
  if (Game_Character* acting = current_user.get()) acting->animate(use_animation);
}

void Interactable_trapdoor_lever::use_it_for_real() {
  can_be_use = true;
  Game_Character* acting = current_user.get();
  if (!acting) acting = root::state().player_script.get();
  current_user = acting;
  // The pull's clip events reach the hotspot the player has pending: make
  // sure it is this lever, whatever the scene did with the player meanwhile.
  if (acting) {
    acting->script_obj_selected = this;
    acting->buffered_action = "grab";
  }
  use_action();
}

void Interactable_trapdoor_lever::end_use_action() {
  const bool trapped = root::get_event(dan_trapped);
  if (root::get_event(kFixed) && !trapped) {
    root::add_event(dan_trapped);
    if (auto* release = dynamic_cast<Itrapdoor_release*>(movie.get())) {
      release->go_door();
      return;
    }
    run().log().error("trapdoor lever on " + object().path() + " has no release scene to leave by");
    root::set_Input_blocked(false);
    return;
  }
  if (root::get_event(kFirstUse) || trapped) {
    end_use_dialog = {"hall_castle_trapdoorlever_broken_use"};
    if (trapped) end_use_dialog.clear();
  } else {
    root::add_event(kFirstUse);
    end_use_dialog = {"hall_castle_trapdoorlever_first_use"};
  }
  Interactable_object::end_use_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_trapdoor_lever)

}  // namespace game
