#pragma once
// The preference store: int, float and text values by key. Writes change the
// "written" view at once; only flush() puts them in the configuration folder, so
// only flushed values survive a restart. With no configuration folder the store
// lives in memory, and a restart is simulated by handing a view to the next run
// (restore).
//
// The file, "preferences.txt" in the configuration folder, is UTF-8 text:
//   murkmoor-preferences 1
//   <type> <key> <value>        one entry per line, sorted by key
// where type is i (32-bit int, decimal), f (float, shortest round-trip decimal)
// or s (text); key and value escape backslash, space, tab, CR and LF as \\ \s \t
// \r \n. Any line that does not parse makes the whole file damaged: the store
// starts empty, says so once in the log, and leaves the file alone until the next
// flush.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Run;

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.txt";

  explicit Preferences(Run& run);

  // A value stored under the key with another type gives the default.
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;

  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  bool has(std::string_view key) const;
  void remove(std::string_view key);
  void remove_all();

  // Makes the written values the stored ones. False (and a log line) when the
  // file cannot be written; the stored view then stays as it was.
  bool flush();
  // Every flush call, failed ones included.
  int flush_count() const { return flush_count_; }

  const PrefMap& written() const { return written_; }
  const PrefMap& flushed() const { return flushed_; }
  // Tests: start over as if the store had just been read holding `values`.
  void restore(PrefMap values);

  // The file's text for a set of values, and the values of a file's text
  // (nothing when it is damaged, with the reason).
  static std::string encode(const PrefMap& values);
  static std::optional<PrefMap> decode(std::string_view text, std::string& error);

  std::filesystem::path file_path() const;

 private:
  void load();

  Run& run_;
  PrefMap written_;
  PrefMap flushed_;
  int flush_count_ = 0;
};

}  // namespace platform
