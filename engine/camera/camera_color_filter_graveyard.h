/*
 * Declares a component that does its work in on_create and has no frame update, so later changes
 * to its renderer are not overridden.
 */
#pragma once
// The graveyard's full-view colour filter, at a fixed alpha.

#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class camera_color_filter_graveyard : public platform::Component {
  MURKMOOR_COMPONENT(camera_color_filter_graveyard, platform::Component)

 public:
  static void describe(platform::ClassBuilder<camera_color_filter_graveyard>& c);

  static constexpr float alpha_min = 0.3f;
  static constexpr float alpha_max = 0.33f;
  static constexpr float speed = 0.4f;

  // When left empty, it is filled at creation from the same object.
  platform::Ref<platform::SpriteRenderer> sp_render;

  void on_create() override;
};

}  // namespace game
