#pragma once
// One run of the game: owns every object, the scenes, the services and the
// class-wide state of the game's classes, and drives the frame.
//
// A frame (step) runs these phases in this order:
//   1. start: scene_start of every enabled component on an active object that has
//      not started yet (by execution order, then scene order);
//   2. input: the input state is polled and pointer events are routed;
//   3. frame_update;
//   4. routines are resumed;
//   5. named delayed calls that are due, by due time, then by order of scheduling;
//   6. animators, audio sources and the services advance;
//   7. end of frame: end_of_frame hooks, screen captures, deferred destruction,
//      scene activation.
// Time advances by the fixed frame time at the beginning of each frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"

namespace platform {

class Preferences;
class Files;
class Random;
class Clock;
class Display;
class GameServices;
class SteamLayer;
class CloudCheck;
class Application;
class Input;
class PointerRouter;
class AnimationSystem;
class AudioSystem;
class RenderSystem;

struct RunConfig {
  std::filesystem::path data_dir;     // saves and screenshots; empty keeps them in memory
  std::filesystem::path config_dir;   // the preference file; empty keeps it in memory
  std::filesystem::path content_dir;  // scene data and resources
  unsigned long long seed = 1;
  float frame_time = 1.0f / 64.0f;
  int screen_width = 1920;
  int screen_height = 1080;
};

class Run {
 public:
  explicit Run(RunConfig config = {});
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The run being played; class-wide state of the game's classes is reached through it.
  static Run& current();
  static Run* current_or_null();

  // Per-run state of type T, default-constructed on first use, destroyed with the run.
  template <class T>
  T& state();

  const RunConfig& config() const { return config_; }

  // Objects.
  Object* create_object(std::string name, Object* parent = nullptr);
  const std::vector<Object*>& roots() const { return roots_; }
  // An active object by name, or by "a/b" path from a root.
  Object* find(std::string_view name) const;
  // Active objects with the tag, in creation order.
  Object* find_with_tag(std::string_view tag) const;
  std::vector<Object*> find_all_with_tag(std::string_view tag) const;
  // Enabled components on active objects, by execution order then scene order.
  template <class T>
  T* find_object_of_type() const;
  template <class T>
  std::vector<T*> find_objects_of_type() const;
  std::size_t object_count() const { return objects_.size(); }

  // While a build scope is open, created objects get their create and enable
  // hooks only when it closes, so that references inside the build resolve first.
  class BuildScope {
   public:
    explicit BuildScope(Run& run);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Run& run_;
  };

  // Frames.
  void step();
  void run_frames(int frames);
  float time() const { return static_cast<float>(time_); }
  double time_exact() const { return time_; }
  float delta_time() const { return frame_time_; }
  void set_frame_time(float seconds) { frame_time_ = seconds; }
  long long frame_count() const { return frame_count_; }

  SceneManager& scenes() { return scenes_; }
  Log& log() { return log_; }

  Preferences& prefs();
  Files& files();
  Random& random();
  Clock& clock();
  Display& display();
  GameServices& game_services();
  SteamLayer& steam();
  CloudCheck& cloud();
  Application& application();
  Input& input();
  PointerRouter& pointer();
  AnimationSystem& animation();
  AudioSystem& audio();
  RenderSystem& render();

  // Components in frame order (execution order, then scene order).
  const std::vector<Component*>& ordered_components();
  // Changes whenever objects or components are created, destroyed, added,
  // removed or moved in the hierarchy; caches of what hangs where compare it.
  std::uint64_t structure_version() const { return structure_version_; }

  // Called with the phase number (1 to 7) as each phase begins; for tests and tracing.
  std::function<void(int)> on_phase;

 private:
  friend class Object;
  friend class Component;
  friend class SceneManager;

  struct StateHolder {
    virtual ~StateHolder() = default;
  };
  template <class T>
  struct StateOf : StateHolder {
    T value;
  };
  struct RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    Routine routine;
    long long wake_frame = 0;
    double wake_time = 0;
    bool dead = false;
  };
  struct DelayedCall {
    Ref<Component> target;
    std::string operation;
    double due;
    double period;  // < 0: once
    unsigned long long seq;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    Ref<Object> object;
    double due;
  };

  // Lifecycle.
  void created(Object* object);
  void component_added(Component* component);
  void notify_activation(Object* object);    // subtree became active in hierarchy
  void notify_deactivation(Object* object);  // subtree became inactive in hierarchy
  void activate_component(Component* c);
  void finish_build();
  void mark_dirty() {
    order_dirty_ = true;
    ++structure_version_;
  }
  void tag_changed(Object* object, const std::string& old_tag);
  void request_destroy(Object* object, float delay);
  void request_remove(Component* component);
  void destroy_now(Object* object);
  void destroy_objects(const std::vector<Object*>& roots);
  void destroy_component_now(Component* component);
  void destroy_all_except_persistent();
  void unlink(Object* object);

  // Scheduling.
  RoutineId start_routine(Component* owner, Routine routine);
  void stop_routine(RoutineId id);
  void stop_routines_of(const Component* owner);
  void stop_routines_under(const Object* root);
  bool routine_running(RoutineId id) const;
  void schedule_wake(RoutineEntry& entry);
  void invoke(Component* target, std::string_view op, float delay, float period);
  void cancel_invoke(const Component* target, std::string_view op, bool all);
  bool is_invoking(const Component* target, std::string_view op, bool any) const;

  void phase_start();
  void phase_update();
  void phase_routines();
  void phase_delayed();
  void phase_systems();
  void phase_end();
  void compact_routines();

  RunConfig config_;
  Run* previous_current_ = nullptr;
  Log log_;
  SceneManager scenes_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  unsigned long long next_serial_ = 1;
  std::map<std::string, std::vector<Object*>, std::less<>> tags_;
  std::vector<Component*> ordered_;
  std::vector<Component*> system_components_;
  bool order_dirty_ = true;
  std::uint64_t structure_version_ = 0;
  int build_depth_ = 0;
  std::vector<Ref<Object>> built_;
  std::unordered_set<Object*> built_set_;

  std::vector<Ref<Object>> destroy_queue_;
  std::vector<Ref<Component>> remove_queue_;
  std::vector<DelayedDestroy> delayed_destroys_;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId next_routine_ = 1;
  int resume_depth_ = 0;
  std::vector<DelayedCall> delayed_;
  unsigned long long next_delayed_seq_ = 1;

  double time_ = 0;
  float frame_time_;
  long long frame_count_ = 0;

  std::map<std::type_index, std::unique_ptr<StateHolder>> states_;
  std::vector<std::type_index> state_order_;

  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<GameServices> game_services_;
  std::unique_ptr<SteamLayer> steam_;
  std::unique_ptr<CloudCheck> cloud_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<RenderSystem> render_;
};

template <class T>
T& Run::state() {
  auto key = std::type_index(typeid(T));
  auto it = states_.find(key);
  if (it == states_.end()) {
    it = states_.emplace(key, std::make_unique<StateOf<T>>()).first;
    state_order_.push_back(key);
  }
  return static_cast<StateOf<T>*>(it->second.get())->value;
}

template <class T>
T* Run::find_object_of_type() const {
  for (Component* c : const_cast<Run*>(this)->ordered_components())
    if (c->is_active_and_enabled() && !c->destroying())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Run::find_objects_of_type() const {
  std::vector<T*> out;
  for (Component* c : const_cast<Run*>(this)->ordered_components())
    if (c->is_active_and_enabled() && !c->destroying())
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace platform
