#pragma once
// What Foxy's hotspot asks of his leaving scene (a story cutscene, which
// implements it): show him an item, and let him go once he has seen both.
namespace game {

class Game_Character;

class Ifoxy_leaves_movie {
 public:
  virtual ~Ifoxy_leaves_movie() = default;
  // `wal`: the rabbit's foot was shown, else the mongoose's wallet.
  virtual void start_movie(Game_Character* foxy, bool wal) = 0;
};

}  // namespace game
