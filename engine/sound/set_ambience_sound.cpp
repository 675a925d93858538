/*
 * Prepares one scene source at start: optional depth alignment first, then finding the source,
 * then choosing the channel. The volume set here covers only the start; later changes arrive
 * through music_manager::change_volume, which searches for the tag put on the object.
 */
#include "engine/sound/set_ambience_sound.h"

#include "engine/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/run.h"

namespace game {

void set_ambience_sound::describe(platform::ClassBuilder<set_ambience_sound>& c) {
  c.field("sound_source", &set_ambience_sound::sound_source)
      .field("FX", &set_ambience_sound::FX)
      .field("music", &set_ambience_sound::music)
      .field("voice", &set_ambience_sound::voice)
      .field("auto_3d_sound_position", &set_ambience_sound::auto_3d_sound_position);
}

void set_ambience_sound::scene_start() {
  if (auto_3d_sound_position) {
    if (platform::Camera* cam = platform::Camera::main(run())) {
      platform::Vec3 p = object().position();
      // Only z is copied, so the object moves to the camera's depth and keeps its x and y.
      p.z = cam->object().position().z;
      object().set_position(p);
    }
  }
  if (!sound_source) sound_source = get_component<platform::AudioSource>();
  platform::AudioSource* source = sound_source.get();
  float volume;
  // FX wins over music and music over voice; with none of them set, the object joins ambience.
  if (FX) {
    object().set_tag(music_manager::Tag_FX());
    volume = music_manager::get_fx_volume(false);
  } else if (music) {
    volume = music_manager::get_music_volume();
  } else if (voice) {
    object().set_tag(music_manager::Tag_voice());
    volume = music_manager::get_voice_volume(false);
  } else {
    object().set_tag(music_manager::Tag_ambience());
    volume = music_manager::get_ambience_volume(false);
  }
  if (source) source->set_volume(volume);
}

MURKMOOR_REGISTER_COMPONENT(set_ambience_sound)

}  // namespace game
