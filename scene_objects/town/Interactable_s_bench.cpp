/*
 * Takes peanuts on the bench, starts the pigeon film and leaves a ruin that later visits rebuild
 * from recorded events. The film gets this object as its parent and drives the rest through the
 * registered operations: continue_movie records the explosion and the feather, start_smoke shows
 * the smoke, and end_pidgeon_movie runs the base ending. can_explode closes the bench to items
 * once the film has begun.
 */
#include "scene_objects/town/Interactable_s_bench.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "engine/sound/music_manager.h"
#include "scene_objects/town/Ipigeon_film.h"

namespace game {

void Interactable_s_bench::describe(platform::ClassBuilder<Interactable_s_bench>& c) {
  using B = Interactable_s_bench;
  c.field("exploded_bench", &B::exploded_bench)
      .field("cutsceneDirector_pidgeon", &B::cutsceneDirector_pidgeon)
      .field("feather", &B::feather)
      .field("pidgeon", &B::pidgeon)
      .field("smoke", &B::smoke)
      .field("pidgeon_anim", &B::pidgeon_anim)
      .field("sfx_use_peanuts", &B::sfx_use_peanuts)
      .field("combine_ids", &B::combine_ids)
      .op("continue_movie", &B::continue_movie)
      .op("end_pidgeon_movie", &B::end_pidgeon_movie)
      .op("start_smoke", &B::start_smoke)
      .op("change_name", &B::change_name);
}

void Interactable_s_bench::scene_start() {
  if (root::get_event(event_expl)) {
    if (sp_render && exploded_bench) sp_render->set_sprite(exploded_bench);
    if (platform::Object* bird = pidgeon.get()) bird->set_active(false);
    if (platform::Animator* a = pidgeon_anim.get()) a->object().set_active(false);
    can_explode = false;
    change_name();
    if (platform::Object* s = smoke.get()) s->set_active(true);
  }
  // Two separate events: the first puts the feather here, the second keeps it hidden.
  if (root::get_event(event_feather) && !root::get_event("feather"))
    if (platform::Object* f = feather.get()) f->set_active(true);
}

void Interactable_s_bench::change_name() {
  display_name = "exploded_bench_name";
  look_dialog = {"exploded_bench_exam"};
  cant_use_dialog = {"exploded_bench_nograb"};
}

void Interactable_s_bench::use_with_item_selected() {
  // After the explosion a selected item is ignored, without even a walk or a refusal.
  if (!can_explode) return;
  Game_Character* acting = current_user.get();
  for (const std::string& id : combine_ids) {
    if (!check_item_selected_vs_string(id)) continue;
    Inventory_item* held = root::get_item(id);
    // A match with none in stock is passed over, so the loop can still accept another id from the
    // list.
    if (!held || held->quantity < 1) continue;
    if (acting) acting->check_walk_to_use_item(this);
    root::remove_item(id, 1);
    if (remove_combine_item) root::remove_item(id, 1);
    return;
  }
  // Reached when no listed id is both selected and held.
  if (acting) acting->check_walk_to_dont_use_item(this);
}

void Interactable_s_bench::complete_use_item_action() {
  if (sfx_use_peanuts) music_manager::play_sound(sfx_use_peanuts, object().position());
  Interactable_object::complete_use_item_action();
}

void Interactable_s_bench::combine_with_items_selected() {
  // Only one film per visit: a second peanut would start the finished scene again.
  can_explode = false;
  if (Ipigeon_film* film = cutsceneDirector_pidgeon.get()) {
    // The parent is set before the film takes a step, so it is known from the first one.
    film->set_parent_script(this);
    film->check_current_step();
  }
  change_name();
}

void Interactable_s_bench::continue_movie() {
  // Both events are recorded before the film goes on, so the ruin and feather are restored on the
  // next visit even if no film is linked.
  root::add_event(event_expl);
  root::add_event(event_feather);
  if (Ipigeon_film* film = cutsceneDirector_pidgeon.get()) film->check_current_step();
}

void Interactable_s_bench::end_pidgeon_movie() {
  // The override of end_use_item_action is empty, so the base ending waits for this call from the
  // film.
  Interactable_object::end_use_item_action();
}

void Interactable_s_bench::start_smoke() {
  if (platform::Object* s = smoke.get()) s->set_active(true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_s_bench)

}  // namespace game
