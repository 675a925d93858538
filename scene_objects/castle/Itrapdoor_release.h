#pragma once
// What the hall's trapdoor lever needs of the scene it starts (the trapdoor
// release, a story cutscene the layer above defines): the event that scene
// records as it starts, and the exit once the lever has dropped Dan.
namespace game {

class Itrapdoor_release {
 public:
  static constexpr const char* ready_event = "cid_trapdoor_ready";

  virtual ~Itrapdoor_release() = default;
  // Dan is trapped: the player leaves through the scene's exit door.
  virtual void go_door() = 0;
};

}  // namespace game
