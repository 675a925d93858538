/*
 * Builds the list of starts a soak can run: the new game first, then one start per used slot, file
 * by file. A folder or file that can't be read only adds a line to the problems and the rest goes
 * on, so the list holds at least the new game.
 */
#include "tools/soak/soak_start.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/saves/save_file.h"

namespace soak {

namespace fs = std::filesystem;

Start new_game_start() {
  Start s;
  s.name = "new_game";
  return s;
}

Start scene_start(const std::string& scene) {
  Start s;
  s.name = "scene:" + scene;
  s.scene = scene;
  return s;
}

std::vector<Start> starts_in(const fs::path& saves, std::vector<std::string>& problems) {
  std::vector<Start> out{new_game_start()};
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(saves, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".gd") files.push_back(entry.path());
  if (ec) problems.push_back(saves.string() + ": " + ec.message());
  // Directory order is unspecified; sorting gives the same list for the same files.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    game::DecodedSaves decoded = game::decode_save_list(bytes);
    if (!decoded.games) {
      problems.push_back(file.string() + ": " + decoded.error);
      continue;
    }
    std::vector<int> used;
    // Only the first six entries count. With games at 0 and 3 the starts are named "two.gd:slot0"
    // and "two.gd:slot3"; a lone game keeps the bare file name.
    for (std::size_t i = 0; i < decoded.games->size() && i < 6; ++i)
      if (!(*decoded.games)[i].new_game) used.push_back(static_cast<int>(i));
    if (used.empty()) problems.push_back(file.string() + ": no slot holds a game");
    for (int slot : used) {
      Start s;
      s.save_file = file;
      s.slot = slot;
      s.name = file.filename().string();
      if (used.size() > 1) s.name += ":slot" + std::to_string(slot);
      out.push_back(s);
    }
  }
  return out;
}

}  // namespace soak
