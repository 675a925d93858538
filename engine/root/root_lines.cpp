// root's spoken-line builders: keys into a list of lines for the line player.
#include <string>

#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/text/Localization_dictionary.h"

namespace game {

namespace {

// Upper bound of the scan for numbered keys: a series with more than 100 entries is cut to its
// first 100.
constexpr int kMaxSeries = 100;

// The speaker may be null, since lookup_for_actor falls back to a player that may not be set.
// Apart from speaker and key, all lines built here share the same settings.
Talk_item line(Italkable* speaker, std::string_view key) {
  return Talk_item(speaker, std::string(key), "talk", true, Talk_item::time_deff);
}

bool in_table(const std::string& key) {
  return Localization_dictionary::localizedText().Contains(key);
}

// Builds the numbered key: id "lamp", separator "_" and n 2 give "lamp_2".
std::string series_key(std::string_view id, std::string_view separator, int n) {
  return std::string(id) + std::string(separator) + std::to_string(n);
}

}  // namespace

// The list goes into the shared state first and the manager is given that stored copy. Without a
// manager the lines stay stored but are not played.
void root::play_lines(std::vector<Talk_item> lines) {
  state().talk_items = std::move(lines);
  if (floating_text_manager* manager = state().text_manager.get())
    manager->set_conversation(state().talk_items, true);
}

// aux_line counts only when lines is empty; it is never added after them.
void root::create_player_monologe(const std::vector<std::string>& lines,
                                  std::string_view aux_line) {
  if (!lines.empty()) {
    std::vector<Talk_item> list;
    list.reserve(lines.size());
    for (const std::string& key : lines) list.push_back(line(lookup_for_actor(key), key));
    play_lines(std::move(list));
  } else if (!aux_line.empty() && aux_line != "none") {
    generic_one_liner(aux_line);
  }
}

// The speaker is the player whatever actor the table names for the key, unlike the other builders,
// which look the actor up.
void root::generic_one_liner(std::string_view key) {
  play_lines({line(state().player_script.get(), key)});
}

// Returns 0 when the id itself is a key, the length of the numbered series otherwise, and -1 when
// neither exists. Numbering starts at 1 and the first gap ends it: keys 1, 2 and 4 count as 2.
int root::get_item_desc_count(std::string_view id, std::string_view separator) {
  if (in_table(std::string(id))) return 0;
  int count = 0;
  while (count < kMaxSeries && in_table(series_key(id, separator, count + 1))) ++count;
  return count == 0 ? -1 : count;
}

bool root::create_description_monologue(std::string_view id, std::string_view separator) {
  int count = get_item_desc_count(id, separator);
  // Leaves before play_lines, so the stored lines stay as they were and the caller can choose
  // another reaction.
  if (count == -1) return false;
  std::vector<Talk_item> list;
  if (count == 0) {
    list.push_back(line(lookup_for_actor(id), id));
  } else {
    for (int i = 1; i <= count; ++i) {
      std::string key = series_key(id, separator, i);
      list.push_back(line(lookup_for_actor(key), key));
    }
  }
  play_lines(std::move(list));
  return true;
}

}  // namespace game
