#pragma once
// The story cutscenes that scene objects and conversation trees start or
// continue, with the members those callers rely on. Each is a director; its
// script and the rest of its members are the story cutscenes' own, defined
// with them.
#include <string>
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/talkable_actor_default_bh.h"

namespace platform {
class Animator;
}

namespace game {

class Game_Character;
class Interactable_object;
class Hotspot_fade_in_and_out;
class Dialog_tree;
class Interactable_trapdoor_lever;
class Interactable_foxy_mh;
class Interactable_dog_house_door;
class Interactable_s_bench;

// The castle hall's trapdoor scene; starts once its object is activated.
class Cutscene_Director_release_trapdoor : public cutscene_director {
  MURKMOOR_COMPONENT(Cutscene_Director_release_trapdoor, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutscene_Director_release_trapdoor>& c);

  platform::Ref<Interactable_object> exit_door;
  platform::Ref<Interactable_trapdoor_lever> lever;
  platform::Ref<Game_Character> player;

  void scene_start() override;
  void check_script(int step) override;
  // The director is cleared and the player leaves through `exit_door`.
  void go_door();
};

class foxy_leaves_Cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(foxy_leaves_Cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<foxy_leaves_Cutscene>& c);

  platform::Ref<Game_Character> foxy;
  bool walrus = false;
  bool foxy_should_go = false;
  platform::Ref<platform::Object> foxy_leave_position;
  platform::Ref<Interactable_foxy_mh> foxy_script;

  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
  // `wal`: the rabbit's foot was shown (else the wallet).
  void start_movie(Game_Character* _foxy, bool wal);
};

class martine_mint_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(martine_mint_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<martine_mint_cutscene>& c);

  platform::Ref<talkable_actor_default_bh> martine;
  talkable_actor_default_bh* Martine() const { return martine.get(); }
  void set_Martine(talkable_actor_default_bh* m) { martine = m; }

  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
  void start_cutscene();
};

class pedro_get_coat_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(pedro_get_coat_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<pedro_get_coat_cutscene>& c);

  platform::Ref<talkable_actor_default_bh> pedro;
  talkable_actor_default_bh* Pedro() const { return pedro.get(); }
  void set_Pedro(talkable_actor_default_bh* p) { pedro = p; }

  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
  void start_cutscene();
};

// Started by a direct check_script(1).
class missj_scared_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(missj_scared_cutscene, cutscene_director)

 public:
  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
};

class dog_growl_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(dog_growl_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<dog_growl_cutscene>& c);

  platform::Ref<Interactable_object> door;
  int times_trycross = 0;
  platform::Ref<Interactable_dog_house_door> dogdoor;

  void scene_start() override;
  // Chooses its first step from the dog-house door's state.
  void play_cutscene() override;
  void check_script(int step) override;
};

class gamblers_start_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(gamblers_start_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<gamblers_start_cutscene>& c);

  platform::Ref<platform::Animator> frank_anim;
  std::string event_short = "diceshortevent";
  platform::Ref<platform::Object> table;
  platform::Ref<platform::Object> cid_dice;
  platform::Ref<platform::Object> sausage;
  platform::Ref<Interactable_object> gold_script;
  platform::Ref<Hotspot_fade_in_and_out> my_hotspot;
  std::vector<platform::Ref<Hotspot_fade_in_and_out>> hotspot_list;

  void scene_start() override;
  void play_cutscene() override;
  void check_script(int step) override;
};

// Jack's bone scene, started with play_cutscene.
class werewolf_bone_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(werewolf_bone_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<werewolf_bone_cutscene>& c);

  platform::Ref<Game_Character> were_char;
  platform::Ref<platform::Animator> flybone;

  void scene_start() override;
  void check_script(int step) override;
};

// The suspicious bench's pigeon scene; the bench sets `parent_script` and
// calls check_script for each step.
class Cutsene_director_pidgeon_expl : public cutscene_director {
  MURKMOOR_COMPONENT(Cutsene_director_pidgeon_expl, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutsene_director_pidgeon_expl>& c);

  platform::Ref<Interactable_s_bench> parent_script;
  platform::Ref<platform::Animator> pidgeon_movie_anim;
  platform::Ref<platform::Object> peanuts_go;

  void scene_start() override;
  void check_script(int step) override;
};

// Vigo's arrival at the castle door; its conversation tree sets `timer` to go on.
class cutscene_vigo_door : public cutscene_director {
  MURKMOOR_COMPONENT(cutscene_vigo_door, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<cutscene_vigo_door>& c);

  platform::Ref<Dialog_tree> dialog_cutscene;

  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
};

}  // namespace game
