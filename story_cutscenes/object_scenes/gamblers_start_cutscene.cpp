/*
 * Runs a dice game whose opening, loss and win are separate stretches of one step table.
 * play_cutscene enters the opening at step 1 or 2, shows the table and swaps the list of hotspots
 * for a single marker. Step 6 ends the opening with that state still in place; step 9 or step 105
 * then hides the table and puts the list back. The hand movements and props are small timed
 * operations that the steps start by name or directly.
 */
#include "story_cutscenes/object_scenes/gamblers_start_cutscene.h"

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "scene_objects/kit/step_table.h"

namespace game {

namespace {

Game_Character* player() {
  return root::state().player_script.get();
}

}  // namespace

void gamblers_start_cutscene::describe(platform::ClassBuilder<gamblers_start_cutscene>& c) {
  using G = gamblers_start_cutscene;
  c.field("frank_anim", &G::frank_anim)
      .field("event_short", &G::event_short)
      .field("table", &G::table)
      .field("cid_dice", &G::cid_dice)
      .field("sausage", &G::sausage)
      .field("gold_script", &G::gold_script)
      .field("my_hotspot", &G::my_hotspot)
      .op("cid_throws", &G::cid_throws)
      .op("dice", &G::dice)
      .op("cid_grabs", &G::cid_grabs)
      .op("cid_end_grab", &G::cid_end_grab)
      .op("sausage_disapear", &G::sausage_disapear)
      .op("reset_hotspots", &G::reset_hotspots);
}

void gamblers_start_cutscene::play_cutscene() {
  // The first game sets the event and plays the opening lines of step 1; later ones start at step
  // 2, where the dice are handed over.
  if (root::get_event(event_short)) {
    step_indx = 2;
  } else {
    root::add_event(event_short);
    step_indx = 1;
  }
  root_state& s = root::state();
  // The list must be saved before it is cleared, since reset_hotspots has no other source to
  // restore it from.
  hotspot_list = s.hotspot_list;
  s.hotspot_list.clear();
  s.hotspot_list.push_back(my_hotspot);
  if (platform::Object* t = table.get()) t->set_active(true);
  cutscene_director::play_cutscene();
}

void gamblers_start_cutscene::cid_throws() {
  if (Game_Character* p = player()) {
    p->clean_character_actions();
    p->animate("grab");
  }
  // The dice appear 0.5 after the throw begins. Steps 7 and 100 wait 2, which leaves 1.5 for them
  // to be seen before the talk goes on.
  invoke("dice", 0.5f);
}

void gamblers_start_cutscene::dice() {
  if (platform::Object* d = cid_dice.get()) d->set_active(true);
  if (Game_Character* p = player()) p->animate("end_grab");
}

void gamblers_start_cutscene::cid_grabs() {
  if (Game_Character* p = player()) {
    p->clean_character_actions();
    p->animate("grab");
  }
  // Both calls share one delay, so the sausage vanishes as the hand comes back. From step 104 that
  // falls at 0.1 + 0.5 = 0.6, well inside its wait of 1.2.
  invoke("cid_end_grab", 0.5f);
  invoke("sausage_disapear", 0.5f);
}

void gamblers_start_cutscene::cid_end_grab() {
  if (Game_Character* p = player()) p->animate("end_grab");
}

void gamblers_start_cutscene::sausage_disapear() {
  // The item is given even if the object in the scene is missing; only the hiding depends on it.
  root::add_item("sausage", 1, true);
  if (platform::Object* s = sausage.get()) s->set_active(false);
}

void gamblers_start_cutscene::reset_hotspots() {
  // Replaces the whole list, which also drops the marker that play_cutscene put in.
  root::state().hotspot_list = hotspot_list;
}

void gamblers_start_cutscene::check_script(int step) {
  // Takes the keys by value, so they can be moved into the talk items. Each line gets the same
  // animation and default time.
  auto lines = [this](std::vector<std::string> keys) {
    std::vector<Talk_item> talk;
    for (std::string& k : keys) talk.emplace_back(std::move(k), "talk", true, Talk_item::time_deff);
    set_conversation(talk, true);
  };
  auto frank = [this](const char* trigger) {
    if (platform::Animator* a = frank_anim.get()) a->set_trigger(trigger);
  };
  // Built anew on each call because its actions capture the local helpers by reference. Keeping
  // this table beyond the call would leave those references dangling.
  const step_table script({
      {1,
       [&] {
         lines({"gamblers_sausage_1", "gamblers_sausage_2", "gamblers_sausage_3",
                "gamblers_sausage_4", "gamblers_sausage_5"});
       },
       step_wait::lines},
      {2,
       [&] {
         // Both entries pass through this step, so the dice are given in a first game and in a
         // repeated one.
         root::add_item("dice", 1, true);
         lines({"gamblers_sausage_6"});
       },
       step_wait::lines},
      {3, [&] { frank("dice_throw"); }, step_wait::timer, 2},
      {4, [&] { lines({"gamblers_sausage_8"}); }, step_wait::lines},
      {5, [&] { frank("dice_seek"); }, step_wait::timer, 2},
      {6, {}, step_wait::end},
      {7, [&] { cid_throws(); }, step_wait::timer, 2},
      {8,
       [&] {
         lines({"gamblers_dice_1", "gamblers_dice_2", "gamblers_dice_3"});
       },
       step_wait::lines},
      {9,
       [&] {
         if (platform::Object* t = table.get()) t->set_active(false);
         reset_hotspots();
       },
       step_wait::end},
      {100, [&] { cid_throws(); }, step_wait::timer, 2},
      {101,
       [&] {
         if (platform::Animator* a = frank_anim.get()) a->set_int("upset", 2);
         lines({"gamblers_sugar_1", "gamblers_sugar_2", "gamblers_sugar_3"});
       },
       step_wait::lines},
      {102, [&] { frank("fire"); }, step_wait::timer, 1},
      {103,
       [&] {
         lines({"gamblers_sugar_4", "gamblers_sugar_5", "gamblers_sugar_6", "gamblers_sugar_7",
                "gamblers_sugar_8", "gamblers_sugar_9", "gamblers_sugar_10"});
       },
       step_wait::lines},
      {104, [&] { invoke("cid_grabs", 0.1f); }, step_wait::timer, 1.2f},
      {105,
       [&] {
         object().set_active(false);
         root::add_event("cidwindice");
         root::remove_item("dice", 1);
         if (platform::Object* t = table.get()) t->set_active(false);
         Interactable_object* gold = gold_script.get();
         // The gold is made usable before the player is sent to grab it below.
         if (gold) gold->can_be_use = true;
         if (Game_Character* p = player()) {
           p->clean_character_actions();
           if (gold) p->ai_action("grab", gold);
         }
         // Input stays blocked: the gold's pick-up gives it back when it ends.
         root::state().current_cutscene_director = nullptr;
         // The player gets his full list of hotspots back here, as step 9 does for a lost game.
         reset_hotspots();
       },
       step_wait::external},
  });
  script.run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(gamblers_start_cutscene)

}  // namespace game
