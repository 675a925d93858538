/*
 * Screens a resource path by its characters first, then segment by segment, as text only.
 */
#include "platform/core/resource_path.h"

namespace platform {

bool is_safe_resource_path(std::string_view path) {
  if (path.empty()) return false;
  if (path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The <= catches a trailing slash: "a/" leaves start at 2, equal to the size, and the empty last
  // segment is refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace platform
