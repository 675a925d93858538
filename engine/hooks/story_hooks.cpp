/*
 * Passes story changes on to the current run's observer callbacks, each tested before the call.
 * Names and keys travel as string_views, so an observer that keeps one past the call must copy the
 * text.
 */
#include "engine/hooks/story_hooks.h"

#include "platform/run.h"

namespace game {

story_hooks& story_hooks::current() {
  return platform::Run::current().state<story_hooks>();
}

void story_hooks::call_event(std::string_view name, bool recorded) {
  if (auto& hook = current().event) hook(name, recorded);
}

void story_hooks::call_item(std::string_view name, int change, int held) {
  if (auto& hook = current().item) hook(name, change, held);
}

void story_hooks::call_line(std::string_view key, const Italkable* speaker) {
  if (auto& hook = current().line) hook(key, speaker);
}

void story_hooks::call_save(int slot, std::string_view scene, std::string_view origin) {
  if (auto& hook = current().save) hook(slot, scene, origin);
}

}  // namespace game
