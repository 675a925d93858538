/*
 * Turns script text into a list of steps without running them. parse_script cuts off comments,
 * splits each line into words and hands them to parse_line, which picks the step's kind from the
 * first word and passes expect lines to parse_expect. Both fill the step in place and return an
 * empty string on success, else a message. A failed step may be half filled; parse_script drops it
 * and stops at that line. Names of several words are rejoined with single spaces, so the spacing
 * in the file does not survive.
 */
#include "input_script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/input/input.h"

namespace app {

namespace {

// The whole word has to be one number: "12px" stops strtod early, "inf" and "nan" fail isfinite,
// and overflow shows in errno, which strtod does not reset itself. The bound of 1e7 also keeps
// later casts to float in range.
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

// The words from `at` on, as one name.
std::string joined(const std::vector<std::string>& words, std::size_t at) {
  std::string out;
  for (std::size_t i = at; i < words.size(); ++i) {
    if (!out.empty()) out += ' ';
    out += words[i];
  }
  return out;
}

bool whole_number(const std::string& word, int& out) {
  double v = 0;
  // Forms such as "2.0" and "1e3" count as whole. The limit of 1e6 keeps the cast to int in range.
  if (!number(word, v) || v != std::floor(v) || v < 0 || v > 1e6) return false;
  out = static_cast<int>(v);
  return true;
}

std::string parse_expect(const std::vector<std::string>& w, ScriptStep& s) {
  using K = Expectation::Kind;
  s.kind = ScriptStep::Kind::expect;
  Expectation& e = s.expect;
  const std::string what = w.size() > 1 ? w[1] : std::string();
  const bool no = what == "no";
  const std::string subject = no ? (w.size() > 2 ? w[2] : std::string()) : what;
  // Index of the first word after the subject: 2 for "expect event NAME", 3 for "expect no event
  // NAME".
  const std::size_t at = no ? 3 : 2;
  if (subject == "scene" && !no && w.size() > at) {
    e.kind = K::scene;
    e.name = joined(w, at);
    return {};
  }
  // Event and item names are single words, so the exact size rejects stray ones; scene names and
  // line keys take the rest of the line.
  if (subject == "event" && w.size() == at + 1) {
    e.kind = no ? K::no_event : K::event;
    e.name = w[at];
    return {};
  }
  if (subject == "item" && no && w.size() == at + 1) {
    e.kind = K::no_item;
    e.name = w[at];
    return {};
  }
  if (subject == "item" && !no && (w.size() == at + 1 || w.size() == at + 2)) {
    e.kind = K::item;
    e.name = w[at];
    if (w.size() == at + 1) return {};
    int n = 0;
    // A count of 0 is refused; absence is written as 'expect no item NAME'.
    if (!whole_number(w[at + 1], n) || n < 1) return "expected 'expect item NAME [COUNT]'";
    e.count = n;
    return {};
  }
  if (subject == "line" && !no && w.size() > at) {
    e.kind = K::line;
    e.name = joined(w, at);
    return {};
  }
  if (subject == "input" && !no && w.size() == 3 && w[2] == "free") {
    e.kind = K::input_free;
    return {};
  }
  if (subject == "save" && !no && w.size() == 3) {
    e.kind = K::save;
    int slot = 0;
    if (!whole_number(w[2], slot)) return "expected 'expect save SLOT'";
    e.count = slot;
    return {};
  }
  return "expected 'expect scene NAME', 'expect [no] event NAME', 'expect item NAME [COUNT]', "
         "'expect no item NAME', 'expect line KEY', 'expect input free' or 'expect save SLOT'";
}

std::string parse_line(const std::vector<std::string>& w, ScriptStep& s) {
  const std::string& cmd = w[0];
  if (cmd == "wait") {
    if (w.size() >= 3 && w[1] == "until" && w[2] == "idle") {
      s.kind = ScriptStep::Kind::idle;
      // The bound when no 'within' follows; number overwrites it when one does.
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
  // A tap whose first word is no number and no "screen" or "world" names its target.
  if (cmd == "tap" && w.size() >= 2 && w[1] != "screen" && w[1] != "world") {
    double ignored = 0;
    // A target whose first word reads as a number, such as "12", cannot be named this way and goes
    // on to the coordinate form.
    if (!number(w[1], ignored)) {
      s.kind = ScriptStep::Kind::tap_object;
      s.name = joined(w, 1);
      return {};
    }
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
      return "expected 'tap [screen|world] X Y' or 'tap NAME'";
    }
    s.kind = ScriptStep::Kind::drag;
    s.seconds = 0.25;
    double p[4];
    // Four words after the optional "screen" or "world" give the two points; six must end in "over
    // SECONDS". Five match neither size and fail in the else branch. The duration stays 0.25
    // unless given.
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
  if (cmd == "look" || cmd == "talk" || cmd == "use") {
    // The item is one word, the target may be several: "use rusty_chain on oil barrel" gives item
    // rusty_chain and name "oil barrel". Tested before the verb form, which would otherwise take
    // all of it as one name.
    if (cmd == "use" && w.size() >= 4 && w[2] == "on") {
      s.kind = ScriptStep::Kind::use_item;
      s.item = w[1];
      s.name = joined(w, 3);
      return {};
    }
    if (w.size() < 2)
      return "expected '" + cmd + " NAME'" + (cmd == "use" ? " or 'use ITEM on NAME'" : "");
    s.kind = ScriptStep::Kind::verb;
    s.verb = cmd == "use" ? "grab" : cmd;
    s.name = joined(w, 1);
    return {};
  }
  if (cmd == "combine") {
    if (w.size() != 4 || w[2] != "with") return "expected 'combine ITEM with ITEM'";
    if (w[1] == w[3]) return "an item is not combined with itself";
    s.kind = ScriptStep::Kind::combine;
    s.item = w[1];
    s.other_item = w[3];
    return {};
  }
  if (cmd == "examine") {
    if (w.size() != 2) return "expected 'examine ITEM'";
    s.kind = ScriptStep::Kind::examine;
    s.item = w[1];
    return {};
  }
  if (cmd == "choose") {
    if (w.size() < 2) return "expected 'choose KEY'";
    s.kind = ScriptStep::Kind::choose;
    s.key = joined(w, 1);
    return {};
  }
  if (cmd == "skip") {
    if (w.size() != 1) return "expected 'skip' alone";
    s.kind = ScriptStep::Kind::skip;
    return {};
  }
  if (cmd == "type") {
    // The first "into" ends the text, so the text cannot contain that word while the name can.
    // "type into filter" finds it at once and leaves typed empty.
    auto into = std::find(w.begin() + 1, w.end(), std::string("into"));
    if (into == w.end() || into + 1 == w.end()) return "expected 'type [TEXT] into NAME'";
    s.kind = ScriptStep::Kind::type;
    s.typed = joined(std::vector<std::string>(w.begin() + 1, into), 0);
    s.name = joined(w, static_cast<std::size_t>(into - w.begin()) + 1);
    return {};
  }
  if (cmd == "expect") return parse_expect(w, s);
  if (cmd == "key") {
    s.kind = ScriptStep::Kind::key;
    if (w.size() != 2) return "expected 'key NAME'";
    // Refused while parsing, so a misspelt key is reported before any step is played.
    if (!platform::Input::known_key(w[1])) return "unknown key '" + w[1] + "'";
    s.key = w[1];
    return {};
  }
  return "unknown command '" + cmd +
         "' (wait, at, tap, drag, key, look, use, talk, combine, examine, choose, skip, type, "
         "expect)";
}

}  // namespace

std::string parse_script(std::string_view text, std::vector<ScriptStep>& out) {
  out.clear();
  std::istringstream in{std::string(text)};
  std::string line;
  int number_of_line = 0;
  while (std::getline(in, line)) {
    ++number_of_line;
    // Cut before the split, so a '#' inside a name or typed text also starts a comment.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words_in(line);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    if (words.empty()) continue;
    ScriptStep step;
    step.line = number_of_line;
    step.text = joined(words, 0);
    std::string err = parse_line(words, step);
    // Steps before the bad line remain in out, so the caller must look at the result before using
    // them.
    if (!err.empty()) return "line " + std::to_string(number_of_line) + ": " + err;
    out.push_back(std::move(step));
  }
  return {};
}

}  // namespace app
