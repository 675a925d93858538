/*
 * Swaps sprites on the image found at creation and runs the bound operations on a click.
 */
#include "frontend/widgets/ButtonImage.h"

#include "platform/core/run.h"

namespace game {

void ButtonImage::describe(platform::ClassBuilder<ButtonImage>& c) {
  c.field("normal", &ButtonImage::normal)
      .field("push", &ButtonImage::push)
      .field("on_click", &ButtonImage::on_click);
}

void ButtonImage::on_create() {
  image = get_component<platform::UiImage>();
}

void ButtonImage::show(const platform::SpriteRef& sprite) {
  // Without an image the sprite change is skipped, while pointer_click still runs its operations.
  if (platform::UiImage* shown = image.get()) shown->set_sprite(sprite);
}

void ButtonImage::pointer_click() {
  on_click.run(run());
}

MURKMOOR_REGISTER_COMPONENT(ButtonImage)

}  // namespace game
