#pragma once
// What the story records during a run, kept for a play's expectations and,
// with --trace-state, traced as it happens (kind "state"):
//   state event NAME                 recorded (or "... removed")
//   state item NAME +Q (held H)      in; "-Q" out, H the count held after
//   state line KEY by SPEAKER        a spoken line starts
//   state director start|end NAME    the current director (class on object)
//   state tree start|end NAME        the current conversation tree
//   state input blocked|free
//   state save slot N scene NAME (ORIGIN)
// Events, items, lines and saves come from the engine's story hooks; the
// director, the tree and input are read after every frame and before every
// hooked line, so that each shows in order with what it caused.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace platform {
class Run;
}

namespace game {
class Idirectable;
class Dialog_tree;
}  // namespace game

namespace app {

class StoryRecord {
 public:
  struct Line {
    std::string key;
    std::string speaker;
  };
  struct Save {
    int slot;
    std::string scene;
    std::string origin;
  };

  StoryRecord(platform::Run& run, bool trace);
  // Takes the hooks off again: the run may outlive the record.
  ~StoryRecord();
  StoryRecord(const StoryRecord&) = delete;
  StoryRecord& operator=(const StoryRecord&) = delete;
  // Puts the hooks on the run; call before its first frame.
  void install();
  // Notes changes of the director, the tree and input; after every frame.
  void poll();

  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Save>& saves() const { return saves_; }

 private:
  void trace(std::string text);

  platform::Run& run_;
  bool trace_;
  std::vector<Line> lines_;
  std::vector<Save> saves_;
  platform::Ref<game::Idirectable> director_;
  std::string director_name_;
  platform::Ref<game::Dialog_tree> tree_;
  std::string tree_name_;
  bool blocked_ = false;
};

}  // namespace app
