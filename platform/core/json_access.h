#pragma once
// Narrow access to scene-data values, so that headers declaring fields only need
// the light forward declaration of the JSON type.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Json = nlohmann::json;

// Lists and objects inside each other that content files may hold; deeper ones are
// refused before anything walks them recursively (copies, comparisons, dumps).
inline constexpr int json_max_depth = 256;
// Whether `v` holds lists or objects more than `max` levels deep; walks without recursion.
bool json_deeper_than(const Json& v, int max);

bool json_is_null(const Json& v);
bool json_is_array(const Json& v);
bool json_is_object(const Json& v);
std::size_t json_size(const Json& v);
const Json& json_at(const Json& v, std::size_t i);
const Json* json_member(const Json& v, std::string_view name);
std::vector<std::string> json_keys(const Json& v);
std::optional<std::string> json_string(const Json& v);
std::optional<double> json_number(const Json& v);
std::optional<bool> json_bool(const Json& v);
std::string json_type_name(const Json& v);

}  // namespace platform
