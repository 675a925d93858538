#pragma once
#include <string>
#include <string_view>

namespace platform {

// A path inside the resources root. Built from outside input too, so it is checked:
// no absolute path, no "..", no backslash, no empty segment.
bool is_safe_resource_path(std::string_view path);

// A scene-data field naming a resource (a template, a clip, a controller). Empty is none.
struct ResourcePath {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const ResourcePath&, const ResourcePath&) = default;
};

}  // namespace platform
