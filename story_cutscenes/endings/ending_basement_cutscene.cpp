#include "story_cutscenes/endings/ending_basement_cutscene.h"

#include <array>
#include <string_view>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/display/resolution_manager.h"
#include "engine/math/motion.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

namespace {

// The credits as the text table holds them: the heading of each section with
// its one or two people, the forty voice roles with who voices each, and the
// translator.
struct section {
  std::string_view heading;
  std::array<std::string_view, 2> persons;  // the second may be empty
};

constexpr std::array<section, 14> kSections = {{
    {"cred_14", {{"Crew_GameDesignerA", "Crew_GameDesignerB"}}},
    {"cred_2", {{"Crew_Programmer", ""}}},
    {"cred_15", {{"Crew_ScriptWriter", ""}}},
    {"cred_7", {{"Crew_ArtDirector", ""}}},
    {"cred_3", {{"Crew_BackgroundArtist", ""}}},
    {"digital_art", {{"Crew_DigitalArtist", ""}}},
    {"cred_6", {{"Crew_VectorArtist", ""}}},
    {"cred_5", {{"Crew_AnimatorA", "Crew_AnimatorB"}}},
    {"cred_9", {{"Crew_VoiceDirector", ""}}},
    {"cred_11", {{"Crew_VoiceEditorA", "Crew_VoiceEditorB"}}},
    {"music_comp", {{"Crew_Composer", ""}}},
    {"sound_fx", {{"Crew_SoundDesignerA", "Crew_SoundDesignerB"}}},
    {"special_thanks", {{"Crew_SpecialThanks", ""}}},
    {"cred_12", {{"Crew_TestTeam", ""}}},
}};

struct voice_role {
  std::string_view role;
  std::string_view person;
};

constexpr std::array<voice_role, 40> kVoiceRoles = {{
    {"cred_17", "Cast_VoiceActorA"},
    {"dan_teapot", "Cast_VoiceActorB"},
    {"walrus_name", "Cast_VoiceActorC"},
    {"mongoose_romero_name_2", "Cast_VoiceActorD"},
    {"susp_voice1", "Crew_VoiceDirector"},
    {"susp_voice2", "Crew_VoiceEditorA"},
    {"giant_veg_monst", "Crew_VoiceEditorB"},
    {"mayor", "Crew_GameDesignerA"},
    {"demons", "Crew_GameDesignerB"},
    {"gill_man", "Crew_ScriptWriter"},
    {"tito_name", "Cast_VoiceActorA"},
    {"outtab_someguy_name_2", "Cast_VoiceActorB"},
    {"dark_alberto", "Cast_VoiceActorC"},
    {"vulture_man", "Cast_VoiceActorD"},
    {"imp_scout_name", "Crew_VoiceDirector"},
    {"jeff", "Crew_VoiceEditorA"},
    {"jessy", "Crew_VoiceEditorB"},
    {"steve", "Crew_GameDesignerA"},
    {"king_vigo", "Crew_GameDesignerB"},
    {"ugly_fly_name", "Crew_ScriptWriter"},
    {"mhouse_foxy_romero_name", "Cast_VoiceActorA"},
    {"mhouse_mrs_johnson_name", "Cast_VoiceActorB"},
    {"bingo", "Cast_VoiceActorC"},
    {"missdelamorte", "Cast_VoiceActorD"},
    {"hellgateactor", "Crew_VoiceDirector"},
    {"giovanny_name", "Crew_VoiceEditorA"},
    {"sail_demon_name", "Crew_VoiceEditorB"},
    {"narrator", "Crew_GameDesignerA"},
    {"Jeffrey_badsock_name", "Crew_GameDesignerB"},
    {"croco_guard", "Crew_ScriptWriter"},
    {"rino", "Cast_VoiceActorA"},
    {"paulo_name", "Cast_VoiceActorB"},
    {"giant_pig_name", "Cast_VoiceActorC"},
    {"jhonybreakbone", "Cast_VoiceActorD"},
    {"giant_spider", "Crew_VoiceDirector"},
    {"werewolf", "Crew_VoiceEditorA"},
    {"smiling_demon", "Crew_VoiceEditorB"},
    {"classy_demon", "Crew_GameDesignerA"},
    {"town_alley_pedro_name", "Crew_GameDesignerB"},
    {"newpassguy", "Crew_ScriptWriter"},
}};

constexpr std::string_view kTranslator = "Crew_Translator";

camera_movement* camera() {
  return root::state().main_camera_script.get();
}

void zoom(float size) {
  if (camera_movement* cam = camera()) {
    cam->target_zoom = size;
    cam->instant_zoom();
  }
}

}  // namespace

void ending_basement_cutscene::describe(platform::ClassBuilder<ending_basement_cutscene>& c) {
  using E = ending_basement_cutscene;
  c.field("dan", &E::dan)
      .field("cam_start", &E::cam_start)
      .field("cam_pan", &E::cam_pan)
      .field("credits_txt", &E::credits_txt)
      .field("speed_credits", &E::speed_credits)
      .field("cd_goto_main", &E::cd_goto_main);
}

ending_basement_cutscene::ending_basement_cutscene() {
  EVENT_NAME = "none";
  steps_ = step_table({
      {1,
       [this] {
         if (camera_movement* cam = camera()) cam->set_target(cam_pan.get(), false);
       },
       step_wait::timer, 6},
      {2,
       [this] {
         if (camera_movement* cam = camera()) cam->can_move = false;
         // Played as a clip, never as a line: cat mode leaves it alone.
         music_manager::play_voice("evil_laugth", object().position());
       },
       step_wait::timer, 1},
      {3, [] { zoom(4.5f); }, step_wait::timer, 1},
      {4, [] { zoom(4); }, step_wait::timer, 1},
      {5, [] { zoom(3); }, step_wait::timer, 2},
      {6, [this] { credits_unlocked = true; }, step_wait::external},  // the credits take over
  });
}

std::string ending_basement_cutscene::loc(const std::string& key) {
  return root::get_localized_text(key);
}

std::string ending_basement_cutscene::voice_actor_line(const std::string& actor_real_name,
                                                       const std::string& roll) {
  return loc(roll) + separator_voice_actors + loc(actor_real_name) + "\n";
}

std::string ending_basement_cutscene::credits_text() {
  std::string text;
  for (const section& s : kSections) {
    text += loc(std::string(s.heading)) + "\n\n" + loc(std::string(s.persons[0]));
    if (!s.persons[1].empty()) text += "\n" + loc(std::string(s.persons[1]));
    text += "\n\n";
  }
  text += loc("voice_acting") + "\n\n";
  for (const voice_role& v : kVoiceRoles)
    text += voice_actor_line(std::string(v.person), std::string(v.role));
  text += "\n\n";
  text += loc("spanish_trans") + "\n\n" + loc(std::string(kTranslator)) + "\n\n";
  for (int i = 0; i < 5; ++i) text += "\n\n";
  text += loc("end");
  return text;
}

void ending_basement_cutscene::create_credits_text() {
  platform::UiText* box = credits_txt.get();
  if (!box) {
    run().log().error("basement ending on " + object().path() + " has no credits text");
    return;
  }
  box->set_text(credits_text());
  textbox_size = {box->width(), box->height()};
  credits_final_position = resolution_manager::camera_height() + box->preferred_height();
  box->set_size(textbox_size.x * 5, credits_final_position);
}

void ending_basement_cutscene::test_credits_only() {
  if (root::Debug_game()) step_indx = 6;
}

void ending_basement_cutscene::scene_start() {
  if (platform::Animator* d = dan.get()) d->set_trigger("sleep");
  create_credits_text();
  test_credits_only();
  play_cutscene();
}

void ending_basement_cutscene::check_script(int step) {
  steps_.run_director(*this, step);
}

void ending_basement_cutscene::frame_update() {
  cutscene_director::frame_update();
  if (left_) return;
  if (run().input().key_pressed("escape")) cd_goto_main = 0;
  if (credits_unlocked) {
    if (platform::UiText* box = credits_txt.get()) {
      platform::Object& text = box->object();
      const platform::Vec3 at = text.local_position();
      // Lands exactly on the end position, so the wait there starts.
      const platform::Vec3 next = motion::move_towards(
          platform::Vec3{at.x, at.y, 0}, platform::Vec3{at.x, credits_final_position, 0},
          speed_credits * run().delta_time());
      text.set_local_position(next);
      if (next.y == credits_final_position) cd_goto_main -= run().delta_time();
    }
  }
  if (cd_goto_main > 0) return;
  left_ = true;
  root::change_scene("arcade_ending", true, true);
  object().remove_component(this);
}

MURKMOOR_REGISTER_COMPONENT(ending_basement_cutscene)

}  // namespace game
