#pragma once
// The six saved-game slots, the current slot, the save file and the slot
// screenshots. Class-wide only; its state lives for one run.
#include <optional>
#include <string>
#include <vector>

#include "engine/saves/Achievements.h"
#include "engine/saves/Game.h"
#include "platform/render/sprite.h"

namespace game {

struct saveload_state {
  std::vector<Game> savedGames;
  std::optional<Game> actualgame;
  Achievements achievements_completed;
  int current_save = 0;
  std::string filename = "/quillMere_murkmoorKeep_.gd";
  std::string snapshot_name = "/snapshot_";
};

struct snapshot_rect {
  float x = 0, y = 0, width = 0, height = 0;
};

class saveload_bh {
 public:
  static constexpr int kSlotCount = 6;

  saveload_bh() = delete;
  static saveload_state& state();

  // Appends a new record and makes it current.
  static void create_new_file();
  // The current slot's record; there always is one.
  static Game& get_currentGame();
  // Out-of-range slots are refused with a log line and change nothing.
  static void start_game(int n);
  static void select_file(const Game& game);
  static void delete_file(int n);

  // Writes every slot (through a temporary file and a rename); false when it
  // could not be written, the old file then being whole.
  static bool Save();
  // Reads the save file when there is one. A file of fewer than six records
  // keeps them and gets fresh records for the missing slots, as does a null
  // slot (logged); a file that cannot be read is logged, set aside under another
  // name, and the slots stay as they were.
  static void Load();

  static void take_snapshot(int n);
  // Slot n's screenshot as a sprite (60 pixels per unit, pivot at the centre), or
  // none when there is no readable file.
  static platform::SpriteRef get_snapshot(int n, snapshot_rect rect = {});
  static std::string snapshot_file(int n);

  static void start_new_game();
  static void load_game(int n);
  static void save_game(int n);

  static void add_acheviement(const std::string& name);
  static std::vector<std::string> get_all_achievements();
  static int get_times_played();

  // The name a damaged save file is moved to.
  static std::string set_aside_name();

 private:
  static bool valid_slot(int n, const char* operation);
};

}  // namespace game
