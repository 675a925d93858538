#include "engine/interaction/effecto_click.h"

namespace game {

void effecto_click::describe(platform::ClassBuilder<effecto_click>& c) {
  c.field("target", &effecto_click::target)
      .field("scale_efecto_multypiler", &effecto_click::scale_efecto_multypiler)
      .op("click_effect", &effecto_click::click_effect)
      .op("end_effect", &effecto_click::end_effect);
}

void effecto_click::click_effect(platform::Object* _target) {
  if (!_target) return;
  // A tap while the object is still squeezed keeps the scale from before the
  // first tap, so quick taps never shrink it for good.
  const bool pending = is_invoking("end_effect");
  const bool squeezed = pending && target.get() == _target;
  if (pending) {
    cancel_invoke("end_effect");
    if (!squeezed) end_effect();
  }
  if (!squeezed) {
    target = _target;
    scale_inicial = _target->local_scale();
  }
  scale_efecto = {scale_inicial.x * scale_efecto_multypiler,
                  scale_inicial.y * scale_efecto_multypiler, scale_inicial.z};
  _target->set_local_scale(scale_efecto);
  invoke("end_effect", effect_time);
}

void effecto_click::end_effect() {
  if (platform::Object* t = target.get()) t->set_local_scale(scale_inicial);
}

MURKMOOR_REGISTER_COMPONENT(effecto_click)

}  // namespace game
