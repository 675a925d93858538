/*
 * Wraps the JSON library behind small free functions, so callers test, measure and read values
 * through plain types. The optional getters and json_member report a wrong type as empty or null
 * instead of throwing.
 */
#include "platform/core/json_access.h"

#include <nlohmann/json.hpp>

namespace platform {

bool json_is_null(const Json& v) {
  return v.is_null();
}
bool json_is_array(const Json& v) {
  return v.is_array();
}
bool json_is_object(const Json& v) {
  return v.is_object();
}
// Null counts as 0, but a string, number or bool counts as 1, so a size above 0 does not prove a
// list.
std::size_t json_size(const Json& v) {
  return v.size();
}
// Throws when `v` is not a list or `i` is past its end.
const Json& json_at(const Json& v, std::size_t i) {
  return v.at(i);
}

const Json* json_member(const Json& v, std::string_view name) {
  if (!v.is_object()) return nullptr;
  auto it = v.find(name);
  return it == v.end() ? nullptr : &*it;
}

std::vector<std::string> json_keys(const Json& v) {
  std::vector<std::string> keys;
  if (v.is_object())
    for (auto it = v.begin(); it != v.end(); ++it) keys.push_back(it.key());
  return keys;
}

std::optional<std::string> json_string(const Json& v) {
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

std::optional<double> json_number(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  return v.get<double>();
}

std::optional<bool> json_bool(const Json& v) {
  if (!v.is_boolean()) return std::nullopt;
  return v.get<bool>();
}

// A scalar has depth 0. For [[1]] with max 1, the outer list is depth 1 and the inner one 2, so
// the answer is true.
bool json_deeper_than(const Json& v, int max) {
  std::vector<std::pair<const Json*, int>> stack{{&v, v.is_structured() ? 1 : 0}};
  while (!stack.empty()) {
    auto [at, depth] = stack.back();
    stack.pop_back();
    if (depth > max) return true;
    for (const Json& child : *at)
      if (child.is_structured()) stack.push_back({&child, depth + 1});
  }
  return false;
}

std::string json_type_name(const Json& v) {
  return v.type_name();
}

}  // namespace platform
