/*
 * Simulates sound playback by counting time: play() starts the position at 0 and records the
 * start, and system_update moves it on until the clip ends or loops. One-shots run beside it as a
 * list of remaining seconds, untouched by stop or pause. Disabling the component ends both.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/run.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(AudioSource)

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip_)
      .field("volume", &AudioSource::volume_)
      .field("loop", &AudioSource::loop_)
      .field("spatial", &AudioSource::spatial_)
      .field("doppler_level", &AudioSource::doppler_)
      .field("play_on_awake", &AudioSource::play_on_awake_)
      .op("play", &AudioSource::play)
      .op("stop", &AudioSource::stop);
}

// Setting the same clip again leaves playback running.
void AudioSource::set_clip(ClipRef clip) {
  if (clip != clip_) stop();
  clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  announce(*clip_, volume_, false);
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::pause() {
  if (playing_) paused_ = true;
}

void AudioSource::unpause() {
  paused_ = false;
}

// Without a clip the limit is 0, so the position stays at the start.
void AudioSource::set_time(float seconds) {
  float length = clip_ ? clip_->length : 0.0f;
  time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::play_one_shot(const ClipRef& clip, float volume_scale) {
  if (!clip) return;
  one_shots_.push_back(clip->length);
  announce(*clip, std::clamp(volume_ * volume_scale, 0.0f, 1.0f), true);
}

void AudioSource::on_enabled() {
  if (play_on_awake_ && clip_) play();
}

void AudioSource::on_disabled() {
  stop();
  one_shots_.clear();
}

void AudioSource::system_update(float dt) {
  // Counted before the early return, so one-shots run out even while the main clip is paused or
  // absent.
  for (float& left : one_shots_) left -= dt;
  std::erase_if(one_shots_, [](float left) { return left <= 0.0f; });
  if (!playing_ || paused_ || !clip_) return;
  time_ += dt;
  float length = clip_->length;
  if (time_ < length) return;
  // A looping 2 second clip that reaches 2.2 goes on from 0.2, with no new trace line. Zero length
  // is excluded because fmod by 0 gives NaN.
  if (loop_ && length > 0.0f) {
    time_ = std::fmod(time_, length);
  } else {
    // A finished clip rewinds, as a stopped one does.
    stop();
  }
}

void AudioSource::announce(const AudioClip& clip, float volume, bool one_shot) {
  Run& r = run();
  std::string text = clip.name + " on " + object().name();
  // Silent starts are still traced and recorded.
  if (volume <= 0.0f) text += " (silent)";
  r.log().trace("sound", std::move(text));
  r.audio().record_play(clip.name, object(), volume, spatial_, one_shot);
}

}  // namespace platform
