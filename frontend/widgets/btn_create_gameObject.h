#pragma once
// A button that makes an object from a template.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/resource_path.h"

namespace game {

// One instance at a time: a new one only once the last is destroyed.
class btn_create_gameObject : public platform::Component {
  MURKMOOR_COMPONENT(btn_create_gameObject, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_create_gameObject>& c);

  platform::ResourcePath object_template;
  platform::Ref<platform::Object> parent;
  platform::Vec3 pos_local;
  platform::Ref<platform::Object> instance;

  void click();
  void pointer_click() override { click(); }
};

}  // namespace game
