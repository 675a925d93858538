#pragma once
// A run set up as the first scene leaves it: root's persistent object (without
// its start-up), the sound manager, the fade overlay with its loading text, the
// music clips and a few scenes, each holding one object named after it.
#include <ostream>
#include <string>
#include <vector>

#include "engine/root/root.h"
#include "engine/scenes/dont_destroy_on_change_scene_script.h"
#include "engine/scenes/loading_object_bh.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "sound_kit.h"

namespace scenekit {

// What the player sees and hears at the end of a frame.
struct Shot {
  float alpha;  // of the overlay, 0 when it is not shown
  bool swallows_taps;
  std::string scene;
  std::string music;
  bool loading_enabled;
  bool loading_text_shown;
  friend bool operator==(const Shot&, const Shot&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Shot& s) {
    return os << "{alpha " << s.alpha << ", swallows " << s.swallows_taps << ", scene " << s.scene
              << ", music " << s.music << ", loading " << s.loading_enabled << "/"
              << s.loading_text_shown << "}";
  }
};

class SceneChangeTest : public soundkit::SoundTest {
 public:
  using Shot = scenekit::Shot;

 protected:
  void SetUp() override {
    platform::Object* r = run().create_object("root");
    r->add_component<game::dont_destroy_on_change_scene_script>();
    r->add_component<game::root>()->set_enabled(false);  // its start-up is not under test
    make_manager();

    loading = run().create_object("loading");
    loading->add_component<game::loading_object_bh>();
    loading_text = run().create_object("text", loading);
    loading_text->set_active(false);
    loading->get_component<game::loading_object_bh>()->text_go = loading_text;

    platform::Object* o = run().create_object("overlay");
    sprite = o->add_component<platform::SpriteRenderer>();
    collider = o->add_component<platform::BoxCollider>();
    fader = o->add_component<game::screen_fade_bh>();
    fader->loading_text = loading;
    o->set_active(false);
    loading->set_active(false);

    game::root::state().mobile = true;
    for (const char* m :
         {"music_main", "music_main_act2", "music_title", "music_basement", "music_cript",
          "music_beach", "music_tabern", "music_main_menu", "music_intro", "music_other"})
      clip(m, 120);
    for (const char* s : {"tabern", "cid_hall", "part3_title", "main_menu", "graveyard"})
      add_scene(s);
    frames(1);
  }

  void add_scene(const std::string& name) {
    run().scenes().register_scene(name, [name](platform::Run& r) { r.create_object(name); });
  }

  Shot shot() {
    bool shown = fader->object().active_in_hierarchy();
    auto m = game::music_manager::Current_music();
    return {shown ? sprite->alpha() : 0.0f,
            shown && collider->enabled(),
            run().scenes().active_scene_name(),
            m && music()->is_playing() ? m->name : "",
            loading->active_self(),
            loading_text->active_in_hierarchy()};
  }

  // Steps one frame at a time, taking a shot after each.
  std::vector<Shot> film(int n) {
    std::vector<Shot> out;
    for (int i = 0; i < n; ++i) {
      frames(1);
      out.push_back(shot());
    }
    return out;
  }

  game::screen_fade_bh* fader = nullptr;
  platform::SpriteRenderer* sprite = nullptr;
  platform::BoxCollider* collider = nullptr;
  platform::Object* loading = nullptr;
  platform::Object* loading_text = nullptr;
};

}  // namespace scenekit
