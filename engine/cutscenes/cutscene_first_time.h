#pragma once
// A one-shot monologue spoken when a scene is first visited. It is not a
// director: its line list blocks input and gives it back at its end.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace game {

class cutscene_first_time : public platform::Component {
  MURKMOOR_COMPONENT(cutscene_first_time, platform::Component)

 public:
  static void describe(platform::ClassBuilder<cutscene_first_time>& c);

  std::string event_name;
  bool save_event = true;
  bool auto_line = false;
  platform::Ref<platform::Object> respawn_point;
  std::vector<platform::Ref<platform::Object>> extra_obj;
  std::vector<std::string> lines;
  std::string autoline_text;
  int autoline_max = 0;

  void on_create() override;
  void scene_start() override;
  virtual void prepare_cutscene();
  virtual void play_cutscene();
};

}  // namespace game
