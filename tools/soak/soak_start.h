#pragma once
// Where a soak session begins: a new game from the main menu, a slot of a save
// file (each chapter save in content/saves/, so that the saves the chapters add
// are soaked without a change here), or, for the runner's own tests, a scene the
// start-up goes to at once.
#include <filesystem>
#include <string>
#include <vector>

namespace soak {

struct Start {
  std::string name;                 // "new_game", "final_act.gd", "two.gd:slot3", ...
  std::filesystem::path save_file;  // copied into the data folder before the first run
  int slot = 0;                     // the slot the main menu opens
  std::string scene;                // the start-up goes here instead of the splash

  bool new_game() const { return save_file.empty() && scene.empty(); }
};

Start new_game_start();
Start scene_start(const std::string& scene);

// A new game, then every slot holding a game in every *.gd file of `saves`, by
// file name. A file that cannot be read is named in `problems`.
std::vector<Start> starts_in(const std::filesystem::path& saves,
                             std::vector<std::string>& problems);

}  // namespace soak
