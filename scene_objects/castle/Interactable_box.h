#pragma once
// The box of party supplies, used in two passes: the first opens it and has the
// player say what he sees, as the current sequence; once those lines end, the
// player uses the box again by himself and takes the party horn and the
// mushroom fertilizer. Input stays blocked from the first pass to the end of
// the second.
#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_clip.h"

namespace game {

class Interactable_box : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_box, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_box>& c);

  platform::ClipRef sfx_open;
  bool first_grab = true;

  void scene_start() override;
  void use_action() override;
  void complete_use_action() override;
  void end_use_action() override;
  // The first pass's lines have ended.
  void continue_script() override;
  // The second pass, by the player, as a named delayed call.
  void end_cutscene();
};

}  // namespace game
