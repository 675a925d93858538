#pragma once
// The run's drawing state: the sprite registry, global shader values, the order of
// sorting layers, and screen captures done at the end of the frame as PNG files in
// the data folder.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_access.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

class Run;

class RenderSystem {
 public:
  explicit RenderSystem(Run& run);
  ~RenderSystem();

  // Registers (or replaces) a sprite by its name.
  SpriteRef register_sprite(Sprite sprite);
  SpriteRef register_sprite(std::string name, float width, float height,
                            float pixels_per_unit = 100, Vec2 pivot = {0.5f, 0.5f});
  // {"sprites": [{"name": "icon", "width": 64, "height": 64, "pixels_per_unit": 100,
  // "pivot": [0.5, 0.5]}, ...]}; refused whole on an error, whose text is returned.
  std::string load_manifest(const Json& manifest);
  SpriteRef find_sprite(std::string_view name) const;

  // Unset values read as 0 and transparent black.
  void set_global_float(std::string_view name, float value);
  float global_float(std::string_view name) const;
  void set_global_color(std::string_view name, Color value);
  Color global_color(std::string_view name) const;

  // Sorting layers, back to front; "Default" first until set. A layer not listed
  // draws as "Default" does.
  void set_sorting_layers(std::vector<std::string> names);
  int sorting_layer_index(std::string_view name) const;

  // Captures the screen at the end of this frame into the data-folder file `name`
  // ("/snapshot_0"), `downscale` times smaller than the run's screen.
  void capture_to_file(std::string name, int downscale = 1);
  int captures_pending() const { return static_cast<int>(captures_.size()); }

  // Frame phase 7.
  void end_of_frame();

 private:
  struct Capture {
    std::string name;
    int downscale;
  };
  Run& run_;
  std::map<std::string, SpriteRef, std::less<>> sprites_;
  std::map<std::string, float, std::less<>> global_floats_;
  std::map<std::string, Color, std::less<>> global_colors_;
  std::vector<std::string> sorting_layers_{"Default"};
  std::vector<Capture> captures_;
};

}  // namespace platform
