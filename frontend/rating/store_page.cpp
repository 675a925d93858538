/*
 * Builds the store address from a JSON config file and keeps the result in the run's state.
 * address() does the reading through read_address() on its first call and returns the kept value
 * afterwards.
 */
#include "frontend/rating/store_page.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/run.h"

namespace game {

namespace {

// `read` is separate from `address` so that a failed read also counts as done.
struct store_page_state {
  bool read = false;
  std::optional<std::string> address;
};

}  // namespace

std::optional<std::string> store_page::read_address(const std::filesystem::path& file,
                                                    platform::Log& log) {
  const std::string where = "store page config " + file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.error(where + " cannot be read: the store page cannot be opened");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON gives a discarded value instead of throwing.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  auto id = doc.is_object() ? doc.find("package_id") : doc.end();
  // The order matters: `id` is dereferenced only once it is known to point at an entry.
  if (doc.is_discarded() || !doc.is_object() || id == doc.end() || !id->is_string() ||
      id->get<std::string>().empty()) {
    log.error(where + " has no text \"package_id\": the store page cannot be opened");
    return std::nullopt;
  }
  return "market://details?id=" + id->get<std::string>();
}

const std::optional<std::string>& store_page::address() {
  platform::Run& run = platform::Run::current();
  auto& s = run.state<store_page_state>();
  if (!s.read) {
    // Set before the attempt, so a failure is logged once and not retried in this run.
    s.read = true;
    const std::filesystem::path& dir = run.config().content_dir;
    if (dir.empty())
      run.log().error("no content folder: the store page cannot be opened");
    else
      s.address = read_address(dir / "config" / "store_page.json", run.log());
  }
  return s.address;
}

}  // namespace game
