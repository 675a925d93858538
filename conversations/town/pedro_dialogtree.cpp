/*
 * Builds one of two conversations for Pedro, picked by the act2 event, and shows the item he holds
 * out. Each version fills the shared data table with rows and rules, which the base class then
 * builds. The second also lists items to give and a greeting that depends on an event, and it
 * rewrites three rows so that one line in each plays the give animation. When a dialog starts, its
 * title decides which sprite goes in his hand before the base class takes over.
 */
#include "conversations/town/pedro_dialogtree.h"

#include "engine/root/root.h"

namespace game {

namespace {

// A line handed over with his "give" animation, which a tap cannot cut.
Dialog_row_line give(const std::string& key, float seconds) {
  return {.key = key, .anim = "give", .skip_able = false, .time = seconds};
}

// Sets the speaker explicitly for each line, since the row that uses it consists of the player's
// lines from first to last.
Dialog_row_line said_by_player(const std::string& key) {
  return {.key = key, .speaker = row_speaker::player};
}

}  // namespace

void pedro_dialogtree::describe(platform::ClassBuilder<pedro_dialogtree>& c) {
  c.field("item_give", &pedro_dialogtree::item_give)
      .field("sp_card", &pedro_dialogtree::sp_card)
      .field("sp_sausage", &pedro_dialogtree::sp_sausage);
}

void pedro_dialogtree::create_tree() {
  // The chosen function only fills data, so it has to run before the base call, which builds from
  // it.
  if (root::get_event("act2"))
    tree_act2();
  else
    tree_act1();
  data_dialog_tree::create_tree();
}

void pedro_dialogtree::tree_act1() {
  const std::string s = "diag_pedro_";
  // At most one of the two ink branches is open. At first neither event is recorded and cidgetsink
  // is open; its row records pedroink, which closes it and opens the pedroink branch. Once
  // cidgetsink is recorded, both stay closed.
  data.rules = {
      open_when(branch_ink, {without_event("cidgetsink"), on_event(branch_ink)}),
      open_when("cidgetsink", {without_event("cidgetsink"), without_event(branch_ink)}),
  };
  data.rows = {
      {{.role = row_role::starting,
        .title = "town_alley_pedro_talk_a_1",
        .series = "town_alley_pedro_talk_a_",
        .last = 4,
        .display_only_once = true}},
      {{.role = row_role::secondary_start,
        .title = "town_alley_pedro_talk_b_1",
        .series = "town_alley_pedro_talk_b_",
        .last = 2}},
      {{.title = s + "a_1",
        .series = s + "a_",
        .last = 11,
        .branch_name = "cidgetsink",
        .event_name = branch_ink}},
      {{.title = s + "b_1",
        .series = s + "b_",
        .last = 9,
        .branch_name = branch_ink,
        .event_name = "cidknowink"}},
      {{.title = s + "c_1", .series = s + "c_", .last = 6}},
      {{.title = s + "d_1", .series = s + "d_", .last = 4}},
      {{.title = s + "exit_1", .series = s + "exit_", .last = 2, .next_level = "exit"}},
  };
}

void pedro_dialogtree::tree_act2() {
  const std::string s = "dpedro_";
  Dialog_row introc{.role = row_role::starting,
                    .title = s + "introc_1",
                    .series = s + "introc_",
                    .last = 16,
                    .display_only_once = true};
  // The swap holds its own copy of introc, so later changes to the greeting must go through
  // data.swaps.
  data.swaps = {{{on_event("cidhotdogdemons")}, introc, swap_moment::build}};
  // The b questions form a chain: dpedro_b_1 opens b1 and dpedro_b1_1 opens b2. The last two rules
  // differ only in the sausage, so after cidhotdogdemons exactly one of b3 and b3no is open.
  data.rules = {
      open_when("b1", {on_event(s + "b_1")}),
      open_when("b2", {on_event(s + "b1_1")}),
      open_when("b3no", {on_event("cidhotdogdemons"), holding("sausage")}),
      open_when("b3", {on_event("cidhotdogdemons"), not_holding("sausage")}),
  };
  // Both b3 rows share the title dpedro_b3_1, so the condition on that entry keeps the b3no talk
  // from giving a second sausage.
  data.hand_overs = {
      {s + "introc_1", "sausage"},
      {s + "b3_1", "sausage", 1, {not_holding("sausage")}},
      {s + "b2_1", "hotdog_card"},
  };
  data.rows = {
      {{.role = row_role::starting,
        .title = s + "intro_1",
        .series = s + "intro_",
        .last = 10,
        .display_only_once = true}},
      {{.role = row_role::secondary_start,
        .title = s + "introb_1",
        .series = s + "introb_",
        .last = 2}},
      {{.title = s + "a_1", .series = s + "a_", .last = 5}},
      {{.title = s + "b_1", .series = s + "b_", .last = 5, .display_only_once = true}},
      {{.title = s + "b1_1",
        .series = s + "b1_",
        .last = 5,
        .branch_name = "b1",
        .display_only_once = true}},
      {{.title = s + "b2_1",
        .series = s + "b2_",
        .last = 5,
        .branch_name = "b2",
        .display_only_once = true}},
      {{.title = s + "b3_1", .series = s + "b3_", .last = 2, .branch_name = "b3"}},
      {{.title = s + "b3_1",
        .lines = {said_by_player(s + "b3_1"), said_by_player(s + "b3no_2"),
                  said_by_player(s + "b3no_3"), said_by_player(s + "b3no_4")},
        .branch_name = "b3no"}},
      {{.title = s + "exit_1", .series = s + "exit_", .last = 2, .next_level = "exit"}},
  };
  // The hand-over lines: the card, the sausage of his greeting and of the question.
  auto edit = [](Dialog_row& row, std::size_t at, Dialog_row_line line) {
    // Spells the numbered series out as separate lines so that one of them can be replaced. The
    // index counts from zero: in introc, which runs from 1 to 16, index 6 is introc_7.
    row.lines.clear();
    for (int i = row.first; i <= row.last; ++i)
      row.lines.push_back({.key = row.series + std::to_string(i)});
    // The index must be below last - first + 1, because nothing checks it here.
    row.lines[at] = std::move(line);
    // With the series name gone, the explicit lines are the row's only source of text.
    row.series.clear();
  };
  edit(data.swaps[0].row, 6, give(s + "introc_7", 2));
  for (gated_row& g : data.rows) {
    if (g.row.title == s + "b2_1") edit(g.row, 2, give(s + "b2_3", 3));
    // The branch is compared as well as the title, since the b3no row has the same title but must
    // keep its player lines.
    if (g.row.title == s + "b3_1" && g.row.branch_name == "b3") edit(g.row, 1, give(s + "b3_2", 3));
  }
}

void pedro_dialogtree::start_dialog(Dialog_item& _diag) {
  const std::string& t = _diag.title;
  platform::SpriteRenderer* hand = item_give.get();
  if (hand) {
    // The sausage test mirrors the condition in hand_overs, so the hand shows one only when one
    // will be given. Other titles, including those of the first act, leave the sprite as it was.
    if (t == "dpedro_introc_1" || (t == "dpedro_b3_1" && !root::get_item("sausage")))
      hand->set_sprite(sp_sausage);
    else if (t == "dpedro_b2_1")
      hand->set_sprite(sp_card);
  }
  data_dialog_tree::start_dialog(_diag);
}

MURKMOOR_REGISTER_COMPONENT(pedro_dialogtree)

}  // namespace game
