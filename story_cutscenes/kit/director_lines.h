#pragma once
// A director's line lists: each key said by the speaker the text table names
// for it (the player when it names none), "talk", skippable, 5 s, unless the
// line says otherwise. The list goes to the line player and is cleared again.
#include <string>
#include <vector>

#include "engine/lines/Talk_item.h"

namespace game {

class cutscene_director;

Talk_item line_of(const std::string& key, const std::string& anim = "talk", bool skip_able = true,
                  float time = Talk_item::time_deff);
// The keys stem+first .. stem+last.
std::vector<std::string> series(const std::string& stem, int first, int last);
void speak(cutscene_director& d, const std::vector<std::string>& keys);
void speak(cutscene_director& d, const std::vector<Talk_item>& lines);

}  // namespace game
