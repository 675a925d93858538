/*
 * Keeps the list of saved games, the game being played and the current slot in one state object
 * per run, and moves records between them and the save file. load_game copies a slot into
 * actualgame, and save_game copies it back and writes the whole list. Load replaces the list only
 * after a full decode, so a refused file leaves the slots in memory alone. Slot numbers from
 * callers pass through valid_slot before they index the list.
 */
#include "engine/saves/saveload_bh.h"

#include <algorithm>

#include "engine/saves/save_file.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/run.h"
#include "platform/services/files.h"

namespace game {

namespace {
platform::Run& run() {
  return platform::Run::current();
}
platform::Files& files() {
  return run().files();
}
}  // namespace

saveload_state& saveload_bh::state() {
  return run().state<saveload_state>();
}

// Accepts 0 to size - 1, measured against the list as it is now and not against kSlotCount. While
// the list is empty every n is refused.
bool saveload_bh::valid_slot(int n, const char* operation) {
  if (n >= 0 && n < static_cast<int>(state().savedGames.size())) return true;
  run().log().warning(std::string("saves: ") + operation + " refused for slot " +
                      std::to_string(n) + " of " + std::to_string(state().savedGames.size()));
  return false;
}

void saveload_bh::create_new_file() {
  auto& s = state();
  s.savedGames.emplace_back();
  s.current_save = static_cast<int>(s.savedGames.size()) - 1;
}

// Repairs the state before indexing: an empty list gains one record, and a stray index is clamped,
// so 7 with six records becomes 5. The reference points into the vector, so do not hold it across
// create_new_file or Load.
Game& saveload_bh::get_currentGame() {
  auto& s = state();
  if (s.savedGames.empty()) s.savedGames.emplace_back();
  if (s.current_save < 0 || s.current_save >= static_cast<int>(s.savedGames.size()))
    s.current_save = std::clamp(s.current_save, 0, static_cast<int>(s.savedGames.size()) - 1);
  return s.savedGames[static_cast<std::size_t>(s.current_save)];
}

void saveload_bh::start_game(int n) {
  if (valid_slot(n, "start")) state().current_save = n;
}

// Matches by address, not by content: only a reference into savedGames selects a slot, and a copy
// of a record changes nothing.
void saveload_bh::select_file(const Game& game) {
  auto& games = state().savedGames;
  for (std::size_t i = 0; i < games.size(); ++i)
    if (&games[i] == &game) state().current_save = static_cast<int>(i);
}

// Overwrites the record instead of erasing it, so the other slots keep their numbers. Only memory
// changes; the file keeps the old record until the next Save.
void saveload_bh::delete_file(int n) {
  if (valid_slot(n, "delete")) state().savedGames[static_cast<std::size_t>(n)] = Game();
}

bool saveload_bh::Save() {
  std::vector<std::uint8_t> bytes = encode_save_list(state().savedGames);
  return files().write(state().filename, bytes);
}

// Tries the plain ".damaged" suffix first, then ".damaged1", ".damaged2" and so on until a name is
// free.
std::string saveload_bh::set_aside_name() {
  // Never over an earlier damaged file: each keeps what it held.
  std::string base = state().filename + ".damaged";
  if (!files().exists(base)) return base;
  for (int i = 1;; ++i) {
    std::string name = base + std::to_string(i);
    if (!files().exists(name)) return name;
  }
}

void saveload_bh::Load() {
  auto& s = state();
  if (!files().exists(s.filename)) {
    run().log().info("No SaveFile Found!");
    return;
  }
  run().log().info("loading from: " + files().path_of(s.filename));
  std::optional<platform::Bytes> bytes = files().read(s.filename);
  DecodedSaves decoded;
  // A failed read and a failed decode both leave games empty, so one branch below handles the two.
  if (bytes) {
    decoded = decode_save_list(*bytes);
  } else {
    decoded.error = "the file could not be read";
  }
  if (!decoded.games) {
    std::string aside = set_aside_name();
    // Save writes to this same name, so the damaged file has to be moved away to survive the next
    // save.
    bool moved = files().rename(s.filename, aside);
    run().log().error(
        "the save file " + files().path_of(s.filename) +
        " is damaged and was not loaded: " + decoded.error +
        (moved ? "; it is kept as " + files().path_of(aside) : "; it could not be set aside"));
    return;
  }
  s.savedGames = std::move(*decoded.games);
  for (int slot : decoded.null_slots)
    run().log().warning("the save file holds no record for slot " + std::to_string(slot) +
                        "; it starts empty");
  // Only short lists are changed: four records grow to six, while a longer list is not cut here.
  if (s.savedGames.size() < kSlotCount) {
    run().log().warning("the save file holds " + std::to_string(s.savedGames.size()) +
                        " records; the missing slots start empty");
    s.savedGames.resize(kSlotCount);
  }
  // Runs after the resize, so the records just added go through it as well.
  for (Game& g : s.savedGames) g.Upgrage();
}

std::string saveload_bh::snapshot_file(int n) {
  return state().snapshot_name + std::to_string(n);
}

void saveload_bh::take_snapshot(int n) {
  run().render().capture_to_file(snapshot_file(n));
}

// Each failure, from a missing file to undecodable data, ends in a null sprite.
platform::SpriteRef saveload_bh::get_snapshot(int n, snapshot_rect rect) {
  std::string name = snapshot_file(n);
  if (!files().exists(name)) return nullptr;
  std::optional<platform::Bytes> bytes = files().read(name);
  if (!bytes) return nullptr;
  std::optional<platform::Image> image = platform::decode_image(*bytes, run().log());
  if (!image) return nullptr;
  auto sprite = std::make_shared<platform::Sprite>();
  // Drops the leading slash of the file name: "/snapshot_3" gives "snapshot_3".
  sprite->name = name.substr(1);
  sprite->x = rect.x;
  sprite->y = rect.y;
  sprite->width = static_cast<float>(image->width);
  sprite->height = static_cast<float>(image->height);
  sprite->pixels_per_unit = 60;
  sprite->pivot = {0.5f, 0.5f};
  sprite->image = std::make_shared<const platform::Image>(std::move(*image));
  return sprite;
}

void saveload_bh::start_new_game() {
  state().actualgame = Game();
}

// Works on a copy, so play does not touch the slot until save_game writes it back.
void saveload_bh::load_game(int n) {
  if (!valid_slot(n, "load")) return;
  state().actualgame = state().savedGames[static_cast<std::size_t>(n)];
  state().actualgame->check_saveFile();
}

void saveload_bh::save_game(int n) {
  if (!valid_slot(n, "save")) return;
  // With no game started, a fresh record is saved, which keeps the dereference below valid.
  if (!state().actualgame) state().actualgame = Game();
  state().savedGames[static_cast<std::size_t>(n)] = *state().actualgame;
  Save();
}

void saveload_bh::add_acheviement(const std::string& name) {
  state().achievements_completed.set_achiev(name);
}

std::vector<std::string> saveload_bh::get_all_achievements() {
  return state().achievements_completed.get_all_achievements();
}

int saveload_bh::get_times_played() {
  return state().achievements_completed.times_played;
}

}  // namespace game
