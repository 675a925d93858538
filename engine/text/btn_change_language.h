#pragma once
// An arrow button of the options menu: the text language or the voice language
// one step forward or back, wrapping around; the choice is written to the
// preferences.
#include <vector>

#include "engine/text/localize_text.h"
#include "platform/core/component.h"

namespace game {

class btn_change_language : public platform::Component {
  MURKMOOR_COMPONENT(btn_change_language, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_change_language>& c);

  bool change_voice = false;
  bool next_language = true;
  std::vector<platform::Ref<localize_text>> array_active_texts;

  void pointer_click() override;
};

}  // namespace game
