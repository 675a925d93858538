/*
 * Measures how long the object has been enabled and then switches its text on. Disabling resets
 * both the clock and the text, so each loading phase starts its wait afresh.
 */
#include "engine/scenes/loading_object_bh.h"

#include "platform/camera/camera.h"
#include "platform/run.h"
#include "platform/ui/canvas.h"

namespace game {

void loading_object_bh::describe(platform::ClassBuilder<loading_object_bh>& c) {
  c.field("text_go", &loading_object_bh::text_go)
      .field("time_to_apear", &loading_object_bh::time_to_apear)
      .field("time_after_enable", &loading_object_bh::time_after_enable);
}

void loading_object_bh::on_create() {
  object().set_persistent(true);
}

void loading_object_bh::scene_start() {
  canv_script = object().get_component_in_children<platform::Canvas>();
}

// Takes the main camera again at each enabling, since this object outlives the scenes. Until
// scene_start has filled canv_script there is no canvas and nothing is set.
void loading_object_bh::on_enabled() {
  platform::Canvas* canvas = canv_script.get();
  platform::Camera* main = platform::Camera::main(run());
  if (canvas && main) canvas->set_render_camera(main);
}

void loading_object_bh::on_disabled() {
  time_after_enable = 0;
  if (platform::Object* text = text_go.get()) text->set_active(false);
}

// The clock stops once it reaches the limit: with 2 seconds and 0.5 per frame, four frames count
// and the fifth shows the text.
void loading_object_bh::frame_update() {
  if (time_after_enable < time_to_apear) {
    time_after_enable += run().delta_time();
  } else if (platform::Object* text = text_go.get(); text && !text->active_self()) {
    text->set_active(true);
  }
}

MURKMOOR_REGISTER_COMPONENT(loading_object_bh)

}  // namespace game
