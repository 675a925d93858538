#pragma once
// What a character's hotspot asks of its hand-over scene (a story cutscene,
// which implements it): start it, and the character's speaking component the
// scene plays on.
namespace game {

class talkable_actor_default_bh;

class Ihand_over_scene {
 public:
  virtual ~Ihand_over_scene() = default;
  virtual void start_cutscene() = 0;
  virtual talkable_actor_default_bh* giver() const = 0;
};

}  // namespace game
