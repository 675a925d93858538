#pragma once
// The gamblers' dice game, started by Frank's hotspot once he has the sausage:
// the dice are handed over and Frank throws (steps 1 to 6, the opening lines
// only the first time). The dice table then goes on: with the dice the player
// loses (steps 7 to 9), with the sugar cubes he wins (steps 100 to 105), takes
// his sausage back and picks up the gold. While a game runs only the table's
// marker shows.
#include <string>
#include <vector>

#include "engine/cutscenes/cutscene_director.h"

namespace platform {
class Animator;
}

namespace game {

class Interactable_object;
class Hotspot_fade_in_and_out;

class gamblers_start_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(gamblers_start_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<gamblers_start_cutscene>& c);

  platform::Ref<platform::Animator> frank_anim;
  std::string event_short = "diceshortevent";
  platform::Ref<platform::Object> table;
  platform::Ref<platform::Object> cid_dice;
  platform::Ref<platform::Object> sausage;
  platform::Ref<Interactable_object> gold_script;
  platform::Ref<Hotspot_fade_in_and_out> my_hotspot;
  std::vector<platform::Ref<Hotspot_fade_in_and_out>> hotspot_list;

  void scene_start() override {}
  void play_cutscene() override;
  void check_script(int step) override;

  void cid_throws();
  void dice();
  void cid_grabs();
  void cid_end_grab();
  void sausage_disapear();
  void reset_hotspots();
};

}  // namespace game
