#pragma once
// The laser aimed at the mutagen drum. The ruby goes in only while the beam is
// off (a hot laser burns the hand that offers it anything); its look tells the
// beam and the ruby apart. Its state is restored by the supercomputer, which
// switches it.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Int_laser : public Interactable_object {
  MURKMOOR_COMPONENT(Int_laser, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_laser>& c);

  platform::Ref<platform::Animator> laser_anim;  // flags "ruby" and "on"
  platform::SpriteRef spr_ruby;                  // the laser with the ruby set in
  bool laser_beam = false;
  bool ruby = false;
  std::string event_ruby_on_laser = "ruby_on_laser";
  std::vector<std::string> noruby_if_on{"laser_exam_on"};
  std::vector<std::string> ruby_if_on{"laser_exam_on_ruby"};
  std::vector<std::string> ruby_if_off{"laser_item"};
  std::vector<std::string> diag_burnhand{"laser_noitem"};

  void scene_start() override {}
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
  void look_action() override;
  void check_ruby();
  void set_laser(bool on);
  void set_ruby();
};

}  // namespace game
