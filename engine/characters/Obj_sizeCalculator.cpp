/*
 * Scales its object by where it stands between marker objects, blending the scales of the nearest
 * marker on either side. The y markers give new_size and the x markers new_size_2, and their
 * product with special_size becomes the scale. Starting the scene settles which axes take part,
 * and later sizing relies on those flags. The marker search leaves its pair in obj_near_obj_min
 * and obj_near_obj_max, shared by both axes, so each search must be followed by its own
 * calculation before the next one.
 */
#include "engine/characters/Obj_sizeCalculator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/run.h"

namespace game {

// Starts after the level triggers, which choose the active marker set first.
void Obj_sizeCalculator::describe(platform::ClassBuilder<Obj_sizeCalculator>& c) {
  c.order(10)
      .field("check_size", &Obj_sizeCalculator::check_size)
      .field("autoseek", &Obj_sizeCalculator::autoseek)
      .field("size_reference_y", &Obj_sizeCalculator::size_reference_y)
      .field("size_reference_x", &Obj_sizeCalculator::size_reference_x)
      .field("min_near_obj", &Obj_sizeCalculator::min_near_obj)
      .field("special_size", &Obj_sizeCalculator::special_size)
      .op("seek_resizers_modules", &Obj_sizeCalculator::seek_resizers_modules)
      .op("calculate_size", &Obj_sizeCalculator::calculate_size);
}

void Obj_sizeCalculator::scene_start() {
  if (autoseek) seek_resizers_modules();
  // The y markers are required: with too few the component removes itself, however many x markers
  // there are.
  if (static_cast<int>(size_reference_y.size()) < min_near_obj) {
    object().remove_component(this);
    return;
  }
  check_vertical_size = true;
  // The x markers are optional; with too few, new_size_2 keeps the value it had.
  check_horizontal_size = static_cast<int>(size_reference_x.size()) >= min_near_obj;
  calculate_size();
}

void Obj_sizeCalculator::seek_resizers_modules() {
  auto found = [this](const char* tag) {
    std::vector<platform::Ref<platform::Object>> out;
    for (platform::Object* o : run().find_all_with_tag(tag)) out.emplace_back(o);
    return out;
  };
  // Replaces whatever lists were set before, but leaves the axis flags and the current scale as
  // they are.
  size_reference_y = found("player_resizer");
  size_reference_x = found("player_resizer_horizontal");
}

void Obj_sizeCalculator::seek_resizers_modulesy(
    std::vector<platform::Ref<platform::Object>> _newy) {
  size_reference_y = std::move(_newy);
}

void Obj_sizeCalculator::seek_resizers_modulesx(
    std::vector<platform::Ref<platform::Object>> _newx) {
  size_reference_x = std::move(_newx);
}

void Obj_sizeCalculator::calculate_size() {
  if (!check_size) return;
  // With no live marker in the list the search returns false and the previous factor stays in use.
  if (check_vertical_size && check_most_near_objects(axis_y, size_reference_y))
    new_size = calculate_new_size(axis_y);
  if (check_horizontal_size && check_most_near_objects(axis_x, size_reference_x))
    new_size_2 = calculate_new_size(axis_x);
  apply_new_size();
}

float Obj_sizeCalculator::coordinate(const platform::Object& o, int axis) const {
  platform::Vec3 p = o.position();
  return axis == axis_x ? p.x : p.y;
}

float Obj_sizeCalculator::calculate_new_size(int _axis) {
  return calculate_size_with_the_two_closest_objects(obj_near_obj_min.get(), obj_near_obj_max.get(),
                                                     _axis);
}

bool Obj_sizeCalculator::check_most_near_objects(
    int _axis, const std::vector<platform::Ref<platform::Object>>& _size_ref_array) {
  platform::Object* above = nullptr;
  platform::Object* below = nullptr;
  const float me = coordinate(object(), _axis);
  for (const auto& ref : _size_ref_array) {
    platform::Object* m = ref.get();
    if (!m) continue;
    float at = coordinate(*m, _axis);
    // Picks the slot for the marker's side; one exactly level with the object counts as below.
    // With the object at 3 and markers at 1, 3 and 6, above ends as 6 and below as 3. On equal
    // distances the earlier marker stays.
    platform::Object*& kept = me < at ? above : below;
    if (!kept || std::fabs(at - me) < std::fabs(coordinate(*kept, _axis) - me)) kept = m;
  }
  // Past the outermost marker one side is empty, so the same marker fills both slots and its scale
  // is used unblended. Both stay null only when no marker was live.
  if (!above) above = below;
  if (!below) below = above;
  obj_near_obj_min = above;
  obj_near_obj_max = below;
  return above && below;
}

// Markers at one coordinate (or one marker) give the first marker's scale.
float Obj_sizeCalculator::calculate_size_with_the_two_closest_objects(platform::Object* _obj1,
                                                                      platform::Object* _obj2,
                                                                      int _axis) {
  if (!_obj1 || !_obj2) return 1;
  float s1 = _obj1->local_scale().x;
  float s2 = _obj2->local_scale().x;
  float c1 = coordinate(*_obj1, _axis);
  float c2 = coordinate(*_obj2, _axis);
  if (_obj1 == _obj2 || c1 == c2) return s1;
  float lo = std::min(s1, s2);
  float hi = std::max(s1, s2);
  bool first_small = s1 == lo;
  float small_at = first_small ? c1 : c2;
  float big_at = first_small ? c2 : c1;
  // Measured from the smaller marker, so it works whichever side that is on. With scale 0.5 at 4,
  // scale 1 at 0 and the object at 1, t is 3 / 4 and the result 0.875. The divisor is not zero, as
  // equal coordinates returned earlier.
  float t = std::clamp(
      std::fabs(coordinate(object(), _axis) - small_at) / std::fabs(big_at - small_at), 0.0f, 1.0f);
  return lo + (hi - lo) * t;
}

void Obj_sizeCalculator::apply_new_size() {
  float s = new_size * new_size_2 * special_size;
  // Sets the scale outright, so repeated calls do not build up.
  object().set_local_scale({s, s, 1});
}

MURKMOOR_REGISTER_COMPONENT(Obj_sizeCalculator)

}  // namespace game
