/*
 * Sorts the items offered to the rhino and runs the two scenes that can follow. An accepted letter
 * leads through combine_with_items_selected and end_use_item_action into the step table; the bare
 * picture is refused in cant_use_item_action, which speaks its lines and sets pic_movie.
 * continue_script serves both scenes and looks at pic_movie first. frame_update works beside them
 * and turns the player by the line being spoken.
 */
#include "scene_objects/evil_castle/Int_rino.h"

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"

namespace game {

void Int_rino::describe(platform::ClassBuilder<Int_rino>& c) {
  using I = Int_rino;
  // The names "cid_look_brutality" and "end_movie" are also passed to invoke as strings, so a
  // rename here has to reach those calls.
  c.field("metal_horse", &I::metal_horse)
      .field("step_rino", &I::step_rino)
      .field("step_cid_brutality", &I::step_cid_brutality)
      .field("rino_char", &I::rino_char)
      .field("door", &I::door)
      .field("event_broken_staff", &I::event_broken_staff)
      .field("array_combinations", &I::array_combinations)
      .field("diag_gluepic", &I::diag_gluepic)
      .field("diag_pic", &I::diag_pic)
      .op("continue_script", &I::continue_script)
      .op("cid_look_brutality", &I::cid_look_brutality)
      .op("end_movie", &I::end_movie);
}

Int_rino::Int_rino() {
  auto say = [this](std::vector<std::string> keys) {
    return [this, keys] { create_player_monologe(keys); };
  };
  // Builds a turn to run later or, with the extra parentheses, at once; without a rhino the turn
  // is skipped and the lines still play.
  auto face = [this](bool left) {
    return [this, left] {
      if (Game_Character* r = rino_char.get()) left ? r->look_left() : r->look_right();
    };
  };
  steps_ = step_table({
      {0,
       [this, say] {
         if (Game_Character* p = player()) p->clean_character_actions();
         // Stored at the very start of the scene; scene_start reads it on later visits to show the
         // metal horse.
         root::add_event(event_broken_staff);
         say({"rino_picture_1", "rino_lovelett_1", "rino_lovelett_2", "rino_lovelett_3",
              "rino_lovelett_4"})();
       },
       step_wait::lines},
      {1,
       [this] {
         // Undoes the flag that combine_with_items_selected set when the letter was handed over.
         if (platform::Animator* b = rino_body()) b->set_bool("letter", false);
         if (Game_Character* r = rino_char.get()) {
           r->set_as_director_target();
           r->walk_to(step_rino.get(), false);
         }
         if (Game_Character* p = player()) p->walk_to(step_cid_brutality.get(), false);
         // Both characters are sent off together; the player's facing is copied after a fixed
         // second, whether or not he has arrived.
         invoke("cid_look_brutality", 1);
       },
       step_wait::arrival},
      {2, say({"rino_lovelett_5", "rino_lovelett_6"}), step_wait::lines},
      {3,
       [this] {
         if (platform::Animator* b = rino_body()) b->set_trigger("hit");
       },
       step_wait::external},  // the hit clip's relay
      {4, say({"rino_lovelett_7", "rino_lovelett_8"}), step_wait::lines},
      {5,
       [face, say] {
         face(true)();
         say({"rino_lovelett_9", "rino_lovelett_10", "rino_lovelett_11", "rino_lovelett_12",
              "rino_lovelett_13", "rino_lovelett_14"})();
       },
       step_wait::lines},
      {6,
       [face, say] {
         face(false)();
         say({"rino_lovelett_15", "rino_lovelett_16", "rino_lovelett_17", "rino_lovelett_18"})();
       },
       step_wait::lines},
      {7,
       [face, say] {
         face(true)();
         say({"rino_lovelett_19", "rino_lovelett_20", "rino_lovelett_21", "rino_lovelett_22",
              "rino_lovelett_23", "rino_lovelett_24", "rino_lovelett_25", "rino_lovelett_26"})();
       },
       step_wait::lines},
      {8,
       [this] {
         // The letter stays in the inventory until the last lines are over.
         root::remove_item("rino_love_letter", 1);
         Interactable_object* gate = door.get();
         Game_Character* p = player();
         if (!gate || !p) return;
         // The gate is a door only from now on: it shows as the player walks out.
         gate->object().set_active(true);
         p->ai_door(gate);
       },
       step_wait::external},  // the door's scene change ends the scene
  });
}

Game_Character* Int_rino::player() const {
  return current_user ? current_user.get() : root::state().player_script.get();
}

platform::Animator* Int_rino::rino_body() const {
  Game_Character* r = rino_char.get();
  return r ? r->body.get() : nullptr;
}

void Int_rino::scene_start() {
  check_start_disapear();
  if (!root::get_event(event_broken_staff)) return;
  if (platform::Object* horse = metal_horse.get()) {
    horse->set_active(true);
    // With its animator off the horse is shown but does not move.
    if (auto* a = horse->get_component<platform::Animator>()) a->set_enabled(false);
  }
}

void Int_rino::use_with_item_selected() {
  check_combinations(array_combinations, 1);
}

void Int_rino::combine_with_items_selected() {
  if (last_string_item_combine == "rino_love_letter")
    if (platform::Animator* b = rino_body()) b->set_bool("letter", true);
  Interactable_object::grab_item();
}

void Int_rino::cant_use_item_action() {
  const std::string& item = last_string_item_combine;
  if (item == "rino_pic") {
    // Set before the lines begin, so that the next continue_script call reaches
    // picture_handed_over and not the letter scene. The input blocked below is released by
    // end_movie.
    pic_movie = true;
    root::state().current_cutscene_director = this;
    root::set_Input_blocked(true);
    create_player_monologe(diag_pic);
    return;
  }
  if (item == "glue_rino_pic") {
    create_player_monologe(diag_gluepic);
    return;
  }
  if (item == "metal_horse") {
    create_player_monologe({"guards_item_metalhorse"});
    return;
  }
  Interactable_object::cant_use_item_action();
}

// love_ has to stand at step 0 before continue_script is called, since that call runs the first
// step directly.
void Int_rino::end_use_item_action() {
  love_movie = true;
  love_.start(0);
  continue_script();
}

void Int_rino::continue_script() {
  if (pic_movie) {
    picture_handed_over();
    return;
  }
  if (love_movie) steps_.run_plain(love_, *this);
}

void Int_rino::picture_handed_over() {
  // The refusal left the rhino as the pending action: the hand-over's use
  // animation would otherwise run its stages on him, the end one starting the
  // love-letter scene.
  if (Game_Character* p = player()) p->clean_character_actions();
  animate_use();
  // The end of the animation and the release of the input are both due after half a second, so the
  // player cannot act while the picture is handed over.
  invoke("animate_end_use", 0.5f);
  invoke("end_movie", 0.5f);
  // Cleared so that a later continue_script call does not hand the picture over again.
  pic_movie = false;
  root::remove_item("rino_pic", 1);
}

void Int_rino::end_movie() {
  // Only this object's own entry is cleared; a director that has taken over in the meantime keeps
  // its place.
  if (root::state().current_cutscene_director.get() == this)
    root::state().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
  if (Inventory_bh* inv = root::state().inventory.get()) inv->deselect_item();
}

void Int_rino::cid_look_brutality() {
  if (Game_Character* p = player()) p->copy_direction(step_cid_brutality.get());
}

void Int_rino::frame_update() {
  floating_text_manager* lines = root::state().text_manager.get();
  if (!lines || !lines->talking) return;
  Game_Character* p = root::state().player_script.get();
  if (!p) return;
  const std::string line = lines->get_current_line();
  // Lines of both scenes are matched here: during "rino_picture_2" the player faces the place
  // marked by step_rino, during "rino_picture_3" this hotspot's look position. Other lines leave
  // his facing as it is.
  if (line == "rino_picture_2" || line == "rino_lovelett_3") {
    p->look_at(step_rino.get());
  } else if (line == "rino_lovelett_4" || line == "rino_picture_3") {
    p->look_at(look_position());
  }
}

MURKMOOR_REGISTER_COMPONENT(Int_rino)

}  // namespace game
