/*
 * Turns an object, or the path that names it, into a press at its screen point, and refuses with a
 * reason when that press would land elsewhere. The path overload of tap_object resolves the object
 * through find_any and passes it to the other overload. That one asks tap_fault for a reason and a
 * point, and presses only when the reason is empty. Nothing is remembered between calls, so a
 * verdict holds only for the run's state at that moment.
 */
#include "support/tap_driver.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/core/object.h"
#include "platform/input/pointer_router.h"
#include "platform/input/tap_point.h"
#include "platform/physics/collider.h"
#include "support/pointer_driver.h"

namespace testkit {

using platform::Object;
using platform::Vec2;

// Roots may share a name, so one that lacks the rest of the path does not end the search.
Object* find_any(platform::Run& run, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Object* root : run.roots()) {
    if (root->name() != first || root->destroying()) continue;
    if (slash == std::string_view::npos) return root;
    if (Object* found = root->find_child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {

std::string point_text(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
  return buf;
}

// Climbs from the object and names the nearest switched-off ancestor, since an active object under
// an inactive parent is inactive too.
std::string inactive_part(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (!o->active_self()) return o == &object ? "it is inactive" : o->path() + " is inactive";
  return "";
}

}  // namespace

std::string tap_fault(platform::Run& run, const Object& object, Vec2* at) {
  if (object.destroying()) return "it is being destroyed";
  if (!object.active_in_hierarchy()) return inactive_part(object);
  std::optional<Vec2> point = platform::tap_point(run, object);
  if (!point) return "it has neither a collider nor an interface element (or no camera shows it)";
  if (at) *at = *point;
  const platform::RunConfig& cfg = run.config();
  // `at` is already filled here, so a caller gets the point even when it turns out to be off the
  // screen or covered.
  if (point->x < 0 || point->y < 0 || point->x > static_cast<float>(cfg.screen_width) ||
      point->y > static_cast<float>(cfg.screen_height))
    return "its centre " + point_text(*point) + " is off the screen (" +
           std::to_string(cfg.screen_width) + " x " + std::to_string(cfg.screen_height) + ")";
  platform::Collider* hit = run.pointer().hit_test_screen(*point);
  // Only the object's own collider counts; a hit on its parent or child is reported as something
  // else.
  if (hit && &hit->object() == &object) return "";
  std::string found = hit ? "reaches " + hit->object().path() + " instead"
                          : "reaches nothing (no enabled collider there)";
  return "a tap at " + point_text(*point) + " " + found;
}

bool tap_object(platform::Run& run, const Object& object) {
  Vec2 at;
  const std::string fault = tap_fault(run, object, &at);
  if (!fault.empty()) {
    ADD_FAILURE() << "tap " << object.path() << ": " << fault;
    return false;
  }
  tap_screen(run, at);
  return true;
}

bool tap_object(platform::Run& run, std::string_view path) {
  Object* object = find_any(run, path);
  if (!object) {
    ADD_FAILURE() << "tap " << path << ": there is no object at that path";
    return false;
  }
  return tap_object(run, *object);
}

}  // namespace testkit
