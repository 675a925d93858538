#pragma once
// A sound source on an object: a clip, volume, loop, 2D or 3D, Doppler level, and a
// playback position that advances with the frame. Nothing is heard; starting a clip
// writes a "sound" trace line.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {

class AudioSource : public Component {
  MURKMOOR_COMPONENT(AudioSource, Component)

 public:
  static void describe(ClassBuilder<AudioSource>& c);

  const ClipRef& clip() const { return clip_; }
  // A new clip stops the one playing.
  void set_clip(ClipRef clip);
  float volume() const { return volume_; }
  void set_volume(float volume);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  // 3D (positional) or 2D.
  bool spatial() const { return spatial_; }
  void set_spatial(bool spatial) { spatial_ = spatial; }
  float doppler_level() const { return doppler_; }
  void set_doppler_level(float level) { doppler_ = level; }
  bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool on) { play_on_awake_ = on; }

  // From the start; nothing without a clip.
  void play();
  void stop();
  void pause();
  void unpause();
  bool is_playing() const { return playing_; }
  bool is_paused() const { return paused_; }
  // Playback position in seconds.
  float time() const { return time_; }
  void set_time(float seconds);

  // Plays the clip once over whatever plays, at volume × volume_scale.
  void play_one_shot(const ClipRef& clip, float volume_scale = 1.0f);
  int one_shots_playing() const { return static_cast<int>(one_shots_.size()); }

  void on_enabled() override;
  void on_disabled() override;
  bool wants_system_update() const override { return true; }
  void system_update(float dt) override;

 private:
  void announce(const AudioClip& clip, float volume, bool one_shot);

  ClipRef clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool spatial_ = false;
  float doppler_ = 1;
  bool play_on_awake_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  std::vector<float> one_shots_;  // seconds left of each
};

}  // namespace platform
