/*
 * Builds a conversation of once-only rows and hands control back to a cutscene when it ends. Rows
 * a to d are open from the start, while d1 and d2 are unlocked one after the other. The last of
 * them leads to "exit", and end_conversation then sets the timer of the linked scene.
 */
#include "conversations/castle/dialog_cutscene_vigo_door.h"

#include "story_cutscenes/object_scenes/cutscene_vigo_door.h"

namespace game {

void dialog_cutscene_vigo_door::describe(platform::ClassBuilder<dialog_cutscene_vigo_door>& c) {
  c.field("continue_cutscene_obj", &dialog_cutscene_vigo_door::continue_cutscene_obj);
}

// The base version isn't called, so its own end-of-talk work doesn't run. With no linked scene
// this does nothing.
void dialog_cutscene_vigo_door::end_conversation() {
  if (cutscene_vigo_door* scene = continue_cutscene_obj.get())
    scene->set_timer(cutscene_director::TIMER_DEFAULT);
}

void dialog_cutscene_vigo_door::create_tree() {
  const std::string s = "cid_vigo_front_";
  // Takes the row by value, so the temporary can be marked once-only and moved into its gated_row.
  auto once = [](Dialog_row row) {
    row.display_only_once = true;
    return gated_row{std::move(row)};
  };
  data.reset = false;
  // Row d opens d1, d1 opens d2, and d2 leads to "exit", so this way out needs all three to be
  // played in order.
  data.rows = {
      once({.title = s + "a_1", .series = s + "a_", .last = 4}),
      once({.title = s + "b_1", .series = s + "b_", .last = 2}),
      once({.title = s + "c_1", .series = s + "c_", .last = 4}),
      once({.title = s + "d_1", .series = s + "d_", .last = 4, .open_branches = {"d1"}}),
      once({.title = s + "d1_1",
            .series = s + "d1_",
            .last = 2,
            .branch_name = "d1",
            .open_branches = {"d2"}}),
      once({.title = s + "d2_1",
            .series = s + "d2_",
            .last = 1,
            .next_level = "exit",
            .branch_name = "d2"}),
  };
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(dialog_cutscene_vigo_door)

}  // namespace game
