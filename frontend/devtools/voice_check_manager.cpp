/*
 * Lets a developer browse the text table, hear the selected line and list keys by whether a clip
 * exists. scene_start copies the table's keys into a fixed order, and indx_voice is a position in
 * that copy while id_selected is the key shown and played. Browsing moves the index and then
 * derives the id from it; searching sets the id and then finds its index. The clip checks walk the
 * same keys but leave the selection alone, collecting their results in list_missing.
 */
#include "frontend/devtools/voice_check_manager.h"

#include <algorithm>

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/core/object.h"
#include "platform/core/resource_path.h"
#include "platform/core/run.h"

namespace game {

void voice_check_manager::describe(platform::ClassBuilder<voice_check_manager>& c) {
  c.field("indx_voice", &voice_check_manager::indx_voice)
      .field("prevent_missing_check", &voice_check_manager::prevent_missing_check)
      .field("txt_search", &voice_check_manager::txt_search)
      .field("txt_filter", &voice_check_manager::txt_filter)
      .field("txt_loc_string", &voice_check_manager::txt_loc_string)
      .field("txt_missing", &voice_check_manager::txt_missing)
      .field("txt_nr_missing", &voice_check_manager::txt_nr_missing)
      .field("txt_result_missing_list", &voice_check_manager::txt_result_missing_list)
      .op("load_ogg", &voice_check_manager::load_ogg)
      .op("search_voice", &voice_check_manager::search_voice)
      .op("next_entry", &voice_check_manager::next_entry)
      .op("prev_entry", &voice_check_manager::prev_entry)
      .op("check_missing_ogg", &voice_check_manager::check_missing_ogg)
      .op("validate_russian_voice", &voice_check_manager::validate_russian_voice)
      .op("copy_missing_list", &voice_check_manager::copy_missing_list)
      .op("set_dictionary_indx", &voice_check_manager::set_dictionary_indx)
      .op("get_loc_line", &voice_check_manager::get_loc_line);
}

bool voice_check_manager::matches_browsing(std::string_view speaker, std::string_view filter) {
  return speaker == filter || (filter == "cid" && speaker.empty());
}

// The browsing rule is tried first, so the speaker "t" is taken under the filter "t" although
// "other" leaves it out.
bool voice_check_manager::matches_check(std::string_view speaker, std::string_view filter) {
  if (matches_browsing(speaker, filter)) return true;
  return filter == "other" && speaker != "cid" && !speaker.empty() && speaker != "t";
}

std::string voice_check_manager::shown_line(const std::string& key) {
  return "(" + key + ")" + root::get_localized_text_actor(key) + ": " +
         root::get_localized_text(key);
}

std::string voice_check_manager::result_line(const std::string& key) {
  return key + "#" + root::get_localized_text_actor(key) + "#" + root::get_localized_text(key) +
         "\n";
}

void voice_check_manager::scene_start() {
  const LocalizedTextTable& table = Localization_dictionary::localizedText();
  // The keys are copied into strings of their own, so positions stay valid for browsing without
  // going back to the table.
  keys.clear();
  keys.reserve(static_cast<std::size_t>(table.Count()));
  for (std::string_view key : table.Keys()) keys.emplace_back(key);
  // A scene value outside the table would index past it before the first frame.
  const int clamped = keys.empty() ? 0 : std::clamp(indx_voice, 0, key_count() - 1);
  // With three keys, a scene value of 7 is shown as entry 2 and logged. The empty table is handled
  // apart because std::clamp needs its upper bound not to be below the lower one, and -1 would be.
  if (clamped != indx_voice)
    run().log().warning("voice check: indx_voice " + std::to_string(indx_voice) +
                        " is outside the text table; showing entry " + std::to_string(clamped));
  indx_voice = clamped;
  select_id_by_indx();
}

// A missing filter field counts as an empty filter, which takes all keys.
std::string voice_check_manager::filter_text() const {
  const platform::UiInputField* field = txt_filter.get();
  return field ? field->text() : std::string();
}

// Indexes without a range check, so callers must leave indx_voice inside the table first.
void voice_check_manager::select_id_by_indx() {
  if (keys.empty()) return;
  id_selected = keys[static_cast<std::size_t>(indx_voice)];
  get_loc_line();
}

void voice_check_manager::get_loc_line() {
  localiced_string = shown_line(id_selected);
  if (platform::UiText* text = txt_loc_string.get()) text->set_text(localiced_string);
}

// Moves the index to the selected key, so that next and previous continue from a searched entry.
// An id not in the list leaves the index as it was.
void voice_check_manager::set_dictionary_indx() {
  if (id_selected.empty()) return;
  auto at = std::find(keys.begin(), keys.end(), id_selected);
  if (at != keys.end()) indx_voice = static_cast<int>(at - keys.begin());
}

void voice_check_manager::next_entry() {
  // On the last key this still passes: the step goes one too far and change_voice_with_filter
  // brings it back.
  if (indx_voice < key_count()) {
    change_voice_with_filter(1);
    select_id_by_indx();
  }
}

void voice_check_manager::prev_entry() {
  if (indx_voice > 0) {
    change_voice_with_filter(-1);
    select_id_by_indx();
  }
}

// Moves by _i, which is 1 or -1 here, and leaves the index inside the table. With a filter it goes
// on to the next matching key, or stops at an end of the table whether or not the key there
// matches.
void voice_check_manager::change_voice_with_filter(int _i) {
  if (keys.empty()) return;
  actor_filter = filter_text();
  indx_voice += _i;
  if (actor_filter.empty()) {
    indx_voice = std::clamp(indx_voice, 0, key_count() - 1);
    return;
  }
  // With ten keys, starting at 7, going forward and finding no match, the index runs 8, 9, 10; the
  // 10 becomes 9 and at_end stops the loop. Without at_end it would circle on the last key
  // forever.
  while (true) {
    bool at_end = false;
    if (indx_voice <= 0) {
      indx_voice = 0;
      at_end = true;
    }
    if (indx_voice >= key_count()) {
      indx_voice = key_count() - 1;
      at_end = true;
    }
    id_selected = keys[static_cast<std::size_t>(indx_voice)];
    if (at_end || matches_browsing(root::get_localized_text_actor(id_selected), actor_filter))
      return;
    indx_voice += _i;
  }
}

void voice_check_manager::search_voice() {
  const platform::UiInputField* field = txt_search.get();
  if (!field) return;
  const std::string& typed = field->text();
  // Only an exact key of the table is taken, so typed text never names a path.
  if (!Localization_dictionary::localizedText().Contains(typed)) return;
  // The id must be set before the two calls below, which both read it. Text that is no key
  // returned above, keeping the earlier selection.
  id_selected = typed;
  set_dictionary_indx();
  get_loc_line();
}

void voice_check_manager::load_ogg() {
  music_manager::clean_voice_buffer(max_voice_buffer);
  music_manager::kill_current_voices();
  // Started last, because killing the current voices afterwards could cut off this line too.
  music_manager::play_voice(id_selected, object().position());
}

void voice_check_manager::check_missing_ogg() {
  check_clips(missing_folder, false);
}

void voice_check_manager::validate_russian_voice() {
  check_clips(present_folder, true);
}

void voice_check_manager::check_clips(const char* folder, bool want_clip) {
  // Refusing comes before the list is cleared, so the previous result stays available to
  // copy_missing_list.
  if (has_checked_missing_ogg || prevent_missing_check) {
    if (platform::UiText* text = txt_missing.get()) text->set_text(refused_text);
    return;
  }
  list_missing.clear();
  actor_filter = filter_text();
  for (const std::string& key : keys) {
    // Set inside the loop, so an empty table does not use up the single full check; filtered runs
    // never set it. Both checks share the flag.
    if (actor_filter.empty())
      has_checked_missing_ogg = true;
    else if (!matches_check(root::get_localized_text_actor(key), actor_filter))
      continue;
    // The folder brings its own trailing slash: "voice/" and the key "a1" give "voice/a1".
    const std::string path = folder + key;
    // A key that makes no resource path has no clip.
    const bool has_clip =
        platform::is_safe_resource_path(path) && music_manager::load_clip(path) != nullptr;
    // One comparison serves both checks: with want_clip false a key without a clip is listed, with
    // true a key that has one.
    if (has_clip == want_clip) list_missing.push_back(key);
  }
  if (platform::UiText* text = txt_nr_missing.get())
    text->set_text(std::to_string(list_missing.size()));
  if (platform::UiText* text = txt_missing.get()) text->set_text(finished_text);
  copy_missing_list();
}

// Rebuilds the text from list_missing, so speaker and text are looked up again at each call while
// the set of keys stays that of the last check.
void voice_check_manager::copy_missing_list() {
  platform::UiText* text = txt_result_missing_list.get();
  if (text) text->set_text("");
  std::string list;
  for (const std::string& key : list_missing) list += result_line(key);
  if (text) text->set_text(list);
}

MURKMOOR_REGISTER_COMPONENT(voice_check_manager)

}  // namespace game
