/*
 * Keeps a tree of objects and their components, calls their hooks in a fixed order and tears them
 * down. A new component reaches activate_component at once, or when the outermost build scope
 * closes. Destroy and remove requests queue their targets, and phase_end frees them after the
 * end_of_frame hooks. The start, update and system phases walk copies or Refs, because a hook can
 * change the tree under them. Routines and delayed calls are flagged dead or cancelled first and
 * erased later, so that a running one can stop itself or others.
 */
#include "platform/core/run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/render/render_system.h"
#include "platform/services/application.h"
#include "platform/services/clock.h"
#include "platform/services/cloud_check.h"
#include "platform/services/display.h"
#include "platform/services/files.h"
#include "platform/services/game_services.h"
#include "platform/services/preferences.h"
#include "platform/services/random.h"
#include "platform/services/steam_layer.h"

namespace platform {

namespace {
// One pointer for the whole process, not one per thread. A run puts itself here when built and
// restores the one before it when destroyed, so runs can nest.
Run* g_current = nullptr;
}

// The scene manager gets a reference to a run whose later members do not exist yet, so its
// constructor can do no more than keep it. The frame time is read from config_, not from the
// parameter, which has been moved from by then.
Run::Run(RunConfig config)
    : config_(std::move(config)), scenes_(*this), frame_time_(config_.frame_time) {
  previous_current_ = g_current;
  // Set before any service is built, so that a service constructor calling current() gets this
  // run.
  g_current = this;
  log_.time_source = [this] { return time(); };
  clock_ = std::make_unique<Clock>(*this);
  random_ = std::make_unique<Random>(*this);
  files_ = std::make_unique<Files>(*this);
  prefs_ = std::make_unique<Preferences>(*this);
  display_ = std::make_unique<Display>(*this);
  game_services_ = std::make_unique<GameServices>(*this);
  steam_ = std::make_unique<SteamLayer>(*this);
  cloud_ = std::make_unique<CloudCheck>(*this);
  application_ = std::make_unique<Application>(*this);
  input_ = std::make_unique<Input>(*this);
  pointer_ = std::make_unique<PointerRouter>(*this);
  animation_ = std::make_unique<AnimationSystem>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  render_ = std::make_unique<RenderSystem>(*this);
}

Run::~Run() {
  // Objects go first so that their destroy hooks still see the services and state.
  destroy_objects(std::vector<Object*>(roots_));
  routines_.clear();
  delayed_.clear();
  // Latest first, so a state created after another, and perhaps relying on it, goes before it.
  for (auto it = state_order_.rbegin(); it != state_order_.rend(); ++it) states_.erase(*it);
  // The exact reverse of the order of construction. Left to the members' own destruction the order
  // would differ, since the fields are not declared in the order the constructor fills them. The
  // run is still the current one throughout.
  render_.reset();
  audio_.reset();
  animation_.reset();
  pointer_.reset();
  input_.reset();
  application_.reset();
  cloud_.reset();
  steam_.reset();
  game_services_.reset();
  display_.reset();
  prefs_.reset();
  files_.reset();
  random_.reset();
  clock_.reset();
  if (g_current == this) g_current = previous_current_;
}

// Stops the process when there is no run, so callers need no null check. Code that may run outside
// a run uses current_or_null.
Run& Run::current() {
  if (!g_current) {
    std::fputs("murkmoor: no run is active\n", stderr);
    std::abort();
  }
  return *g_current;
}

Run* Run::current_or_null() {
  return g_current;
}

Preferences& Run::prefs() {
  return *prefs_;
}
Files& Run::files() {
  return *files_;
}
Random& Run::random() {
  return *random_;
}
Clock& Run::clock() {
  return *clock_;
}
Display& Run::display() {
  return *display_;
}
GameServices& Run::game_services() {
  return *game_services_;
}
SteamLayer& Run::steam() {
  return *steam_;
}
CloudCheck& Run::cloud() {
  return *cloud_;
}
Application& Run::application() {
  return *application_;
}
Input& Run::input() {
  return *input_;
}
PointerRouter& Run::pointer() {
  return *pointer_;
}
AnimationSystem& Run::animation() {
  return *animation_;
}
AudioSystem& Run::audio() {
  return *audio_;
}
RenderSystem& Run::render() {
  return *render_;
}

// ---------------------------------------------------------------- objects

Object* Run::create_object(std::string name, Object* parent) {
  auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object* o = object.get();
  // Serials only grow and are not reused, which makes them the measure of creation order for
  // tag_changed.
  o->serial_ = next_serial_++;
  objects_.push_back(std::move(object));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    roots_.push_back(o);
  }
  o->refresh_active();
  // The newest object has the highest serial, so appending keeps the tag's list in creation order.
  tags_[o->tag_].push_back(o);
  mark_dirty();
  if (build_depth_ > 0) {
    // The set tells component_added that this object is already listed, so it does not enter
    // built_ twice.
    built_set_.insert(o);
    built_.emplace_back(o);
  }
  return o;
}

// A name with a slash is split at the first one: "a/b/c" looks for active roots named "a" and
// hands "b/c" to find_child. Roots may share a name, so the search goes on to the next root when
// one has no active match.
Object* Run::find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    std::size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (Object* root : roots_)
      if (root->name() == first && root->active_in_hierarchy())
        if (Object* o = root->find_child(name.substr(slash + 1)); o && o->active_in_hierarchy())
          return o;
    return nullptr;
  }
  // A plain name matches at any depth, and the object created first wins.
  for (const auto& o : objects_)
    if (o->name() == name && o->active_in_hierarchy() && !o->destroying()) return o.get();
  return nullptr;
}

Object* Run::find_with_tag(std::string_view tag) const {
  auto it = tags_.find(tag);
  if (it == tags_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->active_in_hierarchy() && !o->destroying()) return o;
  return nullptr;
}

std::vector<Object*> Run::find_all_with_tag(std::string_view tag) const {
  std::vector<Object*> out;
  auto it = tags_.find(tag);
  if (it == tags_.end()) return out;
  for (Object* o : it->second)
    if (o->active_in_hierarchy() && !o->destroying()) out.push_back(o);
  return out;
}

// Called once object->tag_ already holds the new tag, hence the old one as an argument. The binary
// search needs a list sorted by serial, which create_object and this insert both keep: an object
// with serial 7 joining 2, 5, 9 lands before 9.
void Run::tag_changed(Object* object, const std::string& old_tag) {
  auto it = tags_.find(old_tag);
  if (it != tags_.end()) std::erase(it->second, object);
  auto& list = tags_[object->tag_];
  // Kept in creation order so lookups are deterministic.
  auto pos = std::upper_bound(list.begin(), list.end(), object,
                              [](Object* a, Object* b) { return a->serial_ < b->serial_; });
  list.insert(pos, object);
}

// Returns the cached list itself. The next call after a mark_dirty clears and refills it, so a
// caller that runs hooks while iterating must take a copy first.
const std::vector<Component*>& Run::ordered_components() {
  if (!order_dirty_) return ordered_;
  ordered_.clear();
  // Roots and children are pushed in reverse so that they pop in their own order. The walk is
  // depth first, with a parent's components ahead of its children's.
  std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (Component* c : o->component_view_) ordered_.push_back(c);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  // The sort must be stable, as that is what keeps scene order among equals: A, B, C with
  // execution orders 0, -5, 0 become B, A, C.
  std::stable_sort(ordered_.begin(), ordered_.end(), [](Component* a, Component* b) {
    return a->class_info().execution_order < b->class_info().execution_order;
  });
  order_dirty_ = false;
  return ordered_;
}

// ---------------------------------------------------------------- lifecycle

Run::BuildScope::BuildScope(Run& run) : run_(run) {
  ++run_.build_depth_;
}

Run::BuildScope::~BuildScope() {
  // Scopes nest and only the outermost one delivers. The depth is already 0 when the hooks run, so
  // a component added by a hook is activated at once instead of being recorded.
  if (--run_.build_depth_ == 0) run_.finish_build();
}

// Works on lists swapped out of the run, so a hook that opens a build scope of its own fills fresh
// ones.
void Run::finish_build() {
  std::vector<Ref<Object>> built;
  built.swap(built_);
  built_set_.clear();
  std::vector<Component*> pending;
  for (auto& ref : built) {
    Object* o = ref.get();
    // Objects destroyed or left inactive during the build are passed over. The inactive ones get
    // their hooks from notify_activation later.
    if (!o || !o->active_in_hierarchy()) continue;
    // An object can be listed because a component was added to it during the build, so its older
    // components may have been created long ago.
    for (Component* c : o->component_view_)
      if (!c->created_) pending.push_back(c);
  }
  // Scene order among the built objects, then execution order.
  const std::unordered_set<Component*> wanted(pending.begin(), pending.end());
  const auto& order = ordered_components();
  std::vector<Component*> sorted;
  sorted.reserve(pending.size());
  // Filtering the full frame order gives the new components the same relative order they will have
  // in each frame.
  for (Component* c : order)
    if (wanted.contains(c)) sorted.push_back(c);
  // Held as Refs because one component's hook may destroy another that is still waiting its turn.
  std::vector<Ref<Component>> refs(sorted.begin(), sorted.end());
  for (auto& ref : refs)
    if (Component* c = ref.get()) activate_component(c);
}

// Can be called again at no cost: created_ lets on_create run once, and enable_notified_ lets
// on_enabled run once until on_disabled has answered it. Both flags are set before their hook, so
// a hook that leads back here does not run twice.
void Run::activate_component(Component* c) {
  if (c->destroying_ || !c->object_->active_in_hierarchy()) return;
  if (!c->created_) {
    c->created_ = true;
    c->on_create();
  }
  // Everything is checked again because on_create may have disabled the component, deactivated its
  // object or asked for its destruction.
  if (c->enabled_ && !c->enable_notified_ && !c->destroying_ && c->object_->active_in_hierarchy()) {
    c->enable_notified_ = true;
    c->on_enabled();
  }
}

void Run::component_added(Component* c) {
  mark_dirty();
  if (c->wants_system_update()) system_components_.push_back(c);
  if (build_depth_ > 0) {
    Object* o = c->object_;
    // The object may be older than the build, in which case create_object did not record it.
    if (built_set_.insert(o).second) built_.emplace_back(o);
    return;
  }
  activate_component(c);
}

// Gathers the whole subtree before the first hook, since a hook may add, move or destroy objects
// in it.
void Run::notify_activation(Object* object) {
  if (build_depth_ > 0) return;  // the build's end delivers the hooks
  std::vector<Ref<Component>> list;
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // An inactive child ends the walk on its branch, so nothing below it is notified.
    if (!o->active_in_hierarchy()) continue;
    for (Component* c : o->component_view_) list.emplace_back(c);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (auto& ref : list)
    if (Component* c = ref.get()) activate_component(c);
}

// Routines stop before the first on_disabled, and activating the object again does not bring them
// back. Delayed calls are left alone and still fire on an inactive object.
void Run::notify_deactivation(Object* object) {
  stop_routines_under(object);
  std::vector<Ref<Component>> list;
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (Component* c : o->component_view_) list.emplace_back(c);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (auto& ref : list) {
    Component* c = ref.get();
    // Only a component that was told it is enabled is told that it is disabled, which keeps the
    // two hooks in pairs.
    if (c && c->enable_notified_) {
      c->enable_notified_ = false;
      c->on_disabled();
    }
  }
}

void Run::request_destroy(Object* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0) {
    // The object is not marked yet, so it goes on living as usual until phase_end finds the time
    // reached.
    delayed_destroys_.push_back({Ref<Object>(object), time_ + delay});
    return;
  }
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // Marking the subtree now makes the phases skip its components for the rest of the frame,
    // though the memory stays until phase_end.
    o->destroying_ = true;
    for (Component* c : o->component_view_) c->destroying_ = true;
    for (Object* child : o->children_) stack.push_back(child);
  }
  // The top alone is queued, as destroy_objects collects the subtree again by itself.
  destroy_queue_.emplace_back(object);
}

void Run::request_remove(Component* component) {
  if (component->destroying_) return;
  component->destroying_ = true;
  remove_queue_.emplace_back(component);
}

// The hooks run while the component is still attached to its object. The raw pointers in the view
// and the system list go next, and erasing the owning pointer comes last because it frees the
// component.
void Run::destroy_component_now(Component* c) {
  stop_routines_of(c);
  cancel_invoke(c, {}, true);
  if (c->enable_notified_) {
    c->enable_notified_ = false;
    c->on_disabled();
  }
  // A component whose on_create never ran gets no on_destroy either.
  if (c->created_) c->on_destroy();
  Object* o = c->object_;
  std::erase(o->component_view_, c);
  std::erase(system_components_, c);
  std::erase_if(o->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  mark_dirty();
}

void Run::destroy_now(Object* object) {
  destroy_objects({object});
}

// The hooks run subtree by subtree, in the order given, and each subtree's references
// read as empty before the next one's hooks. The run's lists (objects, roots, parents'
// children, tags, system components, routines, delayed calls) are swept once for the
// whole batch, so that tearing n objects down takes time in n.
void Run::destroy_objects(const std::vector<Object*>& roots) {
  std::unordered_set<const Object*> gone;
  std::unordered_set<const Component*> gone_components;
  gone.reserve(roots.size());
  gone_components.reserve(roots.size());
  // Overlapping input is allowed. Given a child B and then its parent A, B forms a subtree of its
  // own whose hooks run first, and the walk from A skips it. Given A and then B, B is already
  // covered.
  std::vector<std::vector<Object*>> subtrees;
  std::vector<Object*> tops;
  for (Object* root : roots) {
    if (!root || gone.contains(root)) continue;  // inside a subtree taken before
    std::vector<Object*> subtree;
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      if (!gone.insert(o).second) continue;  // a subtree of its own, listed before
      subtree.push_back(o);
      o->destroying_ = true;
      for (Component* c : o->component_view_) {
        c->destroying_ = true;
        gone_components.insert(c);
      }
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    tops.push_back(root);
    subtrees.push_back(std::move(subtree));
  }
  if (tops.empty()) return;

  // Owners are looked up through their Refs, so this has to happen before the components are freed
  // below.
  for (auto& e : routines_)
    if (gone_components.contains(e->owner.get())) e->dead = true;
  // At a depth above 0 a routine is running and may be what led here. Its frame cannot be
  // destroyed under it, so the dead entries wait for a later sweep.
  if (resume_depth_ == 0) compact_routines();
  for (auto& d : delayed_)
    if (gone_components.contains(d.target.get())) d.cancelled = true;

  std::unordered_set<std::string_view> tags;
  for (const auto& subtree : subtrees) {
    // Hooks for the whole subtree first, while it is still whole.
    for (Object* o : subtree) {
      for (Component* c : o->component_view_) {
        if (c->enable_notified_) {
          c->enable_notified_ = false;
          c->on_disabled();
        }
      }
    }
    // A second pass, so that on_destroy comes after every on_disabled of the subtree.
    for (Object* o : subtree)
      for (Component* c : o->component_view_)
        if (c->created_) c->on_destroy();
    // Children before parents. This frees the components, while the objects stay allocated until
    // the sweep of objects_, so the parent and child pointers can still be followed.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
      Object* o = *it;
      o->end_life();
      o->components_.clear();
      o->component_view_.clear();
      tags.insert(o->tag_);
    }
    // The next subtree's hooks may ask for ordered_components, and the cached list still names the
    // components just freed.
    mark_dirty();
  }

  auto is_gone = [&gone](const Object* o) { return gone.contains(o); };
  std::erase_if(system_components_,
                [&gone_components](Component* c) { return gone_components.contains(c); });
  // The views point into the objects' own tag strings, so this must come before the objects are
  // freed.
  for (std::string_view tag : tags)
    if (auto t = tags_.find(tag); t != tags_.end()) std::erase_if(t->second, is_gone);
  bool roots_changed = false;
  // A set, so a surviving parent that loses a hundred children has its list swept once. A parent
  // that is going too needs no sweep.
  std::unordered_set<Object*> parents;
  for (Object* top : tops) {
    if (!top->parent_)
      roots_changed = true;
    else if (!gone.contains(top->parent_))
      parents.insert(top->parent_);
  }
  for (Object* parent : parents) std::erase_if(parent->children_, is_gone);
  if (roots_changed) std::erase_if(roots_, is_gone);
  for (const auto& subtree : subtrees)
    for (Object* o : subtree) {
      o->children_.clear();
      o->parent_ = nullptr;
    }
  std::erase_if(objects_,
                [&gone](const std::unique_ptr<Object>& p) { return gone.contains(p.get()); });
  // Needed again, since a hook may have rebuilt the order after the last mark.
  mark_dirty();
}

// Only detaches. Until the caller links the object somewhere, no walk from the roots reaches it.
void Run::unlink(Object* object) {
  if (object->parent_)
    std::erase(object->parent_->children_, object);
  else
    std::erase(roots_, object);
  object->parent_ = nullptr;
}

// Looks at roots alone: a persistent object below an ordinary root goes with that root.
void Run::destroy_all_except_persistent() {
  std::vector<Object*> roots;
  for (Object* root : roots_)
    if (!root->persistent_) roots.push_back(root);
  destroy_objects(roots);
  // Entries for objects that survived stay queued for phase_end.
  std::erase_if(destroy_queue_, [](const Ref<Object>& r) { return !r; });
}

// ---------------------------------------------------------------- scheduling

RoutineId Run::start_routine(Component* owner, Routine routine) {
  if (!routine.valid() || !owner->object_->active_in_hierarchy() || owner->destroying_) {
    return 0;  // the engine refuses routines on inactive objects too
  }
  auto entry = std::make_unique<RoutineEntry>();
  // Ids start at 1, which leaves 0 free to mean that no routine was started.
  entry->id = next_routine_++;
  entry->owner = Ref<Component>(owner);
  entry->routine = std::move(routine);
  // Stays good while the first segment runs, even if that starts more routines: the vector may
  // move its pointers, but not the entries they own.
  RoutineEntry* e = entry.get();
  routines_.push_back(std::move(entry));
  ++resume_depth_;
  e->routine.resume();
  --resume_depth_;
  // Read before the sweep, which may free the entry.
  RoutineId id = e->id;
  if (e->routine.done()) e->dead = true;
  if (!e->dead) schedule_wake(*e);
  if (resume_depth_ == 0) compact_routines();
  return id;
}

// The wake frame is later than the current one for each kind of wait. In frame 10, a wait of 3
// frames wakes in frame 13. At time 2.0 with frames of 1/64 s, a wait of 0.5 s sets the wake time
// to 2.5, which is 32 frames on.
void Run::schedule_wake(RoutineEntry& e) {
  const RoutineWait& w = e.routine.wait();
  switch (w.kind) {
    case RoutineWait::Kind::seconds:
      e.wake_time = time_ + w.seconds;
      e.wake_frame = frame_count_ + 1;
      break;
    case RoutineWait::Kind::frames:
      e.wake_frame = frame_count_ + w.frames;
      e.wake_time = 0;
      break;
    default:
      e.wake_frame = frame_count_ + 1;
      e.wake_time = 0;
      break;
  }
}

void Run::stop_routine(RoutineId id) {
  for (auto& e : routines_)
    if (e->id == id) e->dead = true;
  if (resume_depth_ == 0) compact_routines();
}

void Run::stop_routines_of(const Component* owner) {
  for (auto& e : routines_)
    if (e->owner.get() == owner) e->dead = true;
  if (resume_depth_ == 0) compact_routines();
}

// Also drops routines whose owner no longer exists, wherever it was.
void Run::stop_routines_under(const Object* root) {
  for (auto& e : routines_) {
    Component* c = e->owner.get();
    if (!c) {
      e->dead = true;
      continue;
    }
    const Object* o = &c->object();
    if (o == root || o->is_descendant_of(root)) e->dead = true;
  }
  if (resume_depth_ == 0) compact_routines();
}

bool Run::routine_running(RoutineId id) const {
  for (const auto& e : routines_)
    if (e->id == id) return !e->dead;
  return false;
}

void Run::compact_routines() {
  // Frames are destroyed only here, never while one of them is running.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

// The name is checked here so that a wrong one is logged at the call. A negative delay counts as
// 0, and a period of 0 or less means once. At time 1.0, a delay of 0.5 and a period of 0.25 give
// calls due at 1.5, 1.75 and so on.
void Run::invoke(Component* target, std::string_view op, float delay, float period) {
  if (!target->class_info().find_operation(op)) {
    log_.error("Trying to Invoke method: " + target->class_info().name + "." + std::string(op) +
               " couldn't be called.");
    return;
  }
  delayed_.push_back({Ref<Component>(target), std::string(op), time_ + std::max(0.0f, delay),
                      period > 0 ? static_cast<double>(period) : -1.0, next_delayed_seq_++});
}

// Flags the calls without erasing them, because an operation run by phase_delayed may cancel while
// that loop is under way.
void Run::cancel_invoke(const Component* target, std::string_view op, bool all) {
  for (auto& d : delayed_)
    if (d.target.get() == target && (all || d.operation == op)) d.cancelled = true;
}

// A single call is flagged before it runs, so from inside its own operation it no longer counts; a
// repeating one does.
bool Run::is_invoking(const Component* target, std::string_view op, bool any) const {
  for (const auto& d : delayed_)
    if (!d.cancelled && d.target.get() == target && (any || d.operation == op)) return true;
  return false;
}

// ---------------------------------------------------------------- the frame

void Run::run_frames(int frames) {
  for (int i = 0; i < frames; ++i) step();
}

void Run::step() {
  ++frame_count_;
  // Moved on before the first phase, so all phases of a frame see the same time and frame number.
  time_ += frame_time_;
  auto phase = [this](int n) {
    if (on_phase) on_phase(n);
  };
  phase(1);
  phase_start();
  phase(2);
  input_->begin_frame();
  pointer_->route();
  phase(3);
  phase_update();
  phase(4);
  phase_routines();
  phase(5);
  phase_delayed();
  phase(6);
  phase_systems();
  phase(7);
  phase_end();
}

// Components are freed only at the end of the frame (or when a scene activates, after
// every hook of that frame), so a plain copy of the list stays valid through the hooks.
void Run::phase_start() {
  const std::vector<Component*> list = ordered_components();
  for (Component* c : list) {
    // A component created by one of these hooks is not in the copy and starts in the next frame.
    if (c->started_ || !c->created_ || c->destroying_ || !c->is_active_and_enabled()) continue;
    c->started_ = true;
    c->scene_start();
  }
}

void Run::phase_update() {
  const std::vector<Component*> list = ordered_components();
  for (Component* c : list) {
    // Requiring started_ keeps frame_update from running ahead of scene_start, for instance on a
    // component created since the start phase.
    if (c->started_ && !c->destroying_ && c->is_active_and_enabled()) c->frame_update();
  }
}

void Run::phase_routines() {
  // Routines started during the loop lie beyond count. Their first segment has already run in
  // start_routine.
  std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->dead) continue;
    Component* owner = e->owner.get();
    if (!owner || owner->destroying_ || !owner->object().active_in_hierarchy()) {
      e->dead = true;
      continue;
    }
    if (frame_count_ < e->wake_frame) continue;
    const RoutineWait& w = e->routine.wait();
    // The tolerance absorbs rounding in the summed time: 0.9999999999999999 counts as having
    // reached 1.0 instead of costing one more frame.
    if (w.kind == RoutineWait::Kind::seconds && time_ + 1e-9 < e->wake_time) continue;
    if (w.kind == RoutineWait::Kind::until && w.until && !w.until()) continue;
    ++resume_depth_;
    e->routine.resume();
    --resume_depth_;
    e = routines_[i].get();
    // A routine may have been stopped during its own resume, and then it must not be scheduled
    // again.
    if (e->routine.done())
      e->dead = true;
    else if (!e->dead)
      schedule_wake(*e);
  }
  compact_routines();
}

void Run::phase_delayed() {
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < delayed_.size(); ++i)
    if (!delayed_[i].cancelled && delayed_[i].due <= time_ + 1e-9) due.push_back(i);
  std::stable_sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
    if (delayed_[a].due != delayed_[b].due) return delayed_[a].due < delayed_[b].due;
    return delayed_[a].seq < delayed_[b].seq;
  });
  // Sequence numbers replace the indexes because an operation may change the list. Calls scheduled
  // by an operation are not among them and wait for the next frame, even with no delay.
  std::vector<unsigned long long> seqs;
  for (std::size_t i : due) seqs.push_back(delayed_[i].seq);
  for (unsigned long long seq : seqs) {
    auto it = std::find_if(delayed_.begin(), delayed_.end(),
                           [seq](const DelayedCall& d) { return d.seq == seq; });
    if (it == delayed_.end() || it->cancelled) continue;
    Component* target = it->target.get();
    // Copied, along with the target, because the operation may add a call and move the list's
    // storage, after which the iterator is no longer valid.
    std::string op = it->operation;
    if (it->period > 0) {
      // Counts from the due time, not from now, so lateness does not add up: a call due at 1.0
      // with period 0.25 that runs at 1.01 is next due at 1.25. It runs at most once per frame.
      it->due += it->period;
    } else {
      it->cancelled = true;
    }
    if (!target || target->destroying_) continue;
    if (const Operation* operation = target->class_info().find_operation(op))
      operation->call(*target, Arg{});
  }
  std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled || !d.target; });
}

void Run::phase_systems() {
  // These run in the order they were added, not in frame order, and do not need scene_start to
  // have run.
  std::vector<Ref<Component>> refs(system_components_.begin(), system_components_.end());
  for (auto& ref : refs) {
    Component* c = ref.get();
    if (c && c->created_ && !c->destroying_ && c->is_active_and_enabled())
      c->system_update(frame_time_);
  }
  animation_->advance(frame_time_);
  audio_->advance(frame_time_);
  game_services_->advance(frame_time_);
  steam_->advance(frame_time_);
  cloud_->advance(frame_time_);
}

void Run::phase_end() {
  {
    // The copy ends with this block, before the destruction below frees components it may name.
    const std::vector<Component*> list = ordered_components();
    for (Component* c : list)
      if (c->started_ && !c->destroying_ && c->is_active_and_enabled()) c->end_of_frame();
  }
  render_->end_of_frame();

  // Expired delays join the queue ahead of the sweep below, so their objects go in this same
  // frame.
  for (auto& d : delayed_destroys_)
    if (d.object && time_ + 1e-9 >= d.due) {
      request_destroy(d.object.get(), 0);
      d.object.reset();
    }
  std::erase_if(delayed_destroys_, [](const DelayedDestroy& d) { return !d.object; });

  std::vector<Ref<Component>> removals;
  // Swapped out first, so a request made by one of the hooks below goes into the emptied queue and
  // waits for the next frame.
  removals.swap(remove_queue_);
  for (auto& ref : removals)
    if (Component* c = ref.get()) destroy_component_now(c);
  std::vector<Ref<Object>> doomed;
  doomed.swap(destroy_queue_);
  std::vector<Object*> alive;
  // A queued object may already be gone, for example with a parent destroyed earlier, and its Ref
  // then reads as empty.
  for (auto& ref : doomed)
    if (Object* o = ref.get()) alive.push_back(o);
  destroy_objects(alive);

  // Comes last, once this frame's hooks have run and its doomed objects are freed.
  scenes_.end_of_frame();
}

}  // namespace platform
