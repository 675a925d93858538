#pragma once
// A light zone: while the player stands in it, its body is shaded by its
// distance from the zone's centre (darkest at the centre).
#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace game {

class Player_ligth_probe : public platform::Component {
  MURKMOOR_COMPONENT(Player_ligth_probe, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Player_ligth_probe>& c);

  platform::Color tint{1, 1, 1, 1};
  platform::Ref<platform::Object> center;
  float ligth_strength = 5;  // distance of full light
  float min_ligth = 0;       // light at the centre
  bool test_x_axis = true;
  bool test_y_axis = true;
  bool reset_if_exit = false;
  bool hit = false;
  float _aux = 0;
  float _dist_x = 0, _dist_y = 0;
  platform::Vec3 _center;
  platform::Vec3 _last_position;
  platform::Ref<platform::Collider> col;

  // The light at the last position inside.
  float light() const;

  void scene_start() override;
  void frame_update() override;
  void end_of_frame() override;
};

}  // namespace game
