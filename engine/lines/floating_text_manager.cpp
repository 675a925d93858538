/*
 * Plays a list of lines one at a time, the front of `conversation` being the current one.
 * `set_conversation` stores the list, and each line then goes through `start_conversation`, with
 * or without a voice preload, into `start_conversation_real`, which sets a countdown.
 * `frame_update` runs that countdown down and calls `next_item`, which drops the front line and
 * starts the next, or ends in `hand_on`. `loading_sound` holds off line changes during a preload,
 * and `preload_generation_` tells a preload that has been replaced to give up.
 */
#include "engine/lines/floating_text_manager.h"

#include <utility>

#include "engine/dialogue/Dialog_tree.h"
#include "engine/hooks/story_hooks.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void floating_text_manager::describe(platform::ClassBuilder<floating_text_manager>& c) {
  c.field("txt_player", &floating_text_manager::txt_player)
      .field("txt_mouse", &floating_text_manager::txt_mouse)
      .field("txt_extra", &floating_text_manager::txt_extra)
      .field("load_voice_async", &floating_text_manager::load_voice_async)
      .op("next_item", &floating_text_manager::next_item)
      .op("skip_to_next_item", &floating_text_manager::skip_to_next_item)
      .op("clean_text", &floating_text_manager::clean_text);
}

// `txt_mouse` is not marked here, so it is not treated as a speech label.
void floating_text_manager::on_create() {
  root::state().text_manager = this;
  if (floating_text* p = txt_player.get()) p->is_dialog_text = true;
  for (auto& label : txt_extra)
    if (label) label->is_dialog_text = true;
  if (txt_extra.empty())
    run().log().error("floating_text_manager on " + object().path() +
                      " has no extra labels: other speakers' lines will not show");
}

void floating_text_manager::set_conversation(const std::vector<Talk_item>& _new_conv,
                                             bool _localize) {
  // A copy first: the caller's list may be this manager's own.
  std::vector<Talk_item> lines = _new_conv;
  localize_text = _localize;
  root::set_Input_blocked(true);
  // Needed here as well as in `start_conversation`, which does not cancel when it plays without a
  // preload or has an empty list; an older preload could otherwise start a line of the new list.
  cancel_preload();
  conversation = std::move(lines);
  if (conversation.empty()) {
    // Nothing to say: end as after a last line, so that a script waiting on
    // the list goes on instead of holding input for good.
    run().log().warning("floating_text_manager: an empty line list was handed over");
    talking = false;
    hand_on();
    return;
  }
  start_conversation();
}

void floating_text_manager::start_conversation() {
  if (conversation.empty()) return;
  if (!load_voice_async) {
    start_conversation_real();
    return;
  }
  cancel_preload();
  loading_sound = true;
  // Taken after the cancel, which also adds one: from 4, the cancel gives 5 and this preload holds
  // 6, so a later cancel makes 7 and the coroutine sees that it is stale.
  const unsigned long long generation = ++preload_generation_;
  platform::RoutineId id =
      start_routine(preload_voice_and_start_conversation(generation, conversation.front().dialog));
  if (generation != preload_generation_) return;  // the first segment already moved on
  preload_routine_ = id;
  if (id == 0 && loading_sound) {
    // Refused (the manager's object is inactive): start without the preload.
    loading_sound = false;
    start_conversation_real();
  }
}

// Both parameters are taken by value because the coroutine outlives the call, and the line that
// held the key may be erased while it is suspended.
platform::Routine floating_text_manager::preload_voice_and_start_conversation(
    unsigned long long generation, std::string key) {
  platform::RoutineId load = start_routine(music_manager::load_clip_async(std::move(key)));
  if (routine_running(load))
    co_await platform::wait_until([this, load] { return !routine_running(load); });
  // A newer list, a line change or a cleaning has taken this preload's place:
  // the line it was loading for is no longer the one to start.
  if (generation != preload_generation_) co_return;
  // Cleared before the line starts, so that a cancel made from inside it does not stop the routine
  // that is running it.
  preload_routine_ = 0;
  start_conversation_real();
  // Still true while the line starts, so a `next_item` called from there is ignored. A newer
  // preload has set the flag for itself, hence the generation check.
  if (generation == preload_generation_) loading_sound = false;
}

// Stopping by id is not enough: a preload still inside `start_routine` has no stored id yet, and
// only the new generation reaches it.
void floating_text_manager::cancel_preload() {
  ++preload_generation_;
  if (preload_routine_ != 0) stop_routine(preload_routine_);
  preload_routine_ = 0;
  loading_sound = false;
}

void floating_text_manager::start_conversation_real() {
  if (conversation.empty()) return;
  // A copy, so the line stays valid if a call made below replaces `conversation`.
  const Talk_item line = conversation.front();
  story_hooks::call_line(line.dialog, line.actor.get());
  line.talk(localize_text);
  next_talk_item_time = music_manager::play_voice(line.dialog, object().position());
  if (root::state().cat_mode) {
    // The real voice is started first for its length and then silenced, so that only the cat clip
    // is heard.
    music_manager::kill_current_voices();
    const int which = run().random().range(0, 2);
    platform::ClipRef cat = music_manager::load_clip("cat_voice/cat_" + std::to_string(which));
    const float cat_length = cat ? music_manager::play_voice(cat, platform::Vec3{}) : 0.0f;
    // Scripted (unskippable) lines keep their own voice's timing.
    if (line.skip_able) next_talk_item_time = cat_length;
  }
  // A line without a voice length falls back on its own time, as does a skippable one whose cat
  // clip is missing. If that is 0 too, the line ends on the next frame.
  if (next_talk_item_time == 0) next_talk_item_time = line.time;
  talking = true;
}

// The check comes before the subtraction: with 0.1 s left, a 0.25 s frame leaves -0.15 and the
// line ends one frame later.
void floating_text_manager::frame_update() {
  if (conversation.empty() || !talking) return;
  if (next_talk_item_time <= 0) {
    if (!loading_sound) next_item();
  } else {
    next_talk_item_time -= run().delta_time();
  }
}

void floating_text_manager::next_item() {
  // While the next line's voice loads, that line has not been seen: nothing
  // to end yet.
  if (conversation.empty() || loading_sound) return;
  clean_text();
  if (conversation.size() > 1) {
    Italkable* speaker = conversation[0].actor.get();
    // A speaker who also has the next line is not stopped, so for speakers A, A, B the first stop
    // comes when B takes over.
    if (speaker && speaker != conversation[1].actor.get()) speaker->stop_talk();
    conversation.erase(conversation.begin());
    start_conversation();
    return;
  }
  talking = false;
  if (Italkable* speaker = conversation[0].actor.get()) speaker->stop_talk();
  // Emptied before `hand_on`, because the script or dialogue resumed there may set a new list,
  // which a later clear would wipe.
  conversation.clear();
  hand_on();
}

// Only the last branch gives input back; in the others it stays blocked while the sequence,
// hotspot or conversation goes on.
void floating_text_manager::hand_on() {
  root_state& s = root::state();
  if (s.current_cutscene_director) {
    root::continue_script();
  } else if (Interactable_object* waiting = s.buffered_interactable.get()) {
    waiting->animate_use();
    s.buffered_interactable = nullptr;
  } else if (Dialog_tree* tree = s.current_dialog_tree.get()) {
    tree->continue_conversation();
  } else {
    root::set_Input_blocked(false);
  }
}

void floating_text_manager::skip_to_next_item() {
  if (conversation.empty() || loading_sound) return;
  if (!conversation.front().skip_able) return;
  // Silenced before the change of line, since `next_item` may start the next voice at once and
  // that one must be kept.
  music_manager::kill_current_voices();
  next_item();
}

// Hands out the extra labels in turn: with two of them, calls give 0, 1, 0. `clean_text` restarts
// the turn at each line change.
floating_text* floating_text_manager::get_text(bool _is_player) {
  if (_is_player) return txt_player.get();
  if (txt_extra.empty()) return nullptr;
  if (text_indx_given >= static_cast<int>(txt_extra.size())) text_indx_given = 0;
  return txt_extra[static_cast<std::size_t>(text_indx_given++)].get();
}

void floating_text_manager::clean_text() {
  text_indx_given = 0;
  if (floating_text* p = txt_player.get()) p->set_Text("");
  for (auto& label : txt_extra)
    if (label) label->set_Text("");
}

// Also empties the mouse label, which `clean_text` leaves alone between lines.
void floating_text_manager::clean_manager() {
  cancel_preload();
  talking = false;
  conversation.clear();
  if (floating_text* m = txt_mouse.get()) m->set_Text("");
  clean_text();
}

void floating_text_manager::set_text(platform::Object* _target, floating_text* _text) {
  if (_text) _text->set_target(_target);
}

std::string floating_text_manager::get_current_line() const {
  return conversation.empty() ? std::string() : conversation.front().dialog;
}

void floating_text_manager::test_conversation() const {
  for (const Talk_item& line : conversation) run().log().info("line: " + line.dialog);
}

MURKMOOR_REGISTER_COMPONENT(floating_text_manager)

}  // namespace game
