/*
 * Builds the ghost bear's choices, where the questions share one growl as their answer, and turns
 * the player's roar into a handover. Choosing the roar makes the ghost's hotspot the current
 * cutscene director, and the row then starts like the others.
 */
#include "conversations/evil_castle/bearghost_dialogtree.h"

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_item.h"
#include "engine/interaction/Interactable_actor.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void bearghost_dialogtree::describe(platform::ClassBuilder<bearghost_dialogtree>& c) {
  c.field("movie_director", &bearghost_dialogtree::movie_director);
}

void bearghost_dialogtree::create_tree() {
  const Dialog_row_line growl{bear_groar};
  // With first and last both 1, a question takes a single line from its series, and the growl is
  // listed beside it.
  auto question = [&](const char* title, const char* series, const char* next) {
    Dialog_row row;
    row.title = title;
    row.series = series;
    row.first = row.last = 1;
    row.lines = {growl};
    row.next_level = next;
    return row;
  };
  Dialog_row opening;
  opening.role = row_role::secondary_start;
  opening.title = "cute_gost_notalk_1";
  opening.series = "cute_gost_notalk_";
  opening.first = 1;
  opening.last = 2;
  Dialog_row roar;
  roar.title = cid_groar;
  roar.lines = {Dialog_row_line{"none", "talk", true, 0}};  // a silent beat
  roar.next_level = "exit";
  build_rows({
      opening,
      question("ghostexpl_a_1", "ghostexpl_a_", "none"),
      question("ghostexpl_b_1", "ghostexpl_b_", "none"),
      question("ghostexpl_c_1", "ghostexpl_c_", "none"),
      roar,
      question("ghostexpl_exit_1", "ghostexpl_exit_", "exit"),
  });
}

void bearghost_dialogtree::start_dialog(Dialog_item& _diag) {
  // The director is set before the base starts the row, so it is already in place when the row
  // begins. An empty movie_director and one that is not an Idirectable both come out of the cast
  // as null; that is logged and the row still starts.
  if (_diag.title == cid_groar) {
    if (auto* ghost = dynamic_cast<Idirectable*>(movie_director.get()))
      root::state().current_cutscene_director = ghost;
    else
      run().log().error("bearghost_dialogtree on " + object().path() +
                        ": the roar has no ghost to hand over to");
  }
  Dialog_tree::start_dialog(_diag);
}

MURKMOOR_REGISTER_COMPONENT(bearghost_dialogtree)

}  // namespace game
