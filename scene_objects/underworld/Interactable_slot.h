#pragma once
// One of the three demon slots in the wall of the lava cave (the seahorse, the
// bear and the rat). Each takes its own figure and shows it; when the third is
// filled the player hears the recorded message of the Delamorte parents and the
// family's reward lights up.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_clip.h"
#include "scene_objects/kit/hotspot_step_script.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Interactable_slot : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_slot, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_slot>& c);

  std::string event_combine;  // this slot's event, chosen at scene start
  std::string seahorse_event = "slot_seahorse_fill";
  std::string bear_event = "slot_bear_fill";
  std::string rat_event = "slot_rat_fill";
  std::vector<std::string> after_look;
  std::vector<std::string> after_nograb;
  bool slot_seahorse = false;
  bool slot_bear = false;
  bool slot_rat = false;
  platform::Ref<platform::Object> item_reward;  // with its own animator
  platform::Ref<platform::Object> display_item;
  platform::Ref<platform::Object> step_movie;  // the player's facing during the message
  platform::Ref<platform::Object> particles;
  platform::Ref<platform::Object> lights_reward;
  platform::ClipRef sfx_triumph;
  std::vector<std::string> wrong_rat{"rat_slot_item_rat"};
  std::vector<std::string> movie_dialog;

  Interactable_slot();

  void scene_start() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  void continue_script() override;
  void check_slot();
  void set_previous_reward();
  void check_all_slots();
  void check_reward();
  void end_movie();

  bool all_filled() const;

 private:
  hotspot_step_script movie_{*this};
  step_table steps_;
};

}  // namespace game
