#pragma once
// A main camera and clickable objects for the pointer-driven effect and widget
// tests: the camera shows the world around the origin, and each object gets a
// 2 x 2 collider.
#include <string>

#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/physics/box_collider.h"

namespace frontend_kit {

inline platform::Object* add_main_camera(platform::Run& run) {
  platform::Object* cam = run.create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->set_position({0, 0, -10});
  cam->add_component<platform::Camera>();
  return cam;
}

inline platform::Object* add_clickable(platform::Run& run, const std::string& name,
                                       platform::Vec3 at) {
  platform::Object* o = run.create_object(name);
  o->set_position(at);
  o->add_component<platform::BoxCollider>()->set_size({2, 2});
  return o;
}

}  // namespace frontend_kit
