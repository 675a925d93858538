// Conversation trees: items from rows and keys, the offering rule, opening
// items, once-only items, branches, and a whole conversation.
#include "dialog_scene.h"
#include "engine/interaction/Interactable_actor.h"
#include "engine/saves/Inventory_item.h"

namespace lines_test {
namespace {

using game::Dialog_item;
using game::Dialog_row;
using game::root;
using game::row_role;
using game::row_speaker;

// Flattens an item into its line keys in playing order, so one comparison checks which lines
// exist, how many there are and how they are ordered.
std::vector<std::string> keys_of(const Dialog_item& item) {
  std::vector<std::string> keys;
  for (const auto& l : item.dialog_sequence) keys.push_back(l.dialog);
  return keys;
}

class DialogItems : public LinesTest {};

// With the sequence "none" the title doubles as the key prefix and is shown with the first number
// added: "x_" with 9 to 10 gives the title "x_9" and the lines "x_9" and "x_10", without zero
// padding. With a sequence of its own, the title stays as given and the sequence supplies the
// prefix. The range includes both ends, and a reversed one such as 2 to 1 gives no lines but still
// the title "x_2".
TEST_F(DialogItems, KeyConstructorBuildsTheLinesAndTheTitle) {
  struct Case {
    const char* title;
    int min, max;
    const char* sequence;
    const char* shown_title;
    std::vector<std::string> lines;
  } cases[] = {
      {"darkalb_d_",
       1,
       4,
       "none",
       "darkalb_d_1",
       {"darkalb_d_1", "darkalb_d_2", "darkalb_d_3", "darkalb_d_4"}},
      {"diag_foxy_mh_d_q",
       1,
       3,
       "diag_foxy_mh_d_",
       "diag_foxy_mh_d_q",
       {"diag_foxy_mh_d_1", "diag_foxy_mh_d_2", "diag_foxy_mh_d_3"}},
      {"x_", 9, 10, "none", "x_9", {"x_9", "x_10"}},
      {"x_", 2, 1, "none", "x_2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Dialog_item item(c.title, c.min, c.max, "none", "L", c.sequence, "b");
    EXPECT_EQ(item.title, c.shown_title);
    EXPECT_EQ(keys_of(item), c.lines);
    EXPECT_EQ(item.event_name, "none");
    for (const auto& l : item.dialog_sequence) {
      EXPECT_EQ(l.talk_animation, "talk");
      EXPECT_TRUE(l.skip_able);
      EXPECT_EQ(l.time, 5.0f);
    }
  }
}

// The source list is emptied before the check, so the keys can only come from the item's own copy.
TEST_F(DialogItems, ListConstructorCopiesTheLines) {
  std::vector<game::Talk_item> lines{line(nullptr, "a"), line(nullptr, "b")};
  Dialog_item item("t", "none", "exit", lines, "none");
  lines.clear();
  EXPECT_EQ(keys_of(item), (std::vector<std::string>{"a", "b"}));
}

// disapear_after_dialog only marks the item as once-only. It counts as spent after
// check_save_event, which records both the numbered title "darkalb_d_1" and the separate event
// name.
TEST_F(DialogItems, OnceOnlyItemRecordsItsTitleAndItsEvent) {
  Dialog_item item("darkalb_d_", 1, 4, "none", "none", "none", "none");
  item.event_name = "asked_dark";
  item.disapear_after_dialog();
  EXPECT_FALSE(item.check_dialog_happend());
  item.check_save_event();
  EXPECT_TRUE(item.check_dialog_happend());
  EXPECT_TRUE(root::get_event("darkalb_d_1"));
  EXPECT_TRUE(root::get_event("asked_dark"));
  // This second item shares nothing with the first but its title. Finding it spent shows that the
  // state is kept in the root events under that title, not in the item.
  Dialog_item rebuilt("darkalb_d_", 1, 4, "none", "none", "none", "none");
  rebuilt.disapear_after_dialog();
  EXPECT_TRUE(rebuilt.check_dialog_happend()) << "spent in this and every later conversation";
}

class Trees : public DialogTest {};

// Builds a choice with a single line. Because the series is "none" and the range is 1 to 1, the
// item's title gets the number too: "zz_A" becomes "zz_A1", which is the form the tests must look
// up or record.
Dialog_row choice(const char* title, const char* level, const char* branch = "none") {
  Dialog_row r;
  r.title = title;
  r.series = "none";
  r.first = r.last = 1;
  r.tree_level = level;
  r.branch_name = branch;
  return r;
}

TEST_F(Trees, ChoicesShowTopToBottomInBuildOrderAndPickByPosition) {
  auto* t = tree({choice("zz_A", "none"), choice("zz_B", "none"), choice("zz_C", "none")});
  t->continue_conversation();
  EXPECT_EQ(menu(), (std::vector<std::string>{"???", "???", "???"}));
  ASSERT_EQ(t->current_items.size(), 3u);
  EXPECT_EQ(t->current_items[0]->title, "zz_C1");
  EXPECT_EQ(t->current_items[2]->title, "zz_A1");
  t->select_item(0);
  EXPECT_EQ(t->selected_item->title, "zz_C1");
}

TEST_F(Trees, OfferFollowsLevelBranchAndOnceOnly) {
  Dialog_row spent = choice("zz_spent", "none");
  spent.display_only_once = true;
  // The spent mark must use the numbered title of the built item. Recording plain "zz_spent" would
  // leave the choice on offer.
  root::add_event("zz_spent1");
  Dialog_row opener = choice("zz_opener", "none");
  opener.open_branches = {"b"};
  auto* t = tree({choice("zz_root", "none"), choice("zz_any", "any_level"),
                  choice("zz_closed", "none", "b"), choice("zz_other", "L2"), spent, opener});
  // Repeats the two steps of an offer in their needed order: the branch rules run first, since
  // set_current_items then filters by the branches they left open.
  auto offered = [&] {
    t->check_branches_events();
    t->set_current_items();
    std::vector<std::string> titles;
    for (auto& i : t->current_items) titles.push_back(i->title);
    return titles;
  };
  // Three of the six rows drop out: "zz_closed" because branch "b" is shut, "zz_other" because its
  // level is "L2", and "zz_spent" because its title is recorded. The rest come in reverse build
  // order.
  EXPECT_EQ(offered(), (std::vector<std::string>{"zz_opener1", "zz_any1", "zz_root1"}));
  // A choice opens "b", but a rule that starts with the base closes it again.
  t->current_items = {t->items[0]};
  // Index 0 of the items is the row built last, the opener, so this selection is what opens branch
  // "b".
  t->select_item(0);
  EXPECT_TRUE(t->branch_open("b"));
  // Puts the tree back on the first level, so the next offer depends on the branch state alone.
  t->actual_level = "none";
  EXPECT_EQ(offered(), (std::vector<std::string>{"zz_opener1", "zz_any1", "zz_root1"}));
  // A rule that opens it keeps it open.
  t->rule = [](RowTree& r) { r.set_branch("b", true); };
  // The row tree calls the base rule first and its own rule after it, so a branch opened by the
  // rule survives until the choices are filtered.
  EXPECT_EQ(offered(),
            (std::vector<std::string>{"zz_opener1", "zz_closed1", "zz_any1", "zz_root1"}));
  // On "L2" only rows of that level or of "any_level" pass. "zz_closed" is missing although its
  // branch is open, because level and branch must both match.
  t->actual_level = "L2";
  EXPECT_EQ(offered(), (std::vector<std::string>{"zz_other1", "zz_any1"}));
}

// A starting item that is not yet spent wins over the secondary one and moves the tree to its next
// level. Once it is spent, the secondary item speaks instead, and its next level has no effect.
// With neither available, start_conversation shows the menu without a line.
TEST_F(Trees, OpeningItemChoosesHowTheConversationStarts) {
  struct Case {
    const char* what;
    bool starting, starting_spent, secondary;
    std::vector<std::string> voiced;
    const char* level;
    bool menu_at_once;
  } cases[] = {
      {"fresh starting item", true, false, true, {"zz_s_1"}, "Ls", false},
      {"spent starting item: the secondary one, level stays",
       true,
       true,
       true,
       {"zz_x_1"},
       "none",
       false},
      {"spent starting item, no secondary: menu at once", true, true, false, {}, "none", true},
      {"no opening item: menu at once", false, false, false, {}, "none", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Dialog_row> rows{choice("zz_bye", "none")};
    if (c.starting) {
      Dialog_row s;
      s.role = row_role::starting;
      // The number makes the title unique to each case. Recorded titles outlast the tree that
      // recorded them, so a shared title could make the fresh case find its item already spent.
      s.title = "zz_s_q" + std::to_string(n++);
      s.series = "zz_s_";
      s.first = s.last = 1;
      s.next_level = "Ls";
      s.display_only_once = true;
      s.event_name = "started_s";
      // The series is set here, so the title takes no number and is recorded exactly as written.
      if (c.starting_spent) root::add_event(s.title);
      rows.push_back(s);
    }
    if (c.secondary) {
      Dialog_row x;
      x.role = row_role::secondary_start;
      x.title = "zz_x_";
      x.series = "none";
      x.first = x.last = 1;
      x.next_level = "ignored";
      rows.push_back(x);
    }
    auto* t = tree(rows);
    calls.calls.clear();
    t->start_conversation();
    // Checked before a frame has run: the level moves when the opening item is chosen, not when
    // its lines are over.
    EXPECT_EQ(t->actual_level, c.level);
    EXPECT_EQ(panel->object().active_self(), c.menu_at_once);
    std::vector<std::string> voiced;
    // In the fresh case the tree is now on "Ls", where no row is offered, so this wait ends with
    // the conversation itself. In the secondary case it ends with the menu holding "zz_bye".
    if (!c.menu_at_once) voiced = lines_until_menu();
    EXPECT_EQ(voiced, c.voiced);
    if (c.starting && !c.starting_spent) {
      EXPECT_TRUE(root::get_event("started_s"));
    }
    // The panel and the current conversation are shared by all cases, so both are reset and the
    // tree is destroyed before the next one is built.
    panel->Clear();
    t->end_conversation();
    t->object().destroy();
    frames(1);
  }
}

// The tree starts on level "none" while its one row sits on "elsewhere". The conversation has to
// close within the start call and release the input, or the player would be left blocked with no
// menu to tap.
TEST_F(Trees, LevelWithNothingToOfferEndsTheConversation) {
  auto* t = tree({choice("zz_only", "elsewhere")});
  t->start_conversation();
  EXPECT_FALSE(g().current_dialog_tree);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(log().contains("offers nothing"));
}

// The whole road of one conversation: the talk verb's start, opening lines,
// the choices in order, a pick and its lines, the next level, a once-only
// choice gone, branches opened and closed by flags and items, and the exit.
TEST_F(Trees, WholeConversation) {
  key("zz_gate_hello1", "gate", "Who goes there?");
  key("zz_gate_hello2", "gate", "State your business.");
  key("zz_q_name", "cid", "What is your name?");
  key("zz_q_key", "cid", "I have a key.");
  // This key carries a number because the secret row has the series "none". The other questions
  // have a series or lines of their own, so their titles stay unnumbered.
  key("zz_q_secret1", "cid", "I know the secret.");
  key("zz_q_bye", "cid", "Bye.");
  key("zz_q_open", "cid", "Open up.");
  key("zz_q_back", "cid", "Never mind.");
  auto* gate = add<game::talkable_actor_default_bh>("gate");
  gate->actor_name = "gate";
  gate->on_create();

  Dialog_row hello;
  hello.role = row_role::starting;
  hello.title = "zz_gate_hello";
  hello.series = "none";
  hello.first = 1;
  hello.last = 2;
  hello.display_only_once = true;

  Dialog_row name{.title = "zz_q_name", .series = "zz_a_name_", .first = 1, .last = 2};
  name.display_only_once = true;
  Dialog_row has_key{.title = "zz_q_key", .series = "zz_a_key_", .first = 1, .last = 1};
  has_key.next_level = "key_level";
  has_key.branch_name = "key";
  Dialog_row secret{.title = "zz_q_secret", .series = "none", .first = 1, .last = 1};
  secret.branch_name = "secret";
  // Explicit lines replace the numbered series, and each one names its own speaker.
  Dialog_row bye{.title = "zz_q_bye",
                 .lines = {{.key = "zz_bye_1", .speaker = row_speaker::player},
                           {.key = "zz_bye_2", .speaker = row_speaker::tree_actor}}};
  bye.next_level = "exit";
  Dialog_row open{.title = "zz_q_open", .series = "zz_a_open_", .first = 1, .last = 1};
  open.tree_level = "key_level";
  open.next_level = "exit";
  open.event_name = "gate_opened";
  // No next level is set here. After its line the tree is back on "none", which the test checks
  // further down.
  Dialog_row back{.title = "zz_q_back", .lines = {{.key = "zz_a_back_1"}}};
  back.tree_level = "key_level";

  platform::Object* o = run().create_object("gate_tree");
  auto* t = o->add_component<RowTree>();
  t->dialog_actor = gate;
  t->rows = {hello, name, has_key, secret, bye, open, back};
  // The rule only ever opens branches. It needs no closing half, because the base rule shuts them
  // before each offer; losing the key is therefore enough to hide the key choice.
  t->rule = [](RowTree& r) {
    if (root::get_item("gate_key") && !root::get_event("gate_opened")) r.set_branch("key", true);
    if (root::get_event("knows_secret")) r.set_branch("secret", true);
  };
  platform::Object* hotspot_object = run().create_object("gatekeeper");
  auto* hotspot = hotspot_object->add_component<game::Interactable_actor>();
  hotspot->can_talk = true;
  hotspot->dialog_tree = t;
  // The tree builds its items when it starts, so the rows have to be in place before this frame.
  frames(1);

  // The talk verb on the character's hotspot starts the tree.
  hotspot->talk_action();
  EXPECT_EQ(g().current_dialog_tree.get(), t);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(lines_until_menu(), (std::vector<std::string>{"zz_gate_hello1", "zz_gate_hello2"}));
  EXPECT_TRUE(root::get_event("zz_gate_hello1"));
  EXPECT_EQ(menu(), (std::vector<std::string>{"What is your name?", "Bye."}));
  EXPECT_TRUE(blocked());

  pick("What is your name?");
  EXPECT_FALSE(panel->object().active_self());
  // While the answer plays the player gets a key and learns the secret.
  frames(2);
  // Both changes arrive in the middle of the answer and still count, because the branches are
  // worked out when the next menu is offered and not when the choice is picked.
  root::add_item("gate_key", 1, false);
  root::add_event("knows_secret");
  EXPECT_EQ(lines_until_menu(), (std::vector<std::string>{"zz_a_name_1", "zz_a_name_2"}));
  // The name question is gone because it was once-only, and the two newly opened branches appear
  // at their places in build order.
  EXPECT_EQ(menu(), (std::vector<std::string>{"I have a key.", "I know the secret.", "Bye."}));

  pick("I have a key.");
  EXPECT_EQ(lines_until_menu(), (std::vector<std::string>{"zz_a_key_1"}));
  EXPECT_EQ(t->actual_level, "key_level");
  EXPECT_EQ(menu(), (std::vector<std::string>{"Open up.", "Never mind."}));

  pick("Never mind.");
  EXPECT_EQ(lines_until_menu(), (std::vector<std::string>{"zz_a_back_1"}));
  EXPECT_EQ(t->actual_level, "none");
  EXPECT_EQ(menu(), (std::vector<std::string>{"I have a key.", "I know the secret.", "Bye."}));
  // The key is taken away: its branch is shut at the next offer.
  root::remove_item("gate_key", 1);
  // No line is playing that would lead to a new offer, so the test clears the menu and asks for
  // one itself.
  panel->Clear();
  t->continue_conversation();
  EXPECT_EQ(menu(), (std::vector<std::string>{"I know the secret.", "Bye."}));

  pick("Bye.");
  EXPECT_EQ(lines_until_menu(), (std::vector<std::string>{"zz_bye_1", "zz_bye_2"}));
  EXPECT_FALSE(g().current_dialog_tree);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(panel->object().active_self());

  // Talking again: the greeting is spent and there is no other opening item.
  hotspot->talk_action();
  // The goodbye was picked before but is not once-only, so it returns, while the name question
  // stays spent. The menu is there as soon as the verb returns, without a frame.
  EXPECT_EQ(menu(), (std::vector<std::string>{"I know the secret.", "Bye."}));
}

}  // namespace
}  // namespace lines_test
