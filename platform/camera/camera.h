#pragma once
// An orthographic camera looking toward +z, unrotated. Its viewport is a
// fraction of the run's screen; pixel coordinates count from the screen's
// bottom-left corner.
#include "platform/core/component.h"
#include "platform/core/fields.h"
#include "platform/core/math.h"

namespace platform {

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen
  friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
  static void describe(RecordBuilder<ViewportRect>& b);
};

class Camera : public Component {
  MURKMOOR_COMPONENT(Camera, Component)

 public:
  static void describe(ClassBuilder<Camera>& c);

  // The first enabled camera on an active object tagged "MainCamera" (objects in
  // creation order, cameras in component order), or null.
  static Camera* main(Run& run);

  // Half the visible height, in world units.
  float orthographic_size() const { return size_; }
  void set_orthographic_size(float size) { size_ = size; }
  // Pixel width / pixel height.
  float aspect() const;
  int pixel_width() const;
  int pixel_height() const;
  ViewportRect viewport() const { return viewport_; }
  void set_viewport(ViewportRect rect) { viewport_ = rect; }
  float near_clip() const { return near_clip_; }
  void set_near_clip(float distance) { near_clip_ = distance; }
  Color background() const { return background_; }
  void set_background(Color colour) { background_ = colour; }

  // screen.z is the distance in front of the camera; the result's z is cam z + screen.z.
  Vec3 screen_to_world(Vec3 screen) const;
  // The result's z is the distance of the point in front of the camera.
  Vec3 world_to_screen(Vec3 world) const;

 private:
  float size_ = 5;
  ViewportRect viewport_;
  float near_clip_ = 0.3f;
  Color background_{0, 0, 0, 1};
};

}  // namespace platform
