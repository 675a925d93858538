// Trees made of rows plus data: rows built by conditions, an opening replaced
// by an event, branch rules on events and items, a reminder list read at play
// time, an item handed over once a choice's lines end, and a body flag held
// while talking; checked along one path of choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversations/kit/data_dialog_tree.h"
#include "engine/dialog_scene.h"
#include "engine/saves/Inventory_item.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"

namespace {

using game::Dialog_row;
using game::root;
using game::row_role;
using strings = std::vector<std::string>;

// The title given here is a stem: the built row's title has the number first added, so row("kt_a")
// becomes the choice kt_a1, which plays the one line kt_a1. Checklists and hand-overs must
// therefore name the full title, such as kt_l1.
Dialog_row row(const std::string& title, row_role role = row_role::choice) {
  Dialog_row r;
  r.role = role;
  r.title = title;
  r.series = "none";
  r.first = 1;
  r.last = 1;
  return r;
}

// Sets only the key; the other fields of the line keep their defaults.
game::Dialog_row_line said(const std::string& k) {
  game::Dialog_row_line l;
  l.key = k;
  return l;
}

class TreeKit : public lines_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    for (const char* k :
         {"kt_hi1", "kt_again1", "kt_l_pre", "kt_l_1", "kt_l_2", "kt_l_3", "kt_l_and", "kt_l_end"})
      key(k, "gate", k);
    // The choices show as their texts.
    key("kt_a1", "cid", "Ask");
    key("kt_b1", "cid", "Bargain");
    key("kt_k1", "cid", "Key");
    key("kt_g1", "cid", "Greet");
    key("kt_l1", "cid", "List");
    key("kt_x1", "cid", "Exit");
    platform::AnimatorController body;
    body.parameters.push_back({"nodrink", platform::ParameterKind::boolean});
    platform::AnimatorLayer layer;
    layer.name = "Front";
    platform::AnimatorState stand;
    stand.name = "stand";
    stand.length = 1.0f;
    stand.loop = true;
    layer.states.push_back(stand);
    body.layers.push_back(layer);
    run().animation().register_controller("kit/gate_body", body);
    platform::Object* o = run().create_object("gate");
    {
      // The actor's name, body and controller are all set inside this scope, which ends before the
      // first frame runs.
      platform::Run::BuildScope build(run());
      animator = o->add_component<platform::Animator>();
      animator->controller = {"kit/gate_body"};
      gate = o->add_component<game::talkable_actor_default_bh>();
      gate->actor_name = "gate";
      gate->body = animator;
    }
    frames(1);
  }

  // Gives a fresh copy of the data on each call, so a test can add rows or swaps to its own. kt_g
  // is built only if kt_met is already recorded, while the branches b and key are judged again as
  // the talk goes on.
  game::tree_data gate_tree() {
    using namespace game;
    Dialog_row a = row("kt_a");
    a.event_name = "kt_asked";
    Dialog_row b = row("kt_b");
    b.branch_name = "b";
    b.event_name = "kt_b_done";
    Dialog_row k = row("kt_k");
    k.branch_name = "key";
    Dialog_row x = row("kt_x");
    x.next_level = "exit";
    tree_data s;
    s.rows = {{row("kt_hi", row_role::starting)},  {a},           {b}, {k},
              {row("kt_g"), {on_event("kt_met")}}, {row("kt_l")}, {x}};
    s.swaps = {{{on_event("kt_back")}, row("kt_again", row_role::starting), swap_moment::start}};
    // Asking kt_a records kt_asked, which opens b; playing kt_b records kt_b_done, which closes
    // it. Both events then stay recorded, so the closing rule has to win over the opening one.
    s.rules = {open_when("b", {on_event("kt_asked")}), open_when("key", {holding("kt_key")}),
               close_when("b", {on_event("kt_b_done")})};
    s.checklists = {
        {"kt_l1",
         {said("kt_l_pre")},
         {{said("kt_l_1"), "kt_e1"}, {said("kt_l_2"), "kt_e2"}, {said("kt_l_3"), "kt_e3"}},
         said("kt_l_and")}};
    // Playing kt_k1 gives one kt_coin and takes kt_key. Losing the key also makes the holding rule
    // fail, so the choice leaves the next menu.
    s.hand_overs = {{"kt_k1", "kt_coin", 1, {}, "none", {"kt_key"}}};
    s.talking_flag = {"nodrink", true};
    return s;
  }

  game::data_dialog_tree* data_tree(game::tree_data s) {
    platform::Object* o = run().create_object("gate_tree");
    auto* t = o->add_component<game::data_dialog_tree>();
    // The data is set after the component is added but before the frame below, in which the rows
    // are built from it. Conditions on rows are therefore settled when this function returns.
    t->data = std::move(s);
    t->dialog_actor = gate;
    frames(1);
    return t;
  }

  platform::Animator* animator = nullptr;
  game::talkable_actor_default_bh* gate = nullptr;
};

// The steps depend on each other, since events and items carry over from one to the next. For
// example, Bargain shows only after the first Ask, and the second Ask is there to bring up a new
// menu once the key is held.
TEST_F(TreeKit, MenusFollowTheRulesAlongAPathOfChoices) {
  auto* t = data_tree(gate_tree());
  root::add_event("kt_met");  // read when the tree was built: the row stays out
  t->start_conversation();
  EXPECT_TRUE(animator->get_bool("nodrink"));
  struct Step {
    const char* pick;  // "" : the opening
    std::function<void()> before;
    strings voiced;
    strings menu;  // empty: the conversation has ended
  } path[] = {
      {"", {}, {"kt_hi1"}, {"Ask", "List", "Exit"}},
      {"Ask", {}, {"kt_a1"}, {"Ask", "Bargain", "List", "Exit"}},
      {"List",
       [] { root::add_event("kt_e2"); },
       {"kt_l_pre", "kt_l_1", "kt_l_and", "kt_l_3"},
       {"Ask", "Bargain", "List", "Exit"}},
      {"Bargain", {}, {"kt_b1"}, {"Ask", "List", "Exit"}},
      {"Ask",
       [] { root::add_item("kt_key", 1, false); },
       {"kt_a1"},
       {"Ask", "Key", "List", "Exit"}},
      {"Key", {}, {"kt_k1"}, {"Ask", "List", "Exit"}},
      {"Exit", {}, {"kt_x1"}, {}},
  };
  for (const Step& s : path) {
    SCOPED_TRACE(std::string("pick ") + s.pick);
    // This runs while the previous menu is still up. For List it records kt_e2 just before the
    // pick, and the second entry is left out, which shows that the list is read when it plays.
    if (s.before) s.before();
    if (*s.pick) pick(s.pick);
    EXPECT_EQ(lines_until_menu(), s.voiced);
    EXPECT_EQ(menu(), s.menu);
  }
  EXPECT_TRUE(root::get_item("kt_coin"));
  EXPECT_FALSE(root::get_item("kt_key"));
  EXPECT_FALSE(root::get_event("kt_l1"));  // the reminder list records nothing
  EXPECT_FALSE(g().current_dialog_tree);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(animator->get_bool("nodrink"));

  // The tree is not rebuilt: a swap with the moment start is judged when a conversation starts, so
  // an event recorded now still changes the opening.
  root::add_event("kt_back");
  t->start_conversation();
  EXPECT_EQ(lines_until_menu(), strings{"kt_again1"});
}

TEST_F(TreeKit, RowsAreBuiltByTheEventsAtSceneStart) {
  root::add_event("kt_met");
  auto* t = data_tree(gate_tree());
  // Goes straight to the choices with no opening to play, so the menu is read at once. Greet
  // stands between Ask and List because the menu keeps the order of the rows.
  t->continue_conversation();
  EXPECT_EQ(menu(), (strings{"Ask", "Greet", "List", "Exit"}));
}

TEST_F(TreeKit, OpeningsAreReplacedAtTheirMoment) {
  game::tree_data s = gate_tree();
  s.rows.push_back({row("kt_hi", row_role::secondary_start)});
  // The role of the replacement row says which opening it replaces, so this swap leaves the
  // starting one alone.
  s.swaps.push_back({{game::on_event("kt_calm")},
                     row("kt_again", row_role::secondary_start),
                     game::swap_moment::check});
  auto* t = data_tree(std::move(s));
  t->start_conversation();
  EXPECT_EQ(lines_until_menu(), strings{"kt_hi1"});
  EXPECT_EQ(t->secondary_start_dialog->title, "kt_hi1");
  root::add_event("kt_calm");
  // The swap is judged in the course of the talk, so a choice is played after the event before the
  // opening is looked at again.
  pick("Ask");
  lines_until_menu();
  EXPECT_EQ(t->secondary_start_dialog->title, "kt_again1");
  EXPECT_EQ(t->starting_dialog->title, "kt_hi1");  // the start-time swap waits for a start
}

// The joining line goes before the last due entry, and only if another entry comes before it. With
// e1 recorded, two and three are due, which gives pre, two, and, three, end.
TEST_F(TreeKit, ReminderListJoinsTheLastTwoDueEntries) {
  game::checklist list{"t",
                       {said("pre")},
                       {{said("one"), "e1"}, {said("two"), "e2"}, {said("three"), ""}},
                       said("and"),
                       {said("end")}};
  struct Case {
    strings recorded;
    strings lines;
  } cases[] = {
      {{}, {"pre", "one", "two", "and", "three", "end"}},
      {{"e1"}, {"pre", "two", "and", "three", "end"}},
      {{"e1", "e2"}, {"pre", "three", "end"}},  // one entry: no conjunction
  };
  auto* t = data_tree({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recorded.size());
    // The cases share one run, so the events of the case before are cleared; otherwise they would
    // still count as done.
    current().saved_events.clear();
    for (const auto& e : c.recorded) root::add_event(e);
    strings keys;
    for (const auto& l : game::data_dialog_tree::checklist_lines(list, *t))
      keys.push_back(l.dialog);
    EXPECT_EQ(keys, c.lines);
  }
}

TEST_F(TreeKit, ConditionsOnEventsAndItems) {
  using namespace game;
  root::add_event("seen");
  root::add_item("rope", 1, false);
  struct Case {
    tree_condition c;
    bool holds;
  } cases[] = {
      {on_event("seen"), true},     {on_event("unseen"), false}, {without_event("seen"), false},
      {without_event("x"), true},   {holding("rope"), true},     {holding("fish"), false},
      {not_holding("rope"), false}, {not_holding("fish"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c.name);
    EXPECT_EQ(c.c.holds(), c.holds);
  }
  // An empty list of conditions holds, which is why rows given without any are built. One failing
  // condition is enough to make a list fail.
  EXPECT_TRUE(all_hold({}));
  EXPECT_FALSE(all_hold({on_event("seen"), holding("fish")}));
}

}  // namespace
