/*
 * Plays a hand-over in four steps: a long talk with sniffing, sipping and drinking, a timed
 * exchange, a closing line, and last the glass added to the inventory. start_cutscene blocks
 * input, makes this scene the director and lets continue_script run the table that on_create
 * built. The actor comes from the same object and is needed only for her own gesture.
 */
#include "story_cutscenes/object_scenes/martine_mint_cutscene.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void martine_mint_cutscene::describe(platform::ClassBuilder<martine_mint_cutscene>& c) {
  c.op("give_glass", &martine_mint_cutscene::give_glass);
}

void martine_mint_cutscene::on_create() {
  // Fetched here too: her hotspot reads her body as its scene starts.
  if (!martine) martine = get_component<talkable_actor_default_bh>();
  table_ = step_table({
      {1,
       [this] {
         speak(
             *this,
             {line_of("martine_mint_1"), line_of("martine_mint_2"), line_of("martine_mint_3"),
              line_of("martine_mint_4", "sniff", false, 0.7f), line_of("martine_mint_5"),
              line_of("martine_mint_6"), line_of("martine_mint_7", "sip", false, 2.2f),
              line_of("martine_mint_8"), line_of("martine_mint_9", "drink", false, 1),
              line_of("martine_mint_10"), line_of("martine_mint_11"), line_of("martine_mint_12"),
              line_of("martine_mint_13"), line_of("martine_mint_14"), line_of("martine_mint_15")});
       },
       step_wait::lines},
      {2,
       [this] {
         if (Game_Character* p = root::state().player_script.get()) p->animate("grab");
         // He reaches out at 0 and give_glass follows at 0.5, which leaves 1.5 of the pause of 2
         // before the closing line.
         invoke("give_glass", kGlassAfter);
       },
       step_wait::timer, kPause},
      {3, [this] { speak(*this, std::vector<std::string>{"martine_mint_16"}); }, step_wait::lines},
      {4, [] { root::add_item("empty_glass", 1, true); }, step_wait::end},
  });
}

void martine_mint_cutscene::scene_start() {
  // Unlike on_create, this replaces an actor that was set earlier.
  martine = get_component<talkable_actor_default_bh>();
}

void martine_mint_cutscene::start_cutscene() {
  if (Game_Character* p = root::state().player_script.get()) p->clean_character_actions();
  root::set_Input_blocked(true);
  // The slot is filled before the first step runs, so the talk begins with this scene already in
  // charge.
  root::state().current_cutscene_director = this;
  continue_script();
}

void martine_mint_cutscene::give_glass() {
  // Her part is skipped if she or her body is missing, but the player's end_grab below still runs
  // and his reach is finished.
  if (talkable_actor_default_bh* m = martine.get())
    if (m->body) m->body->set_trigger("give_glass");
  if (Game_Character* p = root::state().player_script.get()) p->animate("end_grab");
}

void martine_mint_cutscene::check_script(int step) {
  table_.run_director(*this, step);
}

void martine_mint_cutscene::end_cutscene() {
  cutscene_director::end_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(martine_mint_cutscene)

}  // namespace game
