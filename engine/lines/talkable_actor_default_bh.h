#pragma once
// The speaking component of a non-player character: registers as the scene's
// speaker of its name, shows its lines in a label over a chosen point in its
// speaker colour, and drives its animation state machine while it talks.
#include <string>
#include <vector>

#include "engine/lines/Italkable.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
}

namespace game {

class floating_text;

class talkable_actor_default_bh : public platform::Component, public Italkable {
  MURKMOOR_COMPONENT(talkable_actor_default_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<talkable_actor_default_bh>& c);

  static constexpr const char* talk_bool_name = "talking";
  static constexpr const char* emote_bool_name = "emote";  // an integer parameter
  static constexpr const char* emote_indx_name = "talk_indx";

  platform::Ref<platform::Animator> body;
  platform::Color text_color{1, 1, 1, 1};
  platform::Ref<platform::Object> text_center;
  int max_talk_indx = 1;
  std::string actor_name = "none";
  bool auto_talk = true;
  bool auto_emote = false;
  int emote_max = 1;
  float emote_chance = 1;
  bool prevent_stop = false;
  platform::Ref<floating_text> text_obj;
  std::vector<std::string> auto_talk_animations;

  bool Prevent_stop() const { return prevent_stop; }
  void set_Prevent_stop(bool value) { prevent_stop = value; }

  void on_create() override;

  void talk(const std::string& _text, const std::string& _anim) override;
  void stop_talk() override;
  virtual void set_text();
  virtual void animate(const std::string& _state);

  // The speaker colour of `actor_name`, when the speaker table has one.
  void check_default_color();
  // True for the line animations that count as talking.
  bool is_talk_animation(const std::string& _anim) const;

 private:
  void animate_call(const std::string& s) { animate(s); }
  void stop_talk_call() { stop_talk(); }
};

}  // namespace game
