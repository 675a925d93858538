#pragma once
// Buttons that switch, create or destroy objects.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/resource_path.h"

namespace game {

class Btn_turn_object_enabled : public platform::Component {
  MURKMOOR_COMPONENT(Btn_turn_object_enabled, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Btn_turn_object_enabled>& c);

  std::vector<platform::Ref<platform::Object>> enable_list;
  std::vector<platform::Ref<platform::Object>> disable_list;
  // The flag alone decides; the platform is not consulted.
  bool disable_on_mobile = false;

  static void change_active(bool state, const std::vector<platform::Ref<platform::Object>>& list);
  void on_create() override;
  void pointer_click() override;
};

class btn_change_gameobject_active : public platform::Component {
  MURKMOOR_COMPONENT(btn_change_gameobject_active, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_change_gameobject_active>& c);

  platform::Ref<platform::Object> target;
  bool active = false;

  void pointer_click() override;
};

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

class btn_destroy_gameObject : public platform::Component {
  MURKMOOR_COMPONENT(btn_destroy_gameObject, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_destroy_gameObject>& c);

  platform::Ref<platform::Object> target;
  // The input's name of a key that clicks too; empty for none.
  std::string keycode;

  void click();
  void pointer_click() override { click(); }
  void frame_update() override;

 private:
  bool key_checked_ = false;
  bool key_known_ = false;
};

}  // namespace game
