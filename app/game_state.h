#pragma once
// What a play reads of the game's own state, in words for its messages and
// trace: names of objects and components, and whether the game is idle.
#include <string>
#include <vector>

namespace platform {
class Run;
class Object;
class Component;
}  // namespace platform

namespace app {

// "'a/b'", or "nothing".
std::string quoted(const platform::Object* object);
// "class on a/b" for a component (a director, a tree, a speaker), or "none"
// when the pointer holds no component.
template <class T>
std::string component_name(const T* p);
std::string component_name_of(const platform::Component* c);

// The scene shown now, with a note when another one loads.
std::string scene_description(platform::Run& run);

// "" while the game waits for the player: no scene loads, the screen does not
// fade, no director and no conversation is current, no line shows, input is
// free and the player character stands still. Else what keeps it busy.
std::string busy_reason(platform::Run& run);

// Why input is blocked, as far as the state tells; "" when it is free.
std::string blocked_reason(platform::Run& run);

// One choice a conversation shows: its text key and what a player taps.
struct ShownChoice {
  std::string key;
  const platform::Object* object = nullptr;
};
// The choices the current tree shows, on the choice panel or as world-space buttons.
std::vector<ShownChoice> shown_choices();

template <class T>
std::string component_name(const T* p) {
  return component_name_of(dynamic_cast<const platform::Component*>(p));
}

}  // namespace app
