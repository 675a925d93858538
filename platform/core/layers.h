#pragma once
#include <string>
#include <string_view>

namespace platform {

// Built-in object layers; the pointer router skips ignore_raycast.
namespace layers {
constexpr int default_layer = 0;
constexpr int transparent_fx = 1;
constexpr int ignore_raycast = 2;
constexpr int water = 4;
constexpr int ui = 5;
}  // namespace layers

// "Default", "TransparentFX", "Ignore Raycast", "Water", "UI"; -1 when unknown.
int layer_from_name(std::string_view name);
std::string layer_name(int layer);

}  // namespace platform
