/*
 * Instantiates an object from a template when clicked and remembers it, so that further clicks do
 * nothing while that object lives.
 */
#include "frontend/widgets/btn_create_gameObject.h"

#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

void btn_create_gameObject::describe(platform::ClassBuilder<btn_create_gameObject>& c) {
  c.field("object_template", &btn_create_gameObject::object_template)
      .field("parent", &btn_create_gameObject::parent)
      .field("pos_local", &btn_create_gameObject::pos_local)
      .op("click", &btn_create_gameObject::click);
}

void btn_create_gameObject::click() {
  if (instance && !instance->destroying()) return;
  platform::Object* made = run().scenes().instantiate(object_template.path);
  // A failed instantiation leaves the reference as it was, so the next click tries again.
  if (!made) return;
  made->set_parent(parent.get(), true);
  made->set_local_position(pos_local);
  instance = made;
}

MURKMOOR_REGISTER_COMPONENT(btn_create_gameObject)

}  // namespace game
