#pragma once
// A run with the first scene's persistent sound manager, and clips registered by
// resource path, for the sound, volume and scene-change tests.
#include <string>
#include <vector>

#include "engine/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/run.h"
#include "support/run_fixture.h"

namespace soundkit {

class SoundTest : public testkit::RunTest {
 protected:
  // The manager's object with its music source, as the first scene places it.
  platform::Object* make_manager(const std::string& name = "sound_manager") {
    platform::Object* o = run().create_object(name);
    o->add_component<platform::AudioSource>();
    o->add_component<game::music_manager>();
    return o;
  }

  platform::ClipRef clip(const std::string& path, float length = 2.0f) {
    return run().audio().register_clip(path, length);
  }

  platform::AudioSource* music() { return game::music_manager::state().audio_sc.get(); }

  // Sources of the objects now carrying the tag, in creation order.
  std::vector<platform::AudioSource*> tagged(const std::string& tag) {
    std::vector<platform::AudioSource*> out;
    for (platform::Object* o : run().find_all_with_tag(tag))
      if (auto* s = o->get_component<platform::AudioSource>()) out.push_back(s);
    return out;
  }
};

}  // namespace soundkit
