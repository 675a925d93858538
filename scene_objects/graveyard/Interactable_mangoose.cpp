/*
 * Drives the guard through a scripted patrol as a small state machine. start_movie_walking blocks
 * input, makes this object the cutscene director and starts the first walk; each continue_script
 * call then runs the step in indx_cutscene and moves the index on. A step that waits sets
 * delay_cutscene, and frame_update makes the next call when it runs out; a step that starts a walk
 * sets no delay, so its next call comes through the director interface. The event "mangslips"
 * decides how end_movie finishes and how later scene starts look.
 */
#include "scene_objects/graveyard/Interactable_mangoose.h"

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "scene_objects/kit/item_answers.h"

namespace game {

void Interactable_mangoose::describe(platform::ClassBuilder<Interactable_mangoose>& c) {
  using M = Interactable_mangoose;
  c.field("gamecontroller", &M::gamecontroller)
      .field("start_node", &M::start_node)
      .field("wallet", &M::wallet)
      .field("steps", &M::steps)
      .field("wallet_animator", &M::wallet_animator)
      .field("indx_cutscene", &M::indx_cutscene)
      .field("delay_cutscene", &M::delay_cutscene)
      .op("start_movie_walking", &M::start_movie_walking)
      .op("cid_victory_lines", &M::cid_victory_lines)
      .op("wallet_fall", &M::wallet_fall);
}

// Kept in the run's state and not in a static, and set by scene_start, so callers must expect null
// before that.
Interactable_mangoose* Interactable_mangoose::instance() {
  return platform::Run::current().state<mangoose_state>().instance.get();
}

platform::Animator* Interactable_mangoose::walker_body() const {
  Game_Character* walker = gamecontroller.get();
  return walker ? walker->body.get() : nullptr;
}

void Interactable_mangoose::scene_start() {
  run().state<mangoose_state>().instance = this;
  if (root::get_event("mangslips")) {
    if (platform::Object* w = wallet.get()) w->set_active(true);
    object().set_active(false);
  }
  platform::Animator* body = walker_body();
  if (body) body->set_bool("animate_spear", true);
  talkable_actor_default_bh* speaker = dialog_tree ? dialog_tree->dialog_actor.get() : nullptr;
  // A scene without the tree's speaker or the walking mongoose is refused by
  // the content lint; here it only loses the spear while talking.
  if (speaker && body)
    speaker->body = body;
  else
    run().log().error("Interactable_mangoose on " + object().path() +
                      ": no speaker on its tree, or no walking mongoose with a body");
  set_real_name();
}

void Interactable_mangoose::set_real_name() {
  if (root::get_event("diag_monggrav_intro_1")) display_name = "mongoose_romero_name_2";
}

void Interactable_mangoose::special_mouseenter_function() {
  set_real_name();
}

void Interactable_mangoose::frame_update() {
  // The inner test follows the subtraction, so the step fires once, on the frame the timer crosses
  // zero. continue_script may set a new delay, which starts counting on the next frame.
  if (delay_cutscene > 0) {
    delay_cutscene -= run().delta_time();
    if (delay_cutscene <= 0) continue_script();
  }
  platform::Animator* body = walker_body();
  is_busy = body && (body->current_state_is(0, "mangoose_left_swing") ||
                     body->current_state_is(0, "mangoose_right_swing 1"));
}

// During a swing this blocks input and invokes itself again every kTalkRetry until frame_update
// clears is_busy. A swing with 0.5 seconds left gets through on the third retry, at about 0.6.
void Interactable_mangoose::talk_action() {
  if (!is_busy) {
    Interactable_actor::talk_action();
    return;
  }
  root::set_Input_blocked(true);
  invoke("talk_action", kTalkRetry);
}

void Interactable_mangoose::start_movie_walking() {
  Game_Character* walker = gamecontroller.get();
  // Checked before input is blocked, so that a badly set up scene does not leave the player
  // without control. continue_script also relies on it: it reads steps[1] with no test of its own.
  if (!walker || steps.size() < 2 || !steps[0] || !steps[1] || !start_node) {
    run().log().error("Interactable_mangoose on " + object().path() +
                      ": the patrol needs the walking mongoose, a start node and two steps");
    return;
  }
  root::set_Input_blocked(true);
  if (camera_movement* camera = root::state().main_camera_script.get())
    camera->set_target(walker->camera_properties.get(), false);
  root::state().current_cutscene_director = this;
  walker->set_as_director_target();
  if (platform::Animator* body = walker_body()) {
    body->set_bool("animate_spear", false);
    body->set_bool("look_down", true);
    body->set_bool("blink", false);
  }
  indx_cutscene = 0;
  walker->walk_to(start_node->position(), steps[0]->position(), 0, true);
}

// Step 0 fades and pauses at the top, 1 walks back, 2 chooses slip or dry return, 3 ends the
// movie; later calls do nothing. After the second walk the slip waits 4 seconds before step 3, the
// dry return 1.2.
void Interactable_mangoose::continue_script() {
  Game_Character* walker = gamecontroller.get();
  switch (indx_cutscene) {
    case 0:
      root::set_screen_fade(1, 0.3f, 0.3f);
      root::state().player_spawn = "step_position_cid_uphill";
      delay_cutscene = kPauseAtTheTop;
      indx_cutscene = 1;
      break;
    case 1:
      indx_cutscene = 2;
      if (walker) {
        walker->set_as_director_target();
        walker->walk_to(steps[1].get(), true);
      }
      break;
    case 2:
      if (root::get_event("cidsoapramp")) {
        // Recorded before step 3, because end_movie branches on this event.
        root::add_event("mangslips");
        if (platform::Animator* body = walker_body()) body->set_trigger("slips");
        delay_cutscene = kAfterTheFall;
      } else {
        // Buffered and not spoken now, as end_movie enters the graveyard again on this path.
        root::state().buffered_start_dialog = {"diag_monggrav_h_returnfail"};
        delay_cutscene = kAfterTheReturn;
      }
      indx_cutscene = 3;
      break;
    case 3:
      indx_cutscene = 4;
      end_movie();
      break;
    default:
      break;
  }
}

// Without the slip, entering the scene again is the whole ending. With it the scene goes on, so
// the camera returns to the player and the director and dialogue tree are released by hand.
void Interactable_mangoose::end_movie() {
  if (!root::get_event("mangslips")) {
    root::change_scene("graveyard", true, true);
    return;
  }
  root_state& s = root::state();
  if (camera_movement* camera = s.main_camera_script.get())
    if (Game_Character* player = s.player_script.get())
      camera->set_target(player->camera_properties.get(), false);
  // The delayed line below fires on this inactive object too: its end frees input.
  object().set_active(false);
  s.current_cutscene_director = nullptr;
  s.current_dialog_tree = nullptr;
  invoke("cid_victory_lines", kVictoryLineAfter);
}

void Interactable_mangoose::cid_victory_lines() {
  root::create_player_monologe({"diag_monggrav_h_returnok"});
}

void Interactable_mangoose::wallet_fall() {
  if (platform::Object* w = wallet.get()) w->set_active(true);
  if (platform::Animator* a = wallet_animator.get()) a->set_enabled(true);
}

void Interactable_mangoose::cant_use_item_action() {
  // Static, so the table is built once and shared; its answers must not depend on one object's
  // state. Items it has no answer for get the base refusal.
  static const refusal_table answers({
      {{"rabitfoot"},
       {"mongoose_item_charm_1", "mongoose_item_charm_2", "mongoose_item_charm_3",
        "mongoose_item_charm_4", "mongoose_item_charm_5", "mongoose_item_charm_6",
        "mongoose_item_charm_7", "mongoose_item_charm_8"}},
      {{"romkeys"}, {"romeros_use_romkeys"}},
      {{"pills_glass"}, {"mongoose_item_glasspill_1", "romeros_talk_prision_d_5"}},
  });
  if (!answers.answer(*this)) Interactable_actor::cant_use_item_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_mangoose)

}  // namespace game
