#pragma once
// The door of the dog's house in the alley. While it stands open, stepping past
// a line in the alley sets the dog off (his scene turns the player back). The
// cane hooks it shut and a figure of the player holds it while the player is
// invisible; leaving the holding area lets the dog burst out. While it is held
// the iron rod secures it for good, and the next crossing is the last scene.
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace game {

class cutscene_director;

class Interactable_dog_house_door : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_dog_house_door, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_dog_house_door>& c);

  static constexpr float kHoldDelay = 0.5f;

  bool open = true;
  bool secured = false;
  bool check_col = false;                      // held shut: the holding area is watched
  platform::Ref<platform::Object> path_block;  // crossing its x to the right sets the dog off
  platform::Ref<platform::Object> dog_hotspot_obj;
  platform::Ref<platform::Object> fake_Cid_hold;
  platform::Ref<platform::Object> ambience_sound_close;
  platform::Ref<platform::Animator> door_anim;
  platform::Ref<platform::Animator> cid_hook;  // the hooking animation, played by activating it
  platform::Ref<cutscene_director> dog_cutscene;
  platform::Ref<platform::Collider> col_hold_door;
  platform::Ref<platform::Collider> door_big_collider;
  platform::ClipRef sfx_close, sfx_open, sfx_rod;
  std::string event_secured = "dogdoorsecured";
  std::string trigger_close = "close";
  std::string trigger_open = "open";
  std::string trigger_secured = "secured";
  std::string event_pass_first_time = "passdogcomment";
  std::string textcomand_open = "open";
  std::string exam_close = "town_alley_dog_door_exam_locked";
  std::string exam_secured = "town_alley_dog_door_secured";
  std::string nograb_secured = "town_alley_dog_door_nograb_secured";

  bool Open() const { return open; }
  void set_Open(bool v) { open = v; }
  bool Secured() const { return secured; }
  void set_Secured(bool v) { secured = v; }
  bool isSecured() const { return secured; }

  void scene_start() override;
  void use_with_item_selected() override;
  void use_item_action() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void frame_update() override;

  void close_door();
  void open_door();
  void sound_close();
  void sound_open();
  void end_hold();
  void walk_to_hold();
  void animate_hold();
  void start_dog_secuence();
};

}  // namespace game
