// The recipe table, in the order it is tried, and the items with their own
// refusal lines.
#include <string>
#include <vector>

#include "engine/interaction/item_combination_manager.h"
#include "engine/names/constNames.h"

namespace game {

namespace {

// Builds a recipe with lines and a sound but no result item. The sound comes last because it is
// optional: callers that leave it out get "none".
item_combination speaking_only(std::string first, std::string second,
                               std::vector<std::string> lines, std::string sound = "none") {
  item_combination r;
  r.add_combination(std::move(first), std::move(second));
  r.add_voice(std::move(lines));
  r.sfx_combination = std::move(sound);
  return r;
}

// Builds a recipe that yields one named item. The sound has no default here, so a silent recipe
// must pass "none" itself, and one without speech passes an empty list.
item_combination giving(std::string first, std::string second, std::string result,
                        std::string sound, std::vector<std::string> lines) {
  item_combination r(std::move(first), std::move(second), std::move(result), 1, std::move(lines));
  r.sfx_combination = std::move(sound);
  return r;
}

}  // namespace

// Appends to combinations without clearing it, so a second call would double the entries. A
// recipe's place in the code is its place in the search: put a new one where it should be tried.
void item_combination_manager::build_table() {
  // The development chest holds one of every item after "other" and "none".
  item_combination development;
  development.add_combination("development_key", "development_chest");
  // Copies the names from the third on: a list of other, none, a, b would give a and b. A name
  // added at the end joins the chest by itself, but the first two places must stay reserved, and a
  // list shorter than two would make the range invalid.
  development.add_result(
      std::vector<std::string>(constNames::itemsNames.begin() + 2, constNames::itemsNames.end()),
      1);
  combinations.push_back(development);

  combinations.push_back(giving("multy_screwdriver_empty", "screwdriver_bit", "screwdriver",
                                "chain", {"multy_screwdriver_empty_comb"}));
  // The blister has two recipes: with the empty glass there is a remark, with the filled one below
  // there is a new item.
  combinations.push_back(speaking_only("empty_glass", "sleep_blist_inv", {"empty_glass_pill"}));
  combinations.push_back(giving("water_glass", "sleep_blist_inv", "pills_glass", "FX_efervecente",
                                {"water_glass_pill"}));
  // First half of a two-step chain: the quill_and_ink made here is an ingredient of the next
  // recipe, so both must spell the name alike.
  combinations.push_back(
      giving("clam_ink", "feather", "quill_and_ink", "bottle", {"clam_ink_item_feather"}));
  combinations.push_back(
      giving("quill_and_ink", "mayors_agenda", "modified_mayors_agenda", "none",
             {"mayors_agenda_movie_b_1", "mayors_agenda_movie_b_2", "mayors_agenda_movie_b_3"}));
  combinations.push_back(giving("cane", "cidtrap_cable", "cidtrap_cable_and_hook", "chain",
                                {"cidtrap_cable_comb_hook"}));
  combinations.push_back(giving("grelk_tongue", "piece_of_bread", "tongue_sandwitch", "none",
                                {"piece_of_bread_item_tongue"}));
  combinations.push_back(
      speaking_only("piece_of_bread", "sausage", {"piece_of_bread_item_sausage"}));
  combinations.push_back(
      giving("letter", "glue_rino_pic", "rino_love_letter", "none", {"glue_rino_pic_item_love"}));
  combinations.push_back(
      speaking_only("under_wanted_poster", "glue_rino_pic", {"glue_rino_pic_item"}));
  combinations.push_back(giving("hammer", "nails", "hammer_and_nails", "key", {}));
  combinations.push_back(giving("remote", "radio", "mod_remote", "chain",
                                {"combine_radio_and_control_1", "combine_radio_and_control_2",
                                 "combine_radio_and_control_3"}));
  combinations.push_back(
      giving("metal_horse", "dead_fish", "worst_seahorse", "fart", {"metal_horse_item_fish"}));
  // From here four recipes form a diamond. Crab first gives potasium_deton_ruber, juice first
  // gives potasium_deton_juice, and adding the other one to either ends in
  // potasium_deton_ruber_juice. A renamed intermediate must change both where it is made and where
  // it is used.
  combinations.push_back(giving("potasium_deton", "crab", "potasium_deton_ruber", "toy",
                                {"potasium_deton_ruber_combine_1", "potasium_deton_ruber_combine_2",
                                 "potasium_deton_ruber_combine_3"}));
  combinations.push_back(giving("potasium_deton", "evil_juice_bottle", "potasium_deton_juice",
                                "bottle", {"potasium_deton_ruber_combine_3"}));
  // The detonator can take its two additions in either order.
  combinations.push_back(giving("potasium_deton_juice", "crab", "potasium_deton_ruber_juice", "toy",
                                {"potasium_deton_ruber_juice_comb"}));
  combinations.push_back(giving("potasium_deton_ruber", "evil_juice_bottle",
                                "potasium_deton_ruber_juice", "bottle",
                                {"potasium_deton_ruber_juice_comb"}));
  combinations.push_back(
      speaking_only("soap", "rusty_chain",
                    {"combine_swap_and_rustychain_1", "combine_swap_and_rustychain_2",
                     "combine_swap_and_rustychain_3", "combine_swap_and_rustychain_4"}));
  // Feather or ink alone on the agenda gets a remark; the agenda changes only with the combined
  // quill_and_ink from the earlier recipe.
  combinations.push_back(speaking_only("feather", "mayors_agenda", {"combine_feather_and_agenda"}));
  combinations.push_back(speaking_only("clam_ink", "mayors_agenda", {"combine_ink_and_agenda"}));
  // The picture without glue gets a remark here; its glued form has the recipe that makes the love
  // letter.
  combinations.push_back(speaking_only(
      "letter", "rino_pic", {"combine_letter_and_rinopic_1", "combine_letter_and_rinopic_2"}));

  add_special_dialog("glue_rino_pic", {"item_glued_pic"});
}

}  // namespace game
