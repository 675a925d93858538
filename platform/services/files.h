#pragma once
// The application's data folder. Names are as the game writes them, a slash and a
// plain file name ("/snapshot_0"); anything that could leave the folder is refused.
// With no data folder configured the files live in memory for the run.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/atomic_file.h"

namespace platform {

class Run;

enum class FileFault {
  read_error,     // the read fails
  short_read,     // the read returns only the first half of the file
  write_failure,  // the write fails, the old file stays whole
  disk_full,      // the same, reported as no space left
  // The process dies inside the write: the temporary file is written, the rename
  // never happens. The target stays as it was, and from then on the folder is
  // left as the dead process left it: every write, rename and remove is refused.
  killed_before_rename,
};

class Files {
 public:
  explicit Files(Run& run);

  // The folder as the game sees it: empty for the in-memory folder.
  std::string data_folder() const;
  // The folder joined with the name, as the game logs it ("" + name in memory).
  std::string path_of(std::string_view name) const;

  bool exists(std::string_view name) const;
  std::optional<Bytes> read(std::string_view name);
  // Replaces the whole file, or leaves it as it was.
  bool write(std::string_view name, std::span<const std::uint8_t> bytes);
  bool remove(std::string_view name);
  bool rename(std::string_view from, std::string_view to);

  // "/name" with a plain file name; "..", ".", further separators and NUL are unsafe.
  static bool is_safe_name(std::string_view name);

  // Tests: the next `times` operations of that kind on `name` (empty: any name)
  // fail as the fault says; times < 0 keeps failing until cleared.
  void inject(FileFault fault, std::string name = {}, int times = 1);
  void clear_faults();
  // A write was killed before its rename: whoever drives the run ends it now.
  bool killed() const { return killed_; }

 private:
  struct Fault {
    FileFault kind;
    std::string name;
    int times;
  };
  bool check_name(std::string_view name, const char* operation) const;
  std::filesystem::path disk_path(std::string_view name) const;
  // Takes one use of a matching fault among `kinds`.
  std::optional<FileFault> take_fault(std::string_view name,
                                      std::initializer_list<FileFault> kinds);

  Run& run_;
  std::filesystem::path dir_;
  std::map<std::string, Bytes, std::less<>> memory_;
  std::vector<Fault> faults_;
  bool killed_ = false;
};

}  // namespace platform
