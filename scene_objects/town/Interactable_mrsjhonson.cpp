/*
 * Handles two items with different outcomes. The scare item records that the agenda fell and moves
 * the scared scene on, while the modified agenda replaces that event with its own, takes the
 * book's collider away and finishes through the base class. Both outcomes refresh the dialogue
 * tree after the events change, so its branches are checked against the new state.
 */
#include "scene_objects/town/Interactable_mrsjhonson.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "scene_objects/kit/item_answers.h"

namespace game {

namespace {
// Shared by the offer, completion and ending steps, which must all recognise the same id.
constexpr const char* kModified = "modified_mayors_agenda";
}

void Interactable_mrsjhonson::describe(platform::ClassBuilder<Interactable_mrsjhonson>& c) {
  using M = Interactable_mrsjhonson;
  c.field("cutscene_scared", &M::cutscene_scared)
      .field("book_col", &M::book_col)
      .field("sfx_put_book", &M::sfx_put_book);
}

void Interactable_mrsjhonson::scene_start() {
  talkable_actor_default_bh* speaker = dialog_tree ? dialog_tree->dialog_actor.get() : nullptr;
  // Needs a tree, a speaker and a body on that speaker; if one is absent, the error is logged and
  // body keeps its earlier value.
  if (speaker && speaker->body)
    body = speaker->body;
  else
    run().log().error("Interactable_mrsjhonson on " + object().path() +
                      ": her tree has no speaker with a body");
  check_start_disapear();
  disable_book();
}

void Interactable_mrsjhonson::disable_book() {
  // Called at scene start and again after the agenda is returned, so the collider is off on later
  // visits too.
  if (!root::get_event("agendamod")) return;
  if (platform::Collider* c = book_col.get()) c->set_enabled(false);
}

void Interactable_mrsjhonson::use_with_item_selected() {
  // One reaction: the modified agenda, her scare item, or one refusal.
  accept_first(*this, {{kModified, 1}, {combine_id, 1}});
}

void Interactable_mrsjhonson::use_item_action() {
  Interactable_actor::use_item_action();
  if (last_string_item_combine == combine_id)
    if (Game_Character* acting = current_user.get()) acting->emote(kEmoteScare);
}

void Interactable_mrsjhonson::complete_use_item_action() {
  const std::string& item = last_string_item_combine;
  if (item == kModified) {
    // The two events replace each other: agendafell goes as agendamod arrives, before the tree
    // looks at its branches.
    root::remove_event("agendafell");
    root::add_event("agendamod");
    if (Dialog_tree* tree = dialog_tree.get()) tree->check_branches_events();
    Interactable_actor::complete_use_item_action();
    // Works only because agendamod was recorded above.
    disable_book();
    if (sfx_put_book) music_manager::play_sound(sfx_put_book, object().position());
    return;
  }
  // The scare path from here on does not call the base completion.
  if (item != combine_id) return;
  root::add_event("agendafell");
  if (Dialog_tree* tree = dialog_tree.get()) tree->check_branches_events();
  if (cutscene_director* scared = cutscene_scared.get()) scared->check_script(1);
  if (Game_Character* acting = current_user.get()) acting->emote(kEmoteAfterScare);
}

void Interactable_mrsjhonson::end_use_item_action() {
  // After the scare her scene goes on by itself.
  if (last_string_item_combine == kModified) Interactable_actor::end_use_item_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_mrsjhonson)

}  // namespace game
