/*
 * Follows a title card to the place it leads to: the card's scene file gives the next scene and
 * the spawn name, and a depth-first search of that scene's objects gives the position. The search
 * adds up offsets from parent to child, enters included templates, and stops at the first object
 * with the name.
 */
#include "support/card_arrival.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/source_files.h"

namespace chapter_play {

namespace {

const std::filesystem::path kContent = std::filesystem::path(MURKMOOR_SOURCE_DIR) / "content";

// `px` and `py` are the parent's summed position: a child at (3, -1) under a parent at (2, 1)
// stands at (5, 0). `out` is written only on success.
bool find_position(const nlohmann::json& objects, const std::string& name, float px, float py,
                   Arrival& out) {
  if (!objects.is_array()) return false;
  for (const auto& o : objects) {
    float x = px, y = py;
    if (o.contains("position") && o["position"].is_array() && o["position"].size() >= 2) {
      x += o["position"][0].get<float>();
      y += o["position"][1].get<float>();
    }
    if (o.value("name", "") == name) {
      out.x = x;
      out.y = y;
      return true;
    }
    if (o.contains("children") && find_position(o["children"], name, x, y, out)) return true;
    // An included template's objects stand under the include's own position.
    if (o.contains("include")) {
      const nlohmann::json t =
          read_json(kContent / "resources" / (o["include"].get<std::string>() + ".json"));
      // The search starts at the children of the template's top objects, so a top object's own
      // name and position do not count.
      for (const auto& top : t.value("objects", nlohmann::json::array()))
        if (find_position(top.value("children", nlohmann::json::array()), name, x, y, out))
          return true;
    }
  }
  return false;
}

}  // namespace

Arrival card_arrival(const std::string& card) {
  Arrival a;
  const nlohmann::json scene = read_json(kContent / "scenes" / (card + ".json"));
  for (const auto& o : scene.value("objects", nlohmann::json::array()))
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("class", "") == "Title_scene_bh") {
        a.scene = c.value("next_screen", "");
        a.spawn = c.value("spawn_postion", "none");
      }
  // Without a spawn name the next scene is not read at all, and `found` stays false.
  if (a.spawn != "none")
    a.found = find_position(read_json(kContent / "scenes" / (a.scene + ".json"))["objects"],
                            a.spawn, 0, 0, a);
  return a;
}

}  // namespace chapter_play
