#pragma once
// One saved game: the story flags, the inventory and the achievement-progress
// variables of a play, with where and when it was last saved.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/saves/Inventory_item.h"

namespace game {

// A date and time as the save file keeps it: 100-ns ticks since 0001-01-01 and
// the kind (0 unspecified, 1 UTC, 2 local).
struct date_time {
  static constexpr std::uint8_t kUnspecified = 0;
  static constexpr std::uint8_t kLocal = 2;
  std::int64_t ticks = 0;
  std::uint8_t kind = kUnspecified;
  friend bool operator==(const date_time&, const date_time&) = default;
};

class Game {
 public:
  date_time play_date;
  std::vector<std::string> saved_events;
  std::vector<Inventory_item> inventory;
  std::string pantalla_actual = "cid_hall";
  std::int32_t chapter = 0;
  std::int32_t time_played = 0;
  float char_position_x = 0;
  float char_position_y = 0;
  bool new_game = true;
  bool change = false;

  void add_event(std::string_view name);
  bool get_event(std::string_view name) const;
  void remove_event(std::string_view name);

  void add_item(std::string_view name, std::int32_t q);
  // The entry itself, or null. Valid until the inventory next changes.
  Inventory_item* get_item(std::string_view name);
  // Index n in order of receipt; at or past the end the last entry; null for an
  // empty inventory or a negative index.
  Inventory_item* get_item(int n);
  int get_item_count() const { return static_cast<int>(inventory.size()); }
  void remove_item(std::string_view name, std::int32_t q);

  void AddVariable(std::string_view name) { variables_.emplace_back(name); }
  // Any variable that holds `name` as a substring (exact, case-sensitive).
  bool IsVariable(std::string_view name) const;
  const std::vector<std::string>& variables() const { return variables_; }
  void set_variables(std::vector<std::string> variables) { variables_ = std::move(variables); }

  // play_date = the local date and time now (the run's clock).
  void save_date();
  // Adds, saturating at the int32 limits: a record near them never wraps.
  void save_time_played(std::int32_t seconds);
  bool get_change() const { return change; }
  void set_change(bool value) { change = value; }

  // Lists are never missing here (the save file's reader gives empty ones for
  // absent or null lists), so these only keep the record's interface.
  void check_saveFile() {}
  void Upgrage() {}

  friend bool operator==(const Game&, const Game&) = default;

 private:
  std::vector<std::string> variables_;
};

}  // namespace game
