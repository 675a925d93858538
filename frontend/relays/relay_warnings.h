#pragma once
// What an animation relay logs when the target an operation needs is not set.
namespace platform {
class Component;
}

namespace game::relay_warnings {

// "<object path>: <class>.<operation> has no <field>; nothing done", as a warning.
void unset(const platform::Component& relay, const char* field, const char* operation);

}  // namespace game::relay_warnings
