#pragma once
// An image button: the pushed sprite while pressed, the normal one after the
// release or when the pointer leaves, and a bound operation list on a click.
#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/scene_data/operation_list.h"
#include "platform/ui/ui_image.h"

namespace game {

class ButtonImage : public platform::Component {
  MURKMOOR_COMPONENT(ButtonImage, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ButtonImage>& c);

  platform::SpriteRef normal;
  platform::SpriteRef push;
  platform::OperationList on_click;
  platform::Ref<platform::UiImage> image;

  void on_create() override;
  void pointer_down() override { show(push); }
  void pointer_up() override { show(normal); }
  void pointer_exit() override { show(normal); }
  void pointer_click() override;

 private:
  void show(const platform::SpriteRef& sprite);
};

}  // namespace game
