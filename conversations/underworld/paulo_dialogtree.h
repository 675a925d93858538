#pragma once
// Paulo's tree at the beach bar: after a talk that ended with an order he runs
// a short serving script: he takes back the glasses the player holds, hands
// over the new drink and it goes into the inventory. After the pelican's mess
// he refuses to serve.
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class paulo_dialogtree : public Dialog_tree, public Idirectable {
  MURKMOOR_COMPONENT(paulo_dialogtree, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<paulo_dialogtree>& c);

  std::string current_drink = "none";                // the title played last
  platform::Ref<platform::SpriteRenderer> glass_sp;  // the glass on the bar
  int movie_step = 0;

  void end_conversation() override;
  void create_tree() override;
  void start_dialog(Dialog_item& _diag) override;
  void continue_script() override;

  void start_movie();
  void animate_barman_give();
  void grab_glass();
  void animate_use();
  void end_grab_animation();

 private:
  std::string ordered() const;
};

}  // namespace game
