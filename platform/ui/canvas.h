#pragma once
// The root of a user-interface tree. In screen space its units are pixels: the
// canvas-local point (x, y) shows at the pixel (width / 2 + x, height / 2 + y),
// whatever the canvas object's transform, which only gives canvas points their
// world places; in world space the canvas is part of the world.
//
// A screen-space canvas is an overlay, drawn over everything, unless it has a
// render camera that is enabled on an active object: then the camera draws it at
// `plane_distance` in front of itself, among the world by depth. A canvas whose
// camera is gone falls back to the overlay.
#include <optional>

#include "platform/camera/camera.h"
#include "platform/core/component.h"
#include "platform/core/fields.h"

namespace platform {

enum class CanvasMode { screen_space, world_space };

template <>
struct EnumNames<CanvasMode> {
  static constexpr std::pair<const char*, CanvasMode> values[] = {
      {"screen_space", CanvasMode::screen_space}, {"world_space", CanvasMode::world_space}};
};

class Canvas : public Component {
  MURKMOOR_COMPONENT(Canvas, Component)

 public:
  static void describe(ClassBuilder<Canvas>& c);

  // The canvas an object's interface belongs to: the nearest in it or its parents.
  static Canvas* of(const Object& object);

  CanvasMode mode() const { return mode_; }
  void set_mode(CanvasMode mode) { mode_ = mode; }
  bool screen_space() const { return mode_ == CanvasMode::screen_space; }
  // The camera the canvas is drawn for; none draws over the whole screen.
  Camera* render_camera() const { return render_camera_.get(); }
  void set_render_camera(Camera* camera) { render_camera_ = camera; }
  float plane_distance() const { return plane_distance_; }
  void set_plane_distance(float distance) { plane_distance_ = distance; }
  // Higher draws on top.
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  // Screen space with a live render camera: that camera; otherwise null.
  Camera* drawing_camera() const;
  // Screen space: the world depth the canvas is drawn at (camera z + plane
  // distance), or none for an overlay.
  std::optional<float> depth() const;

  // Screen space: a pixel (from the screen's bottom-left corner) as a world point
  // of the canvas's plane, and back.
  Vec3 screen_to_world(Vec2 pixels) const;
  Vec2 world_to_screen(Vec3 world) const;

 private:
  CanvasMode mode_ = CanvasMode::screen_space;
  Ref<Camera> render_camera_;
  float plane_distance_ = 100;
  int sorting_order_ = 0;
};

}  // namespace platform
