#pragma once
// Components whose operations animation clips call by name at a chosen frame:
// a faded scene change, a sprite swap, showing or hiding an object, a particle
// burst, a character's walking speed, a trigger on another state machine. A
// relay whose target is not set does nothing and says so in the log.
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Game_Character;

class animation_change_scene : public platform::Component {
  MURKMOOR_COMPONENT(animation_change_scene, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_change_scene>& c);
  void change_scene(const std::string& _name);
};

class animation_change_sprite : public platform::Component {
  MURKMOOR_COMPONENT(animation_change_sprite, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_change_sprite>& c);
  platform::Ref<platform::SpriteRenderer> sp_render;
  platform::SpriteRef sp;
  void change_sprite();
};

class animation_go_appear : public platform::Component {
  MURKMOOR_COMPONENT(animation_go_appear, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_go_appear>& c);
  platform::Ref<platform::Object> go;
  void object_appears();
  void object_disappears();
};

class animation_particle_burst : public platform::Component {
  MURKMOOR_COMPONENT(animation_particle_burst, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_particle_burst>& c);
  platform::Ref<platform::ParticleEmitter> ps;
  int busrt_q = 50;
  void set_burst();
};

class animation_prevent_walking : public platform::Component {
  MURKMOOR_COMPONENT(animation_prevent_walking, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_prevent_walking>& c);

  static constexpr float walking_speed = 8;
  static constexpr float running_speed = 24;
  // A crawl, not a stop: a walk under way goes on.
  static constexpr float crawl_speed = 0.01f;

  platform::Ref<Game_Character> g_character;
  void set_walking_speed() { set_movement_speed(walking_speed); }
  void set_running_speed() { set_movement_speed(running_speed); }
  void cant_walk() { set_movement_speed(crawl_speed); }
  void set_movement_speed(float _f);
};

class animation_setTrigger_bh : public platform::Component {
  MURKMOOR_COMPONENT(animation_setTrigger_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_setTrigger_bh>& c);
  platform::Ref<platform::Animator> anim;
  std::string trigger_name;
  void set_trigger();
};

}  // namespace game
