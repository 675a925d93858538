#pragma once
// The drink Tito serves: his tree says which one was ordered (name, look line,
// the line after drinking). Drinking it is a short script; the diamond vodka
// gives a diamond, three in all ("out_of_dimonds").
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_drink : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_drink, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_drink>& c);

  platform::Ref<platform::Animator> drink_anim;  // "go": the drinking, which relays its end
  platform::Ref<platform::Animator> tito_anim;   // "give"
  bool get_diamond = false;
  int movie_step = 0;

  void scene_start() override { check_start_disapear(); }
  void use_action() override { start_cutscene(); }
  void talk_action() override { start_cutscene(); }
  void continue_script() override;

  void start_cutscene();
  void end_movie();
  // By the title of the line chosen in Tito's tree; other titles change nothing.
  void set_drink(const std::string& title, bool diamonds);
};

}  // namespace game
