#pragma once
// The wall map of the lava cavern: it crumbles when taken ("lavacavermapbreak").
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_clip.h"

namespace game {

class Interactable_map : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_map, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_map>& c);

  std::string event_map_break = "lavacavermapbreak";
  platform::ClipRef sfx_mapa;

  void scene_start() override;
  void grab_item() override;

  void break_map();
};

}  // namespace game
