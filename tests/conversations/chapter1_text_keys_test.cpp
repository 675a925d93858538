// Every text key of chapter I's stretches of the text table is used: the town's
// places, the graveyard, the mayor's house and office, the alley, the tavern's
// front, the trap, and the conversations and scenes of chapter I. A key counts
// as used when a shipped scene or template holds it, when the game's code names
// it, when it is one of a numbered series whose stem is written out, when it is
// an item's description, or when one of chapter I's trees plays or shows it
// (its rows built as the tree builds them, the rows its scene start leaves out
// too). The few left over are listed with why.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "conversations/castle/dialog_cutscene_vigo_door.h"
#include "conversations/graveyard/mangoose_dialogTree_graveyard.h"
#include "conversations/kit/data_dialog_tree.h"
#include "conversations/town/Dialog_missj.h"
#include "conversations/town/Dialog_tree_jeffrey.h"
#include "conversations/town/dialog_foxy_mh.h"
#include "conversations/town/martine_dialog_tree.h"
#include "conversations/town/pedro_dialogtree.h"
#include "conversations/town/walrus_dialog_tree.h"
#include "engine/dialog_scene.h"
#include "localization/text_table_rows.h"
#include "platform/animation/animator.h"
#include "support/text_key_usage.h"

namespace {

// Chapter I's stretches by their places in the table (counted from 1). Left
// out: Giovanny's first conversation and his props (the next chapter gives him
// his tree), the Romeros' arrival among the scenes (the prelude's), the castle
// front (the prelude's), and the mixed stretches of characters and further items whose
// chapter I keys are listed by name.
std::vector<std::string> chapter_one_keys() {
  std::vector<std::string> keys;
  const auto rows = game::text_table_rows();
  auto places = [&](std::size_t first, std::size_t last) {
    for (std::size_t n = first; n <= last && n <= rows.size(); ++n)
      keys.emplace_back(rows[n - 1].key);
  };
  places(477, 807);    // the square, the tavern, the graveyard, the mayor's house, the alley
  places(848, 885);    // the trap in the basement
  places(1005, 1064);  // the mayor's office
  places(2028, 2058);  // Jeffrey
  places(2077, 2344);  // the walrus, the mongoose, Mrs Johnson, Foxy
  places(2362, 2363);  // Mrs Johnson and the modified agenda
  places(2364, 2469);  // Martine, Pedro
  places(2470, 2478);  // the town's scene names
  places(2485, 2574);  // the chest, the chapter's end, Domingo, Vigo at the door, the trap
  std::vector<std::string> out;
  for (const std::string& k : keys)
    if (k.rfind("rom_intro_", 0) != 0) out.push_back(k);
  return out;
}

using text_key_usage::written_out;

// Written out, a numbered series' key, or an item's description ("item_desc",
// "item_desc_" + n), shown when it is examined.
bool used(const std::string& key, const std::set<std::string>& keys) {
  return text_key_usage::used(key, keys, {"_desc"});
}

class Chapter1TextKeys : public lines_test::DialogTest {
 protected:
  // The tree on a character with its speaker (and a body that takes any flag),
  // built as its scene start builds it.
  template <class T>
  void tree(const std::string& actor) {
    platform::Object* o = run().create_object(actor);
    T* t = nullptr;
    {
      platform::Run::BuildScope build(run());
      auto* speaker = o->add_component<game::talkable_actor_default_bh>();
      speaker->actor_name = actor;
      speaker->body = o->add_component<platform::Animator>();
      t = o->add_component<T>();
      t->dialog_actor = speaker;
    }
    frames(1);
    collect(*t);
  }

  void collect(game::Dialog_tree& t) {
    auto item = [&](const game::Dialog_tree::item_ref& i) {
      if (!i) return;
      played.insert(i->title);
      for (const game::Talk_item& line : i->dialog_sequence) played.insert(line.dialog);
    };
    for (const auto& i : t.items) item(i);
    item(t.starting_dialog);
    item(t.secondary_start_dialog);
    auto* data = dynamic_cast<game::data_dialog_tree*>(&t);
    if (!data) return;
    // The rows a scene start leaves out and the openings it swaps in.
    for (const game::gated_row& g : data->data.rows) item(t.build_row(g.row));
    for (const game::starter_swap& s : data->data.swaps) item(t.build_row(s.row));
    for (const game::checklist& c : data->data.checklists) {
      played.insert(c.title);
      for (const auto& l : c.prefix) played.insert(l.key);
      for (const auto& e : c.entries) played.insert(e.line.key);
      played.insert(c.conjunction.key);
      for (const auto& l : c.suffix) played.insert(l.key);
    }
  }

  std::set<std::string> played;
};

TEST_F(Chapter1TextKeys, AreUsedBySceneOrCodeButTheFewWithTheirReasons) {
  tree<game::walrus_dialog_tree>("walrus");
  tree<game::Dialog_tree_jeffrey>("jeffrey");
  tree<game::martine_dialog_tree>("martine");
  tree<game::pedro_dialogtree>("pedro");
  tree<game::mangoose_dialogTree_graveyard>("moongose");
  tree<game::Dialog_missj>("missj");
  tree<game::dialog_foxy_mh>("foxy");
  tree<game::dialog_cutscene_vigo_door>("vigo");

  const std::string next = "the next chapter's: ";
  const std::string bone = next + "the bone that the pile of bones gives, for Ruffo";
  const std::string sugar = next + "the sugar cubes in the alley, for the horses";
  const std::string tongue =
      "the tongue taken from the grelk's head is looked at by its description";
  const std::string solvent =
      "the glue solvent is handed over by Jeffrey; it never lies in a scene";
  const std::map<std::string, std::string> left = {
      {"diag_missj_a_16", "her row of the agenda on the desk plays its lines 1 to 15"},
      {"diag_missj_a_replace_11", "her row of the modified agenda plays its lines 1 to 10"},
      {"diag_monggrav_h_ok_1", "the patrol ends with \"diag_monggrav_h_returnok\" instead"},
      {"glue_solvent_exam", solvent},
      {"glue_solvent_grab", solvent},
      {"glue_solvent_notalk", solvent},
      {"grelk_tongue_exam", tongue},
      {"missj_item_magenda_1",
       "Mrs Johnson takes the horn and the modified agenda only; the "
       "plain one gets her refusal of any other item"},
      {"missj_item_magenda_2",
       "Mrs Johnson takes the horn and the modified agenda only; the "
       "plain one gets her refusal of any other item"},
      {"peanuts_nograb_alt",
       "the taken peanuts refuse with \"peanuts_nograb\"; no other refusal is asked for"},
      {"pills_glass_nouse_obj",
       "the pills glass on a thing gets the thing's own refusal; only "
       "Martine has a line for it"},
      {"ruffo_bone_1", bone},
      {"ruffo_bone_2", bone},
      {"ruffo_bone_3", bone},
      {"ruffo_bone_4", bone},
      {"ruffo_bone_5", bone},
      {"ruffo_bone_6", bone},
      {"town_alley_dog_door_item_hook", "the cane's hook is its animation; no line is spoken"},
      {"town_alley_dog_door_nograb_lock",
       "the door, held or shut, refuses with \"town_alley_dog_door_nograb_secured\""},
      {"town_alley_horses_item_sugar", sugar},
  };
  std::set<std::string> keys = written_out();
  keys.insert(played.begin(), played.end());
  std::set<std::string> unused;
  for (const std::string& key : chapter_one_keys())
    if (!used(key, keys)) unused.insert(key);
  for (const std::string& key : unused)
    EXPECT_TRUE(left.contains(key)) << key << " is used by nothing and no reason says why";
  for (const auto& [key, why] : left)
    EXPECT_TRUE(unused.contains(key)) << key << " is used now: take it off the list";
}

}  // namespace
