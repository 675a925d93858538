/*
 * Keeps typed preferences in memory and stores them as text, one header line and then one line per
 * entry. The getters and setters work on written_; flush writes it to the file and then copies it
 * to flushed_, which thus holds the values last loaded, flushed or restored. load runs in the
 * constructor and takes a file whole or not at all, as decode gives up at the first bad line. With
 * no config folder there is no file, and flush only updates flushed_.
 */
#include "platform/services/preferences.h"

#include <charconv>
#include <span>
#include <system_error>

#include "platform/core/run.h"
#include "platform/services/atomic_file.h"

namespace platform {

namespace {

// decode compares the whole first line with this, so changing the text makes existing files
// unreadable.
constexpr std::string_view kHeader = "murkmoor-preferences 1";

// Spaces separate the fields, newlines end the entries, and decode drops a carriage return at a
// line's end, so none of these may appear raw. "a b" becomes "a\sb", and the backslash is doubled
// to keep it distinct from an escape.
void escape_into(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case ' ':
        out += "\\s";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
}

bool unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // escape_into never leaves these raw, so one here means the line was not written by encode,
    // for example with a further field after a text.
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return false;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 's':
        out += ' ';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      default:
        return false;
    }
  }
  return true;
}

template <class T>
bool parse_number(std::string_view text, T& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used: "12x" parses as 12 but stops early and is refused. A number out
  // of range sets ec.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

Preferences::Preferences(Run& run) : run_(run) {
  load();
}

std::filesystem::path Preferences::file_path() const {
  const auto& dir = run_.config().config_dir;
  return dir.empty() ? std::filesystem::path() : dir / kFileName;
}

void Preferences::load() {
  std::filesystem::path path = file_path();
  if (path.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;  // a first start
  std::string error;
  std::optional<Bytes> bytes = read_whole_file(path, error);
  std::optional<PrefMap> values;
  if (bytes) {
    values = decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                    error);
  }
  if (!values) {
    run_.log().error("preferences: " + path.string() + " is unusable (" + error +
                     "); starting with no preferences");
    return;
  }
  // The copy must come before the move, which gives the decoded values away.
  written_ = *values;
  flushed_ = std::move(*values);
}

int Preferences::get_int(std::string_view key, int fallback) const {
  auto it = written_.find(key);
  if (it == written_.end()) return fallback;
  // A value of another type counts as absent: an int read through get_float gives the fallback.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float Preferences::get_float(std::string_view key, float fallback) const {
  auto it = written_.find(key);
  if (it == written_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
  auto it = written_.find(key);
  if (it == written_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void Preferences::set_int(std::string_view key, int value) {
  written_.insert_or_assign(std::string(key), PrefValue(value));
}

void Preferences::set_float(std::string_view key, float value) {
  written_.insert_or_assign(std::string(key), PrefValue(value));
}

void Preferences::set_string(std::string_view key, std::string_view value) {
  written_.insert_or_assign(std::string(key), PrefValue(std::string(value)));
}

bool Preferences::has(std::string_view key) const {
  return written_.find(key) != written_.end();
}

void Preferences::remove(std::string_view key) {
  if (auto it = written_.find(key); it != written_.end()) written_.erase(it);
}

void Preferences::remove_all() {
  written_.clear();
}

bool Preferences::flush() {
  ++flush_count_;
  std::filesystem::path path = file_path();
  if (!path.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string text = encode(written_);
    std::string error;
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!write_file_atomically(path, bytes, error)) {
      run_.log().error("preferences: cannot write " + path.string() + ": " + error);
      return false;
    }
  }
  // Not reached when the write fails, so flushed_ then keeps the older values.
  flushed_ = written_;
  return true;
}

// Replaces both maps without touching the file; flushed_ is copied before values is moved from.
void Preferences::restore(PrefMap values) {
  flushed_ = values;
  written_ = std::move(values);
}

std::string Preferences::encode(const PrefMap& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    char buffer[64];
    if (const int* i = std::get_if<int>(&value)) {
      out += "i ";
      escape_into(out, key);
      auto r = std::to_chars(buffer, buffer + sizeof buffer, *i);
      out += ' ';
      out.append(buffer, r.ptr);
    } else if (const float* f = std::get_if<float>(&value)) {
      out += "f ";
      escape_into(out, key);
      // Without a precision to_chars writes the shortest digits that from_chars reads back as the
      // same float, whatever the locale.
      auto r = std::to_chars(buffer, buffer + sizeof buffer, *f);
      out += ' ';
      out.append(buffer, r.ptr);
    } else {
      out += "s ";
      escape_into(out, key);
      // This space is written even before an empty text, because decode needs the second separator
      // to accept the line.
      out += ' ';
      escape_into(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  return out;
}

std::optional<PrefMap> Preferences::decode(std::string_view text, std::string& error) {
  PrefMap values;
  int line_number = 0;
  bool header_seen = false;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    // encode ends every line with a newline, so a missing one marks a file cut short, even if the
    // rest would parse.
    if (end == std::string_view::npos) {
      error = "the last line is cut off";
      return std::nullopt;
    }
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!header_seen) {
      if (line != kHeader) {
        error = "not a preference file";
        return std::nullopt;
      }
      header_seen = true;
      continue;
    }
    auto bad = [&](const char* why) {
      error = "line " + std::to_string(line_number) + ": " + why;
      return std::nullopt;
    };
    std::size_t first = line.find(' ');
    // Passing npos on avoids npos + 1, which wraps to 0 and would search from the start. In "i
    // volume 7" first is 1 and second is 8, so the key is the 6 characters between.
    std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos) return bad("not <type> <key> <value>");
    std::string_view type = line.substr(0, first);
    std::string key;
    if (!unescape(line.substr(first + 1, second - first - 1), key)) return bad("bad key");
    std::string_view raw = line.substr(second + 1);
    PrefValue value;
    if (type == "i") {
      int v = 0;
      if (!parse_number(raw, v)) return bad("bad integer");
      value = v;
    } else if (type == "f") {
      float v = 0;
      if (!parse_number(raw, v)) return bad("bad real");
      value = v;
    } else if (type == "s") {
      std::string v;
      if (!unescape(raw, v)) return bad("bad text");
      value = std::move(v);
    } else {
      return bad("unknown type");
    }
    // emplace does not overwrite; its false result exposes a key seen on an earlier line, even
    // with another type.
    if (!values.emplace(std::move(key), std::move(value)).second) return bad("repeated key");
  }
  // Only empty text gets here without a header; a header alone gives an empty map.
  if (!header_seen) {
    error = "empty file";
    return std::nullopt;
  }
  return values;
}

}  // namespace platform
