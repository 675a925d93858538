#pragma once
// The hall's fish tank after the strikes: once "act1" is recorded the tank
// shows broken and Domingo gone on every visit; the first time, Cid finds it,
// says so, and the game goes on to the chapter I card, choosing its music again.
#include "engine/cutscenes/cutscene_director.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class domingo_missing_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(domingo_missing_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<domingo_missing_cutscene>& c);

  platform::Ref<platform::Object> respawn_point;
  platform::Ref<platform::Object> domingo;
  platform::Ref<platform::Object> broken_glass;
  platform::Ref<platform::SpriteRenderer> sp_fishtank;
  platform::SpriteRef spr_fishtank_broken;
  platform::Ref<platform::PolygonCollider> col_tank;
  platform::Ref<platform::PolygonCollider> col_brtank;

  void scene_start() override;
  void check_script(int step) override;

 private:
  const step_table& script();
  step_table steps_;
};

}  // namespace game
