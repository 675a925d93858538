#pragma once
// The lava fall: the modified remote fades it out over a second ("openlavafall")
// and shows the cave entrance behind it; a dead rat thrown in comes back
// carbonised and leaves the fall as it was.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_lavafall : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_lavafall, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_lavafall>& c);

  platform::Ref<platform::Animator> lavafall_anim;  // "open"
  // The throwing figure shown while the player's body is hidden: "go" throws
  // the rat, "drop" the remote.
  platform::Ref<platform::Animator> rat_burn;
  platform::Ref<platform::Object> entrace_lavafall_cave;
  // The fall's sprite; its material value "_alphablend" is 1 for a full fall, 0 for none.
  platform::Ref<platform::SpriteRenderer> sp_lavafall;
  bool open = false;
  float open_rate = 0;
  std::vector<std::string> array_combinations = {"mod_remote", "dead_rat"};
  std::vector<std::string> diag_remote_start = {"cascade_lava_item_remotemod_1"};
  std::vector<std::string> diag_remote_end = {"cascade_lava_item_remotemod_2"};
  std::string event_open = "openlavafall";

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void use_item_action() override;
  void continue_script() override;
  void frame_update() override;

  void set_lavafall_open();
  void open_entrance();
  void complete_rat_burn();
  void complete_throw_remote();

 private:
  void set_alphablend(float value);
};

}  // namespace game
