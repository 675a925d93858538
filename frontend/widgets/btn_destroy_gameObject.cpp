/*
 * Destroys its target on a pointer click or on a configured key; both go through click(), and the
 * key is polled every frame once its name has been checked on the first frame that has one.
 */
#include "frontend/widgets/btn_destroy_gameObject.h"

#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

void btn_destroy_gameObject::describe(platform::ClassBuilder<btn_destroy_gameObject>& c) {
  c.field("target", &btn_destroy_gameObject::target)
      .field("keycode", &btn_destroy_gameObject::keycode)
      .op("click", &btn_destroy_gameObject::click);
}

void btn_destroy_gameObject::click() {
  // A second click while destruction is under way does nothing, as does an empty target.
  if (target && !target->destroying()) target->destroy();
}

void btn_destroy_gameObject::frame_update() {
  if (keycode.empty()) return;
  if (!key_checked_) {
    // A name the input does not know would never go down: say so once, then stop asking.
    key_checked_ = true;
    key_known_ = platform::Input::known_key(keycode);
    if (!key_known_)
      run().log().warning(object().path() + ": btn_destroy_gameObject.keycode '" + keycode +
                          "' is not a key name; the key never destroys its target");
  }
  if (key_known_ && run().input().key_pressed(keycode)) click();
}

MURKMOOR_REGISTER_COMPONENT(btn_destroy_gameObject)

}  // namespace game
