/*
 * Turns text keys into Talk_items and hands them to a director; the overload for keys builds
 * default items with line_of and passes them to the other.
 */
#include "story_cutscenes/kit/director_lines.h"

#include "engine/cutscenes/cutscene_director.h"

namespace game {

Talk_item line_of(const std::string& key, const std::string& anim, bool skip_able, float time) {
  return Talk_item(key, anim, skip_able, time);
}

// Both ends are included: series("a_", 1, 3) gives a_1, a_2 and a_3, and a last below first gives
// an empty list.
std::vector<std::string> series(const std::string& stem, int first, int last) {
  std::vector<std::string> keys;
  for (int i = first; i <= last; ++i) keys.push_back(stem + std::to_string(i));
  return keys;
}

void speak(cutscene_director& d, const std::vector<std::string>& keys) {
  std::vector<Talk_item> lines;
  lines.reserve(keys.size());
  for (const std::string& k : keys) lines.push_back(line_of(k));
  speak(d, lines);
}

void speak(cutscene_director& d, const std::vector<Talk_item>& lines) {
  d.list_talk = lines;
  d.set_conversation(d.list_talk, true);
  d.list_talk.clear();
}

}  // namespace game
