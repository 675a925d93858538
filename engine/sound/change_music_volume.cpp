/*
 * Turns the pointer's distance from the bar's position into a volume. At scene start the bar is
 * measured and scaled to the stored level; while isDown holds, each frame rescales it and passes
 * the value on through the virtual set_volume, so subclasses change only the channel.
 */
#include "engine/sound/change_music_volume.h"

#include "engine/math/calculation.h"
#include "engine/sound/music_manager.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void change_music_volume::describe(platform::ClassBuilder<change_music_volume>& c) {
  c.field("volumen", &change_music_volume::volumen)
      .field("isDown", &change_music_volume::isDown)
      .field("bar", &change_music_volume::bar)
      .field("ancho", &change_music_volume::ancho)
      .field("pos_mouse", &change_music_volume::pos_mouse);
}

void change_music_volume::get_volume() {
  volumen = music_manager::get_music_volume();
}
void change_music_volume::set_volume() {
  music_manager::set_music_volume(volumen);
}

// The width is measured before the scale is set, so ancho does not depend on the stored volume.
void change_music_volume::scene_start() {
  platform::Object* b = bar.get();
  if (!b) return;
  if (auto* sprite = b->get_component<platform::SpriteRenderer>())
    ancho = sprite->bounds().size().x;
  get_volume();
  b->set_local_scale({volumen, 1, 1});
}

void change_music_volume::frame_update() {
  platform::Object* b = bar.get();
  if (!isDown || !b) return;
  // With ancho 4, a distance of 1 gives 0.25, -2 gives 0 and 5 gives 1; a width of 0 is never
  // divided by.
  float d = calculation::get_mouse_position().x - b->position().x;
  pos_mouse = d;
  float v;
  if (d <= 0)
    v = 0;
  else if (d >= ancho)
    v = 1;
  else
    v = d / ancho;
  b->set_local_scale({v, 1, 1});
  volumen = b->local_scale().x;
  set_volume();
}

MURKMOOR_REGISTER_COMPONENT(change_music_volume)

}  // namespace game
