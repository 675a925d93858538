#pragma once
// The voice-line checking screen, a development screen: steps through the text
// table's keys (all of them, or only one speaker's lines, the filter read from its
// field at every step), shows the selected key with its speaker and text, plays
// its voice, and runs two clip checks over the table: the keys without a clip in
// "voice/", and the keys with a clip in "voice_test/". A check over the whole
// table (empty filter) is allowed once; every later check is refused.
//
// Speaker filters. Browsing: the key's speaker equals the filter; "cid" also
// takes the empty speaker (the player's own lines). The checks add "other": any
// speaker but "cid", empty and "t". An empty filter takes every key.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_text.h"

namespace game {

class voice_check_manager : public platform::Component {
  MURKMOOR_COMPONENT(voice_check_manager, platform::Component)

 public:
  static void describe(platform::ClassBuilder<voice_check_manager>& c);

  static constexpr const char* missing_folder = "voice/";
  static constexpr const char* present_folder = "voice_test/";
  static constexpr const char* refused_text = "Already searched the whole list!";
  static constexpr const char* finished_text = "FINISHED TESTING PRESS PASTE THE LIST ON A TXT!";

  std::string actor_filter;
  std::string id_selected;
  std::string localiced_string;
  int indx_voice = 0;  // the scene's value picks the first key shown (kept in the table)
  bool prevent_missing_check = false;

  platform::Ref<platform::UiInputField> txt_search;
  platform::Ref<platform::UiInputField> txt_filter;
  platform::Ref<platform::UiText> txt_loc_string;
  platform::Ref<platform::UiText> txt_missing;
  platform::Ref<platform::UiText> txt_nr_missing;
  platform::Ref<platform::UiText> txt_result_missing_list;

  // Bound to the screen's buttons.
  void load_ogg();
  void search_voice();
  void next_entry();
  void prev_entry();
  void check_missing_ogg();
  void validate_russian_voice();
  void copy_missing_list();
  void set_dictionary_indx();
  void get_loc_line();

  void scene_start() override;

  // The filter rules (see above).
  static bool matches_browsing(std::string_view speaker, std::string_view filter);
  static bool matches_check(std::string_view speaker, std::string_view filter);
  // "(key)speaker: text" and "key#speaker#text\n", looked up now.
  static std::string shown_line(const std::string& key);
  static std::string result_line(const std::string& key);

  const std::vector<std::string>& keys_in_order() const { return keys; }
  const std::vector<std::string>& missing() const { return list_missing; }
  bool checked_whole_table() const { return has_checked_missing_ogg; }

 private:
  void select_id_by_indx();
  void change_voice_with_filter(int _i);
  // One check over `folder`: keys without a clip there (want_clip false) or with
  // one (true).
  void check_clips(const char* folder, bool want_clip);
  std::string filter_text() const;
  int key_count() const { return static_cast<int>(keys.size()); }

  std::vector<std::string> keys;
  int max_voice_buffer = 3;
  std::vector<std::string> list_missing;
  bool has_checked_missing_ogg = false;
};

}  // namespace game
