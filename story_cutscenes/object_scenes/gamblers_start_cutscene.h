#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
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

  void scene_start() override;
  void play_cutscene() override;
  void check_script(int step) override;
};

}  // namespace game
