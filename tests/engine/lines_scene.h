#pragma once
// A scene with the line player and its labels, recording speakers, and the
// continuations a list end can hand on to, for the line, dialogue and cutscene tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/lines/Talk_item.h"
#include "engine/lines/floating_text.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera.h"
#include "platform/ui/ui_text.h"
#include "support/game_fixture.h"

namespace lines_test {

// Writes "<name>.talk <text> <anim>" and "<name>.stop" into the shared log.
class Speaker : public platform::Component, public game::Italkable {
 public:
  testkit::CallLog* log = nullptr;
  std::string name;
  void talk(const std::string& text, const std::string& anim) override {
    log->add(name + ".talk " + text + " " + anim);
  }
  void stop_talk() override { log->add(name + ".stop"); }
};

class Director : public platform::Component, public game::Idirectable {
 public:
  testkit::CallLog* log = nullptr;
  void continue_script() override { log->add("director.continue"); }
};

class WaitingHotspot : public game::Interactable_object {
 public:
  testkit::CallLog* log = nullptr;
  void ResetMouseEnter() override {}
  void animate_use() override { log->add("hotspot.animate_use"); }
};

// A tree that only reports the line player's call back.
class Tree : public game::Dialog_tree {
 public:
  testkit::CallLog* log = nullptr;
  void scene_start() override {}
  void continue_conversation() override { log->add("tree.continue"); }
};

class LinesTest : public testkit::GameTest {
 protected:
  void SetUp() override {
    start_game();
    player = add_player();
    input = add_input_controller();
    platform::Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->add_component<platform::Camera>()->set_orthographic_size(5);
    cam->set_position({0, 0, -10});
    platform::Object* host = run().create_object("text_manager");
    {
      platform::Run::BuildScope build(run());
      manager = host->add_component<game::floating_text_manager>();
      manager->txt_player = label("txt_player");
      manager->txt_mouse = label("txt_mouse");
      for (int i = 0; i < 3; ++i)
        manager->txt_extra.push_back(label("txt_extra" + std::to_string(i)));
    }
    frames(1);
  }

  game::floating_text* label(const std::string& name) {
    platform::Object* o = run().create_object(name);
    o->set_local_scale({0.01f, 0.01f, 1});
    auto* text = o->add_component<platform::UiText>();
    text->set_size(2000, 2000);
    text->set_font_size(100);
    return o->add_component<game::floating_text>();
  }

  Speaker* speaker(const std::string& name) {
    auto* s = add<Speaker>(name);
    s->log = &calls;
    s->name = name;
    return s;
  }

  // Registers a text key with its speaker and English text for this run.
  static void key(const char* k, const char* actor, const char* english) {
    (void)game::Localization_dictionary::localizedText().Add(
        k, game::LocalizedString(actor, {english, "", "", "", "", ""}));
  }

  void voice(const std::string& k, float seconds) {
    run().audio().register_clip("voice/" + k, seconds);
  }

  static game::Talk_item line(game::Italkable* who, const std::string& k, bool skip = true,
                              float time = 5, const std::string& anim = "talk") {
    return game::Talk_item(who, k, anim, skip, time);
  }

  // Frames until the list has ended (the manager is idle again).
  int frames_until_done(int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (manager->conversation.empty() && !manager->talking) return n;
    }
    return -1;
  }

  bool blocked() const { return game::root::Input_blocked(); }

  game::Game_Character* player = nullptr;
  testkit::RecordingInput* input = nullptr;
  game::floating_text_manager* manager = nullptr;
};

}  // namespace lines_test
