#include "game_state.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/core/object.h"
#include "platform/core/run.h"

namespace app {

std::string quoted(const platform::Object* object) {
  return object ? "'" + object->path() + "'" : std::string("nothing");
}

std::string component_name_of(const platform::Component* c) {
  if (!c) return "none";
  return c->class_info().name + " on " + c->object().path();
}

std::string scene_description(platform::Run& run) {
  std::string out = "'" + run.scenes().active_scene_name() + "'";
  if (run.scenes().loading()) out += " (another scene is loading)";
  return out;
}

namespace {

std::string line_showing() {
  game::floating_text_manager* lines = game::root::state().text_manager.get();
  if (!lines || lines->conversation.empty()) return {};
  if (!lines->talking) return "a line is about to show ('" + lines->get_current_line() + "')";
  return "the line '" + lines->get_current_line() + "' shows";
}

}  // namespace

std::string blocked_reason(platform::Run& run) {
  (void)run;
  if (!game::root::Input_blocked()) return {};
  game::root_state& s = game::root::state();
  if (game::Idirectable* d = s.current_cutscene_director.get())
    return "input is blocked: the director " + component_name(d) + " is current";
  if (game::Dialog_tree* tree = s.current_dialog_tree.get())
    return "input is blocked: the conversation " + component_name(tree) + " is current";
  if (std::string line = line_showing(); !line.empty()) return "input is blocked: " + line;
  return "input is blocked";
}

std::string busy_reason(platform::Run& run) {
  if (run.scenes().loading()) return "a scene is loading";
  game::root_state& s = game::root::state();
  if (game::screen_fade_bh* fader = s.screen_fader.get();
      fader && (fader->object().active_in_hierarchy() || !game::screen_fade_bh::state().level_rdy))
    return "the screen fades";
  if (game::Idirectable* d = s.current_cutscene_director.get())
    return "the director " + component_name(d) + " is current";
  if (game::Dialog_tree* tree = s.current_dialog_tree.get())
    return "the conversation " + component_name(tree) + " is current";
  if (std::string line = line_showing(); !line.empty()) return line;
  if (game::root::Input_blocked()) return "input is blocked";
  if (game::Game_Character* player = s.player_script.get(); player && player->path)
    return "the player walks";
  return {};
}

}  // namespace app
