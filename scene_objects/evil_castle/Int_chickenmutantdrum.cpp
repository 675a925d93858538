/*
 * Runs the drum's lid and gas and the scripted scene that follows each opening. Combining an item
 * and the use verb both go through open_lid, which ends in start_movie. That call settles the
 * endgame flag from two stored events and starts movie_ at step 0; continue_script then hands the
 * table in steps_ to movie_ while it runs. Step 4 forks on the flag: steps 5 to 8 shut the lid and
 * leave through the door, steps 100 to 103 play the ending.
 */
#include "scene_objects/evil_castle/Int_chickenmutantdrum.h"

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/display/resolution_manager.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "engine/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/run.h"
#include "scene_objects/evil_castle/Int_door_evilcastle.h"

namespace game {

namespace {

constexpr const char* kRunController = "cid_animators/cid_controller_run";
constexpr float kRunSpeed = 24;

}  // namespace

// start_gas passes the name "start_ceiling" to invoke and step 2 passes continue_invoke_name, so
// renaming an op here means changing those strings as well.
void Int_chickenmutantdrum::describe(platform::ClassBuilder<Int_chickenmutantdrum>& c) {
  using I = Int_chickenmutantdrum;
  c.field("drum_lid", &I::drum_lid)
      .field("ceiling_smoke", &I::ceiling_smoke)
      .field("particle1", &I::particle1)
      .field("particle2", &I::particle2)
      .field("event_ectoplasm", &I::event_ectoplasm)
      .field("drums_sprenderer", &I::drums_sprenderer)
      .field("door_script", &I::door_script)
      .field("sfx_expl", &I::sfx_expl)
      .field("laser_sound", &I::laser_sound)
      .field("laser_cam", &I::laser_cam)
      .field("vigo", &I::vigo)
      .field("continue_invoke_name", &I::continue_invoke_name)
      .op("continue_script", &I::continue_script)
      .op("start_ceiling", &I::start_ceiling)
      .op("open_lid", &I::open_lid)
      .op("close_lid", &I::close_lid);
}

Int_chickenmutantdrum::Int_chickenmutantdrum() {
  // The returned closure keeps its own copy of the keys, because the step table outlives this
  // constructor; inside a step body the extra pair of parentheses speaks the lines at once.
  auto say = [this](std::vector<std::string> keys) {
    return [this, keys] { create_player_monologe(keys); };
  };
  steps_ = step_table({
      {0,
       [this] {
         Game_Character* u = user_or_player();
         if (!u) return;
         if (auto run_body = root::load_animator(kRunController))
           if (platform::Animator* b = u->body.get()) b->set_controller(run_body);
         u->set_Movement_speed(kRunSpeed);
         if (camera_movement* cam = root::state().main_camera_script.get())
           cam->camera_target = nullptr;
         Game_Character* v = vigo.get();
         // The player takes over Vigo's path grid so that both walk on the same one. Vigo is
         // tested again only after the player's actions are cleared, so the clearing happens even
         // without him.
         if (v) u->PathFinder = v->PathFinder;
         u->clean_character_actions();
         if (!v) return;
         v->set_as_director_target();
         const platform::Vec2 c = resolution_manager::camera_position();
         // Vigo starts from the grid node closest to this point: with the camera at x 10 and a
         // width of 16 it lies at x 28. Without a grid or a node he starts from where he stands.
         const platform::Vec3 beyond{c.x + resolution_manager::camera_width() + 2, c.y, 0};
         if (NodeGrid* grid = v->PathFinder.get())
           if (Node* n = grid->find_closest_node(beyond)) v->object().set_position(n->Position());
         const platform::Vec3 at = u->object().position();
         v->walk_to(platform::Vec3{at.x + 3, at.y, at.z}, false);
       },
       step_wait::arrival},
      {1,
       [this, say] {
         if (Game_Character* u = user_or_player(); u && vigo) u->look_at(&vigo->object());
         say({"vigo_enter_lab_1", "vigo_enter_lab_2"})();
       },
       step_wait::lines},
      {2,
       [this] {
         if (Game_Character* u = user_or_player()) {
           const platform::Vec3 at = u->object().position();
           u->walk_to(platform::Vec3{at.x - 30, at.y, at.z}, false);
         }
         // The step does not wait for the player's 30-unit run to the left; this call moves the
         // scene on after one second, even if he is still running.
         invoke(continue_invoke_name, 1);
       },
       step_wait::external},  // the delayed call
      {3,
       [this] {
         if (Game_Character* v = vigo.get()) {
           v->set_as_director_target();
           v->walk_to(walk_position(), false);
         }
       },
       step_wait::arrival},
      {4,
       [this, say] {
         if (endgame) {
           say({"vigo_enter_lab_yes_1"})();
           // Replaces step 5 as the next step, so the ending starts once the line above has been
           // spoken.
           movie_.jump_to(100);
         } else {
           say({"vigo_enter_lab_no_1"})();
         }
       },
       step_wait::lines},
      {5,
       [this] {
         if (Game_Character* v = vigo.get()) v->trigger_animation("grab");
       },
       step_wait::timer, 0.5f},
      {6, [this] { close_lid(); }, step_wait::timer, 0.5f},
      {7, say({"vigo_enter_lab_no_2", "vigo_enter_lab_no_3", "vigo_enter_lab_no_4"}),
       step_wait::lines},
      {8,
       [this] {
         Int_door_evilcastle* door = door_script.get();
         if (!door) {
           run().log().error("mutagen drum on " + object().path() + " has no door to throw out by");
           movie_.end();
           return;
         }
         // The spawn is named before the scene change is requested. For a left door with a ring,
         // its scene_start has set this to "door_right".
         root::state().player_spawn = door->door_start_step_name;
         root::change_scene(door->door_destination, true, true);
       },
       step_wait::external},  // the scene change ends it
      {100,
       [this] {
         if (Game_Character* v = vigo.get()) v->look_right();
       },
       step_wait::timer, 0.5f},
      {101, say({"vigo_enter_lab_yes_2"}), step_wait::lines},
      {102,
       [this] {
         if (camera_movement* cam = root::state().main_camera_script.get())
           cam->set_target(laser_cam.get(), false);
       },
       step_wait::timer, 1},
      {103,
       [this] {
         music_manager::stop_music();
         music_manager::play_sound(sfx_expl);
         if (platform::Object* hum = laser_sound.get())
           if (auto* source = hum->get_component<platform::AudioSource>()) source->stop();
         // The fader turns white before the fade is requested, which is what makes the fade a
         // white one.
         if (screen_fade_bh* fader = root::state().screen_fader.get())
           fader->change_color(platform::Color{1, 1, 1, 1});
         root::set_screen_fade(8, 0.6f, 1);
         root::change_scene("vitro_ending", true, true);
       },
       step_wait::external},  // the scene change ends it
  });
}

platform::SpriteRenderer* Int_chickenmutantdrum::drum_sprite() const {
  return drums_sprenderer ? drums_sprenderer.get() : sp_render.get();
}

Game_Character* Int_chickenmutantdrum::user_or_player() const {
  return current_user ? current_user.get() : root::state().player_script.get();
}

// The closed sprite has to be taken here, before open_lid can replace it, since close_lid puts it
// back. The use verb is offered only when the ectoplasm event is already stored.
void Int_chickenmutantdrum::scene_start() {
  if (platform::SpriteRenderer* r = drum_sprite()) spr_closed = r->sprite();
  combine_id = "ectoplasm";
  start_gas(false);
  can_be_use = root::get_event(event_ectoplasm);
  if (can_be_use) look_dialog = {"chiken_mutagen_drum_exam_mix"};
}

void Int_chickenmutantdrum::start_gas(bool on) {
  for (const auto& p : {particle1, particle2})
    if (platform::ParticleEmitter* e = p.get()) e->set_emission_enabled(on);
  if (on) invoke("start_ceiling", 3);
}

void Int_chickenmutantdrum::start_ceiling() {
  if (platform::Object* smoke = ceiling_smoke.get()) smoke->set_active(true);
}

void Int_chickenmutantdrum::open_lid() {
  if (platform::SpriteRenderer* r = drum_sprite(); r && sp_replace_grab)
    r->set_sprite(sp_replace_grab);
  // The loose lid shows beside the open drum; closing puts it back on.
  if (platform::Object* lid = drum_lid.get()) lid->set_active(true);
  // Keeps the drum from being used again during the scene. close_lid does not restore it; the next
  // scene_start does, from the stored event.
  can_be_use = false;
  if (root::get_event(event_ectoplasm)) start_gas(true);
  grab_sound();
  start_movie();
}

void Int_chickenmutantdrum::close_lid() {
  if (platform::Object* lid = drum_lid.get()) lid->set_active(false);
  if (platform::SpriteRenderer* r = drum_sprite(); r && spr_closed) r->set_sprite(spr_closed);
  start_gas(false);
  grab_sound();
}

// Both events are needed for the ending; the ectoplasm alone gives the closing scene. Step 4 reads
// the flag, so it must be settled before the movie starts.
void Int_chickenmutantdrum::start_movie() {
  endgame = root::get_event("evilcastle_laser_ready") && root::get_event(event_ectoplasm);
  run().log().info(endgame ? "endgame movie" : "close lid movie");
  movie_.start(0);
}

// The event is stored before the lid opens because open_lid tests it for the gas and start_movie
// tests it for the ending.
void Int_chickenmutantdrum::combine_with_items_selected() {
  root::add_event(event_ectoplasm);
  open_lid();
}

void Int_chickenmutantdrum::complete_use_action() {
  open_lid();
  Interactable_object::complete_use_action();
}

void Int_chickenmutantdrum::continue_script() {
  if (movie_.running()) steps_.run_plain(movie_, *this);
}

MURKMOOR_REGISTER_COMPONENT(Int_chickenmutantdrum)

}  // namespace game
