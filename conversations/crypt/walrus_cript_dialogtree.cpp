/*
 * Builds a conversation of five rows with no branches or rules, so the choices don't depend on
 * events.
 */
#include "conversations/crypt/walrus_cript_dialogtree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void walrus_cript_dialogtree::create_tree() {
  using namespace rows;
  data = {};
  // Row c lists its lines one by one, because its middle key belongs to another series.
  data.rows = {
      row("wal_cript_intro_1", "wal_cript_intro_", 1, 2).secondary(),
      row("wal_cript_a_1", "wal_cript_a_", 1, 4),
      row("wal_cript_b_1", "wal_cript_b_", 1, 2),
      row("wal_cript_c_1",
          {line("wal_cript_c_1"), line("cafe_muerte_desc_2"), line("wal_cript_c_2")}),
      row("wal_cript_exit_1", "wal_cript_exit_", 1, 2).exits(),
  };
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(walrus_cript_dialogtree)

}  // namespace game
