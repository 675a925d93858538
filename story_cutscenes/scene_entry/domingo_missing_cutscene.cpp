/*
 * Puts the tank, its glass, the fish and the colliders into their broken state at each scene start
 * after "act1", then calls the base class's scene_start for the scene itself. That scene has two
 * steps: the player is placed and speaks two lines, then the game changes to the title card.
 * script builds the step table on first use, and check_script runs it.
 */
#include "story_cutscenes/scene_entry/domingo_missing_cutscene.h"

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/kit/step_table.h"

namespace game {

void domingo_missing_cutscene::describe(platform::ClassBuilder<domingo_missing_cutscene>& c) {
  using D = domingo_missing_cutscene;
  c.field("respawn_point", &D::respawn_point)
      .field("domingo", &D::domingo)
      .field("broken_glass", &D::broken_glass)
      .field("sp_fishtank", &D::sp_fishtank)
      .field("spr_fishtank_broken", &D::spr_fishtank_broken)
      .field("col_tank", &D::col_tank)
      .field("col_brtank", &D::col_brtank);
}

void domingo_missing_cutscene::scene_start() {
  if (!root::get_event("act1")) return;
  // Broken on every visit, whether or not the scene has played.
  if (platform::Object* glass = broken_glass.get()) glass->set_active(true);
  if (platform::Object* fish = domingo.get()) fish->set_active(false);
  if (platform::SpriteRenderer* tank = sp_fishtank.get()) tank->set_sprite(spr_fishtank_broken);
  // The colliders are swapped along with the picture, so that the tank's outline fits what is
  // shown.
  if (platform::PolygonCollider* whole = col_tank.get()) whole->set_enabled(false);
  if (platform::PolygonCollider* broken = col_brtank.get()) broken->set_enabled(true);
  // Comes last, so the room already looks broken when the scene begins.
  cutscene_director::scene_start();
}

const step_table& domingo_missing_cutscene::script() {
  using W = step_wait;
  // Finding step 1 means that the table has been built. If the steps were numbered without a 1,
  // each call would build the table again.
  if (steps_.find(1)) return steps_;
  steps_ = step_table({
      {1,
       [this] {
         if (Game_Character* cid = root::state().player_script.get()) {
           // With no respawn point set the player stays where he is, and the lines are still
           // spoken.
           if (platform::Object* at = respawn_point.get()) {
             cid->object().set_position(at->position());
             cid->copy_direction(at);
           }
         }
         // Called after the player is moved, so the camera jumps to his new place and does not
         // travel there in view.
         if (camera_movement* camera = root::state().main_camera_script.get()) camera->instant();
         // The list is inherited, so it is emptied first to make sure that only these two keys are
         // spoken.
         list_talk.clear();
         for (const char* key : {"rom_intro_23", "rom_intro_24"})
           list_talk.emplace_back(key, "talk", true, Talk_item::time_deff);
         set_conversation(list_talk, true);
         list_talk.clear();
       },
       W::lines},
      // The music kept since the Romeros is chosen again for the card.
      {2,
       [] {
         root::state().prevent_music_change = false;
         root::set_screen_fade();
         root::change_scene("part2_title", true, true);
       },
       W::external},
  });
  return steps_;
}

void domingo_missing_cutscene::check_script(int step) {
  script().run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(domingo_missing_cutscene)

}  // namespace game
