/*
 * Builds a game record from a story state, turns it into save bytes and reads such bytes back.
 * saved_game makes the record, apply_trace moves it on by the state records a play printed, and
 * held reduces it to item counts. save_file encodes a record, keep_save writes those bytes or
 * compares them with the file on disk, and slot0 decodes the first record of a file. No state is
 * kept between calls; an environment variable picks writing over comparing.
 */
#include "support/chapter_save.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/saves/save_file.h"
#include "support/source_files.h"

namespace chapter_play {

namespace fs = std::filesystem;

game::Game saved_game(const std::vector<std::string>& events,
                      const std::vector<std::pair<std::string, int>>& items,
                      const std::string& scene, float x, float y) {
  game::Game g;
  for (const std::string& e : events) g.add_event(e);
  for (const auto& [item, q] : items) g.add_item(item, q);
  g.pantalla_actual = scene;
  g.char_position_x = x;
  g.char_position_y = y;
  g.new_game = false;
  // A fixed date: the file does not change from one writing to the next.
  g.play_date = {638515766730000000, game::date_time::kLocal};
  return g;
}

void apply_trace(game::Game& g, const Trace& t) {
  for (const std::string& l : t.of("state")) {
    std::istringstream in(l);
    std::string kind, name, what;
    in >> kind >> name >> what;
    if (kind == "event") {
      if (what == "removed")
        g.remove_event(name);
      else
        g.add_event(name);
    } else if (kind == "item") {
      // The count is signed: "3" adds three, while "-2" goes to remove_item as 2. std::stoi throws
      // when the third word is not a number.
      const int change = std::stoi(what);
      if (change > 0)
        g.add_item(name, change);
      else
        g.remove_item(name, -change);
    }
  }
}

std::map<std::string, int> held(const game::Game& g) {
  std::map<std::string, int> out;
  for (const game::Inventory_item& i : g.inventory)
    if (i.quantity > 0) out[i.name] = i.quantity;
  return out;
}

std::vector<std::uint8_t> save_file(const game::Game& g) {
  std::vector<game::Game> slots(6);
  slots[0] = g;
  return game::encode_save_list(slots);
}

std::vector<std::uint8_t> read_bytes(const fs::path& p) {
  const std::string s = read_text(p);
  return {s.begin(), s.end()};
}

game::Game slot0(const fs::path& p) {
  const std::vector<std::uint8_t> bytes = read_bytes(p);
  game::DecodedSaves d = game::decode_save_list(bytes);
  // A file that does not decode, or holds no records, gives a default game instead of an error.
  return d.games && !d.games->empty() ? d.games->front() : game::Game{};
}

std::string keep_save(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  const char* write = std::getenv("MURKMOOR_WRITE_SAVES");
  if (write && std::string(write) == "1") {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return out ? "" : "could not write " + path.string();
  }
  // Checked before the comparison, because read_text gives empty text for a missing file and the
  // message would then speak of a difference.
  if (!fs::exists(path)) return path.string() + " is missing: write it with MURKMOOR_WRITE_SAVES=1";
  if (read_bytes(path) != bytes)
    return path.string() + " differs from the state it is made from: write it again with " +
           "MURKMOOR_WRITE_SAVES=1";
  return "";
}

}  // namespace chapter_play
