/*
 * Keeps the sprites by name, the global shader values and the sorting layer order for the run, and
 * writes queued screen captures. Sprites enter singly or from a JSON manifest and are shared as
 * immutable objects, which read_sprite_field resolves from names in JSON values. Captures wait in
 * a list until end_of_frame rasterises, encodes and writes them.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/message_text.h"
#include "platform/core/run.h"
#include "platform/render/image_codec.h"
#include "platform/render/screen_raster.h"
#include "platform/services/files.h"

namespace platform {

// Keeps a reference, so the run must outlive this object.
RenderSystem::RenderSystem(Run& run) : run_(run) {}

RenderSystem::~RenderSystem() = default;

SpriteRef RenderSystem::register_sprite(Sprite sprite) {
  auto ref = std::make_shared<const Sprite>(std::move(sprite));
  // Replacing a name swaps the registry's entry alone; holders of the earlier SpriteRef keep the
  // sprite they have.
  sprites_[ref->name] = ref;
  return ref;
}

SpriteRef RenderSystem::register_sprite(std::string name, float width, float height,
                                        float pixels_per_unit, Vec2 pivot) {
  Sprite s;
  s.name = std::move(name);
  s.width = std::max(0.0f, width);
  s.height = std::max(0.0f, height);
  s.pixels_per_unit = pixels_per_unit > 0 ? pixels_per_unit : 100.0f;
  s.pivot = pivot;
  return register_sprite(std::move(s));
}

std::string RenderSystem::load_manifest(const Json& manifest) {
  if (!manifest.is_object() || !manifest.contains("sprites") || !manifest["sprites"].is_array())
    return "a sprite manifest is an object with a list \"sprites\"";
  // Sprites are collected first and registered after the last entry has passed, so an error
  // halfway leaves the registry as it was.
  std::vector<Sprite> parsed;
  const Json& list = manifest["sprites"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& e = list[i];
    std::string where = "sprites[" + std::to_string(i) + "]: ";
    if (!e.is_object()) return where + "expected an object";
    Sprite s;
    for (auto it = e.begin(); it != e.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      if (key == "name") {
        if (!v.is_string() || v.get<std::string>().empty()) return where + "needs a text \"name\"";
        s.name = v.get<std::string>();
      } else if (key == "width" || key == "height" || key == "pixels_per_unit") {
        if (!v.is_number() || v.get<double>() < 0 ||
            (key == "pixels_per_unit" && v.get<double>() <= 0))
          return where + "\"" + key + "\" must be a positive number";
        (key == "width"    ? s.width
         : key == "height" ? s.height
                           : s.pixels_per_unit) = v.get<float>();
      } else if (key == "pivot") {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
          return where + "\"pivot\" must be [x, y]";
        s.pivot = {v[0].get<float>(), v[1].get<float>()};
      } else {
        return where + "unknown field " + quote(key);
      }
    }
    // Catches an entry with no "name" key at all; the check in the loop runs just when the key is
    // present.
    if (s.name.empty()) return where + "needs a text \"name\"";
    parsed.push_back(std::move(s));
  }
  // In list order, so the later of two equal names wins.
  for (Sprite& s : parsed) register_sprite(std::move(s));
  return {};
}

SpriteRef RenderSystem::find_sprite(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a string.
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

void RenderSystem::set_global_float(std::string_view name, float value) {
  global_floats_.insert_or_assign(std::string(name), value);
}

float RenderSystem::global_float(std::string_view name) const {
  auto it = global_floats_.find(name);
  return it == global_floats_.end() ? 0.0f : it->second;
}

void RenderSystem::set_global_color(std::string_view name, Color value) {
  global_colors_.insert_or_assign(std::string(name), value);
}

Color RenderSystem::global_color(std::string_view name) const {
  auto it = global_colors_.find(name);
  return it == global_colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

void RenderSystem::set_sorting_layers(std::vector<std::string> names) {
  sorting_layers_ = std::move(names);
}

int RenderSystem::sorting_layer_index(std::string_view name) const {
  auto it = std::find(sorting_layers_.begin(), sorting_layers_.end(), name);
  if (it != sorting_layers_.end()) return static_cast<int>(it - sorting_layers_.begin());
  auto def = std::find(sorting_layers_.begin(), sorting_layers_.end(), "Default");
  // With layers Back, Default, Front an unlisted name gives 1; with no "Default" in the list it
  // gives 0.
  return def == sorting_layers_.end() ? 0 : static_cast<int>(def - sorting_layers_.begin());
}

void RenderSystem::capture_to_file(std::string name, int downscale) {
  // At least 1, as end_of_frame divides by it.
  captures_.push_back({std::move(name), std::max(1, downscale)});
}

void RenderSystem::end_of_frame() {
  if (captures_.empty()) return;
  std::vector<Capture> captures;
  // Empties the queue before any work, so a capture requested meanwhile waits for the next call
  // rather than changing the list being walked.
  captures.swap(captures_);
  const RunConfig& cfg = run_.config();
  for (const Capture& c : captures) {
    // Integer division rounds down: 1280 / 3 = 426. The minimum of 1 covers a downscale larger
    // than the screen.
    int w = std::max(1, cfg.screen_width / c.downscale);
    int h = std::max(1, cfg.screen_height / c.downscale);
    std::vector<std::uint8_t> png = encode_png(rasterise_screen(run_, w, h));
    // A failed capture is logged and the remaining ones still run.
    if (png.empty() || !run_.files().write(c.name, png))
      run_.log().error("screen capture to " + c.name + " failed");
  }
}

// The codec reaches the run being loaded through the current run.
std::string read_sprite_field(SpriteRef& out, const Json& v) {
  // Null and the empty string both clear the reference; on an error `out` keeps its value.
  if (v.is_null()) {
    out = nullptr;
    return {};
  }
  if (!v.is_string()) return std::string("expected a sprite name, got ") + v.type_name();
  std::string name = v.get<std::string>();
  if (name.empty()) {
    out = nullptr;
    return {};
  }
  Run* run = Run::current_or_null();
  SpriteRef sprite = run ? run->render().find_sprite(name) : nullptr;
  if (!sprite) return "no sprite named " + quote(name);
  out = std::move(sprite);
  return {};
}

}  // namespace platform
