#pragma once
// The key names the input understands, lower-case.
#include <string>
#include <string_view>

namespace platform {

std::string lower_key_name(std::string_view name);
bool is_key_name(std::string_view lower_name);

}  // namespace platform
