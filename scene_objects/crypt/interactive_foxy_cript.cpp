/*
 * Collects three ingredients from the player and runs two scripted scenes on one step counter. The
 * last ingredient starts the potion scene at step 0, and a talk once romeros_ready() holds starts
 * the exit scene at step 101. Both make this object the director and block input; each
 * continue_script() call then plays one step. The next call comes from a timer, the end of spoken
 * lines or the arrival of a director target, so a step in mid-scene must start one of these or the
 * scene stalls.
 */
#include "scene_objects/crypt/interactive_foxy_cript.h"

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "scene_objects/crypt/Interactable_mangoose_cript.h"
#include "scene_objects/kit/item_answers.h"

namespace game {

namespace {

Game_Character* player() {
  return root::state().player_script.get();
}

void walk_out(Game_Character* ch, platform::Object* exit) {
  if (ch) ch->walk_to(exit, false);
}

}  // namespace

void interactive_foxy_cript::describe(platform::ClassBuilder<interactive_foxy_cript>& c) {
  using F = interactive_foxy_cript;
  c.field("mang_script", &F::mang_script)
      .field("fch", &F::fch)
      .field("walch", &F::walch)
      .field("manch", &F::manch)
      .field("mang_body", &F::mang_body)
      .field("chest_anim", &F::chest_anim)
      .field("step_mang", &F::step_mang)
      .field("step_cid", &F::step_cid)
      .field("part_heal", &F::part_heal)
      .field("step_exit", &F::step_exit)
      .field("step_cid_avoid_mang", &F::step_cid_avoid_mang)
      .field("step_cid_looks_camera", &F::step_cid_looks_camera)
      .field("pathfinder_end", &F::pathfinder_end)
      .field("sfx_f1", &F::sfx_f1)
      .field("sfx_f2", &F::sfx_f2)
      .field("sfx_heal", &F::sfx_heal)
      .field("sfx_step_mang", &F::sfx_step_mang)
      .field("array_combinations", &F::array_combinations)
      .field("fly_dialog", &F::fly_dialog)
      .field("pliz_dialog", &F::pliz_dialog)
      .field("salt_dialog", &F::salt_dialog)
      .field("gliz_dialog", &F::gliz_dialog)
      .field("lines_end", &F::lines_end)
      .field("lines_start", &F::lines_start)
      .field("lines_start2", &F::lines_start2)
      .field("lines_complete", &F::lines_complete)
      .op("continue_script", &F::continue_script)
      .op("set_timer", &F::set_timer)
      .op("create_tremor", &F::create_tremor)
      .op("walgo", &F::walgo)
      .op("foxygo", &F::foxygo)
      .op("manggo", &F::manggo);
}

void interactive_foxy_cript::scene_start() {
  music_silly = music_manager::load_clip("music_basement");
  // Foxy's place before he walks anywhere; step 7 of the potion sends him back to it.
  original_position = object().position();
  remove_combine_item = true;
}

void interactive_foxy_cript::use_with_item_selected() {
  check_combinations(array_combinations, 1);
}

void interactive_foxy_cript::cant_use_item_action() {
  // The green tail is refused with its own lines, and frame_update() turns the player's gaze
  // during the last two of them.
  if (check_special_cant_use_item_dialog("green_lizard_tail", gliz_dialog)) return;
  Interactable_actor::cant_use_item_action();
}

void interactive_foxy_cript::become_director() {
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
}

void interactive_foxy_cript::end_use_item_action() {
  const ingredient_set potion({{"fly_hair", "cid_give_flyhair"},
                               {"purple_lizz_tail", "cid_give_pliz"},
                               {"bowl_of_salt", "cid_give_salt"}});
  const std::string& item = last_string_item_combine;
  // Chosen before the set is checked, because both endings below speak these lines: the ordinary
  // one and the one that opens the potion scene.
  if (item == "fly_hair") end_use_item_dialog = fly_dialog;
  if (item == "purple_lizz_tail") end_use_item_dialog = pliz_dialog;
  if (item == "bowl_of_salt") end_use_item_dialog = salt_dialog;
  potion.record(item);
  // Asked after record(), so the item just given counts: with the hair and the salt already in,
  // the purple tail completes the set.
  if (!potion.complete()) {
    Interactable_actor::end_use_item_action();
    return;
  }
  // The step and the director are set before the monologue, since the end of its lines is what
  // leads to the first continue_script().
  step = 0;
  become_director();
  create_player_monologe(end_use_item_dialog);
}

void interactive_foxy_cript::talk_action() {
  if (!Interactable_mangoose_cript::romeros_ready()) {
    Interactable_actor::talk_action();
    return;
  }
  become_director();
  // Jumps past the potion's numbers, so the next continue_script() goes to exit_step().
  step = 101;
  create_player_monologe(lines_complete);
}

void interactive_foxy_cript::set_timer(float t) {
  invoke("continue_script", t);
}

void interactive_foxy_cript::create_tremor() {
  if (camera_movement* cam = root::state().main_camera_script.get()) {
    cam->tremor_decay_speed = 0.2f;
    cam->tremor_x = 0.2f;
  }
}

void interactive_foxy_cript::walgo() {
  walk_out(walch.get(), step_exit.get());
}
void interactive_foxy_cript::foxygo() {
  walk_out(fch.get(), step_exit.get());
}
void interactive_foxy_cript::manggo() {
  walk_out(manch.get(), step_exit.get());
}

void interactive_foxy_cript::continue_script() {
  // The counter moves on before the step runs, so each step finds the next number already set.
  // After step 8 it stands at 9, and numbers 9 to 100 play nothing.
  const int n = step++;
  if (n <= 8)
    potion_step(n);
  else if (n >= 101)
    exit_step(n);
}

void interactive_foxy_cript::potion_step(int n) {
  Game_Character* foxy = fch.get();
  Game_Character* cid = player();
  platform::Animator* mang = mang_body.get();
  switch (n) {
    case 0:
      // Stops frame_update() from turning Foxy towards the player while he walks and acts; step 8
      // turns it on again.
      follow_cid = false;
      // Must come before the mongoose's scene_start(), which reads this event to swap his outline
      // and look lines. His body stands up later, at step 5.
      root::add_event("mangfixedleg");
      if (Interactable_mangoose_cript* m = mang_script.get()) m->scene_start();
      if (foxy) {
        // Foxy's arrival moves the script on; the player walks at the same time, but nothing waits
        // for him.
        foxy->set_as_director_target();
        foxy->walk_to(step_mang.get(), false);
      }
      if (cid) {
        cid->clean_character_actions();
        cid->walk_to(step_cid.get(), false);
      }
      break;
    case 1:
      create_player_monologe(lines_end);
      break;
    case 2:
      if (foxy) foxy->trigger_animation("potion");
      set_timer(1.7f);
      break;
    case 3: {
      if (mang) mang->set_trigger("potion");
      Italkable* speaker = root::lookup_for_actor("foxy_pot_ready_2");
      // Built by hand because each line has its own speaker and animation, "talk" and then
      // "drink".
      std::vector<Talk_item> lines = {
          Talk_item(speaker, "foxy_pot_ready_2", "talk", true, Talk_item::time_deff),
          Talk_item(root::lookup_for_actor("foxy_pot_ready_3"), "foxy_pot_ready_3", "drink", true,
                    Talk_item::time_deff)};
      if (floating_text_manager* manager = root::state().text_manager.get())
        manager->set_conversation(lines, true);
      break;
    }
    case 4:
      if (platform::Object* heal = part_heal.get()) heal->set_active(true);
      if (mang) mang->set_trigger("heal");
      music_manager::play_sound(sfx_heal);
      set_timer(1);
      break;
    case 5:
      if (mang) mang->set_trigger("stand");
      music_manager::play_sound(sfx_step_mang);
      root::state().player_spawn = "step_position_cript";
      create_player_monologe(lines_start);
      break;
    case 6:
      if (foxy) foxy->look_left();
      create_player_monologe(lines_start2);
      break;
    case 7:
      // Without Foxy there is no walk to wait for, and nothing else in this step brings on step 8.
      if (foxy) {
        foxy->set_as_director_target();
        foxy->walk_to(original_position, false);
      }
      // The player watches Foxy walk back until step 8 clears the target.
      if (cid) cid->set_look_follow_target(foxy ? &foxy->object() : nullptr);
      break;
    case 8:
      follow_cid = true;
      if (cid) cid->set_look_follow_target(nullptr);
      if (root::state().current_cutscene_director.get() == this)
        root::state().current_cutscene_director = nullptr;
      // Undoes the block set by become_director(), so the potion scene has to get as far as this
      // step.
      root::set_Input_blocked(false);
      break;
    default:
      break;
  }
}

void interactive_foxy_cript::exit_step(int n) {
  Game_Character* cid = player();
  switch (n) {
    case 101:
      music_manager::play_music(music_silly, true);
      // The chapter's end keeps this music through the coming scene changes.
      root::state().prevent_music_change = true;
      if (cid) {
        cid->clean_character_actions();
        cid->set_as_director_target();
        cid->walk_to(step_cid_avoid_mang.get(), false);
      }
      break;
    case 102:
      if (cid) cid->copy_direction(step_cid_avoid_mang.get());
      // Set before foxygo() fires 0.2 s later, so that his walk already has this grid.
      if (Game_Character* foxy = fch.get()) foxy->PathFinder = pathfinder_end;
      // The exits are staggered: Foxy at 0.2 s, the mongoose at 0.5 s, the walrus at 1.7 s. The
      // step timer starts at the same moment, which leaves the walrus 2.3 s of walking before step
      // 103, wherever he has got to.
      invoke("walgo", 1.7f);
      invoke("foxygo", 0.2f);
      invoke("manggo", 0.5f);
      set_timer(4);
      break;
    case 103:
      if (platform::Animator* chest = chest_anim.get()) chest->set_enabled(true);
      set_timer(2.7f);
      break;
    case 104:
      if (cid) cid->copy_direction(step_cid_looks_camera.get());
      create_player_monologe({"rom_cript_ready_8"});
      break;
    case 105:
      create_player_monologe({"rom_grave_1", "rom_grave_2"});
      break;
    case 106:
      // Steps 106 to 108 each start a fresh tremor; the first and last wait 0.7 s, while the
      // middle one waits for its line to end.
      create_tremor();
      music_manager::play_sound(sfx_f1);
      set_timer(0.7f);
      break;
    case 107:
      create_tremor();
      music_manager::play_sound(sfx_f2);
      create_player_monologe({"rom_grave_3"});
      break;
    case 108:
      create_tremor();
      music_manager::play_sound(sfx_f1);
      set_timer(0.7f);
      break;
    case 109:
      create_player_monologe({"rom_grave_4"});
      break;
    case 110:
      // The camera is held still while the player walks off. No timer or director target is set,
      // as the change of scene ends the script.
      if (camera_movement* cam = root::state().main_camera_script.get()) cam->can_move = false;
      if (cid) cid->walk_to(step_exit.get(), false);
      root::set_screen_fade();
      root::add_event("ch2_end_movie");
      root::state().player_spawn = "step_cript";
      root::change_scene("graveyard", true, true);
      break;
    default:
      break;
  }
}

void interactive_foxy_cript::frame_update() {
  Game_Character* cid = player();
  if (!cid) return;
  if (follow_cid) {
    if (Game_Character* foxy = fch.get()) {
      // With the player at x 3 and Foxy at x 5 he looks left; at equal x he looks right.
      if (cid->object().position().x < object().position().x)
        foxy->look_left();
      else
        foxy->look_right();
    }
  }
  floating_text_manager* lines = root::state().text_manager.get();
  if (!lines || !lines->talking) return;
  const std::string line = lines->get_current_line();
  // Checked each frame while the line is up: the player looks at the mongoose during the fifth
  // line and back at Foxy during the sixth.
  if (line == "foxy_greenliz_5") {
    if (Interactable_mangoose_cript* m = mang_script.get()) cid->look_at(m->look_position());
  } else if (line == "foxy_greenliz_6") {
    cid->look_at(look_position());
  }
}

MURKMOOR_REGISTER_COMPONENT(interactive_foxy_cript)

}  // namespace game
