#pragma once
// Perspective scale of a character: its size follows its height (and, with
// enough horizontal markers, its x) between the two nearest scale markers. A
// marker's local x scale is the character scale wanted at its position.
#include <vector>

#include "platform/core/component.h"

namespace game {

class Obj_sizeCalculator : public platform::Component {
  MURKMOOR_COMPONENT(Obj_sizeCalculator, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Obj_sizeCalculator>& c);

  static constexpr int axis_x = 0;
  static constexpr int axis_y = 1;

  bool check_size = true;
  bool autoseek = true;
  std::vector<platform::Ref<platform::Object>> size_reference_y;
  std::vector<platform::Ref<platform::Object>> size_reference_x;
  platform::Ref<platform::Object> obj_near_obj_max;  // nearest at or below (left)
  platform::Ref<platform::Object> obj_near_obj_min;  // nearest above (right)
  int min_near_obj = 2;
  float new_size = 1;
  float new_size_2 = 1;
  float special_size = 1;
  bool check_vertical_size = false;
  bool check_horizontal_size = false;

  void seek_resizers_modules();
  void seek_resizers_modulesy(std::vector<platform::Ref<platform::Object>> _newy);
  void seek_resizers_modulesx(std::vector<platform::Ref<platform::Object>> _newx);
  void calculate_size();
  float calculate_new_size(int _axis);
  bool check_most_near_objects(int _axis,
                               const std::vector<platform::Ref<platform::Object>>& _size_ref_array);
  float calculate_size_with_the_two_closest_objects(platform::Object* _obj1,
                                                    platform::Object* _obj2, int _axis);
  void apply_new_size();

  void scene_start() override;
  void frame_update() override { calculate_size(); }

 private:
  float coordinate(const platform::Object& o, int axis) const;
};

}  // namespace game
