#include "input_script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/input/input.h"

namespace app {

namespace {

bool number(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(word.c_str(), &end);
  return errno == 0 && end == word.c_str() + word.size() && std::isfinite(out) &&
         std::fabs(out) <= 1e7;
}

// Reads `count` numbers from words[at...] into out.
bool numbers(const std::vector<std::string>& words, std::size_t at, std::size_t count,
             double* out) {
  if (at + count > words.size()) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!number(words[at + i], out[i])) return false;
  return true;
}

std::string parse_line(const std::vector<std::string>& w, ScriptStep& s) {
  const std::string& cmd = w[0];
  if (cmd == "wait") {
    if (w.size() >= 3 && w[1] == "until" && w[2] == "idle") {
      s.kind = ScriptStep::Kind::idle;
      s.seconds = 30;
      if (w.size() == 3) return {};
      if (w.size() == 5 && w[3] == "within" && number(w[4], s.seconds) && s.seconds > 0) return {};
      return "expected 'wait until idle' or 'wait until idle within SECONDS'";
    }
    s.kind = ScriptStep::Kind::wait;
    if (w.size() == 2 && number(w[1], s.seconds) && s.seconds >= 0) return {};
    return "expected 'wait SECONDS' or 'wait until idle'";
  }
  if (cmd == "at") {
    s.kind = ScriptStep::Kind::at;
    if (w.size() == 2 && number(w[1], s.seconds) && s.seconds >= 0) return {};
    return "expected 'at SECONDS'";
  }
  if (cmd == "tap" || cmd == "drag") {
    std::size_t at = 1;
    if (w.size() > 1 && (w[1] == "screen" || w[1] == "world")) {
      s.world = w[1] == "world";
      at = 2;
    }
    if (cmd == "tap") {
      s.kind = ScriptStep::Kind::tap;
      double p[2];
      if (w.size() == at + 2 && numbers(w, at, 2, p)) {
        s.from = s.to = {static_cast<float>(p[0]), static_cast<float>(p[1])};
        return {};
      }
      return "expected 'tap [screen|world] X Y'";
    }
    s.kind = ScriptStep::Kind::drag;
    s.seconds = 0.25;
    double p[4];
    bool ok = w.size() >= at + 4 && numbers(w, at, 4, p);
    if (ok && w.size() == at + 6)
      ok = w[at + 4] == "over" && number(w[at + 5], s.seconds) && s.seconds >= 0;
    else if (ok)
      ok = w.size() == at + 4;
    if (!ok) return "expected 'drag [screen|world] X1 Y1 X2 Y2 [over SECONDS]'";
    s.from = {static_cast<float>(p[0]), static_cast<float>(p[1])};
    s.to = {static_cast<float>(p[2]), static_cast<float>(p[3])};
    return {};
  }
  if (cmd == "key") {
    s.kind = ScriptStep::Kind::key;
    if (w.size() != 2) return "expected 'key NAME'";
    if (!platform::Input::known_key(w[1])) return "unknown key '" + w[1] + "'";
    s.key = w[1];
    return {};
  }
  return "unknown command '" + cmd + "' (wait, at, tap, drag, key)";
}

}  // namespace

std::string parse_script(std::string_view text, std::vector<ScriptStep>& out) {
  out.clear();
  std::istringstream in{std::string(text)};
  std::string line;
  int number_of_line = 0;
  while (std::getline(in, line)) {
    ++number_of_line;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words_in(line);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    if (words.empty()) continue;
    ScriptStep step;
    step.line = number_of_line;
    std::string err = parse_line(words, step);
    if (!err.empty()) return "line " + std::to_string(number_of_line) + ": " + err;
    out.push_back(std::move(step));
  }
  return {};
}

}  // namespace app
