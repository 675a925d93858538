#pragma once
// The base of most cutscenes: a numbered step script run one step at a time by
// a step counter and a step timer. A step acts, sets the next step, and waits:
// on its timer, on the end of a line list, on the arrival of a walking
// character marked as director target, on an outside continuation, or ends.
// A continuation only arms the timer, so the next step runs on the next frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/lines/Italkable.h"
#include "engine/lines/Talk_item.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class camera_position;
class floating_text;
class cutscene_director;

// The script of a director placed without a subclass is the opening scene of
// the story, which its own layer installs for the run.
struct cutscene_director_state {
  std::function<void(cutscene_director&, int)> opening_scene;
};

class cutscene_director : public platform::Component, public Idirectable, public Italkable {
  MURKMOOR_COMPONENT(cutscene_director, platform::Component)

 public:
  static void describe(platform::ClassBuilder<cutscene_director>& c);

  static constexpr float TIMER_DEFAULT = 0.01f;

  std::string EVENT_NAME = "cid_intro";
  platform::Ref<platform::Object> step1;
  platform::Ref<platform::Object> step2;
  platform::Ref<platform::Object> step3;
  platform::Ref<platform::Object> talk_center;
  platform::Ref<camera_position> cam_closeup;
  platform::Ref<camera_position> cam_scene;
  platform::Ref<floating_text> text;
  platform::Color col{1, 1, 1, 1};
  float timer = 0;
  std::vector<Talk_item> list_talk;
  int step_indx = 1;  // the next step to run

  static cutscene_director_state& state();
  // Installs the opening scene's script (the base body of check_script).
  static void set_opening_scene(std::function<void(cutscene_director&, int)> script);

  // The director speaks as an off-screen voice, on one label it keeps.
  void talk(const std::string& _text, const std::string& _anim) override;
  void stop_talk() override {}
  // The step `step_indx` runs on the next frame.
  void continue_script() override;
  // Starts itself once per game, unless its event is already recorded.
  void scene_start() override;
  // Starts at the current step without the event test.
  virtual void play_cutscene();
  // Runs one step; every script sets `step_indx` to the step to run next.
  virtual void check_script(int step);
  // "dan" is this director's own voice; any other name is the player character.
  virtual Italkable* get_actor(const std::string& _str);
  virtual void end_cutscene();
  void frame_update() override;

  void set_conversation(const std::vector<Talk_item>& _new_conv, bool _localize);
  // The next step after `_time` seconds; 0 or less waits for a continuation.
  void set_timer(float _time) { timer = _time; }
  Talk_item newTalk(Italkable* _actor, const std::string& _diag, const std::string& _anim,
                    bool _skipable);
  Talk_item newTalk(const std::string& _diag, const std::string& _anim, bool _skipable);

 protected:
  // Becomes the current sequence with input blocked (what a step or a start
  // does before its first wait).
  void become_current();
  // Arms the timer for the next frame. A continuation that arrives during a
  // frame never runs the step in that same frame, whichever component's
  // update it came from.
  void arm_next_frame();

 private:
  void continue_script_call() { continue_script(); }
  void play_cutscene_call() { play_cutscene(); }
  void end_cutscene_call() { end_cutscene(); }
  void check_script_call(int step) { check_script(step); }

  long long armed_frame_ = -1;
};

}  // namespace game
