#pragma once
// What the story records, for an observer the program installs (the
// executable's state trace and its plays' expectations): events recorded and
// removed, items in and out, each spoken line as it starts, and saves. The
// engine calls these where the record changes; unset, each is a no-op. Per run.
#include <functional>
#include <string>
#include <string_view>

namespace game {

class Italkable;

struct story_hooks {
  // An event flag was recorded (true) or removed (false).
  std::function<void(std::string_view name, bool recorded)> event;
  // An item came in (change > 0) or went out (change < 0); `held` is the count after.
  std::function<void(std::string_view name, int change, int held)> item;
  // A line starts: its text key and its speaker (null when it has none).
  std::function<void(std::string_view key, const Italkable* speaker)> line;
  // A slot was saved: which, the scene it resumes in, and the save's origin.
  std::function<void(int slot, std::string_view scene, std::string_view origin)> save;

  static story_hooks& current();

  static void call_event(std::string_view name, bool recorded);
  static void call_item(std::string_view name, int change, int held);
  static void call_line(std::string_view key, const Italkable* speaker);
  static void call_save(int slot, std::string_view scene, std::string_view origin);
};

}  // namespace game
