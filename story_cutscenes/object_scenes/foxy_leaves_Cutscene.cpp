/*
 * Reacts to one of two items being shown and, once both have been seen, sends the character away.
 * start_movie is the way in: it stores who is spoken to and which item it was, blocks input and
 * starts at step 1. That step records the item and sets foxy_should_go, which step 2 reads to
 * choose between ending at once and the departure in steps 2 to 4.
 */
#include "story_cutscenes/object_scenes/foxy_leaves_Cutscene.h"

#include <string>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/town/Interactable_foxy_mh.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void foxy_leaves_Cutscene::describe(platform::ClassBuilder<foxy_leaves_Cutscene>& c) {
  c.field("foxy_leave_position", &foxy_leaves_Cutscene::foxy_leave_position)
      .field("foxy_script", &foxy_leaves_Cutscene::foxy_script);
}

void foxy_leaves_Cutscene::start_movie(Game_Character* _foxy, bool wal) {
  foxy = _foxy;
  walrus = wal;
  root::set_Input_blocked(true);
  root::state().current_cutscene_director = this;
  // Reset on each start, because the scene can play once for each item and the earlier showing has
  // moved the index on.
  step_indx = 1;
  continue_script();
}

void foxy_leaves_Cutscene::on_create() {
  table_ = step_table({
      {1,
       [this] {
         std::vector<std::string> keys;
         if (walrus) {
           keys = series("foxy_item_rabitf_", 1, 4);
           root::add_event("rabitfootshow");
         } else {
           keys = series("foxy_item_wallet_", 1, 4);
           root::add_event("walletshow");
         }
         std::vector<std::string> after;
         // The item now shown was recorded just above, so it counts here. With the wallet seen
         // earlier and the foot shown now, both events are set and the rescue lines follow.
         if (root::get_event("rabitfootshow") && root::get_event("walletshow")) {
           after = series("foxy_item_gorescue_", 1, 6);
           foxy_should_go = true;
         } else if (walrus) {
           after = series("foxy_item_rabitf_cantgo_", 1, 3);
         } else {
           after = series("foxy_item_wallet_cantgo_", 1, 2);
         }
         // Both parts become a single conversation, so the step has one set of lines to wait for.
         keys.insert(keys.end(), after.begin(), after.end());
         speak(*this, keys);
       },
       step_wait::lines},
      {2,
       [this] {
         // With one item still unseen the scene stops here, before anyone is moved.
         if (!foxy_should_go) {
           end_cutscene();
           return;
         }
         if (Interactable_foxy_mh* f = foxy_script.get()) f->foxy_leaves();
         if (Game_Character* f = foxy.get()) {
           f->set_as_director_target();
           f->walk_to(foxy_leave_position.get(), false);
         }
         // The player's gaze follows this scene's own object, not the walker, until step 4 clears
         // it.
         if (Game_Character* p = root::state().player_script.get())
           p->set_look_follow_target(&object());
       },
       step_wait::external},
      {3, [this] { speak(*this, series("cid_lines_after_foxy_leaves_", 1, 3)); }, step_wait::lines},
      {4,
       [this] {
         end_cutscene();
         if (Game_Character* p = root::state().player_script.get())
           p->set_look_follow_target(nullptr);
         // Switched off here rather than in step 2, so the object stays active through the walk
         // and the lines of step 3.
         if (Interactable_foxy_mh* f = foxy_script.get()) f->object().set_active(false);
       },
       step_wait::external},
  });
}

void foxy_leaves_Cutscene::check_script(int step) {
  table_.run_director(*this, step);
}

void foxy_leaves_Cutscene::end_cutscene() {
  cutscene_director::end_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(foxy_leaves_Cutscene)

}  // namespace game
