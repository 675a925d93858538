#pragma once
// Brings a scene's part of the chapter-two ending in from its template, only
// while that ending plays ("ch2_end_movie"), so the scene plays normally at
// other times.
#include "platform/core/component.h"
#include "platform/core/resource_path.h"

namespace game {

class ch2_end_loader : public platform::Component {
  MURKMOOR_COMPONENT(ch2_end_loader, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ch2_end_loader>& c);

  platform::ResourcePath template_path;

  void on_create() override;
};

}  // namespace game
