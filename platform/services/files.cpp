/*
 * Stores named files either in a folder on disk or, when dir_ is empty, in the map memory_. Names
 * are checked before storage is touched, and a disk path is built only from a checked name. read
 * and write then take an injected fault if one matches, which replaces or alters the real
 * operation. Once a write is killed, killed_ stays set and write, remove and rename refuse, while
 * reading still works.
 */
#include "platform/services/files.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/core/run.h"

namespace platform {

Files::Files(Run& run) : run_(run), dir_(run.config().data_dir) {}

// Trailing slashes go because names bring their own: "/data/" and "/a" join as "/data/a". A lone
// "/" is kept.
std::string Files::data_folder() const {
  std::string dir = dir_.string();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string Files::path_of(std::string_view name) const {
  return data_folder() + std::string(name);
}

bool Files::is_safe_name(std::string_view name) {
  if (name.size() < 2 || name.front() != '/') return false;
  std::string_view file = name.substr(1);
  if (file == "." || file == "..") return false;
  // The explicit length 3 is needed because the NUL would otherwise end the view early and go
  // unchecked.
  return file.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool Files::check_name(std::string_view name, const char* operation) const {
  if (is_safe_name(name)) return true;
  run_.log().error(std::string("files: ") + operation + " refused for the unsafe name \"" +
                   std::string(name) + "\"");
  return false;
}

std::filesystem::path Files::disk_path(std::string_view name) const {
  // The leading slash must go: appending an absolute path with / would replace dir_ instead of
  // extending it.
  return dir_ / std::filesystem::path(name.substr(1));
}

std::optional<FileFault> Files::take_fault(std::string_view name,
                                           std::initializer_list<FileFault> kinds) {
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (std::find(kinds.begin(), kinds.end(), it->kind) == kinds.end()) continue;
    if (!it->name.empty() && it->name != name) continue;
    // The oldest matching fault wins. A count of 2 drops to 1, then to 0 and is erased; a negative
    // count never changes. kind is copied first because erase invalidates the iterator.
    FileFault kind = it->kind;
    if (it->times > 0 && --it->times == 0) faults_.erase(it);
    return kind;
  }
  return std::nullopt;
}

void Files::inject(FileFault fault, std::string name, int times) {
  // A stored count of 0 would never be counted down and would act until cleared.
  if (times == 0) return;
  faults_.push_back({fault, std::move(name), times});
}

void Files::clear_faults() {
  faults_.clear();
}

bool Files::exists(std::string_view name) const {
  if (!is_safe_name(name)) return false;
  if (dir_.empty()) return memory_.find(name) != memory_.end();
  std::error_code ec;
  return std::filesystem::is_regular_file(disk_path(name), ec);
}

std::optional<Bytes> Files::read(std::string_view name) {
  if (!check_name(name, "read")) return std::nullopt;
  if (!exists(name)) {
    run_.log().warning("files: cannot read " + path_of(name) + ": no such file");
    return std::nullopt;
  }
  // Taken after the existence check, so reading a missing file does not use up a fault.
  auto fault = take_fault(name, {FileFault::read_error, FileFault::short_read});
  if (fault == FileFault::read_error) {
    run_.log().error("files: cannot read " + path_of(name) + ": input/output error");
    return std::nullopt;
  }
  std::optional<Bytes> bytes;
  if (dir_.empty()) {
    bytes = memory_.find(name)->second;
  } else {
    std::string error;
    bytes = read_whole_file(disk_path(name), error);
    if (!bytes) {
      run_.log().error("files: " + path_of(name) + ": " + error);
      return std::nullopt;
    }
  }
  // Halving rounds down: 5 bytes become 2.
  if (fault == FileFault::short_read) bytes->resize(bytes->size() / 2);
  return bytes;
}

bool Files::write(std::string_view name, std::span<const std::uint8_t> bytes) {
  if (!check_name(name, "write")) return false;
  // Checked before take_fault, so writes refused after a kill use up no faults.
  if (killed_) return false;
  auto fault = take_fault(
      name, {FileFault::write_failure, FileFault::disk_full, FileFault::killed_before_rename});
  if (fault == FileFault::killed_before_rename) {
    killed_ = true;
    if (dir_.empty()) {
      // The suffix matches the one temporary_path_for adds, so both kinds of folder show the same
      // leftover.
      memory_.insert_or_assign(std::string(name) + ".tmp-write", Bytes(bytes.begin(), bytes.end()));
    } else {
      std::string error;
      write_temporary_file(disk_path(name), bytes, error);
    }
    run_.log().error("files: the write of " + path_of(name) +
                     " was killed before its rename; the folder is left as it was");
    return false;
  }
  // The remaining faults return before storage is touched, so the old file stays whole.
  if (fault) {
    run_.log().error(
        "files: cannot write " + path_of(name) + ": " +
        (*fault == FileFault::disk_full ? "no space left on device" : "input/output error"));
    return false;
  }
  if (dir_.empty()) {
    memory_.insert_or_assign(std::string(name), Bytes(bytes.begin(), bytes.end()));
  } else {
    std::error_code ec;
    // A folder that cannot be made shows up as a failed write below.
    std::filesystem::create_directories(dir_, ec);
    std::string error;
    if (!write_file_atomically(disk_path(name), bytes, error)) {
      run_.log().error("files: cannot write " + path_of(name) + ": " + error);
      return false;
    }
  }
  run_.log().trace("file",
                   "wrote " + std::string(name) + " (" + std::to_string(bytes.size()) + " bytes)");
  return true;
}

bool Files::remove(std::string_view name) {
  if (!check_name(name, "remove")) return false;
  if (killed_) return false;
  // A missing file gives false with no log entry, here and on disk.
  if (dir_.empty()) return memory_.erase(std::string(name)) > 0;
  std::error_code ec;
  bool removed = std::filesystem::remove(disk_path(name), ec);
  if (ec) run_.log().error("files: cannot remove " + path_of(name) + ": " + ec.message());
  return removed;
}

bool Files::rename(std::string_view from, std::string_view to) {
  if (!check_name(from, "rename") || !check_name(to, "rename")) return false;
  if (killed_) return false;
  if (!exists(from)) {
    run_.log().warning("files: cannot rename " + path_of(from) + ": no such file");
    return false;
  }
  if (from == to) return true;
  if (dir_.empty()) {
    auto it = memory_.find(from);
    Bytes bytes = std::move(it->second);
    memory_.erase(it);
    // insert_or_assign replaces an existing target, as std::rename does on disk.
    memory_.insert_or_assign(std::string(to), std::move(bytes));
    return true;
  }
  if (std::rename(disk_path(from).c_str(), disk_path(to).c_str()) != 0) {
    run_.log().error("files: cannot rename " + path_of(from) + " to " + path_of(to));
    return false;
  }
  return true;
}

}  // namespace platform
