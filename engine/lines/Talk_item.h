#pragma once
// One spoken line: who says it, its text key, the animation trigger handed to the
// speaker, whether a tap may end it, and how long it shows when no voice plays.
#include <string>
#include <utility>

#include "engine/lines/Italkable.h"
#include "platform/core/ref.h"

namespace game {

struct Talk_item {
  static constexpr float time_deff = 5.0f;

  platform::Ref<Italkable> actor;
  std::string talk_animation = "talk";
  std::string dialog;
  bool skip_able = true;
  float time = time_deff;

  Talk_item() = default;
  Talk_item(Italkable* speaker, std::string _diag, std::string _anim, bool _skip_able, float _time)
      : actor(speaker),
        talk_animation(std::move(_anim)),
        dialog(std::move(_diag)),
        skip_able(_skip_able),
        time(_time) {}
  // The speaker is the one the key names (a scene speaker registered under the
  // key's speaker name, else the player character), looked up now: a speaker
  // that registers later is not found by this line.
  Talk_item(std::string _diag, std::string _anim, bool _skip_able, float _time);

  // Has the speaker say the line: the text is the key's looked-up text, or the
  // key itself when not localizing. A line whose speaker is gone shows nothing.
  void talk(bool _localize) const;
};

}  // namespace game
