// Chapter I's conversation trees walked along paths of choices: the menu each
// choice leaves, the lines it plays and what it records; the versions and
// openings a scene start chooses; the trees that hand over to a scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversations/castle/dialog_cutscene_vigo_door.h"
#include "conversations/graveyard/mangoose_dialogTree_graveyard.h"
#include "conversations/town/Dialog_tree_jeffrey.h"
#include "conversations/town/dialog_foxy_mh.h"
#include "conversations/town/martine_dialog_tree.h"
#include "conversations/town/pedro_dialogtree.h"
#include "conversations/town/walrus_dialog_tree.h"
#include "engine/dialog_scene.h"
#include "engine/saves/Inventory_item.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "scene_objects/graveyard/Interactable_mangoose.h"
#include "story_cutscenes/object_scenes/cutscene_vigo_door.h"

namespace {

using game::root;
using strings = std::vector<std::string>;

// Plays one tree at a time on a bare character. A test records its events, creates the character,
// starts the talk, then alternates between picking a row and waiting for its lines to end.
class Chapter1Trees : public lines_test::DialogTest {
 protected:
  // The tree on a character with its speaker (and a body that takes any flag).
  template <class T>
  T* character(const std::string& actor) {
    platform::Object* o = run().create_object(actor);
    T* tree = nullptr;
    {
      // Speaker, body and tree are all joined up inside the scope, and the frame after it lets the
      // tree start with its speaker in place. Events that decide a tree's version must be recorded
      // before this call, as the start reads them.
      platform::Run::BuildScope build(run());
      // Replaced at each call, so body belongs to the character made last.
      body = o->add_component<platform::Animator>();
      auto* speaker = o->add_component<game::talkable_actor_default_bh>();
      speaker->actor_name = actor;
      speaker->body = body;
      tree = o->add_component<T>();
      tree->dialog_actor = speaker;
    }
    frames(1);
    return tree;
  }
  // What the menu shows for these titles.
  static strings shown(const strings& titles) {
    // The menu holds texts in the current language, not keys, so expected keys are translated the
    // same way before they are compared.
    strings out;
    for (const std::string& t : titles) out.push_back(root::get_localized_text(t));
    return out;
  }
  void pick_key(const std::string& title) { pick(root::get_localized_text(title)); }
  // Both ends are included: series("x_", 1, 3) gives x_1, x_2, x_3. A last number below the first
  // gives an empty list.
  static strings series(const std::string& stem, int first, int last) {
    strings keys;
    for (int i = first; i <= last; ++i) keys.push_back(stem + std::to_string(i));
    return keys;
  }
  // The keys voiced until the line list has ended, for a choice after which no
  // menu shows.
  strings lines_until_quiet() {
    // Earlier calls are dropped so that only this choice's lines are counted. The frame lets the
    // choice take hold first; without it the wait could end at once, before any line has been
    // queued.
    calls.calls.clear();
    frames(1);
    until([&] { return manager->conversation.empty() && !manager->talking; }, 5000);
    strings voiced;
    // The key is the word after this prefix: "hook.event_execute dpedro_a_1 x" yields
    // "dpedro_a_1". If no space follows, the computed length is far too large and substr() simply
    // stops at the end of the text.
    const std::string prefix = "hook.event_execute ";
    for (const auto& call : calls.calls)
      if (call.rfind(prefix, 0) == 0)
        voiced.push_back(call.substr(prefix.size(), call.find(' ', prefix.size()) - prefix.size()));
    return voiced;
  }
  platform::Animator* body = nullptr;
};

TEST_F(Chapter1Trees, TheWalrusOpensHisKeyQuestionAtOnceAndAtTheNextVisit) {
  const std::string s = "diag_walrus_tabern_";
  auto* t = character<game::walrus_dialog_tree>("walrus");
  t->start_conversation();
  EXPECT_EQ(lines_until_menu(), series(s + "intro_", 1, 3));
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "d_1", s + "e_1", s + "f_1"}));
  pick_key(s + "b_1");
  EXPECT_EQ(lines_until_menu(), series(s + "b_", 1, 19));
  EXPECT_TRUE(root::get_event("cidwalkeyknow"));
  // Row c appears in the very next menu, because row b's lines recorded "cidwalkeyknow". Row b
  // itself can be asked again.
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "c_1", s + "d_1", s + "e_1", s + "f_1"}));
  pick_key(s + "f_1");
  EXPECT_EQ(lines_until_menu(), series(s + "f_", 1, 2));
  EXPECT_FALSE(g().current_dialog_tree);
  // The first walrus is removed, and a frame passes, before another is made under the same name.
  // The new tree knows of the first visit only through the recorded events, yet it opens with
  // "introb" and offers row c from the start.
  t->object().destroy();
  frames(1);
  t = character<game::walrus_dialog_tree>("walrus");
  t->start_conversation();
  EXPECT_EQ(lines_until_menu(), series(s + "introb_", 1, 2));
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "c_1", s + "d_1", s + "e_1", s + "f_1"}));
}

TEST_F(Chapter1Trees, JeffreyPutsHisDrinkDownAndTellsOfTheGlueSolvent) {
  const std::string s = "diag_jeffrey_";
  auto* t = character<game::Dialog_tree_jeffrey>("jeffrey");
  t->start_conversation();
  // Checked before any frame runs: the flag is set by start_conversation() itself, not by the
  // first line.
  EXPECT_TRUE(body->get_bool("nodrink"));
  EXPECT_EQ(lines_until_menu(), series(s + "intro_", 1, 8));
  EXPECT_EQ(menu(), shown({s + "a_1", s + "c_1", s + "d_1", s + "e_1"}));
  pick_key(s + "a_1");
  lines_until_menu();
  EXPECT_TRUE(root::get_event(s + "a_1"));
  // Row b is opened by the event that row a records under its own title.
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "c_1", s + "d_1", s + "e_1"}));
  pick_key(s + "d_1");
  lines_until_menu();
  // The count covers the animator's whole life, so 1 also means that neither the intro nor row a
  // made him drink.
  EXPECT_EQ(body->count("set_trigger", "drink"), 1) << "his fourth line is a sip";
  pick_key(s + "e_1");
  lines_until_menu();
  EXPECT_FALSE(body->get_bool("nodrink"));
  EXPECT_FALSE(blocked());
}

TEST_F(Chapter1Trees, FoxyAndMartineOpenTheirRowsByEvents) {
  struct Case {
    const char* name;
    bool foxy;
    strings recorded, menu;
  };
  const std::string f = "diag_foxy_mh_", m = "diag_martine_";
  // Events can add rows or remove them: Foxy's two bring e and f in before the exit, while
  // "meattoiletp" takes away Martine's row b.
  const std::vector<Case> cases = {
      {"Foxy", true, {}, {f + "a_1", f + "b_1", f + "c_1", f + "d_q", f + "exit_1"}},
      {"Foxy, keys and trophy known",
       true,
       {"cidwalkeyknow", "cursedtrophy"},
       {f + "a_1", f + "b_1", f + "c_1", f + "d_q", f + "e_1", f + "f_1", f + "exit_1"}},
      {"Martine", false, {}, {m + "a_1", m + "b_1", m + "c_1", m + "d_1", m + "exit_1"}},
      {"Martine after her mint",
       false,
       {"meattoiletp"},
       {m + "a_1", m + "c_1", m + "d_1", m + "exit_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with no events. Its own are recorded before the character is made, so that
    // the tree's start can already see them.
    restart({});
    SetUp();
    for (const std::string& e : c.recorded) root::add_event(e);
    // The two branches have different pointer types, so one is cast to the shared base for the
    // conditional to compile.
    game::Dialog_tree* t =
        c.foxy ? static_cast<game::Dialog_tree*>(character<game::dialog_foxy_mh>("foxy"))
               : character<game::martine_dialog_tree>("martine");
    t->start_conversation();
    lines_until_menu();
    EXPECT_EQ(menu(), shown(c.menu));
  }
  // Martine's drink question records what the player now knows.
  pick_key(m + "a_1");
  lines_until_menu();
}

TEST_F(Chapter1Trees, PedroInChapterOneLeadsToTheInk) {
  const std::string s = "diag_pedro_";
  auto* t = character<game::pedro_dialogtree>("pedro");
  t->start_conversation();
  EXPECT_EQ(lines_until_menu(), series("town_alley_pedro_talk_a_", 1, 4));
  EXPECT_EQ(menu(), shown({s + "a_1", s + "c_1", s + "d_1", s + "exit_1"}));
  pick_key(s + "a_1");
  lines_until_menu();
  EXPECT_TRUE(root::get_event("pedroink"));
  // Row a leaves the menu once asked and b takes its place, unlike the rows of the walrus that
  // stay after they are chosen.
  EXPECT_EQ(menu(), shown({s + "b_1", s + "c_1", s + "d_1", s + "exit_1"}));
  pick_key(s + "b_1");
  lines_until_menu();
  EXPECT_TRUE(root::get_event("cidknowink"));
  // Added from outside the talk, so row c is picked next to have the menu built again; row b must
  // then be gone.
  root::add_event("cidgetsink");
  pick_key(s + "c_1");
  lines_until_menu();
  EXPECT_EQ(menu(), shown({s + "c_1", s + "d_1", s + "exit_1"}));
}

TEST_F(Chapter1Trees, PedroInAct2HandsOverTheCardAndTheSausagesAfterTheirLines) {
  const std::string s = "dpedro_";
  // Recorded before the character is made: it turns the same tree to its "dpedro_" rows.
  root::add_event("act2");
  auto* t = character<game::pedro_dialogtree>("pedro");
  t->start_conversation();
  EXPECT_EQ(lines_until_menu(), series(s + "intro_", 1, 10));
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "exit_1"}));
  pick_key(s + "b_1");
  lines_until_menu();
  pick_key(s + "b1_1");
  lines_until_menu();
  pick_key(s + "b2_1");
  calls.calls.clear();
  // Waits for the card itself and not for the menu, because the item is handed over after the
  // lines have been spoken. The limit keeps a card that never comes from hanging the test.
  until([&] { return game::root::get_item("hotdog_card") != nullptr; }, 5000);
  EXPECT_TRUE(root::get_event(s + "b2_1"));
  EXPECT_EQ(menu(), shown({s + "a_1", s + "exit_1"}));
  // With the demons fed, a scene start gives the sausage greeting instead.
  restart({});
  SetUp();
  root::add_event("act2");
  root::add_event("cidhotdogdemons");
  t = character<game::pedro_dialogtree>("pedro");
  t->start_conversation();
  EXPECT_EQ(lines_until_menu(), series(s + "introc_", 1, 16));
  // An ASSERT, since the quantity is read through this item further down and a null there would
  // crash the whole run.
  ASSERT_NE(game::root::get_item("sausage"), nullptr);
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "b3_1", s + "exit_1"}))
      << "one sausage held: the row that gives none";
  pick_key(s + "b3_1");
  // Row b3 plays its own first line and then the refusal from "b3no_2" on. The quantity must still
  // be 1 afterwards.
  EXPECT_EQ(lines_until_menu(), (strings{s + "b3_1", s + "b3no_2", s + "b3no_3", s + "b3no_4"}));
  EXPECT_EQ(game::root::get_item("sausage")->quantity, 1);
}

TEST_F(Chapter1Trees, TheMongooseTellsOfThePierLooksAroundAndGoesOnPatrol) {
  const std::string s = "diag_monggrav_";
  auto* t = character<game::mangoose_dialogTree_graveyard>("moongose");
  t->start_conversation();
  EXPECT_FALSE(body->get_bool("animate_spear"));
  EXPECT_EQ(lines_until_menu(), series(s + "intro_", 1, 4));
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "c_1", s + "d_1", s + "exit_1"}));
  pick_key(s + "c_1");
  lines_until_menu();
  // Asking c brings up e, as asking b brings up f just below; the rows already asked stay in the
  // menu.
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "c_1", s + "d_1", s + "e_1", s + "exit_1"}));
  pick_key(s + "b_1");
  lines_until_menu();
  EXPECT_TRUE(root::get_event("pierap"));
  pick_key(s + "f_1");
  // The looks reuse the patrol's line "h_3". The first insert puts one after f_1, and the second,
  // at index 5 of the lengthened list, after f_4: f_1, h_3, f_2, f_3, f_4, h_3, f_5 and on to
  // f_11, 13 lines in all.
  strings f = series(s + "f_", 1, 11);
  f.insert(f.begin() + 1, s + "h_3");
  f.insert(f.begin() + 5, s + "h_3");
  EXPECT_EQ(lines_until_menu(), f) << "two wordless looks";
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "c_1", s + "d_1", s + "e_1", s + "g_1",
                           s + "exit_1"}));
  pick_key(s + "exit_1");
  lines_until_menu();
  EXPECT_TRUE(body->get_bool("animate_spear"));
  // With the footprints seen, the patrol: no menu after its lines; the tree
  // stays current and hands over to the hotspot on its object.
  root::add_event("cidfootprints");
  {
    // The hotspot joins an object that is already running, so it gets a build scope and a starting
    // frame of its own before the talk begins again.
    platform::Run::BuildScope build(run());
    t->object().add_component<game::Interactable_mangoose>();
  }
  frames(1);
  t->start_conversation();
  lines_until_menu();
  pick_key(s + "h_1");
  // lines_until_menu() does not fit here, as no menu follows. The tree must still be current
  // afterwards, with the panel hidden.
  EXPECT_EQ(lines_until_quiet(), series(s + "h_", 1, 5));
  EXPECT_EQ(g().current_dialog_tree.get(), t);
  EXPECT_FALSE(panel->object().active_self());
  bool handed = false;
  // The hotspot has none of its scene's things in this room, so the message it logs about what the
  // patrol needs is the proof that the call reached it.
  for (const platform::LogLine& l : log().lines())
    handed = handed || l.text.find("the patrol needs") != std::string::npos;
  EXPECT_TRUE(handed) << "the hotspot received start_movie_walking";
}

TEST_F(Chapter1Trees, AtTheCastleDoorEachChoiceIsSaidOnceAndTheLastOneEndsTheTalk) {
  const std::string s = "cid_vigo_front_";
  platform::Object* o = run().create_object("vigo_scene");
  game::cutscene_vigo_door* scene = nullptr;
  game::dialog_cutscene_vigo_door* t = nullptr;
  {
    platform::Run::BuildScope build(run());
    scene = o->add_component<game::cutscene_vigo_door>();
    t = o->add_component<game::dialog_cutscene_vigo_door>();
    // The scene to go on with is set inside the scope, before either component starts.
    t->continue_cutscene_obj = scene;
  }
  frames(1);
  t->start_conversation();
  lines_until_menu();
  EXPECT_EQ(menu(), shown({s + "a_1", s + "b_1", s + "c_1", s + "d_1"}));
  pick_key(s + "b_1");
  lines_until_menu();
  pick_key(s + "d_1");
  lines_until_menu();
  // Each row chosen disappears: b is gone, and d has been replaced by d1, which now stands last.
  // Rows a and c, never picked, stay to the end.
  EXPECT_EQ(menu(), shown({s + "a_1", s + "c_1", s + "d1_1"}));
  pick_key(s + "d1_1");
  lines_until_menu();
  EXPECT_EQ(menu(), shown({s + "a_1", s + "c_1", s + "d2_1"}));
  pick_key(s + "d2_1");
  EXPECT_EQ(lines_until_quiet(), strings{s + "d2_1"});
  EXPECT_EQ(g().current_dialog_tree.get(), t) << "the scene ends the talk by changing scene";
  // Input stays blocked after the last line, as the talk is not closed here but handed on to the
  // scene.
  EXPECT_TRUE(blocked());
  EXPECT_EQ(scene->step_indx, 2) << "its timer ran its next step (its first, in this room)";
  for (const char* title : {"b_1", "d_1", "d1_1", "d2_1"})
    EXPECT_TRUE(root::get_event(s + title)) << title;
}

}  // namespace
