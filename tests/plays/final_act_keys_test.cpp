// Every text key of the final act is used by a shipped scene or template, or by
// the game's code: the keys of the evil castle's rooms and of the recorded
// message of the demon slots (by their places in the text table), and the
// final act's keys among the underworld's, the gate guards', the endings' and
// the credits'. A key counts as used when it is written out, when it is one of
// a numbered series whose stem is written out, or when it is an item's
// description or refusal built from the item's own key. The few left over are
// listed with why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/text_key_usage.h"

namespace {

using text_key_usage::quoted_texts;
using text_key_usage::table_keys;

// The final act's keys: two runs of places in the table, and the final act's
// keys inside runs it shares with the chapters before.
std::vector<std::string> final_act_keys() {
  const std::vector<std::string> table = table_keys();
  std::vector<std::string> keys;
  auto places = [&](std::size_t first, std::size_t last) {
    for (std::size_t n = first; n <= last; ++n) keys.push_back(table[n - 1]);
  };
  auto series = [&](const std::string& stem, int first, int last) {
    for (int i = first; i <= last; ++i) keys.push_back(stem + std::to_string(i));
  };
  places(1816, 2012);  // the treasure room, the library, the laboratory
  places(3862, 3890);  // the demon slots' recorded message
  for (const char* k : {"seahorse_slot",
                        "seahorse_slot_exam",
                        "seahorse_slot_exam2",
                        "seahorse_slot_nograb",
                        "seahorse_slot_nograb2",
                        "seahorse_slot_item",
                        "bear_slot",
                        "bear_slot_exam",
                        "bear_slot_exam_full",
                        "bear_slot_nograb",
                        "bear_slot_nograb_full",
                        "bear_slot_item",
                        "rat_slot",
                        "rat_slot_exam",
                        "rat_slot_exam_full",
                        "rat_slot_nograb",
                        "rat_slot_nograb_full",
                        "rat_slot_item_blackrat",
                        "rat_slot_item_rat",
                        "piece_staff",
                        "piece_staff_exam",
                        "metal_horse",
                        "metal_horse_desc",
                        "metal_horse_item_fish",
                        "worst_seahorse",
                        "worst_seahorse_desc",
                        "rino",
                        "rino_exam",
                        "rino_nograb",
                        "rino_glupicture_1",
                        "guards_item_metalhorse",
                        "tabern_ending_2_1"})
    keys.push_back(k);
  series("rino_picture_", 1, 5);
  series("rino_lovelett_", 1, 26);
  series("end_vitro_diag_", 1, 8);
  series("tabern_ending_", 1, 9);
  // The end credits and the end screen.
  for (const char* k :
       {"cred_2",         "cred_3",       "cred_5",        "cred_6",         "cred_7",
        "cred_9",         "cred_11",      "cred_12",       "cred_14",        "cred_15",
        "cred_17",        "voice_acting", "end",           "music_comp",     "sound_fx",
        "special_thanks", "digital_art",  "spanish_trans", "susp_voice1",    "susp_voice2",
        "mr_delamorte",   "demons",       "narrator",      "newpassguy",     "hellgateactor",
        "missdelamorte",  "bingo",        "king_vigo",     "jhonybreakbone", "game_over",
        "score",          "ghost_killer", "nr_of_win",     "new_highscore",  "ch_title_7",
        "ch_subtitle_7"})
    keys.push_back(k);
  for (const std::string& k : table)
    if (k.rfind("Crew_", 0) == 0 || k.rfind("Cast_", 0) == 0) keys.push_back(k);
  return keys;
}

// Written out, a numbered series' key, or an item's description or refusal.
bool used(const std::string& key, const std::set<std::string>& quoted) {
  return text_key_usage::used(key, quoted, {"_desc", "_generic_no_"});
}

TEST(FinalActKeys, AreUsedBySceneOrCodeButTheFewWithTheirReasons) {
  const std::map<std::string, std::string> left = {
      {"zombie_bear_item_2", "the grave speaks one line after every offering, its first"},
      {"zombie_bear_item_3", "the grave speaks one line after every offering, its first"},
      {"mr_delamorte", "the credits hold this role but list no one under it"},
      {"new_highscore", "the end screen keeps no high score to beat"},
  };
  const std::set<std::string> quoted = quoted_texts();
  std::vector<std::string> unused;
  for (const std::string& key : final_act_keys())
    if (!used(key, quoted)) unused.push_back(key);
  std::vector<std::string> expected;
  for (const auto& [key, why] : left) expected.push_back(key);
  EXPECT_THAT(unused, ::testing::UnorderedElementsAreArray(expected));
}

}  // namespace
