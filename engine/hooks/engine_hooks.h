#pragma once
// The few calls the engine makes into the layers above it. Each is installed by
// the layer that owns the behaviour when the program (or a test) is put
// together; until then it does nothing. They live for one run.
#include <functional>
#include <string>

namespace game {

struct engine_hooks {
  // The achievement store at start-up: obtained (created on first use), then
  // initialised (its file loaded or its achievements registered, sign-in set up).
  std::function<void()> social_manager_instance;
  std::function<void()> social_manager_init;
  // The achievement rules, entered with a voice line key or a hotspot event.
  std::function<void(const std::string& name, bool noAddVariable, const std::string& action)>
      event_execute;
  // The desktop achievements listener, when its scene has registered one.
  std::function<void(const std::string& name)> report_achievement;

  // The hooks of the current run.
  static engine_hooks& current();

  // Each call goes through these, so an unset hook is a no-op.
  static void call_social_manager_instance();
  static void call_social_manager_init();
  static void call_event_execute(const std::string& name, bool noAddVariable,
                                 const std::string& action);
  // False when no listener is registered.
  static bool call_report_achievement(const std::string& name);
};

}  // namespace game
