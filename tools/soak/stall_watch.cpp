/*
 * Decides, frame by frame, whether the game has locked the player out. Each frame first compares
 * the game with what was remembered from the frame before, to see whether anything moved, then
 * asks whether the player is stuck, and measures both against the two time limits. The first
 * verdict is kept in locked_ and stops all further work until reset(). The hooks' progress() feeds
 * the same last_progress_ time, so it delays the shorter limit but not the longer one.
 */
#include "tools/soak/stall_watch.h"

#include "app/game_state.h"
#include "engine/characters/Control_Player_Input.h"
#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/camera/camera.h"
#include "platform/core/layers.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/input/pointer_router.h"
#include "platform/input/tap_point.h"
#include "platform/physics/collider.h"

#include <optional>

namespace soak {

namespace {

// An open panel under the camera that takes the player's taps.
bool panel_open(platform::Run& run) {
  // The panels are looked for among the camera's direct children only, by name.
  platform::Camera* camera = platform::Camera::main(run);
  if (!camera) return false;
  const platform::Object& holder = camera->object();
  for (int i = 0; i < holder.child_count(); ++i) {
    const platform::Object* c = holder.child(i);
    if (!c->destroying() && c->active_in_hierarchy() &&
        (c->name() == "options_panel" || c->name() == "rate_us"))
      return true;
  }
  return false;
}

// A collider a tap at its own tap point reaches, other than the fade overlay's
// and the click catcher's: something in front of a blocked scene (a book, a
// prompt) or a menu's button that the player can still use.
bool something_tappable(platform::Run& run) {
  const game::screen_fade_bh* fader = game::root::state().screen_fader.get();
  const game::Control_Player_Input* catcher = game::root::state().player_input_controller.get();
  const platform::RunConfig& config = run.config();
  for (platform::Collider* c : run.find_objects_of_type<platform::Collider>()) {
    const platform::Object& o = c->object();
    if (o.destroying() || !o.active_in_hierarchy() || !c->enabled()) continue;
    if (o.layer() == platform::layers::ignore_raycast) continue;
    // Compared by object, so every collider on the overlay's or the catcher's object is left out.
    if (fader && &o == &fader->object()) continue;
    if (catcher && &o == &catcher->object()) continue;
    std::optional<platform::Vec2> at = platform::tap_point(run, o);
    if (!at || at->x < 0 || at->y < 0 || at->x > config.screen_width ||
        at->y > config.screen_height)
      continue;
    // The hit test must return this very collider. One covered at its tap point doesn't count, but
    // whatever covers it gets its own turn in the loop.
    if (run.pointer().hit_test_screen(*at) == c) return true;
  }
  return false;
}

}  // namespace

void StallWatch::reset() {
  *this = StallWatch();
}

bool StallWatch::stuck(platform::Run& run) const {
  // With a click catcher, free input or a shown choice settles it at once. Without one, only a
  // panel or a tappable collider can help the player.
  if (game::root::state().player_input_controller) {
    if (!game::root::Input_blocked()) return false;
    if (!app::shown_choices().empty()) return false;
  }
  if (panel_open(run)) return false;
  // This answer comes from the last search, so it can be up to 59 frames old.
  return !tappable_;
}

// Updates the remembered scene, director, step, timer and tree as it compares them. It has to run
// every frame, even while the player can act, or an old change would later pass for new progress.
bool StallWatch::moving(platform::Run& run) {
  bool moved = false;
  game::root_state& s = game::root::state();
  if (run.scenes().active_scene_name() != scene_) {
    scene_ = run.scenes().active_scene_name();
    moved = true;
  }
  if (run.scenes().loading()) moved = true;
  if (game::screen_fade_bh* fader = s.screen_fader.get();
      fader && (fader->object().active_in_hierarchy() || !game::screen_fade_bh::state().level_rdy))
    moved = true;

  game::Idirectable* d = s.current_cutscene_director.get();
  // The pointer is kept only to be compared, never followed, so it may outlive its object. A
  // change to null counts too: a director that ends is progress.
  if (d != director_) {
    director_ = d;
    moved = true;
  }
  if (auto* director = dynamic_cast<game::cutscene_director*>(d)) {
    if (director->step_indx != step_) {
      step_ = director->step_indx;
      moved = true;
    }
    // A step timer counting down runs the next step when it ends.
    if (director->timer > 0 && director->timer < timer_) moved = true;
    // Stored after the comparison. A timer going from 3.0 to 2.9 counts as movement; one frozen at
    // 2.9 doesn't, nor does one set to a higher value.
    timer_ = director->timer;
  }
  if (auto* c = dynamic_cast<platform::Component*>(d); c && c->is_invoking()) moved = true;
  if (game::Dialog_tree* t = s.current_dialog_tree.get(); t != tree_) {
    tree_ = t;
    moved = true;
  }
  if (game::floating_text_manager* lines = s.text_manager.get()) {
    std::string line = lines->conversation.empty() ? std::string() : lines->get_current_line();
    if (!line.empty()) moved = true;  // a line ends by itself
    line_ = line;
  }
  for (game::Game_Character* c : run.find_objects_of_type<game::Game_Character>())
    if (c->path) {
      moved = true;
      break;
    }
  return moved;
}

void StallWatch::frame(platform::Run& run, double now) {
  if (!locked_.empty()) return;
  // Taps are looked for once a second: the search is the dearest part.
  if (run.frame_count() - taps_checked_frame_ >= 60) {
    // The start value of -1000 makes the first frame after a reset search at once.
    taps_checked_frame_ = run.frame_count();
    tappable_ = something_tappable(run);
  }
  if (moving(run)) last_progress_ = now;
  if (!stuck(run)) {
    // A single frame in which the player can act restarts both limits.
    stuck_since_ = -1;
    return;
  }
  if (stuck_since_ < 0) stuck_since_ = now;
  // Stillness counts from the later of the two times. If the last progress was at 100 s and the
  // player got stuck at 130 s, the lock comes after 190 s; progress at 150 s would move that to
  // 210 s, while the longer limit stays at 1330 s.
  const double still = now - std::max(last_progress_, stuck_since_);
  if (still > kStillLimit) {
    const std::string why = game::root::state().player_input_controller
                                ? app::blocked_reason(run)
                                : std::string("nothing in the scene takes a tap");
    locked_ = why + ", and nothing has moved on for " + std::to_string(static_cast<int>(still)) +
              " s of game time";
  } else if (now - stuck_since_ > kStuckLimit) {
    locked_ = app::blocked_reason(run) + " for " +
              std::to_string(static_cast<int>((now - stuck_since_) / 60)) +
              " minutes of game time without a pause";
  }
}

}  // namespace soak
