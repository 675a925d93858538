#pragma once
// Small components that write what happens to them into a shared journal.
#include <string>
#include <vector>

#include "platform/core/run.h"

namespace coretest {

struct Journal {
  std::vector<std::string> entries;
  void add(std::string e) { entries.push_back(std::move(e)); }
};

// Records every hook as "<label>.<hook>".
class Recorder : public platform::Component {
  MURKMOOR_COMPONENT(Recorder, platform::Component)
 public:
  static void describe(platform::ClassBuilder<Recorder>& c);
  std::string label;
  Journal* journal = nullptr;
  int pinged = 0;

  void ping() {
    ++pinged;
    note("ping");
  }
  void ping_int(int v) { note("ping_int " + std::to_string(v)); }
  void note(const std::string& what) {
    if (journal) journal->add(label + "." + what);
  }
  void on_create() override { note("create"); }
  void on_enabled() override { note("enable"); }
  void on_disabled() override { note("disable"); }
  void scene_start() override { note("start"); }
  void frame_update() override { note("update"); }
  void end_of_frame() override { note("end"); }
  void on_destroy() override { note("destroy"); }
};

// The same, with an earlier execution order.
class EarlyRecorder : public Recorder {
  MURKMOOR_COMPONENT(EarlyRecorder, Recorder)
 public:
  static void describe(platform::ClassBuilder<EarlyRecorder>& c);
};

Recorder* add_recorder(platform::Object* o, Journal& j, std::string label);

}  // namespace coretest
