/*
 * Opens and closes the in-game options panel, with `instance` as the one record of it. Clicks, the
 * escape key, the toggle and disabling all ask panel_open() before they make or destroy anything,
 * so at most one panel is open.
 */
#include "frontend/options/btn_create_options_ingame.h"

#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

void btn_create_options_ingame::describe(platform::ClassBuilder<btn_create_options_ingame>& c) {
  c.field("options_panel", &btn_create_options_ingame::options_panel)
      .op("click", &btn_create_options_ingame::click)
      .op("external_click", &btn_create_options_ingame::external_click);
}

bool btn_create_options_ingame::panel_open() const {
  // A panel marked for destruction may still be reachable through the reference, so destroying()
  // is tested too.
  const platform::Object* panel = instance.get();
  return panel && !panel->destroying();
}

void btn_create_options_ingame::click() {
  if (panel_open()) return;
  if (Inventory_bh* inventory = root::state().inventory.get()) inventory->deselect_item();
  // Made under the camera at once, so the panel's texts show at their own place.
  platform::Camera* camera = platform::Camera::main(run());
  // Without a main camera the parent is null, and the panel is still asked for.
  platform::Object* panel = run().scenes().instantiate(
      options_panel.path, camera ? &camera->object() : nullptr, platform::Vec3{0, 0, 0.5f});
  // On failure `instance` stays as it was, so a later click can try again.
  if (!panel) return;
  instance = panel;
}

void btn_create_options_ingame::external_click() {
  if (panel_open())
    close();
  else
    click();
}

void btn_create_options_ingame::frame_update() {
  if (run().input().key_pressed("escape")) click();
}

void btn_create_options_ingame::on_disabled() {
  if (panel_open()) close();
}

void btn_create_options_ingame::close() {
  if (platform::Object* panel = instance.get()) panel->destroy();
  instance = nullptr;
}

MURKMOOR_REGISTER_COMPONENT(btn_create_options_ingame)

}  // namespace game
