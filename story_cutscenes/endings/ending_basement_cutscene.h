#pragma once
// The basement ending and the end credits: Dan falls asleep, the camera pans,
// an evil laugh sounds while the view zooms in three jumps, and the credits
// scroll up as one long text. 3 s after they stop the game changes to the end
// screen; the back key goes there at once, credits or not.
#include <string>

#include "engine/cutscenes/cutscene_director.h"
#include "platform/animation/animator.h"
#include "platform/core/math.h"
#include "platform/ui/ui_text.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class camera_position;

class ending_basement_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(ending_basement_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<ending_basement_cutscene>& c);

  static constexpr const char* separator_voice_actors = "  -  ";

  platform::Ref<platform::Animator> dan;
  platform::Ref<camera_position> cam_start;  // not used
  platform::Ref<camera_position> cam_pan;
  platform::Ref<platform::UiText> credits_txt;
  float speed_credits = 100;  // the text's local units per second
  float credits_final_position = 0;
  float cd_goto_main = 3;
  bool credits_unlocked = false;
  platform::Vec2 textbox_size;

  ending_basement_cutscene();

  void scene_start() override;
  void check_script(int step) override;
  void frame_update() override;

  // The whole credits text in the current language.
  static std::string credits_text();
  void create_credits_text();
  void test_credits_only();
  static std::string loc(const std::string& key);
  static std::string voice_actor_line(const std::string& actor_real_name, const std::string& roll);
  static std::string end_title() { return "\n\n"; }
  static std::string end_line() { return "\n"; }

 private:
  step_table steps_;
  bool left_ = false;
};

}  // namespace game
