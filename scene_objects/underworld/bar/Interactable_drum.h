#pragma once
// The band's drum: the lucky cat set on it pleases the toad man, who gives free
// drinks ("cid_has_freedrinks"); the camera pans to Tito and back while he says so.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class camera_position;

class Interactable_drum : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_drum, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_drum>& c);

  static constexpr const char* event_cat = "cid_has_freedrinks";
  platform::Ref<platform::Object> cat_drum;       // the lucky cat on the drum
  platform::Ref<platform::Object> manager_pivot;  // the toad man's body, mirrored to turn him
  platform::Ref<camera_position> pan_tito;
  platform::Ref<platform::Animator> manager_anim;  // "money", flag "happy"
  std::vector<std::string> diag_cat = {
      "toadman_fcat_1", "toadman_fcat_2", "toadman_fcat_3", "toadman_fcat_4", "toadman_fcat_5",
      "toadman_fcat_6", "toadman_fcat_7", "toadman_fcat_8", "toadman_fcat_9", "toadman_fcat_10"};
  std::vector<std::string> diag_cat2 = {"toadman_fcat_11", "toadman_fcat_12"};
  std::vector<std::string> diag_cat3 = {"toadman_fcat_13", "toadman_fcat_14", "toadman_fcat_15"};
  int movie_step = 0;

  void scene_start() override;
  void combine_with_items_selected() override;
  void continue_script() override;

  void setup_cat();
  void manager_is_happy();
};

}  // namespace game
