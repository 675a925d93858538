#pragma once
// A play's expectations: what the story must show at that point of the play.
// Each is checked at once; a failed one says what was found instead.
#include <cstddef>
#include <string>

#include "input_script.h"

namespace platform {
class Run;
}

namespace app {

class StoryRecord;

class Expectations {
 public:
  Expectations(platform::Run& run, const StoryRecord& record);

  // "" when it holds, else what was found.
  std::string check(const Expectation& e);

 private:
  platform::Run& run_;
  const StoryRecord& record_;
  // `expect line` looks at the lines spoken after the one the previous
  // `expect line` found; `expect save` likewise after the previous save found.
  std::size_t lines_seen_ = 0;
  std::size_t saves_seen_ = 0;
};

}  // namespace app
