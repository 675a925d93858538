// Walking along a found path and facing the way of travel.
#include <cmath>

#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/math/calculation.h"
#include "engine/math/motion.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

using motion::move_towards;

void Game_Character::walk_to(platform::Vec3 _position, bool _clean_actions) {
  // Starts at index 1, so the first node of the found path is skipped.
  find_path(object().position(), _position, 1, _clean_actions);
}

void Game_Character::walk_to(platform::Object* _position, bool _clean_actions) {
  if (_position) walk_to(_position->position(), _clean_actions);
}

void Game_Character::walk_to(platform::Vec3 _start, platform::Vec3 _end, int _nodeindex,
                             bool _clean_actions) {
  find_path(_start, _end, _nodeindex, _clean_actions);
}

void Game_Character::find_path(platform::Vec3 _start, platform::Vec3 _end, int _nodeindex,
                               bool _clean_actions) {
  // Happens before the grid is checked, so the pending action is dropped even when no grid is set
  // and no new path can be found.
  if (_clean_actions) clean_character_actions();
  NodeGrid* grid = PathFinder.get();
  if (!grid) return;
  // Replaces a path in progress. The walking flag is left alone, so a moving character changes
  // course without restarting its animation.
  path = grid->find_path(_start, _end);
  grid->_debug_path = *path;
  nodeIndex = _nodeindex;
}

void Game_Character::cancel_walk() {
  // Dropping the path is what stops the movement; with the flag alone cleared, follow_path would
  // set it again next frame.
  path.reset();
  walking = false;
  animate("walk");
}

void Game_Character::force_walking() {
  walking = true;
  animate("walk");
}

void Game_Character::set_as_director_target() {
  script_obj_selected = nullptr;
  director_target = true;
  buffered_action = "none";
}

void Game_Character::clean_character_actions() {
  script_obj_selected = nullptr;
  buffered_action = "none";
}

void Game_Character::follow_path() {
  if (!path) return;
  // An index past the last node means arrival. A path with fewer nodes than the starting index
  // arrives on the first frame, so its action runs without a step taken.
  if (nodeIndex >= 0 && nodeIndex < static_cast<int>(path->size())) {
    if (!walking) {
      walking = true;
      animate("walk");
    }
    platform::Vec3 waypoint = (*path)[nodeIndex].Position();
    platform::Vec3 here = object().position();
    position_actual = {here.x, here.y, waypoint.z};
    // Movement shrinks with the character's scale: 0.02 seconds at speed 8 and scale 0.5 allows
    // 0.08 units.
    float allowance = run().delta_time() * movement_speed * object().local_scale().y;
    platform::Vec3 next = move_towards(position_actual, waypoint, allowance);
    // The rest of this frame's allowance is not carried on to the next waypoint.
    if (calculation::check_position2D_with_range(next, waypoint, 0)) ++nodeIndex;
    // Must come before the move: the angle runs from the current position to the next, and
    // afterwards both would be the same point.
    look_at(next);
    object().set_position(next);
    return;
  }
  // The path is dropped before the action runs, because a door may start a new walk there, which a
  // later cancel would end.
  cancel_walk();
  animate_object_action();
  if (director_target) {
    // Cleared first, so the continued script can set it again for another walk.
    director_target = false;
    root::continue_script();
  }
}

void Game_Character::check_look_follow_target() {
  if (look_follow_target && !walking) look_at(look_follow_target.get());
}

void Game_Character::look_at(platform::Vec3 _posi) {
  direction_angle = calculation::calc_angle_between_2_points(object().position(), _posi);
  if (direction_pointer) direction_pointer->set_rotation(direction_angle);
  choose_animation_layer();
}

void Game_Character::look_at(platform::Object* _obj) {
  if (_obj) look_at(_obj->position());
}

void Game_Character::copy_direction(platform::Object* _obj) {
  if (!_obj) return;
  direction_angle = _obj->rotation();
  if (direction_pointer) direction_pointer->set_rotation(_obj->rotation());
  choose_animation_layer();
}

void Game_Character::choose_animation_layer() {
  platform::Animator* b = body.get();
  if (!b) {
    run().log().info("body missing");
    return;
  }
  // Eight sectors of 45 degrees, rounded to the nearest: 100 / 45 is about 2.2 and gives sector 2.
  int sector = static_cast<int>(std::nearbyint(direction_angle / 45.0f));
  if (direction_angle < 180) {
    set_body_left();
  } else {
    set_body_right();
    // Folds the right half onto the left, which shares its layers: 270 degrees is sector 6 and
    // becomes 2, the side layer, while 350 rounds to 8 and becomes 0, the back layer.
    sector = 8 - sector;
  }
  if (!layered_animation) return;
  // All four weights are cleared first, so the layer of the previous direction does not blend into
  // the new one.
  for (int layer : {front_layer, back_layer, side_layer, sideBack_layer})
    b->set_layer_weight(layer, 0);
  int chosen = sector <= 0   ? back_layer
               : sector == 1 ? sideBack_layer
               : sector <= 3 ? side_layer
                             : front_layer;
  b->set_layer_weight(chosen, 1);
}

}  // namespace game
