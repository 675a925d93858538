#include "scene_objects/relays/relay_lint_rules.h"

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> character_relay_rules() {
  // The events each relay is there for; the end of a hand-over is its own
  // delayed call, not a clip's.
  const std::vector<std::pair<const char*, std::vector<std::string>>> relays = {
      {"vm_anim_script", {"player_grab"}},
      {"betsy_anim_script", {"player_grab"}},
      {"bob_anim_script", {"player_grab"}},
      {"giovani_anim_script", {"cid_grab"}},
      {"jack_anim_script", {"set_lizard_tail"}},
      {"gambler_anim_script", {"throwdice", "seekdice"}},
      {"vigo_anim_script", {"activate_energy", "deactivate_energy"}},
      {"wal_anim_script", {"set_awake"}},
      {"mayor_anim_scripts", {"noflan"}},
      {"script_animator_dan_teapot_blocking", {"get_keys"}},
  };
  std::vector<lint::rule> rules;
  for (const auto& [relay, operations] : relays)
    rules.push_back(lint::animation_events({relay}, "", operations));
  return rules;
}

}  // namespace game
