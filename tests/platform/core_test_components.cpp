/*
 * Registers the recorders and the operations that can be invoked by name. add_recorder() sets the
 * journal after add_component() returns, so hooks fired inside that call go unrecorded.
 */
#include "core_test_components.h"

namespace coretest {

void Recorder::describe(platform::ClassBuilder<Recorder>& c) {
  c.op("ping", &Recorder::ping).op("ping_int", &Recorder::ping_int);
}
MURKMOOR_REGISTER_COMPONENT(Recorder)

void EarlyRecorder::describe(platform::ClassBuilder<EarlyRecorder>& c) {
  c.order(-100);
}
MURKMOOR_REGISTER_COMPONENT(EarlyRecorder)

Recorder* add_recorder(platform::Object* o, Journal& j, std::string label) {
  auto* r = o->add_component<Recorder>();
  r->label = std::move(label);
  r->journal = &j;
  return r;
}

}  // namespace coretest
