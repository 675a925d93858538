#pragma once
// What the executable checks before a run starts, so that a bad folder or file
// is refused with one clear message and nothing is created.
#include <cstddef>
#include <filesystem>
#include <string>

namespace app {

// "" when the run may keep its files in `folder` (an existing folder it may
// write, or one it can create there later), else why not. Creates nothing.
std::string folder_problem(const std::filesystem::path& folder);

// Reads a regular file of at most `limit` bytes into `out`; "" when done, else
// what is wrong (missing, not a regular file, too big, unreadable).
std::string read_limited_file(const std::filesystem::path& path, std::size_t limit,
                              std::string& out);

// Size limits of the files named on the command line.
constexpr std::size_t max_script_bytes = 1 << 20;      // far above any play
constexpr std::size_t max_save_file_bytes = 16 << 20;  // a save list is a few kilobytes

}  // namespace app
