/*
 * Four click-driven components that act on objects: switching lists of them on and off, setting
 * one active or inactive, creating one from a template, and destroying one. What they act on comes
 * from described fields, and target references are tested before use, so an empty one is passed
 * over. Only the destroying one also runs per frame, to poll its key.
 */
#include "frontend/widgets/object_buttons.h"

#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

void Btn_turn_object_enabled::describe(platform::ClassBuilder<Btn_turn_object_enabled>& c) {
  c.field("enable_list", &Btn_turn_object_enabled::enable_list)
      .field("disable_list", &Btn_turn_object_enabled::disable_list)
      .field("disable_on_mobile", &Btn_turn_object_enabled::disable_on_mobile);
}

void Btn_turn_object_enabled::change_active(
    bool state, const std::vector<platform::Ref<platform::Object>>& list) {
  for (const auto& o : list)
    if (o) o->set_active(state);
}

void Btn_turn_object_enabled::on_create() {
  // Switches off the button's own object, not the listed ones.
  if (disable_on_mobile) object().set_active(false);
}

void Btn_turn_object_enabled::pointer_click() {
  // Disabling first: an object in both lists ends active.
  change_active(false, disable_list);
  change_active(true, enable_list);
}

void btn_change_gameobject_active::describe(
    platform::ClassBuilder<btn_change_gameobject_active>& c) {
  c.field("target", &btn_change_gameobject_active::target)
      .field("active", &btn_change_gameobject_active::active);
}

void btn_change_gameobject_active::pointer_click() {
  if (target) target->set_active(active);
}

void btn_create_gameObject::describe(platform::ClassBuilder<btn_create_gameObject>& c) {
  c.field("object_template", &btn_create_gameObject::object_template)
      .field("parent", &btn_create_gameObject::parent)
      .field("pos_local", &btn_create_gameObject::pos_local)
      .op("click", &btn_create_gameObject::click);
}

void btn_create_gameObject::click() {
  // A living instance blocks the click; one being destroyed no longer counts, so a replacement can
  // be made before it is gone.
  if (instance && !instance->destroying()) return;
  platform::Object* made = run().scenes().instantiate(object_template.path);
  if (!made) return;
  made->set_parent(parent.get(), true);
  // Set after parenting, since a local position is relative to the parent.
  made->set_local_position(pos_local);
  instance = made;
}

void btn_destroy_gameObject::describe(platform::ClassBuilder<btn_destroy_gameObject>& c) {
  c.field("target", &btn_destroy_gameObject::target)
      .field("keycode", &btn_destroy_gameObject::keycode)
      .op("click", &btn_destroy_gameObject::click);
}

void btn_destroy_gameObject::click() {
  // destroying() keeps a repeated click from destroying the target twice.
  if (target && !target->destroying()) target->destroy();
}

void btn_destroy_gameObject::frame_update() {
  if (keycode.empty()) return;
  if (!key_checked_) {
    // A name the input does not know would never go down: say so once, then stop asking.
    key_checked_ = true;
    // The answer is kept for the component's life, so it describes the first non-empty keycode.
    key_known_ = platform::Input::known_key(keycode);
    if (!key_known_)
      run().log().warning(object().path() + ": btn_destroy_gameObject.keycode '" + keycode +
                          "' is not a key name; the key never destroys its target");
  }
  // The same path as a pointer click, so its guard applies to the key too.
  if (key_known_ && run().input().key_pressed(keycode)) click();
}

MURKMOOR_REGISTER_COMPONENT(Btn_turn_object_enabled)
MURKMOOR_REGISTER_COMPONENT(btn_change_gameobject_active)
MURKMOOR_REGISTER_COMPONENT(btn_create_gameObject)
MURKMOOR_REGISTER_COMPONENT(btn_destroy_gameObject)

}  // namespace game
