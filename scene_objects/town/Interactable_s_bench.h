#pragma once
// The suspicious bench with its pigeon: peanuts on it start the pigeon scene,
// after which the bench is a smoking ruin and a feather lies there. Its pigeon
// film calls back through its clip events.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Ipigeon_film;

class Interactable_s_bench : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_s_bench, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_s_bench>& c);

  platform::SpriteRef exploded_bench;
  platform::Ref<Ipigeon_film> cutsceneDirector_pidgeon;
  platform::Ref<platform::Object> feather, pidgeon, smoke;
  platform::Ref<platform::Animator> pidgeon_anim;
  platform::ClipRef sfx_use_peanuts;
  std::string event_expl = "s_bench_expl";
  std::string event_feather = "feather_expl";
  std::vector<std::string> combine_ids{"peanuts"};
  bool can_explode = true;

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void complete_use_item_action() override;
  void end_use_item_action() override {}

  void change_name();
  // The pigeon film's events.
  void continue_movie();
  void end_pidgeon_movie();
  void start_smoke();
};

}  // namespace game
