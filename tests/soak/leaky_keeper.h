#pragma once
// A planted fault: a keeper on a persistent object that adds objects under
// itself at every scene the game enters, and never lets them go.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run.h"

namespace soaktest {

class LeakyKeeper : public platform::Component {
 public:
  void frame_update() override {
    const std::string& scene = run().scenes().active_scene_name();
    if (scene == last_) return;
    last_ = scene;
    for (int i = 0; i < 50; ++i) run().create_object("kept", &object());
  }

 private:
  std::string last_;
};

}  // namespace soaktest
