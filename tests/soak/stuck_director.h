#pragma once
// A planted fault: a director that takes the sequence and blocks input, and
// never goes on.
#include "engine/cutscenes/Idirectable.h"
#include "platform/core/component.h"

namespace soaktest {

class StuckDirector : public platform::Component, public game::Idirectable {
 public:
  void continue_script() override {}
};

}  // namespace soaktest
