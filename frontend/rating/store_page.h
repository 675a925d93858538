#pragma once
// The address of the app's store page: "market://details?id=" and the package id,
// which the content folder's config/store_page.json holds:
//   {"package_id": "<id>"}
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Log;
}

namespace game {

struct store_page {
  // None (and a log line) when the file is missing or bad or the id is empty.
  static std::optional<std::string> read_address(const std::filesystem::path& file,
                                                 platform::Log& log);
  // The current run's address, read once from its content folder.
  static const std::optional<std::string>& address();
};

}  // namespace game
