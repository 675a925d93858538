#pragma once
// What can speak a line: shows the text over itself and plays the line's
// animation trigger, and stops again.
#include <string>

namespace game {

class Italkable {
 public:
  virtual ~Italkable() = default;
  virtual void talk(const std::string& _text, const std::string& _talk_anim) = 0;
  virtual void stop_talk() = 0;
};

}  // namespace game
