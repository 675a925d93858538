#pragma once
// The vulture merchant of the underworld market. He first wants to see the
// warlock club ID (kept by the player); then he takes human gold for a lucky
// cat, and swaps any one of four ritual items for another chosen in his tree.
// Each hand-over is a short script with him as the current sequence.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"
#include "scene_objects/underworld/market/Itrade_tree.h"

namespace game {

class Interactable_buitro : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_buitro, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_buitro>& c);

  platform::Ref<Itrade_tree> merch_tree;              // taken from dialog_tree at scene start
  platform::Ref<platform::Animator> buitro_animator;  // "id", "give", "end_give"
  std::vector<std::string> array_combinations = {"few_gold_coins", "gost_ecto", "ritual_mask",
                                                 "ouja_chess", "vudu_bear"};
  std::vector<std::string> diag_card = {"vulture_man_item_id_1", "vulture_man_item_id_2",
                                        "vulture_man_item_id_3", "vulture_man_item_id_4"};
  std::vector<std::string> diag_gold = {"vulture_man_item_gold_1", "vulture_man_item_gold_2",
                                        "vulture_man_item_gold_3", "vulture_man_item_gold_4",
                                        "vulture_man_item_gold_5"};
  std::vector<std::string> diag_gold_end = {"vulture_man_item_gold_6"};
  std::vector<std::string> diag_nocat = {"vulture_man_item_cat"};
  std::vector<std::string> diag_nodiam = {"vulture_man_item_diamond"};
  std::vector<std::string> diag_begin_exchange = {"vulture_man_item_exchange"};
  bool gold_movie = false;
  bool items_movie = false;
  bool id_movie = false;
  int movie_step = 0;

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  void continue_script() override;

  void end_id_animation();
  void release_input_blocked();
  void end_grab_animation();

 private:
  void bare_use_animation();
  bool is_ritual_item(const std::string& item) const;
};

}  // namespace game
