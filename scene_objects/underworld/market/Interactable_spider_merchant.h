#pragma once
// The giant spider's shop in the market: a discount coupon first, then three
// diamonds at once buy the VHS player and its remote, handed over in a short
// script with her as the current sequence.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_spider_merchant : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_spider_merchant, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_spider_merchant>& c);

  platform::Ref<platform::Animator> spider_anim;  // "give_vhs", "give_control"
  std::vector<std::string> cupon_dialog_start = {"gspider_discount_1", "gspider_discount_2",
                                                 "gspider_discount_3"};
  std::vector<std::string> cupon_dialog_end = {"gspider_discount_4"};
  std::vector<std::string> only_diamonds_dialog = {"gspider_diam_wrong_1", "gspider_diam_wrong_2",
                                                   "gspider_diam_wrong_3", "gspider_diam_wrong_4",
                                                   "gspider_diam_wrong_5"};
  std::vector<std::string> obuy_vhs_dialog_start = {"gspider_diam_1", "gspider_diam_2"};
  std::vector<std::string> obuy_vhs_dialog_2 = {"gspider_diam_3", "gspider_diam_4"};
  std::vector<std::string> obuy_vhs_dialog_3 = {
      "gspider_diam_5", "gspider_diam_6", "gspider_diam_7", "gspider_diam_8", "gspider_diam_9"};
  std::vector<std::string> few_gold_coins_dialog = {"gspider_coins_1", "gspider_coins_2",
                                                    "gspider_coins_3", "gspider_coins_4"};
  int movie_step = 0;

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override {}  // she gives nothing by pick-up
  void use_item_action() override;
  void create_start_monologue(const std::vector<std::string>& lines) override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  void continue_script() override;

  void player_grab();
  void player_end_grab();
};

}  // namespace game
