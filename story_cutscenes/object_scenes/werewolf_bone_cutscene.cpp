/*
 * Plays the bone scene from a seven-step table, in which each entry pairs an action with the wait
 * that ends it: a timer, the end of the lines, an arrival or the end of the scene. The table is
 * built afresh on each check_script call and the step number passed in picks the entry, so the
 * class keeps no progress of its own. Step 4 undoes what step 1 did to the bone and to the
 * player's body, so the two steps must be changed together.
 */
#include "story_cutscenes/object_scenes/werewolf_bone_cutscene.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "scene_objects/kit/step_table.h"

namespace game {

void werewolf_bone_cutscene::describe(platform::ClassBuilder<werewolf_bone_cutscene>& c) {
  c.field("were_char", &werewolf_bone_cutscene::were_char)
      .field("flybone", &werewolf_bone_cutscene::flybone);
}

void werewolf_bone_cutscene::check_script(int step) {
  Game_Character* jack = were_char.get();
  Game_Character* player = root::state().player_script.get();
  auto lines = [this](std::vector<std::string> keys) {
    list_talk.clear();
    for (std::string& k : keys)
      list_talk.emplace_back(std::move(k), "talk", true, Talk_item::time_deff);
    set_conversation(list_talk, true);
  };
  auto bone_shown = [this](bool shown) {
    if (platform::Animator* b = flybone.get()) b->object().set_active(shown);
  };
  // The actions capture locals by reference, which works because the table dies with this call;
  // kept in a member, they would dangle.
  const step_table script({
      {1,
       [&] {
         if (jack) jack->set_animation_state("happy", true);
         bone_shown(true);
         if (player) player->hide_body();
       },
       step_wait::timer, 1},
      {2,
       [&] {
         lines({"were_bone_1", "were_bone_2", "were_bone_3", "were_bone_4", "were_bone_5"});
       },
       step_wait::lines},
      {3,
       [&] {
         if (platform::Animator* b = flybone.get()) b->set_trigger("go");
         // This walk is not waited for: the step moves on after two seconds, wherever he is.
         if (jack) jack->walk_to(step1.get(), false);
       },
       step_wait::timer, 2},
      {4,
       [&] {
         bone_shown(false);
         if (player) player->show_body();
         if (jack) {
           jack->set_animation_state("lizard", true);
           jack->set_as_director_target();
           jack->walk_to(step2.get(), false);
         }
       },
       step_wait::arrival},
      {5,
       [&] {
         if (jack) jack->trigger_animation("drop");
       },
       step_wait::timer, 2},
      {6,
       [&] {
         lines({"were_bone2_1", "were_bone2_2", "were_bone2_3", "were_bone2_4"});
       },
       step_wait::lines},
      {7,
       [&] {
         if (jack) jack->set_animation_state("happy", false);
       },
       step_wait::end},
  });
  script.run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(werewolf_bone_cutscene)

}  // namespace game
