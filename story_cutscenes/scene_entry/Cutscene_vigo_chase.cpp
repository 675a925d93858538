/*
 * Counts down while the player has input and then runs a chase from a table of steps. The player
 * is walked to a mark, Vigo is placed out of view and walks up to him, lines are spoken, and the
 * player runs until the scene changes. The constructor builds the table and check_script runs the
 * step it is given. The steps share the two characters, the marks and movie_indx, which is chosen
 * at scene start and decides both the main lines and whether a closing line follows.
 */
#include "story_cutscenes/scene_entry/Cutscene_vigo_chase.h"

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/display/resolution_manager.h"
#include "engine/names/constNames.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "platform/services/random.h"
#include "scene_objects/evil_castle/Int_door_evilcastle.h"

namespace game {

namespace {

constexpr const char* kRunController = "cid_animators/cid_controller_run";

}  // namespace

void Cutscene_vigo_chase::describe(platform::ClassBuilder<Cutscene_vigo_chase>& c) {
  using C = Cutscene_vigo_chase;
  c.field("timer_vigo_appears", &C::timer_vigo_appears)
      .field("vigo", &C::vigo)
      .field("step_cid", &C::step_cid)
      .field("step_vigo", &C::step_vigo)
      .field("step_exit", &C::step_exit)
      .field("door_details", &C::door_details)
      .field("event_first_time", &C::event_first_time);
}

Cutscene_vigo_chase::Cutscene_vigo_chase() {
  EVENT_NAME = "none";
  // The steps capture this, so the table must be run only by the object that built it.
  steps_ = step_table({
      {0,
       [this] {
         change_music();
         Game_Character* p = cid.get();
         if (!p) return;
         p->clean_character_actions();
         p->cancel_walk();
         p->set_as_director_target();
         const platform::Vec3 at = p->object().position();
         // A player to the right of step_cid walks back to it: at x 10 with the mark at 6 he goes
         // to 6. Otherwise he goes to the grid node nearest to him, raised by 4. The step waits
         // for an arrival, so either way he is given a walk.
         if (step_cid && at.x > step_cid->position().x) {
           p->walk_to(step_cid.get(), false);
           return;
         }
         if (NodeGrid* grid = p->PathFinder.get())
           if (Node* n = grid->find_closest_node(at)) {
             const platform::Vec3 up = n->Position();
             p->walk_to(platform::Vec3{up.x, up.y + 4, up.z}, false);
           }
       },
       step_wait::arrival},
      {1,
       [this] {
         Game_Character* p = cid.get();
         Game_Character* v = vigo.get();
         if (!p || !v) return;
         if (auto run_body = root::load_animator(kRunController))
           if (platform::Animator* b = p->body.get()) b->set_controller(run_body);
         // The player takes over Vigo's grid, so his run in step 3 uses the same one.
         p->PathFinder = v->PathFinder;
         const platform::Vec2 cam = resolution_manager::camera_position();
         // With the camera at x 10 and a width of 16 the point is x 28. Vigo is put on the grid
         // node nearest to it, so he stands on the grid when his walk begins.
         const platform::Vec3 beyond{cam.x + resolution_manager::camera_width() + 2, cam.y, 0};
         if (NodeGrid* grid = v->PathFinder.get())
           if (Node* n = grid->find_closest_node(beyond)) v->object().set_position(n->Position());
         const platform::Vec3 at = p->object().position();
         // The mark is set 3 to the right of wherever the player stopped and keeps its own z. This
         // must come before Vigo's walk_to, which heads for the mark.
         if (platform::Object* mark = step_vigo.get())
           mark->set_position(platform::Vec3{at.x + 3, at.y, mark->position().z});
         p->look_at(&v->object());
         // The director's target passes from the player to Vigo, whose arrival this step waits
         // for.
         v->set_as_director_target();
         v->walk_to(step_vigo.get(), false);
       },
       step_wait::arrival},
      {2,
       [this] {
         Game_Character* p = cid.get();
         Game_Character* v = vigo.get();
         if (p && v) p->look_at(&v->object());
         if (v) {
           v->copy_direction(step_vigo.get());
           v->trigger_animation("emote_arm");
         }
         root::create_player_monologe(variant_lines());
         // Without a target the camera has nobody to follow when step 3 sends the player running.
         if (camera_movement* cam = root::state().main_camera_script.get())
           cam->camera_target = nullptr;
       },
       step_wait::lines},
      {3,
       [this] {
         // The step ends after 1.5 seconds, whether or not the player has reached step_exit.
         if (Game_Character* p = cid.get()) {
           p->set_Movement_speed(kRunSpeed);
           p->walk_to(step_exit.get(), false);
         }
       },
       step_wait::timer, 1.5f},
      {4,
       [this] {
         // Only the third set has a closing line. The other sets use a timer of 0.2 seconds to
         // move on to step 5.
         if (movie_indx == 3) {
           root::create_player_monologe(movie_diag_end);
           return;
         }
         set_timer(0.2f);
       },
       step_wait::external},  // the last line's end, or the short timer
      {5,
       [this] {
         Int_door_evilcastle* door = door_details.get();
         if (!door) {
           run().log().error("Vigo's chase on " + object().path() + " has no door to leave by");
           timer_vigo_appears = 20;  // not again at once
           // Without a door no scene change would come to end this step, so the sequence has to be
           // ended here.
           cutscene_director::end_cutscene();
           return;
         }
         root::state().player_spawn = door->door_start_step_name;
         root::change_scene(door->door_destination, true, true);
       },
       step_wait::external},  // the scene change ends the chase
  });
}

// Sets 2 and 3 are matched by number; any other value speaks the first set.
const std::vector<std::string>& Cutscene_vigo_chase::variant_lines() const {
  if (movie_indx == 2) return movie_diag_b;
  if (movie_indx == 3) return movie_diag_c;
  return movie_diag_a;
}

void Cutscene_vigo_chase::scene_start() {
  cid = root::state().player_script;
  vigo_theme = music_manager::load_clip(constNames::MUSIC_VIGO);
  // The event is read here but recorded only when a chase starts, so the set is 1 until then. It
  // is chosen once per scene start, not once per chase.
  movie_indx = root::get_event(event_first_time) ? run().random().range(1, 4) : 1;
}

void Cutscene_vigo_chase::change_music() {
  music_manager::play_music(vigo_theme, true);
}

void Cutscene_vigo_chase::check_script(int step) {
  steps_.run_director(*this, step);
}

void Cutscene_vigo_chase::frame_update() {
  // While input is blocked the base class drives the running steps and the countdown stands still.
  if (root::Input_blocked()) {
    cutscene_director::frame_update();
    return;
  }
  if (timer_vigo_appears > 0) timer_vigo_appears -= run().delta_time();
  // Tested again after the subtraction, so the chase starts in the same frame in which the count
  // runs out.
  if (timer_vigo_appears > 0) return;
  // The table begins at step 0, so the counter must be set back before play_cutscene.
  step_indx = 0;
  root::add_event(event_first_time);
  play_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(Cutscene_vigo_chase)

}  // namespace game
