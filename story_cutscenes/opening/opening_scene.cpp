/*
 * Scripts the scene as a switch on the step number. Each scripted step starts a timer, a walk, a
 * conversation or the scene change, and leaves in the director's step_indx the number to run after
 * it. The tables at the top hold the longer conversations; speak turns them into the director's
 * list_talk. The functions keep no progress between calls, as all of it lives on the director.
 */
#include "story_cutscenes/opening/opening_scene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/root/root.h"
#include "engine/root/root_scene_changes.h"

namespace game {

namespace {

// A role, not an object: the static tables are built once, while the player and the director are
// looked up when the lines are spoken. The director itself speaks for a voice without a body.
enum class who { player, director };

struct line {
  const char* key;
  const char* anim;
  who speaker;
};

// Step 7: Cid reads his agenda from his notes.
const std::vector<line>& agenda() {
  static const std::vector<line> lines = {
      {"intro_movie_4", "talk_notes_read", who::player},
      {"intro_movie_5", "talk_notes_read", who::player},
      {"intro_movie_6", "talk_notes_check", who::player},
      {"intro_movie_7", "talk_notes", who::player},
      {"intro_movie_8", "talk_notes", who::player},
      {"intro_movie_9", "talk_notes_read", who::player},
      {"intro_movie_10", "talk_notes", who::player},
      {"intro_movie_11", "talk_notes", who::player},
      {"intro_movie_12", "talk_notes", who::player},
      {"intro_movie_13", "talk_notes", who::player},
      {"intro_movie_14", "talk_notes_read", who::player},
      {"intro_movie_15", "talk_notes", who::player},
      {"intro_movie_16", "talk_notes", who::player},
      {"intro_movie_17", "talk_notes", who::player},
      {"intro_movie_18", "talk_notes_read", who::player},
      {"intro_movie_19", "talk_notes", who::player},
  };
  return lines;
}

// Step 8: Dan, off screen at the door, and Cid answering.
const std::vector<line>& dan_at_the_door() {
  static const std::vector<line> lines = {
      {"intro_movie_20", "talk", who::director}, {"intro_movie_21", "talk", who::player},
      {"intro_movie_22", "talk", who::player},   {"intro_movie_23", "talk", who::player},
      {"intro_movie_24", "talk", who::director}, {"intro_movie_25", "talk", who::director},
      {"intro_movie_26", "talk", who::director},
  };
  return lines;
}

const std::vector<line>& cid_answers() {
  static const std::vector<line> lines = {
      {"intro_movie_27", "talk", who::player},
      {"intro_movie_28", "talk", who::player},
      {"intro_movie_29", "talk", who::player},
  };
  return lines;
}

// Replaces whatever list_talk held, so an earlier group is not spoken again. The order of the
// table is the order of the talk.
void speak(cutscene_director& d, Game_Character* player, const std::vector<line>& lines) {
  d.list_talk.clear();
  for (const line& l : lines) {
    // The cast gives both branches one type; the player pointer then converts to Italkable as
    // well.
    Italkable* speaker = l.speaker == who::director ? static_cast<Italkable*>(&d) : player;
    d.list_talk.push_back(d.newTalk(speaker, l.key, l.anim, true));
  }
  d.set_conversation(d.list_talk, true);
}

void speak_one(cutscene_director& d, Game_Character* player, const char* key) {
  speak(d, player, {{key, "talk", who::player}});
}

}  // namespace

void opening_scene(cutscene_director& d, int step) {
  Game_Character* player = root::state().player_script.get();
  if (!player) {
    // Without the player nothing of the scene can play; the step only advances.
    d.step_indx = step + 1;
    return;
  }
  switch (step) {
    case 1: {
      platform::Vec3 at = player->object().position();
      // The target differs from his own position on x alone: standing at x 3, he looks towards x
      // 5.
      player->look_at(platform::Vec3{at.x + 2, at.y, at.z});
      player->emote(0);
      d.step_indx = 2;
      d.set_timer(2);
      break;
    }
    case 2:
      // He must be the director's target before he walks, as it is his arrival that brings step 3.
      player->set_as_director_target();
      player->walk_to(d.step1.get(), false);
      d.step_indx = 3;
      break;
    case 3:
      speak_one(d, player, "intro_movie_1");
      d.step_indx = 301;
      break;
    // A pause of its own between two lines, since a step that speaks already waits for its lines.
    // The order follows step_indx and not the size of the numbers: 3, 301, 4, 401, 5.
    case 301:
      d.set_timer(0.2f);
      d.step_indx = 4;
      break;
    case 4:
      player->copy_direction(d.step2.get());
      speak_one(d, player, "intro_movie_2");
      d.step_indx = 401;
      break;
    case 401:
      d.set_timer(0.5f);
      d.step_indx = 5;
      break;
    case 5:
      speak_one(d, player, "intro_movie_3");
      d.step_indx = 6;
      break;
    case 6:
      player->emote(1);
      d.step_indx = 7;
      d.set_timer(1);
      break;
    case 7:
      speak(d, player, agenda());
      d.step_indx = 8;
      break;
    case 8:
      // Only the direction is taken from the marker; he does not walk to it. He turns before the
      // lines start, so he keeps that side while Dan speaks, until step 9 turns him again.
      player->copy_direction(d.step3.get());
      player->emote(2);
      speak(d, player, dan_at_the_door());
      d.step_indx = 9;
      break;
    case 9:
      player->copy_direction(d.step1.get());
      speak(d, player, cid_answers());
      d.step_indx = 10;
      break;
    case 10:
      // The camera is put on the player's own properties before the fade is asked for. Without a
      // camera the fade and the scene change still happen.
      if (camera_movement* camera = root::state().main_camera_script.get()) {
        camera->set_target(player->camera_properties.get(), false);
        camera->instant_zoom();
      }
      root_scene_changes::set_screen_fade();
      root::change_scene("part1_title", true, true);
      d.step_indx = 11;
      break;
    // A number without a case does nothing but count up: 11, set by step 10, becomes 12. The pause
    // steps therefore have to name their successor, as 301 would otherwise run on to 302.
    default:
      d.step_indx = step + 1;
      break;
  }
}

void install_opening_scene() {
  cutscene_director::set_opening_scene(&opening_scene);
}

}  // namespace game
