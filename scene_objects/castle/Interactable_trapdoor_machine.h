#pragma once
// The trapdoor machine in the basement: it takes the cogs and the oiled chain
// (each recorded and taken at the tap, before the walk), refuses the rusty
// chain with its own line, and once both parts are in it runs: smoke, turning
// cogs, its sound, its new name and lines, and the mechanism achievement.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_source.h"

namespace game {

class Interactable_trapdoor_machine : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_trapdoor_machine, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_trapdoor_machine>& c);

  bool iscogs = false;
  bool ischain = false;
  std::string cogs = "gears";
  std::string chain = "oiled_chain";
  std::string rchain = "rusty_chain";
  std::string event_cogs = "trapdoor_machine_has_cogs";
  std::string event_chain = "trapdoor_machine_has_chain";
  std::string event_fixed = "trapdoor_fixed";
  std::vector<std::string> rusty_chains_cant = {"sotano_castle_trapdoor_mechanism_add_rustychain"};
  // What the look says with the chain already in (the cogs are missing), and the reverse.
  std::vector<std::string> chains_already = {"sotano_castle_trapdoor_mechanism_cogs_missing"};
  std::vector<std::string> cogs_already = {"sotano_castle_trapdoor_mechanism_chain_missing"};
  std::vector<std::string> puts_cogs_in = {"sotano_castle_trapdoor_mechanism__add_cogs"};
  std::vector<std::string> puts_chain_in = {"sotano_castle_trapdoor_mechanism_add_oiledchain"};
  std::vector<std::string> machine_fixed_cant_use = {
      "sotano_castle_trapdoor_mechanism_nousar_fixed"};
  std::vector<std::string> machine_fixed_exam = {"sotano_castle_trapdoor_mechanism_exam_fixed"};
  std::string machine_fixed_name = "sotano_castle_trapdoor_mechanism_name_fixed";
  platform::Ref<platform::Object> objCogs;
  platform::Ref<platform::Object> objChain;
  platform::Ref<platform::Object> objSmoke;
  platform::Ref<platform::AudioSource> sfx_machine;

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  // The machine's look from the parts fitted; both in: it runs.
  void check_events();
};

}  // namespace game
