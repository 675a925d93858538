#pragma once
// What the suspicious bench asks of its pigeon scene (a story cutscene, which
// implements it): take the bench, and run the step that is due.
namespace game {

class Interactable_s_bench;

class Ipigeon_film {
 public:
  virtual ~Ipigeon_film() = default;
  virtual void set_parent_script(Interactable_s_bench* bench) = 0;
  // check_script with the scene's current step.
  virtual void check_current_step() = 0;
};

}  // namespace game
