#pragma once
// The chapter's end in the graveyard, where the crypt's exit leads: Foxy and
// the walrus walk out, the player follows two seconds later, and a second
// after that the game moves on to the tavern front. Not a director: it only
// holds input. The two Romeros come from their templates and walk on the
// player's grid, so this is set up after the player character.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace game {

class Game_Character;

class ch2_end_graveyard : public platform::Component {
  MURKMOOR_COMPONENT(ch2_end_graveyard, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ch2_end_graveyard>& c);
  static constexpr const char* foxy_template = "foxy_graveyard";
  static constexpr const char* walrus_template = "wal_graveyard";

  std::vector<platform::Ref<platform::Object>> resizers;
  platform::Ref<platform::Object> step_exit;
  platform::Ref<platform::Object> vm_monster;  // hidden while the Romeros leave
  platform::ClipRef sfx_step1, sfx_step2;
  platform::Ref<Game_Character> ch_mang;  // not spawned here
  platform::Ref<Game_Character> ch_foxy;
  platform::Ref<Game_Character> ch_wal;
  bool movie_rdy = false;

  void on_create() override;
  void scene_start() override;
  void cid_walk();
  void change_scene();

 private:
  Game_Character* spawn(const char* path);
};

}  // namespace game
