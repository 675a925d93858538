/*
 * Makes this component the current game interface at scene start and fills the four interface
 * hooks with calls back into it. The object then hides itself and waits for the show hook.
 */
#include "frontend/interface/set_ui_container.h"

#include "engine/hooks/game_ui_hooks.h"
#include "engine/root/root.h"

namespace game {

void set_ui_container::describe(platform::ClassBuilder<set_ui_container>& c) {
  c.field("reset_obj", &set_ui_container::reset_obj)
      .order(start_order)
      .op("check_position", &set_ui_container::check_position)
      .op("hide_options_menu", &set_ui_container::hide_options_menu)
      .op("show_options_menu", &set_ui_container::show_options_menu);
}

void set_ui_container::scene_start() {
  root::state().game_ui = this;
  // The hooks hold a Ref instead of a bare this, and each call tests it for null before touching
  // the component.
  platform::Ref<set_ui_container> self(this);
  game_ui_hooks& hooks = game_ui_hooks::current();
  hooks.hide = [self] {
    if (set_ui_container* ui = self.get()) ui->object().set_active(false);
  };
  hooks.show = [self] {
    if (set_ui_container* ui = self.get()) {
      ui->object().set_active(true);
      ui->check_position();
    }
  };
  hooks.hide_options = [self] {
    if (set_ui_container* ui = self.get()) ui->hide_options_menu();
  };
  hooks.show_options = [self] {
    if (set_ui_container* ui = self.get()) ui->show_options_menu();
  };
  // Hidden only after the hooks are set, so a later show call can bring it back.
  object().set_active(false);
}

void set_ui_container::check_position() {
  for (const auto& anchor : reset_obj)
    if (anchor) anchor->corrige_position();
}

void set_ui_container::hide_options_menu() {
  // Only the first entry is switched; an empty list or a null first entry does nothing.
  if (!reset_obj.empty() && reset_obj.front()) reset_obj.front()->object().set_active(false);
}

void set_ui_container::show_options_menu() {
  if (!reset_obj.empty() && reset_obj.front()) reset_obj.front()->object().set_active(true);
}

MURKMOOR_REGISTER_COMPONENT(set_ui_container)

}  // namespace game
