#pragma once
// The root of a user-interface tree. In screen space its elements' positions are
// pixels from the screen's centre; in world space they are world units.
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

  CanvasMode mode() const { return mode_; }
  void set_mode(CanvasMode mode) { mode_ = mode; }
  // The camera the canvas is drawn for; none draws over the whole screen.
  Camera* render_camera() const { return render_camera_.get(); }
  void set_render_camera(Camera* camera) { render_camera_ = camera; }
  float plane_distance() const { return plane_distance_; }
  void set_plane_distance(float distance) { plane_distance_ = distance; }
  // Higher draws on top.
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

 private:
  CanvasMode mode_ = CanvasMode::screen_space;
  Ref<Camera> render_camera_;
  float plane_distance_ = 100;
  int sorting_order_ = 0;
};

}  // namespace platform
