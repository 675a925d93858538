#pragma once
// Whole-file writes that never leave half a file: the bytes go to a temporary file
// next to the target, are synced, and the temporary file is renamed over the target.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// The temporary file a write of `target` goes through.
std::filesystem::path temporary_path_for(const std::filesystem::path& target);

// Writes and syncs the temporary file of `target` only; the target is untouched.
// True on success; otherwise `error` says why and no temporary file is left.
bool write_temporary_file(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          std::string& error);

// True on success; otherwise `error` says why and the target is as it was.
bool write_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           std::string& error);

// The whole file, or nothing with `error` set (a missing file included).
std::optional<Bytes> read_whole_file(const std::filesystem::path& path, std::string& error);

}  // namespace platform
