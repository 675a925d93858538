/*
 * Stages a meeting at a door as four steps kept in table_, which on_create fills and check_script
 * runs. scene_start lets the base class begin only after the event act2. The first step hands over
 * to a chain of timed calls that ends in a spoken line, the second plays the other actor's
 * entrance, the third passes control to a conversation tree and the fourth changes the scene.
 */
#include "story_cutscenes/object_scenes/cutscene_vigo_door.h"

#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void cutscene_vigo_door::describe(platform::ClassBuilder<cutscene_vigo_door>& c) {
  using V = cutscene_vigo_door;
  c.field("movie_actors_enabler", &V::movie_actors_enabler)
      .field("movie_actors_disabler", &V::movie_actors_disabler)
      .field("vigo_anim", &V::vigo_anim)
      .field("dialog_cutscene", &V::dialog_cutscene)
      .op("animate_cid_test_door_end", &V::animate_cid_test_door_end)
      .op("cid_comment_door", &V::cid_comment_door);
}

void cutscene_vigo_door::on_create() {
  table_ = step_table({
      {1,
       [this] {
         enable_all_actors();
         // The player is placed on the mark and turned like it before the grab animation starts;
         // with no mark he tries the door from where he stands.
         if (Game_Character* p = root::state().player_script.get(); p && step1) {
           p->object().set_position(step1->position());
           p->copy_direction(step1.get());
         }
         animate_cid_test_door();
       },
       step_wait::external},
      {2,
       [this] {
         if (platform::Animator* v = vigo_anim.get()) v->set_trigger("go");
         if (vigo_theme) music_manager::play_music(vigo_theme, true);
         // Starts at 2 because cid_comment_door has already spoken cid_vigo_front_1.
         speak(*this, series("cid_vigo_front_", 2, 10));
       },
       step_wait::lines},
      {3,
       [this] {
         // The director slot is emptied before the tree starts, so the conversation does not begin
         // with this scene still in charge.
         end_cutscene();
         if (Dialog_tree* tree = dialog_cutscene.get()) tree->start_conversation();
       },
       step_wait::external},
      {4,
       [] {
         // Set before the change of scene, so that it already holds when the hall takes over.
         root::state().prevent_music_change = true;
         root::change_scene("cid_hall", true, true);
       },
       step_wait::external},
  });
}

void cutscene_vigo_door::scene_start() {
  if (!root::get_event("act2")) return;
  // Loaded ahead of the base call because step 2 plays it; if the clip is missing, that step
  // leaves the music as it is.
  vigo_theme = music_manager::load_clip("music_basement");
  cutscene_director::scene_start();
}

void cutscene_vigo_door::check_script(int step) {
  table_.run_director(*this, step);
}

void cutscene_vigo_door::end_cutscene() {
  // The base version is not called, and input is not touched here.
  root::state().current_cutscene_director = nullptr;
}

void cutscene_vigo_door::animate_cid_test_door() {
  if (Game_Character* p = root::state().player_script.get()) p->animate("grab");
  // Each link waits kTryTheDoor: the grab at 0, its end at 0.5, the comment at 1.0.
  invoke("animate_cid_test_door_end", kTryTheDoor);
}

void cutscene_vigo_door::animate_cid_test_door_end() {
  if (Game_Character* p = root::state().player_script.get()) p->animate("end_grab");
  invoke("cid_comment_door", kTryTheDoor);
}

void cutscene_vigo_door::cid_comment_door() {
  speak(*this, std::vector<std::string>{"cid_vigo_front_1"});
}

void cutscene_vigo_door::enable_all_actors() {
  for (auto& o : movie_actors_enabler)
    if (o) o->set_active(true);
}

void cutscene_vigo_door::disable_actors() {
  for (auto& o : movie_actors_disabler)
    if (o) o->set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(cutscene_vigo_door)

}  // namespace game
