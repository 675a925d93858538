/*
 * Checks the target's text each frame and resizes the image only when the text has changed.
 * scene_start has to run first: it finds the image and fixes the width limit, or destroys the
 * object if the target or image is missing. Width and height share one scale ratio.
 */
#include "frontend/widgets/UI_set_image_width_to_match_text.h"

#include "platform/core/run.h"

namespace game {

void UI_set_image_width_to_match_text::describe(
    platform::ClassBuilder<UI_set_image_width_to_match_text>& c) {
  c.field("target", &UI_set_image_width_to_match_text::target);
}

void UI_set_image_width_to_match_text::scene_start() {
  if (!target) {
    object().destroy();
    return;
  }
  img = get_component<platform::UiImage>();
  if (!img) {
    object().destroy();
    return;
  }
  max_with = target->width();
}

float UI_set_image_width_to_match_text::scale_ratio() {
  float image_scale = img->object().local_scale().x;
  if (image_scale == 0) {
    // Each resize asks for the ratio twice, and later ones ask again, so the flag limits the
    // warning to one.
    if (!zero_scale_logged_) {
      zero_scale_logged_ = true;
      run().log().warning(object().path() +
                          ": the backing image has x scale 0; sized as if at scale 1");
    }
    image_scale = 1;
  }
  return target->object().local_scale().x / image_scale;
}

float UI_set_image_width_to_match_text::get_width() {
  float preferred = target->preferred_width();
  float w = preferred < max_with ? preferred : max_with;
  // A preferred width of 300 with a limit of 250 and a ratio of 2 gives 250 * 2 + 100 = 600; the
  // margin itself is not scaled.
  return w * scale_ratio() + width_margin;
}

float UI_set_image_width_to_match_text::get_height() {
  // The x scales, for the height too.
  return target->preferred_height() * scale_ratio() + height_margin;
}

void UI_set_image_width_to_match_text::frame_update() {
  if (!target || !img || object().destroying()) return;
  // Only the text is compared, so a change of scale alone does not trigger a resize.
  if (target->text() == last_text) return;
  img->set_size(get_width(), get_height());
  last_text = target->text();
}

MURKMOOR_REGISTER_COMPONENT(UI_set_image_width_to_match_text)

}  // namespace game
