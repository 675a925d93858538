#pragma once
// Puts the front end's achievement store and rules on the engine's hooks of the
// current run: the start-up's store calls, the voice keys and hotspot events
// into the rules, the hotspot-marker button and the trapdoor machine. Call once
// per run, before the root starts.

namespace game {

void install_frontend_hooks();

}  // namespace game
