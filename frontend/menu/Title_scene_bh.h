#pragma once
// A chapter title card: fires its chapter's achievement hook, makes the card's
// texts show its own chapter's keys, and fades to the scene after the card 8 s later.
#include <string>

#include "platform/core/component.h"

namespace game {

class Title_scene_bh : public platform::Component {
  MURKMOOR_COMPONENT(Title_scene_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Title_scene_bh>& c);

  static constexpr float kCardSeconds = 8;

  std::string next_screen;
  std::string spawn_postion = "none";

  // Before any text of the card shows, so that no frame shows a key stem's text.
  void on_create() override;
  void scene_start() override;
  // Runs the hooks of the card's chapter and gives its chapter number to the texts
  // (unless they already have it).
  void check_achievs();
  // Every active key text of the scene, except on objects named "Text", gets n appended.
  void change_subtitle(int n);
  void change_screen();

 private:
  bool keys_set_ = false;
};

}  // namespace game
