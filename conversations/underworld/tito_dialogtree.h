#pragma once
// Tito's tree at the Happy Dragon: once the drinks are free it offers the drink
// menu and passes the chosen drink to the bar's drink hotspot; after the talk a
// short serving script puts the full glass on the bar.
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Interactable_drink;

class tito_dialogtree : public Dialog_tree, public Idirectable {
  MURKMOOR_COMPONENT(tito_dialogtree, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<tito_dialogtree>& c);

  platform::Ref<platform::Animator> tito;  // flag "look", trigger "give"
  platform::Ref<platform::Object> glass;
  platform::Ref<platform::SpriteRenderer> sp_glass;
  platform::SpriteRef sprite_glassfull;
  platform::Ref<Interactable_drink> drink_script;
  platform::ClipRef sfx_glass, sfx_shake;
  std::string event_drinks = "cid_has_freedrinks";
  std::string event_nodrinks = "event_nodrinks";
  std::string lvl_drinks = "b";
  std::string diamond = "diamond";
  std::string nodiamond = "nodiamond";
  bool has_diamonds = true;
  int movie_step = 0;
  bool movie = false;

  void check_branches_events() override;
  void end_conversation() override;
  void create_tree() override;
  void select_item(int _indx) override;
  void continue_script() override;

  void start_movie();
  void animate_give();
};

}  // namespace game
