#pragma once
// The hotspot room with what chapter two's scripts also need: a walkable floor
// for the characters that walk off, walking characters on it, the scenes the
// scripts change to, and the camera's shake.
#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "generic_scene.h"
#include "platform/core/layers.h"
#include "platform/physics/polygon_collider.h"

namespace sceneobjects {

// Records how it was played and continued.
class RecordingCutscene : public game::cutscene_director {
 public:
  int played = 0, continued = 0;
  void scene_start() override {}
  void play_cutscene() override { ++played; }
  void continue_script() override { ++continued; }
  void check_script(int) override {}
};

class Chapter2Test : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (const char* scene : {"graveyard", "town_front_tabern", "cript"})
      if (!run().scenes().has_scene(scene))
        run().scenes().register_scene(scene, [](platform::Run&) {});
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("floor");
    o->set_layer(platform::layers::ignore_raycast);
    auto* outline = o->add_component<platform::PolygonCollider>();
    outline->set_outline(0, {{-12, -6}, {50, -6}, {50, 6}, {-12, 6}});
    grid = o->add_component<game::NodeGrid>();
    grid->grid_collider = outline;
    grid->node_distance = 0.5f;
    player->PathFinder = grid;
    platform::Object* cam = run().create_object("Main Camera");
    cam->set_tag("MainCamera");
    camera = cam->add_component<game::camera_movement>();
  }

  // A walking character on the floor.
  game::Game_Character* walker(const std::string& name, Vec3 at) {
    game::Game_Character* c = place<game::Game_Character>(name, at);
    c->PathFinder = grid;
    return c;
  }
  platform::Object* marker(const std::string& name, Vec3 at) {
    platform::Object* o = run().create_object(name);
    o->set_position(at);
    return o;
  }
  // The lines heard since `from`.
  std::vector<std::string> heard(std::size_t from = 0) const {
    return {spoken.begin() + static_cast<long>(std::min(from, spoken.size())), spoken.end()};
  }
  std::string scene() { return run().scenes().active_scene_name(); }
  // Whether every node within `r` of `at` is walkable (or none is).
  bool walkable_near(platform::Vec2 at, float r, bool walkable) const {
    bool any = false;
    for (const game::Node& n : grid->nodeGrid) {
      const float dx = n.x - at.x, dy = n.y - at.y;
      if (dx * dx + dy * dy > r * r) continue;
      any = true;
      if (n.walkable != walkable) return false;
    }
    return any;
  }
  // A character's own speaking part, registered under `name`.
  game::talkable_actor_default_bh* speaker(platform::Object& on, const std::string& name) {
    platform::Run::BuildScope scope(run());
    auto* s = on.add_component<game::talkable_actor_default_bh>();
    s->actor_name = name;
    return s;
  }

  game::NodeGrid* grid = nullptr;
  game::camera_movement* camera = nullptr;
};

inline std::vector<std::string> series(const std::string& stem, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(stem + std::to_string(n));
  return out;
}

inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace sceneobjects
