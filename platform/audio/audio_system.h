#pragma once
// The run's sound resources: a clip registry by resource path, loads at once or a
// few frames later, one-shot sounds at a point, and a record of every sound started.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/json_access.h"
#include "platform/core/math.h"

namespace platform {

class Object;
class Run;

// An asynchronous clip load; done at the audio advance of a later frame.
class ClipRequest {
 public:
  const std::string& path() const { return path_; }
  bool done() const { return done_; }
  // None until done, and none when the path is unknown or unsafe.
  const ClipRef& clip() const { return clip_; }

 private:
  friend class AudioSystem;
  std::string path_;
  bool done_ = false;
  ClipRef clip_;
  long long due_frame_ = 0;
};

// One sound started, for tests and the trace.
struct SoundPlay {
  float time;
  std::string clip;
  std::string object;
  float volume;
  bool spatial;
  bool one_shot;
};

class AudioSystem {
 public:
  explicit AudioSystem(Run& run);
  ~AudioSystem();

  // Registers (or replaces) a clip; the name defaults to the path's last segment.
  // An unsafe path is refused: none and a log line.
  ClipRef register_clip(std::string path, float length, std::string name = {});
  // {"clips": [{"path": "voice/k1", "length": 2.5, "name": "k1"}, ...]}; refused whole
  // on an error, whose text is returned ("" when fine).
  std::string load_manifest(const Json& manifest);
  // Looks a clip up without counting it as a load; none when absent or unsafe.
  ClipRef find(std::string_view path) const;

  ClipRef load(std::string_view path);
  std::shared_ptr<ClipRequest> load_async(std::string_view path);
  // Frames between an asynchronous request and its completion (at least 1).
  void set_async_delay_frames(int frames) { async_delay_ = frames < 1 ? 1 : frames; }
  // Loads asked for, synchronous and asynchronous, in total or for one path.
  int load_count() const { return load_count_; }
  int load_count(std::string_view path) const;

  // A temporary object at `position` whose 3D source plays `clip` once and is
  // destroyed after the clip's length. Null (nothing made) without a clip.
  Object* play_clip_at_point(const ClipRef& clip, Vec3 position, float volume = 1.0f);

  const std::vector<SoundPlay>& plays() const { return plays_; }
  void record_play(const std::string& clip, const Object& object, float volume, bool spatial,
                   bool one_shot);

  // Frame phase 6.
  void advance(float dt);

 private:
  ClipRef lookup(std::string_view path, bool log_unsafe) const;

  Run& run_;
  std::map<std::string, ClipRef, std::less<>> clips_;
  std::vector<std::shared_ptr<ClipRequest>> pending_;
  int async_delay_ = 1;
  int load_count_ = 0;
  std::map<std::string, int, std::less<>> loads_by_path_;
  std::vector<SoundPlay> plays_;
};

}  // namespace platform
