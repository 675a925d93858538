/*
 * While the chapter-ending event is set, creates two characters from templates and walks them out
 * of the scene, followed by the player, before moving to the next scene. The work is split in two:
 * on_create reads the event into movie_rdy and spawns the pair, and scene_start relies on both.
 * With the event unset, neither does anything more and the scene is left as it is.
 */
#include "story_cutscenes/chapter_end/ch2_end_graveyard.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/Obj_sizeCalculator.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "story_cutscenes/chapter_end/chapter_end_steps.h"

namespace game {

// After the player character (order 0), whose grid the Romeros borrow.
void ch2_end_graveyard::describe(platform::ClassBuilder<ch2_end_graveyard>& c) {
  using G = ch2_end_graveyard;
  c.order(20)
      .field("resizers", &G::resizers)
      .field("step_exit", &G::step_exit)
      .field("vm_monster", &G::vm_monster)
      .field("sfx_step1", &G::sfx_step1)
      .field("sfx_step2", &G::sfx_step2)
      .op("cid_walk", &G::cid_walk)
      .op("change_scene", &G::change_scene);
}

Game_Character* ch2_end_graveyard::spawn(const char* path) {
  platform::Object* made = run().scenes().instantiate(path);
  Game_Character* who = made ? made->get_component_in_children<Game_Character>(true) : nullptr;
  if (!who) {
    // One message covers both failures: a template that can't be made and one without a character
    // in it. The caller then holds null, and the rest of the ending goes on without that
    // character.
    run().log().error(std::string("ch2_end_graveyard: template '") + path +
                      "' gives no walking character");
    return nullptr;
  }
  if (auto* size = made->get_component_in_children<Obj_sizeCalculator>(true))
    size->size_reference_y = resizers;
  who->look_left();
  // The player's grid replaces the template's own; without a player the character keeps what its
  // template gave it.
  if (Game_Character* player = root::state().player_script.get())
    who->PathFinder = player->PathFinder;
  who->sfx_step1 = sfx_step1;
  who->sfx_step2 = sfx_step2;
  return who;
}

void ch2_end_graveyard::on_create() {
  movie_rdy = root::get_event("ch2_end_movie");
  if (!movie_rdy) return;
  ch_foxy = spawn(foxy_template);
  ch_wal = spawn(walrus_template);
  if (platform::Object* vm = vm_monster.get()) vm->set_active(false);
}

void ch2_end_graveyard::scene_start() {
  if (!movie_rdy) return;
  if (Game_Character* f = ch_foxy.get()) f->walk_to(step_exit.get(), false);
  if (Game_Character* w = ch_wal.get()) w->walk_to(step_exit.get(), false);
  root::set_Input_blocked(true);
  // Both delays start now and are not chained, so the player has one second of walking before the
  // change. Moving one doesn't move the other.
  invoke("cid_walk", 2.0f);
  invoke("change_scene", 3.0f);
}

void ch2_end_graveyard::cid_walk() {
  if (Game_Character* player = root::state().player_script.get())
    player->walk_to(step_exit.get(), false);
}

void ch2_end_graveyard::change_scene() {
  chapter_end::next_scene("town_front_tabern");
}

MURKMOOR_REGISTER_COMPONENT(ch2_end_graveyard)

}  // namespace game
