/*
 * Registers the image component and describes its sprite and colour as fields.
 */
#include "platform/ui/ui_image.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(UiImage)

void UiImage::describe(ClassBuilder<UiImage>& c) {
  c.field("sprite", &UiImage::sprite_).field("color", &UiImage::color_);
}

}  // namespace platform
