/*
 * Turns items handed over the counter into progress events, and the full set of ingredients into a
 * finished drink. wanted() decides from those events which items are acceptable, use_item_action
 * chooses the spoken lines and records the ingredient, and end_use_item_action either ends
 * normally or plays the brewing conversation. Because the events carry the progress, the
 * ingredients may come in any order.
 */
#include "scene_objects/town/Interactable_actor_giovani.h"

#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "scene_objects/kit/line_series.h"
#include "scene_objects/relays/giovani_anim_script.h"

namespace game {

namespace {

// One accepted ingredient: the item name to match, the lines that end its hand-over, and the event
// that check_completes_cafe later looks for.
struct ingredient_answer {
  const char* item;
  std::vector<std::string> end_lines;
  const char* event;
};

const std::vector<ingredient_answer>& ingredients() {
  static const std::vector<ingredient_answer> rows = {
      {"piranha_scales", {"giovact2_scales", "cafe_muerte_desc_2"}, "cidgivefishscales"},
      {"anti_guil_pills", {"giovact2_pills", "cafe_muerte_desc_2"}, "cidgivepillsag"},
      {"tomatoe", {"giovact2_tomato"}, "cidgivetomato"},
      {"paper_boat", {"giovact2_ship"}, "cidgivehat"},
  };
  return rows;
}

}  // namespace

void Interactable_actor_giovani::describe(platform::ClassBuilder<Interactable_actor_giovani>& c) {
  using G = Interactable_actor_giovani;
  c.field("combine_array", &G::combine_array)
      .field("sp_item", &G::sp_item)
      .field("spr_cafe", &G::spr_cafe)
      .field("anim_script", &G::anim_script);
}

// Before the cafe is known this yields the money alone, or nothing once paid. With the cafe known
// and unpaid it yields all five items; after payment, the four ingredients; after brewing, no
// ingredient.
std::vector<std::string> Interactable_actor_giovani::wanted() const {
  std::vector<std::string> out;
  const bool knows_cafe = root::get_event("cidknowcafe");
  for (const std::string& item : combine_array) {
    if (item == "lot_of_money") {
      // Paid once: more money would buy more change, for nothing.
      if (!root::get_event("cidpaygio")) out.push_back(item);
      continue;
    }
    if (!knows_cafe || root::get_event("cidcompcafe")) continue;
    out.push_back(item);
  }
  return out;
}

void Interactable_actor_giovani::use_with_item_selected() {
  if (!root::get_event("cidknowcafe")) {
    if (root::get_event("cidpaygio")) {
      check_combinations({}, 1);  // the refusal walk
      return;
    }
    check_combination("lot_of_money", 1);
    return;
  }
  check_combinations(wanted(), 1);
}

void Interactable_actor_giovani::use_item_action() {
  // Ingredients share this opening line; the money branch below replaces it.
  start_use_item_dialog = {"giovact2_give_item"};
  const std::string& item = last_string_item_combine;
  bool ingredient = false;
  for (const ingredient_answer& row : ingredients()) {
    if (item != row.item) continue;
    end_use_item_dialog = row.end_lines;
    root::add_event(row.event);
    ingredient = true;
  }
  // An item matching no row is treated as the money, so a new ingredient needs a row in
  // ingredients() as well as an entry in combine_array.
  if (!ingredient) {
    end_use_item_dialog = line_series("gio_money_", 4, 8);
    start_use_item_dialog = line_series("gio_money_", 1, 3);
    root::add_item("few_gold_coins", 1, false);
  }
  Interactable_actor::use_item_action();
}

void Interactable_actor_giovani::complete_use_item_action() {
  root::add_event("cidpaygio");
  Interactable_actor::complete_use_item_action();
}

bool Interactable_actor_giovani::check_completes_cafe() const {
  for (const char* e : {"cidgivefishscales", "cidgivehat", "cidgivetomato", "cidgivepillsag"})
    if (!root::get_event(e)) return false;
  return true;
}

// The last ingredient's event was already added in use_item_action, so that same hand-over starts
// the brewing: with three events set, "paper_boat" adds "cidgivehat" and the check passes.
void Interactable_actor_giovani::end_use_item_action() {
  if (!check_completes_cafe() || root::get_event("cidcompcafe")) {
    Interactable_actor::end_use_item_action();
    return;
  }
  if (giovani_anim_script* anim = anim_script.get()) anim->set_grab();
  if (platform::SpriteRenderer* cup = sp_item.get(); cup && spr_cafe) cup->set_sprite(spr_cafe);
  // Only the first answer line opens the conversation, since "cafe_muerte_desc_2" has its own
  // place further down. The "none" fallback keeps front() from being called on an empty vector.
  const std::string first = end_use_item_dialog.empty() ? "none" : end_use_item_dialog.front();
  // The "cafe" entry is built from a speaker instead of a line key, so the speaker is looked up
  // through a line.
  Italkable* gio = root::lookup_for_actor("giovact2_cafecomplete_1");
  std::vector<Talk_item> brew = {
      Talk_item(first, "talk", true, Talk_item::time_deff),
      Talk_item("giovact2_cafecomplete_1", "talk", true, Talk_item::time_deff),
      Talk_item(gio, "none", "cafe", true, 3.2f),
      Talk_item("giovact2_cafecomplete_2", "drink", true, Talk_item::time_deff),
      Talk_item("cafe_muerte_desc_2", "talk", true, Talk_item::time_deff),
  };
  for (const std::string& key : line_series("giovact2_cafecomplete_", 3, 6))
    brew.emplace_back(key, "talk", true, Talk_item::time_deff);
  if (floating_text_manager* manager = root::state().text_manager.get())
    manager->set_conversation(brew, true);
  root::add_item("cafe_muerte", 1, false);
  // Closes the branch: later hand-overs take the normal ending, and wanted() stops listing
  // ingredients.
  root::add_event("cidcompcafe");
}

MURKMOOR_REGISTER_COMPONENT(Interactable_actor_giovani)

}  // namespace game
