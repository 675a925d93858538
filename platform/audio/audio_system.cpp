/*
 * Keeps audio clips by resource path and hands them out at once or some frames later, with a
 * record of the sounds played. register_clip and load_manifest fill clips_, and find, load and the
 * finishing of asynchronous requests all read it through lookup. load_async only queues a request
 * in pending_, so nothing completes unless advance is called. The Run is held by reference for its
 * log, clock and frame count, so it must outlive this system.
 */
#include "platform/audio/audio_system.h"

#include <nlohmann/json.hpp>

#include "platform/audio/audio_source.h"
#include "platform/core/message_text.h"
#include "platform/core/object.h"
#include "platform/core/resource_path.h"
#include "platform/core/run.h"

namespace platform {

namespace {
// "voice/k1" gives "k1"; a path without a slash is returned whole.
std::string last_segment(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

AudioSystem::AudioSystem(Run& run) : run_(run) {}

AudioSystem::~AudioSystem() = default;

ClipRef AudioSystem::register_clip(std::string path, float length, std::string name) {
  if (!is_safe_resource_path(path)) {
    run_.log().error("audio clip refused: unsafe resource path " + quote(path));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  // The name and the clip's own copy of the path must be taken before path is moved into the map
  // key below.
  clip->name = name.empty() ? last_segment(path) : std::move(name);
  clip->path = path;
  clip->length = length < 0.0f ? 0.0f : length;
  ClipRef ref = clip;
  // Assignment replaces the entry of an already registered path; references handed out earlier
  // still point to the former clip.
  clips_[std::move(path)] = ref;
  return ref;
}

// Works in two passes: the whole list is checked into entries first, then registered, so an error
// at clips[3] leaves the registry as it was even though clips[0] to clips[2] were fine.
std::string AudioSystem::load_manifest(const Json& manifest) {
  if (!manifest.is_object() || !manifest.contains("clips") || !manifest["clips"].is_array())
    return "a clip manifest is an object with a list \"clips\"";
  struct Entry {
    std::string path, name;
    float length;
  };
  std::vector<Entry> entries;
  const Json& list = manifest["clips"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& e = list[i];
    std::string where = "clips[" + std::to_string(i) + "]: ";
    if (!e.is_object()) return where + "expected an object";
    // Unknown keys are looked for before required ones, so a misspelt "lenght" is reported by its
    // own name and not as a missing length.
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "path" && it.key() != "length" && it.key() != "name")
        return where + "unknown field " + quote(it.key());
    if (!e.contains("path") || !e["path"].is_string()) return where + "needs a text \"path\"";
    std::string path = e["path"].get<std::string>();
    if (!is_safe_resource_path(path))
      return where + "resource path " + quote(path) +
             " must be relative to the resources root, without '..'";
    // The order of the tests matters: the number is read only once it is known to exist and be
    // numeric. Zero is accepted.
    if (!e.contains("length") || !e["length"].is_number() || e["length"].get<double>() < 0)
      return where + "needs a \"length\" in seconds, not negative";
    std::string name;
    if (e.contains("name")) {
      if (!e["name"].is_string()) return where + "\"name\" must be a text";
      name = e["name"].get<std::string>();
    }
    entries.push_back({std::move(path), std::move(name), e["length"].get<float>()});
  }
  // Registration follows list order, so when a path is listed twice the later entry wins. An empty
  // name falls back to the path's last segment.
  for (auto& e : entries) register_clip(std::move(e.path), e.length, std::move(e.name));
  return {};
}

// An unsafe path and an unregistered one both give null, but only the unsafe one is logged, and
// only if log_unsafe is set.
ClipRef AudioSystem::lookup(std::string_view path, bool log_unsafe) const {
  if (!is_safe_resource_path(path)) {
    if (log_unsafe)
      run_.log().error("audio clip load refused: unsafe resource path " + quote(std::string(path)));
    return nullptr;
  }
  auto it = clips_.find(path);
  return it == clips_.end() ? nullptr : it->second;
}

ClipRef AudioSystem::find(std::string_view path) const {
  return lookup(path, false);
}

ClipRef AudioSystem::load(std::string_view path) {
  // Counts requests, not successes: a refused or unknown path raises both counters too.
  ++load_count_;
  ++loads_by_path_[std::string(path)];
  return lookup(path, true);
}

std::shared_ptr<ClipRequest> AudioSystem::load_async(std::string_view path) {
  ++load_count_;
  ++loads_by_path_[std::string(path)];
  auto request = std::make_shared<ClipRequest>();
  // The path is not checked here; an unsafe one is logged and yields no clip when the request
  // falls due.
  request->path_ = std::string(path);
  // The due frame is fixed now: asked for at frame 10 with a delay of 3, it completes at the first
  // advance from frame 13 on, whatever delay is set later.
  request->due_frame_ = run_.frame_count() + async_delay_;
  pending_.push_back(request);
  return request;
}

int AudioSystem::load_count(std::string_view path) const {
  auto it = loads_by_path_.find(path);
  return it == loads_by_path_.end() ? 0 : it->second;
}

Object* AudioSystem::play_clip_at_point(const ClipRef& clip, Vec3 position, float volume) {
  if (!clip) return nullptr;
  Object* o = run_.create_object("One shot audio");
  o->set_position(position);
  auto* source = o->add_component<AudioSource>();
  source->set_clip(clip);
  source->set_volume(volume);
  source->set_spatial(true);
  source->play();
  // The length serves as the delay before destruction, so the object lasts while the clip plays.
  o->destroy(clip->length);
  return o;
}

void AudioSystem::record_play(const std::string& clip, const Object& object, float volume,
                              bool spatial, bool one_shot) {
  // Clip and object names are stored as text, so the entry stays readable after the object is
  // gone.
  plays_.push_back({run_.time(), clip, object.name(), volume, spatial, one_shot});
}

void AudioSystem::advance(float /*dt*/) {
  if (pending_.empty()) return;
  std::vector<std::shared_ptr<ClipRequest>> still;
  for (auto& request : pending_) {
    if (run_.frame_count() < request->due_frame_) {
      still.push_back(request);
      continue;
    }
    // The path is resolved only now, so a clip registered after the request was made is still
    // found. done_ is set even when the result is null, so callers must test clip() as well.
    request->clip_ = lookup(request->path_, true);
    request->done_ = true;
  }
  pending_.swap(still);
}

// The codec reaches the run being loaded through the current run.
std::string read_clip_field(ClipRef& out, const Json& v) {
  if (v.is_null()) {
    out = nullptr;
    return {};
  }
  if (!v.is_string()) return std::string("expected a clip's resource path, got ") + v.type_name();
  std::string path = v.get<std::string>();
  // An empty text means no clip, just as null does, and is not an error.
  if (path.empty()) {
    out = nullptr;
    return {};
  }
  if (!is_safe_resource_path(path))
    return "resource path " + quote(path) + " must be relative to the resources root, without '..'";
  Run* run = Run::current_or_null();
  // Uses find, so reading a field does not raise the load counts. Without a current run every path
  // that gets here ends in the error below, and out keeps its former value.
  ClipRef clip = run ? run->audio().find(path) : nullptr;
  if (!clip) return "no audio clip at " + quote(path);
  out = std::move(clip);
  return {};
}

}  // namespace platform
