#pragma once
// The persistent sound manager: the music source, one-shot effects and voice
// lines on temporary sound objects, the buffer of loaded voice clips, and four
// channels (music, effects, voice, ambience) with a volume and a mute flag each,
// kept in the preference store. Every operation is class-wide and reaches the
// run's one manager; without a live manager the music calls do nothing.
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class AudioSource;
}

namespace game {

class music_manager;

// The manager's class-wide fields, at their defaults when the run starts.
struct music_manager_state {
  platform::Ref<music_manager> instance;
  std::string sound_fx_tag = "fx_sound";
  std::string sound_voice_tag = "voice_sound";
  std::string sound_ambience_tag = "ambience_sound";
  float music_volume = 0.35f;
  float fx_volume = 0.5f;
  float voice_volume = 0.5f;
  float ambience_volume = 0.5f;
  bool mute_music = false;
  bool mute_fx = false;
  bool mute_voice = false;
  bool mute_ambience = false;
  platform::Ref<platform::AudioSource> audio_sc;
  std::vector<platform::ClipRef> voices;
};

class music_manager : public platform::Component {
  MURKMOOR_COMPONENT(music_manager, platform::Component)

 public:
  static music_manager_state& state();

  // The first manager created stays for the run; a later one destroys its object.
  void on_create() override;

  // The run's manager, or null before one has registered (or once it is gone).
  static music_manager* instance();
  static music_manager* Instance() { return instance(); }
  static void set_instance(music_manager* manager);

  // Preferences.
  static void load_sound_prefs();
  static void save_sound_prefs();

  // Volumes and mutes; every change reaches the tagged sources and is stored.
  static void set_music_volume(float _n);
  static void set_fx_volume(float _n);
  static void set_voice_volume(float _n);
  static void set_ambience_volume(float _n);
  static void change_volume(const std::string& _tag, float _volume_level, bool mute_flag);
  static void set_mute_music(bool _n);
  static void set_mute_fx(bool _n);
  static void set_mute_voice(bool _n);
  static void set_mute_ambience(bool _n);

  static float get_music_volume();
  // The channel's volume, or 0 while it is muted unless `_real_volume`.
  static float get_fx_volume(bool _real_volume);
  static float get_voice_volume(bool _real_volume);
  static float get_ambience_volume(bool _real_volume);
  static bool get_music_mute();
  static bool get_fx_mute();
  static bool get_voice_mute();
  static bool get_ambience_mute();

  static platform::ClipRef Current_music();
  static const std::string& Tag_FX() { return state().sound_fx_tag; }
  static const std::string& Tag_voice() { return state().sound_voice_tag; }
  static const std::string& Tag_ambience() { return state().sound_ambience_tag; }

  // Music. The same clip handed again while it plays goes on without a restart.
  static void play_music(const platform::ClipRef& _music_clip, bool _loop);
  static void play_music(const std::string& _name);
  static void set_music_loop(bool _loop);
  static void stop_music();
  static void resume_music();

  // Effects, on the effects channel; a missing clip plays nothing.
  static void play_sound(const platform::ClipRef& _audio);
  static void play_sound(const std::string& _audio);
  static void play_sound(const std::string& _audio, platform::Vec3 _posi);
  static void play_sound(const platform::ClipRef& _audio, platform::Vec3 _posi);
  // A "TempAudio" object playing the clip once, gone after the clip's length; null
  // without a clip.
  static platform::Object* play_clip_at(const platform::ClipRef& _clip, platform::Vec3 _pos,
                                        bool _force_2d, const std::string& _tag, float _volume,
                                        bool _mute_flag);

  // Voices by line key, from the folder of the selected voice language; the key
  // also reaches the achievement rules. Gives the clip's length, 0 without one.
  static float play_voice(const std::string& _voice, platform::Vec3 _posi = {});
  static float play_voice(const platform::ClipRef& _audio, platform::Vec3 _posi = {});
  static void kill_current_voices();
  // Silences every object tagged `_tag` by taking its sound source away.
  static void kill_sounds(const std::string& _tag);

  // Clips by resource path; none when missing or when the path is not a safe one.
  static platform::ClipRef load_clip(const std::string& _clip_path);
  static std::string get_voice_path();
  static platform::ClipRef load_voice(const std::string& _voice);
  static platform::ClipRef get_voice_from_buffer(const std::string& _voice);
  // Loads a line's voice ahead into the buffer; start it as a routine and wait
  // for it to end. A clip already buffered is not loaded again.
  static platform::Routine load_clip_async(std::string _clip_path);
  static void clean_voice_buffer();
  static void clean_voice_buffer(int _max);
};

}  // namespace game
