#pragma once
// What every scene of the chapter-two ending does: lines by their keys, the
// camera's shake, and the ending itself (the default fade, the Romeros' spawn
// point, a cleaning change to the next scene of the chain).
#include <string>
#include <vector>

namespace game {

namespace chapter_end {

void say(const std::vector<std::string>& keys);
void tremor();
void next_scene(const std::string& scene);

}  // namespace chapter_end

}  // namespace game
