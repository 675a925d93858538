/*
 * Examines folders and files through the file system without creating anything, and words each
 * refusal for the user, an empty string meaning none. Status calls use the error_code overloads,
 * so a path that cannot be examined leads to a message instead of an exception.
 */
#include "startup_checks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

// Making an entry in a directory takes both write and search permission on it.
bool may_write_in(const fs::path& dir) {
  // The effective user's rights, so that what the run will try is what is tested.
  return faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::string folder_problem(const fs::path& folder) {
  std::error_code ec;
  fs::file_status st = fs::status(folder, ec);
  if (fs::exists(st)) {
    if (!fs::is_directory(st)) return "'" + folder.string() + "' is a file, not a folder";
    if (!may_write_in(folder))
      return "'" + folder.string() + "' is a folder murkmoor may not write";
    return {};
  }
  // Not there yet: the first save makes it, inside its nearest existing parent.
  fs::path at = fs::absolute(folder, ec).parent_path();
  // Climbs to the nearest parent that exists: for /data/a/b with only /data present, it tries
  // /data/a, then judges /data.
  while (!at.empty()) {
    st = fs::status(at, ec);
    if (fs::exists(st)) {
      if (!fs::is_directory(st))
        return "'" + folder.string() + "' cannot be made: '" + at.string() + "' is a file";
      if (!may_write_in(at))
        return "'" + folder.string() + "' cannot be made: murkmoor may not write in '" +
               at.string() + "'";
      return {};
    }
    // The root is its own parent, so without this the climb would never end.
    if (at == at.root_path()) break;
    at = at.parent_path();
  }
  return "'" + folder.string() + "' cannot be made";
}

std::string read_limited_file(const fs::path& path, std::size_t limit, std::string& out) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return "cannot open the file: it does not exist";
  if (fs::is_directory(st)) return "is a folder, not a file";
  if (!fs::is_regular_file(st)) return "is not a regular file";
  const std::uintmax_t size = fs::file_size(path, ec);
  if (!ec && size > limit)
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
           " bytes allowed";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open the file: " + std::string(std::strerror(errno));
  // Bounded however the file changes meanwhile: never more than one byte past the limit.
  out.clear();
  char buf[65536];
  while (in && out.size() <= limit) {
    // Asks for up to one byte beyond the limit, which is how excess shows: with a limit of 10, an
    // 11-byte file yields 11 bytes and is refused below.
    const std::size_t want = std::min(sizeof buf, limit + 1 - out.size());
    in.read(buf, static_cast<std::streamsize>(want));
    // The last read usually comes up short and sets the fail state, yet its bytes still count.
    out.append(buf, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return "cannot read the file";
  if (out.size() > limit) return "is more than the " + std::to_string(limit) + " bytes allowed";
  return {};
}

}  // namespace app
