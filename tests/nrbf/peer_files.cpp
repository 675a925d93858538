/*
 * Gives the tests the peer's files and runs the peer on bytes of ours. peer_stream and peer_text
 * load the two files kept for a shape; peer_read writes a scratch file beside them, hands its path
 * to the peer and collects output and exit code. A file that cannot be opened is recorded as a
 * test failure and comes back empty, so callers keep running.
 */
#include "peer_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace nrbf_test {

namespace {

std::string peer_dir() {
#ifdef NRBF_PEER_DIR
  return NRBF_PEER_DIR;
#else
  ADD_FAILURE() << "the MS-NRBF peer was not built: mono-mcs and mono-runtime were missing when "
                   "CMake ran (scripts/setup.sh installs them)";
  // ADD_FAILURE does not leave the function, so some path must still be returned.
  return "/nonexistent";
#endif
}

// Shows up to 8 bytes before the position and 8 from it on: for 20, bytes 12 to 27 with byte 20 in
// brackets. A position at the end shows only what precedes it.
std::string hex_around(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::string out;
  // Without the clamp the unsigned subtraction would wrap for positions below 8.
  std::size_t from = at < 8 ? 0 : at - 8;
  for (std::size_t i = from; i < bytes.size() && i < at + 8; ++i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, i == at ? "[%02x]" : "%02x ", bytes[i]);
    out += buf;
  }
  return out;
}

}  // namespace

const std::vector<std::string>& shape_names() {
  static const std::vector<std::string> names = {
      "primitives", "primitive_arrays", "strings",    "nested_lists", "nulls",
      "shared",     "arrays",           "save_slots", "achievements",
  };
  return names;
}

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot open " << path;
  // istreambuf_iterator takes raw bytes, where istream_iterator would skip whitespace.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> peer_stream(const std::string& shape) {
  return read_file(peer_dir() + "/streams/" + shape + ".bin");
}

std::string peer_text(const std::string& shape) {
  auto bytes = read_file(peer_dir() + "/streams/" + shape + ".txt");
  return std::string(bytes.begin(), bytes.end());
}

PeerRun peer_read(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  // The process id keeps test processes that run in parallel off each other's file.
  std::string path = peer_dir() + "/ours_" + name + "_" + std::to_string(getpid()) + ".bin";
  {
    // The inner scope closes the stream, so the bytes are on file before the peer opens it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
#ifdef NRBF_MONO
  std::string command =
      std::string(NRBF_MONO) + " " + peer_dir() + "/Assembly-CSharp.exe read " + path + " 2>&1";
#else
  // This command exits with 1, so a caller that asks for status 0 fails.
  std::string command = "false";
#endif
  PeerRun run{-1, {}};
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
    int status = pclose(pipe);
    // An end by signal carries no exit code and gives -1, like a failed popen.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::remove(path.c_str());
  return run;
}

std::string first_difference(const std::vector<std::uint8_t>& ours,
                             const std::vector<std::uint8_t>& theirs) {
  std::size_t i = 0;
  while (i < ours.size() && i < theirs.size() && ours[i] == theirs[i]) ++i;
  // When one side is a prefix of the other, the shorter length is reported as the place of
  // difference.
  if (i == ours.size() && i == theirs.size()) return "identical";
  return "first difference at byte " + std::to_string(i) + " (ours " + std::to_string(ours.size()) +
         " bytes, the peer's " + std::to_string(theirs.size()) +
         ")\n  ours:   " + hex_around(ours, i) + "\n  theirs: " + hex_around(theirs, i);
}

}  // namespace nrbf_test
