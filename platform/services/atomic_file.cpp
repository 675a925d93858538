/*
 * Writes bytes through a sibling temporary file and reads whole files back, using POSIX calls
 * directly. write_file_atomically has write_temporary_file create, fill, sync and close the
 * sibling, then renames it over the target; a failure after the sibling exists removes it and
 * leaves the target alone. Failures come back as text in the caller's error string, which success
 * does not touch.
 */
#include "platform/services/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Reads errno, so it must run before close or unlink, which can overwrite it.
std::string errno_text(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::filesystem::path temporary_path_for(const std::filesystem::path& target) {
  std::filesystem::path tmp = target;
  // Adding to the name keeps the file in the target's folder, since a rename cannot cross file
  // systems: save.dat becomes save.dat.tmp-write.
  tmp += ".tmp-write";
  return tmp;
}

bool write_temporary_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          std::string& error) {
  const std::filesystem::path tmp = temporary_path_for(target);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = errno_text("cannot create the temporary file");
    return false;
  }
  std::size_t done = 0;
  // write may take fewer bytes than asked, so done advances by what was taken; an empty span skips
  // the loop and leaves an empty file.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno_text("cannot write");
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename makes it the file.
  if (::fsync(fd) != 0) {
    error = errno_text("cannot sync");
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    error = errno_text("cannot close");
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

bool write_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           std::string& error) {
  if (!write_temporary_file(target, bytes, error)) return false;
  const std::filesystem::path tmp = temporary_path_for(target);
  if (std::rename(tmp.c_str(), target.c_str()) != 0) {
    error = errno_text("cannot rename the temporary file");
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

std::optional<Bytes> read_whole_file(const std::filesystem::path& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno_text("cannot open");
    return std::nullopt;
  }
  Bytes out;
  std::uint8_t buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno_text("cannot read");
      ::close(fd);
      return std::nullopt;
    }
    // Zero bytes read is the end of the file, so an empty file gives an empty vector, not nullopt.
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  ::close(fd);
  return out;
}

}  // namespace platform
