#pragma once
// The scene's line player: plays a list of lines to its end, each with its
// speaker's label and its voice, and then hands control on, in this order, to
// the running sequence, the hotspot waiting to animate, the running
// conversation, or back to the player. It also owns the scene's labels.
#include <string>
#include <vector>

#include "engine/lines/Talk_item.h"
#include "engine/lines/floating_text.h"
#include "platform/core/component.h"

namespace game {

class floating_text_manager : public platform::Component {
  MURKMOOR_COMPONENT(floating_text_manager, platform::Component)

 public:
  static void describe(platform::ClassBuilder<floating_text_manager>& c);

  platform::Ref<floating_text> txt_player;
  platform::Ref<floating_text> txt_mouse;
  std::vector<platform::Ref<floating_text>> txt_extra;
  bool talking = false;
  bool localize_text = true;
  bool load_voice_async = true;
  bool loading_sound = false;
  int text_indx_given = 0;
  std::vector<Talk_item> conversation;
  float next_talk_item_time = 0;

  // Registers as root.text_manager and marks the speech labels.
  void on_create() override;
  void frame_update() override;

  // Blocks input and plays a copy of the list (the caller may reuse its list),
  // replacing a list still playing.
  void set_conversation(const std::vector<Talk_item>& _new_conv, bool _localize);
  void start_conversation();
  void start_conversation_real();
  // Ends the current line; after the last one hands control on.
  void next_item();
  // Ends the current line early when it may be skipped.
  void skip_to_next_item();

  floating_text* get_text(bool _is_player);
  void clean_text();
  // Back to idle without handing control on (a cleaning scene change).
  void clean_manager();
  void set_text(platform::Object* _target, floating_text* _text);
  std::string get_current_line() const;
  float get_current_talk_time() const { return next_talk_item_time; }
  void test_conversation() const;

 private:
  platform::Routine preload_voice_and_start_conversation(unsigned long long generation,
                                                         std::string key);
  // Drops a voice preload under way, so that it can never start a line.
  void cancel_preload();
  void hand_on();

  unsigned long long preload_generation_ = 0;
  platform::RoutineId preload_routine_ = 0;
};

}  // namespace game
