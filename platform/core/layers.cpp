/*
 * Maps the built-in layer ids to names and back by scanning one small table.
 */
#include "platform/core/layers.h"

#include <array>
#include <utility>

namespace platform {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 5> kLayers{{
    {layers::default_layer, "Default"},
    {layers::transparent_fx, "TransparentFX"},
    {layers::ignore_raycast, "Ignore Raycast"},
    {layers::water, "Water"},
    {layers::ui, "UI"},
}};
}

int layer_from_name(std::string_view name) {
  for (const auto& [id, n] : kLayers)
    if (n == name) return id;
  return -1;
}

std::string layer_name(int layer) {
  for (const auto& [id, n] : kLayers)
    if (id == layer) return std::string(n);
  // Ids outside the table become digits: 3 gives "3", which layer_from_name does not accept back
  // (-1).
  return std::to_string(layer);
}

}  // namespace platform
