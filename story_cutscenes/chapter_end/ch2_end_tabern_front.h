#pragma once
// The chapter's end at the tavern front: the three Romeros (from their
// templates) and the player meet, the ground shakes three times while they
// talk, the werewolf is gone, everyone walks out and the game moves on to the
// castle front. A plain step script: each continuation runs the next step at
// once.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "scene_objects/kit/hotspot_step_script.h"

namespace game {

class Game_Character;
class NodeGrid;

class ch2_end_tabern_front : public platform::Component, public Idirectable {
  MURKMOOR_COMPONENT(ch2_end_tabern_front, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ch2_end_tabern_front>& c);
  static constexpr const char* res_folder = "tabfront_romprefab/";

  std::vector<platform::Ref<platform::Object>> resizers;  // not used
  platform::Ref<platform::Object> step_exit_rom;
  platform::Ref<platform::Object> step_exit_cid;
  platform::Ref<platform::Object> were_go;
  platform::Ref<platform::Object> step1, step2, step3;
  platform::Ref<NodeGrid> pathfinder;  // the Romeros walk on it
  platform::ClipRef sfx_step1, sfx_step2;
  platform::ClipRef sfx_f1, sfx_f2, sfx_f3;
  platform::Ref<Game_Character> ch_mang, ch_foxy, ch_wal;
  bool movie_rdy = false;

  void on_create() override;
  void scene_start() override;
  void continue_script() override;
  void set_timer(float t);
  int step() const { return script_.next_step(); }

 private:
  Game_Character* spawn(const std::string& name);
  hotspot_step_script script_{*this};
};

}  // namespace game
