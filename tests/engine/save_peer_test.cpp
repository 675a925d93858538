// The save file against the format's reference runtime (Mono's BinaryFormatter):
// it reads the file the game writes into its own `Game` records with every value
// intact, and the file it writes loads into the game's six slots.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "platform/core/utf8.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/saves/save_file.h"
#include "platform/services/clock.h"
#include "platform/services/files.h"
#include "support/game_fixture.h"

namespace {

using game::Game;

const std::string kPeerDir = std::string(MURKMOOR_BINARY_DIR) + "/nrbf_peer";

// A file that cannot be opened gives an empty vector and no error here, since the iterator of a
// failed stream already equals the end iterator. A missing stream file therefore shows only in
// what the caller does with the empty bytes.
std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Adds a failure instead of skipping, so a build without the peer cannot pass unnoticed. It only
// looks for the program; whether mono itself runs is found out in peer_read. Callers return at
// once on false.
bool peer_built() {
  bool ok = std::filesystem::exists(kPeerDir + "/Assembly-CSharp.exe");
  if (!ok)
    ADD_FAILURE() << "the reference peer is missing in " << kPeerDir
                  << " (build the nrbf_peer target; it needs mono-mcs and mono-runtime)";
  return ok;
}

// The peer's text of the graph it read from `bytes`.
std::string peer_read(const std::vector<std::uint8_t>& bytes) {
  // The process id keeps test processes running side by side from overwriting each other's file.
  // Within one process the name is reused, which works because each call truncates the file and
  // removes it again.
  std::string path = kPeerDir + "/save_" + std::to_string(getpid()) + ".gd";
  {
    // The inner block closes the stream, and so flushes it, before mono opens the file. Without it
    // the peer could read a file that is still partly in the buffer.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::string output;
  // Standard error is merged into the output so that an exception text from the peer reaches the
  // failure message below.
  std::string command = "mono " + kPeerDir + "/Assembly-CSharp.exe read " + path + " 2>&1";
  // Stays -1 if the pipe cannot be opened, which does not count as a normal exit, so the check
  // below fails in that case too.
  int status = -1;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) output.append(buf, n);
    // Comes after the output is read to its end; closing earlier could break the peer off while it
    // still writes. The result is a wait status, not an exit code, hence the macros below.
    status = pclose(pipe);
  }
  std::remove(path.c_str());
  // EXPECT and not ASSERT, because a fatal assertion can only return from a void function. After a
  // failure the caller still gets the text, however incomplete.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  return output;
}

// The peer's text as objects: "#3 class Game" with "  name = value" lines.
struct Graph {
  struct Node {
    std::string header;
    std::map<std::string, std::string> members;  // also "[i]" for array places
  };
  // Keyed by the id with its "#", so a member value that refers to another object can be looked up
  // as it stands.
  std::map<std::string, Node> nodes;
  std::string root;

  // Goes line by line: a "#" line opens a node, and the indented lines after it belong to that
  // node until the next "#". For example "  new_game = bool true" is split at position 10 into the
  // name "new_game" and the value "bool true". Lines of another shape are ignored.
  explicit Graph(const std::string& text) {
    std::istringstream in(text);
    std::string line, current;
    while (std::getline(in, line)) {
      if (line.starts_with("root = ")) {
        root = line.substr(7);
      } else if (line.starts_with("#")) {
        current = line.substr(0, line.find(' '));
        nodes[current].header = line.substr(line.find(' ') + 1);
      } else if (line.starts_with("  ")) {
        // The first " = " splits the line, so a string value that contains the same characters
        // stays whole.
        auto eq = line.find(" = ");
        nodes[current].members[line.substr(2, eq - 2)] = line.substr(eq + 3);
      }
    }
  }
  // An unknown id throws std::out_of_range, which fails the test instead of comparing against an
  // empty node.
  const Node& at(const std::string& id) const { return nodes.at(id); }
  // The first `_size` places of a generic list.
  std::vector<std::string> list(const std::string& id) const {
    const Node& l = at(id);
    // The array behind a generic list can be longer than the list, so `_size` and not the array
    // decides how many places count. substr(4) drops the type word and its blank in front of the
    // number.
    int size = std::stoi(l.members.at("_size").substr(4));
    const Node& items = at(l.members.at("_items"));
    std::vector<std::string> out;
    for (int i = 0; i < size; ++i) out.push_back(items.members.at("[" + std::to_string(i) + "]"));
    return out;
  }
};

// "str \"...\"" with \uXXXX escapes back to UTF-8.
std::string text(const std::string& value) {
  // Cuts the five characters up to and including the opening quote, and the closing quote: of the
  // 8 characters in `str "ab"`, 8 - 6 = 2 remain from position 5.
  std::string s = value.substr(5, value.size() - 6), out;
  std::vector<char32_t> units;
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "\\u") == 0) {
      units.push_back(static_cast<char32_t>(std::stoul(s.substr(i + 2, 4), nullptr, 16)));
      i += 6;
    } else {
      units.push_back(static_cast<unsigned char>(s[i++]));
    }
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A high surrogate is joined with the unit after it: D83D DC08 gives 0x10000 + (0x3D << 10) +
    // 8 = 0x1F408, the character in slot 5 of varied_games. A high surrogate in last place has no
    // partner and is passed on alone.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size())
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    platform::utf8::append(out, c);
  }
  return out;
}

// Floats are compared by their bits, so no decimal rounding can hide a difference: -2.25f becomes
// "f32 0xC0100000". The text takes 14 characters and the terminator, which fits the 16 of the
// buffer.
std::string f32(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  char buf[16];
  std::snprintf(buf, sizeof buf, "f32 0x%08X", bits);
  return buf;
}

// The peer's reading of one Game, back in the game's own record.
Game game_from(const Graph& graph, const std::string& id) {
  const Graph::Node& n = graph.at(id);
  EXPECT_EQ(n.header, "class Game");
  Game g;
  std::istringstream date(n.members.at("play_date"));
  std::string word;
  // Read as an int first, because extracting into a uint8_t would take the digit as a character:
  // "1" would become 49.
  int kind = 0;
  date >> word >> g.play_date.ticks >> word >> kind;
  g.play_date.kind = static_cast<std::uint8_t>(kind);
  for (const auto& e : graph.list(n.members.at("saved_events"))) g.saved_events.push_back(text(e));
  // Strings stand in the list itself, but items are objects of their own, so each place holds an
  // id to follow.
  for (const auto& ref : graph.list(n.members.at("inventory"))) {
    const Graph::Node& item = graph.at(ref);
    EXPECT_EQ(item.header, "class Inventory_item");
    g.inventory.emplace_back(text(item.members.at("name")),
                             std::stoi(item.members.at("quantity").substr(4)));
  }
  g.pantalla_actual = text(n.members.at("pantalla_actual"));
  g.chapter = std::stoi(n.members.at("chapter").substr(4));
  g.time_played = std::stoi(n.members.at("time_played").substr(4));
  // substr(6) skips "f32 0x", and the hexadecimal digits are copied back as raw bits, the reverse
  // of f32.
  for (float* f : {&g.char_position_x, &g.char_position_y}) {
    std::uint32_t bits = static_cast<std::uint32_t>(std::stoul(
        n.members.at(f == &g.char_position_x ? "char_position_x" : "char_position_y").substr(6),
        nullptr, 16));
    std::memcpy(f, &bits, 4);
  }
  g.new_game = n.members.at("new_game") == "bool true";
  g.change = n.members.at("change") == "bool true";
  std::vector<std::string> vars;
  for (const auto& v : graph.list(n.members.at("variables"))) vars.push_back(text(v));
  g.set_variables(vars);
  return g;
}

// Slot 0 sets each kind of field, slots 2 and 5 hold the awkward values, and slots 1, 3 and 4 stay
// fresh so that untouched records are checked between filled ones.
std::vector<Game> varied_games() {
  std::vector<Game> games(6);
  games[0].add_event("cid_intro");
  games[0].add_event("trapdoor_fixed");
  games[0].add_item("cane", 2);
  games[0].add_item("soap", 1);
  games[0].pantalla_actual = "tabern";
  games[0].chapter = 3;
  games[0].time_played = 125;
  games[0].char_position_x = 1.5f;
  games[0].char_position_y = -2.25f;
  games[0].new_game = false;
  games[0].change = false;
  games[0].AddVariable("v");
  games[0].AddVariable("v");
  games[0].save_date();
  games[2].add_event("\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");  // Cyrillic
  games[2].add_item("caf\xC3\xA9", -3);
  // Longer than 127 bytes, so the format needs two bytes for the length: 200 is written as C8 01.
  games[2].pantalla_actual = std::string(200, 'x');
  games[2].char_position_x = 1e-7f;
  games[2].play_date = {platform::Clock::ticks_of({2025, 2, 28, 23, 59, 59, 999}),
                        game::date_time::kLocal};
  games[5].add_event("\xF0\x9F\x90\x88");  // outside the basic plane
  games[5].time_played = 2147483647;
  return games;
}

class SavePeerTest : public testkit::GameTest {};

TEST_F(SavePeerTest, TheReferenceRuntimeReadsOurFileIntoGameRecords) {
  if (!peer_built()) return;
  std::vector<Game> games = varied_games();
  Graph graph(peer_read(game::encode_save_list(games)));
  const Graph::Node& list = graph.at(graph.root);
  // The runtime finds the classes by these full names, so the assembly part has to match as well
  // as the class name.
  EXPECT_TRUE(
      list.header.starts_with("class System.Collections.Generic.List`1[[Game, "
                              "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
                              "PublicKeyToken=null]]"))
      << list.header;
  std::vector<std::string> ids = graph.list(graph.root);
  ASSERT_EQ(ids.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(game_from(graph, ids[i]), games[i]) << "slot " << i;
  // Looks at the peer's raw text, without the conversion in game_from.
  EXPECT_EQ(graph.at(ids[0]).members.at("char_position_y"), f32(-2.25f));
}

TEST_F(SavePeerTest, TheReferenceRuntimesFileLoadsIntoTheSixSlots) {
  if (!peer_built()) return;
  start_game();
  ASSERT_TRUE(run().files().write("/quillMere_murkmoorKeep_.gd",
                                  read_file(kPeerDir + "/streams/save_slots.bin")));
  // The file went in after start-up, so this call is what brings the peer's records into the
  // slots.
  game::saveload_bh::Load();
  const auto& slots = game::saveload_bh::state().savedGames;
  ASSERT_EQ(slots.size(), 6u);

  // The peer's own text of what it wrote is the expected value of every slot.
  auto expected_text = read_file(kPeerDir + "/streams/save_slots.txt");
  Graph graph(std::string(expected_text.begin(), expected_text.end()));
  std::vector<std::string> ids = graph.list(graph.root);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(slots[i], game_from(graph, ids[i])) << "slot " << i;

  // Literal values, which do not pass through Graph and game_from: a misreading there could
  // otherwise distort the expected side unnoticed.
  const Game& g = slots[1];
  EXPECT_EQ(g.pantalla_actual, "bar_exterior");
  EXPECT_EQ(g.play_date.ticks, platform::Clock::ticks_of({2024, 5, 17, 21, 4, 33, 0}));
  EXPECT_EQ(g.play_date.kind, game::date_time::kLocal);
  EXPECT_EQ(g.saved_events,
            (std::vector<std::string>{"talked_to_sid", "opened_gate", "found_key_in_wallet"}));
  EXPECT_EQ(g.inventory, (std::vector<game::Inventory_item>{{"wallet", 1}, {"coin", 5}}));
  EXPECT_EQ(g.variables(), (std::vector<std::string>{"pickup_wallet", "pickup_coin"}));
  EXPECT_EQ(g.char_position_x, -4.75f);
  EXPECT_FALSE(g.new_game);
  EXPECT_TRUE(slots[4].change);
  EXPECT_EQ(slots[4].chapter, 2);
}

// The runtime writes and reads these nulls: each slot but the null one keeps what
// it holds, the null slot starts fresh, and the file stays where it is.
TEST_F(SavePeerTest, TheReferenceRuntimesNullsLoadAsEmptyValues) {
  if (!peer_built()) return;
  start_game();
  ASSERT_TRUE(run().files().write("/quillMere_murkmoorKeep_.gd",
                                  read_file(kPeerDir + "/streams/save_nulls.bin")));
  game::saveload_bh::Load();
  const auto& slots = game::saveload_bh::state().savedGames;
  ASSERT_EQ(slots.size(), 6u);

  EXPECT_EQ(slots[0].pantalla_actual, "tabern");
  EXPECT_TRUE(slots[0].get_event("kept"));
  EXPECT_EQ(slots[1], Game()) << "the null slot";
  EXPECT_EQ(log().count("the save file holds no record for slot 1"), 1);

  const Game& lists = slots[2];  // null lists and a null scene name
  EXPECT_FALSE(lists.new_game);
  EXPECT_TRUE(lists.saved_events.empty());
  EXPECT_TRUE(lists.inventory.empty());
  EXPECT_TRUE(lists.variables().empty());
  EXPECT_EQ(lists.pantalla_actual, "");

  const Game& inside = slots[3];  // nulls inside the lists, a null item name
  // A null string keeps its place as an empty one, so "after" is still the second event.
  EXPECT_EQ(inside.saved_events, (std::vector<std::string>{"", "after"}));
  EXPECT_EQ(inside.inventory, (std::vector<game::Inventory_item>{{"", 2}}));
  EXPECT_EQ(inside.variables(), std::vector<std::string>{""});
  // The last slot comes after all the nulls, so it shows that the reader did not lose its place.
  EXPECT_TRUE(slots[5].get_event("last"));

  // Nulls are valid content and must not send the file down the path for damaged ones.
  EXPECT_TRUE(run().files().exists("/quillMere_murkmoorKeep_.gd"));
  EXPECT_FALSE(run().files().exists("/quillMere_murkmoorKeep_.gd.damaged"));
}

}  // namespace
