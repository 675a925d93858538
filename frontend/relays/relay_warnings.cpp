/*
 * Builds the warning from the relay's own object path and class name, so callers pass only the
 * field and operation names.
 */
#include "frontend/relays/relay_warnings.h"

#include "platform/core/run.h"

namespace game::relay_warnings {

void unset(const platform::Component& relay, const char* field, const char* operation) {
  relay.run().log().warning(relay.object().path() + ": " + relay.class_info().name + "." +
                            operation + " has no " + field + "; nothing done");
}

}  // namespace game::relay_warnings
