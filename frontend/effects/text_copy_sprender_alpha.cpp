/*
 * Copies the alpha of parent_obj's sprite onto the text found at scene start, leaving the text's
 * other colour channels unchanged.
 */
#include "frontend/effects/text_copy_sprender_alpha.h"

#include "engine/math/motion.h"

namespace game {

void text_copy_sprender_alpha::describe(platform::ClassBuilder<text_copy_sprender_alpha>& c) {
  c.field("parent_obj", &text_copy_sprender_alpha::parent_obj);
}

void text_copy_sprender_alpha::scene_start() {
  auto* text = get_component<platform::UiText>();
  // With no sprite to follow or no text to fade, the component removes itself from the object.
  if (!parent_obj || !text) {
    object().remove_component(this);
    return;
  }
  txt_obj = text;
}

void text_copy_sprender_alpha::frame_update() {
  platform::UiText* text = txt_obj.get();
  platform::SpriteRenderer* sprite = parent_obj.get();
  if (!text || !sprite || destroying()) return;
  _auxcolor = text->color();
  _auxcolor.a = motion::clamp01(sprite->alpha());
  text->set_color(_auxcolor);
}

MURKMOOR_REGISTER_COMPONENT(text_copy_sprender_alpha)

}  // namespace game
