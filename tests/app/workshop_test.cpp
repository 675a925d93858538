// The workshop content folder end to end: its script uses every reusable
// hotspot once, and the trace shows what each one did, in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

const std::string kWorkshop = std::string(MURKMOOR_SOURCE_DIR) + "/content/workshop";

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Trace {
  int code = -1;
  std::string err;
  std::vector<std::string> lines;
  // The lines without the verb menu's and the pointer label's, which only
  // show the choosing.
  std::vector<std::string> effects() const {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.find("verb_buttons") == l.npos && l.find("txt_mouse") == l.npos) out.push_back(l);
    return out;
  }
};

Trace play_workshop() {
  const fs::path dir = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" / "workshop";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --content '" + kWorkshop +
                          "' --script '" + kWorkshop + "/scripts/workshop.txt' --data '" +
                          (dir / "data").string() + "' --config '" + (dir / "config").string() +
                          "' >'" + (dir / "out.txt").string() + "' 2>'" +
                          (dir / "err.txt").string() + "' </dev/null";
  const int status = std::system(cmd.c_str());
  Trace t;
  t.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  t.err = read(dir / "err.txt");
  std::istringstream in(read(dir / "out.txt"));
  for (std::string l; std::getline(in, l);) t.lines.push_back(l);
  return t;
}

TEST(Workshop, EveryReusableHotspotDoesItsPart) {
  const Trace t = play_workshop();
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "") << "no warning nor error on the way";
  EXPECT_THAT(
      t.effects(),
      ElementsAre(
          "0.033 scene launch", "0.150 scene splash_copyright", "0.767 scene workshop",
          "0.783 sound music_main on sound_manager",
          // The basket gives both items silently; the rusty chain on the barrel
          // gives the oiled chain, with the pick-up sound and the barrel's line.
          "3.667 sound grab_item on TempAudio",
          "3.967 text labels/txt_player: Nothing special about it.",
          "8.983 text labels/txt_player (cleared)",
          // The basement key opens the cellar door.
          "10.233 sound door_open on TempAudio",
          // The lamp switches without a sound; the clock rings its bell.
          "14.833 sound bell on TempAudio",
          // The oiled chain fixes the machine: nothing to give, so the sound alone.
          "16.333 sound grab_item on TempAudio",
          // The fridge opens, Cid says his line for its 5 s, the fridge closes.
          "17.867 sound fridge_open on TempAudio",
          "18.417 text labels/txt_player: I'm not opening that. I want to keep my nose.",
          "23.433 text labels/txt_player (cleared)", "23.433 sound fridge_close on TempAudio",
          // The kitchen door answers in a label of its own.
          "25.067 text labels/txt_extra0: Bzzt! Welcome to Hellgate Doors and Portals! Your "
          "gateway to the underworld, since forever.",
          "30.083 text labels/txt_extra0 (cleared)",
          // The horses are a plain hotspot.
          "31.217 text labels/txt_player: Nothing special about it.",
          "36.233 text labels/txt_player (cleared)"));
  // The lamp's use label follows its state: the verb chosen shows under the pointer.
  std::vector<std::string> chosen;
  for (const std::string& l : t.lines)
    if (l.find("txt_mouse: ") != l.npos) chosen.push_back(l.substr(l.find(": ") + 2));
  EXPECT_THAT(chosen,
              ElementsAre("Grab Rusty chain", "Turn on Lamp", "Turn off Lamp", "Grab Old clock",
                          "Grab Old fridge", "Look at Kitchen door", "Look at Horses"));
}

}  // namespace
