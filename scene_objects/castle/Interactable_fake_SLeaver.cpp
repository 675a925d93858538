/*
 * Turns a pull into animator triggers: the lever and the weight move each time, and the trapped
 * event adds Dan's animation and a delayed sound. The line before the pull is chosen at scene
 * start, so it depends on the event being stored by then.
 */
#include "scene_objects/castle/Interactable_fake_SLeaver.h"

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

namespace {

constexpr const char* kTrapped = "dan_trapped";

// An unset animator is skipped, so the others still move.
void go(const platform::Ref<platform::Animator>& a) {
  if (platform::Animator* p = a.get()) p->set_trigger("go");
}

}  // namespace

void Interactable_fake_SLeaver::describe(platform::ClassBuilder<Interactable_fake_SLeaver>& c) {
  using I = Interactable_fake_SLeaver;
  c.field("leaver", &I::leaver)
      .field("heavy", &I::heavy)
      .field("dan", &I::dan)
      .field("fx_anvil", &I::fx_anvil)
      .op("anvil_sound", &I::anvil_sound);
}

void Interactable_fake_SLeaver::scene_start() {
  if (root::get_event(kTrapped)) start_use_dialog = {"hidden_leaver_use"};
  check_start_disapear();
}

void Interactable_fake_SLeaver::complete_use_action() {
  if (root::get_event(kTrapped)) {
    go(dan);
    // The impact is heard 0.3 seconds after the triggers are sent.
    invoke("anvil_sound", 0.3f);
  }
  go(heavy);
  go(leaver);
  Interactable_object::complete_use_action();
}

void Interactable_fake_SLeaver::anvil_sound() {
  if (fx_anvil) music_manager::play_sound(fx_anvil, object().position());
}

MURKMOOR_REGISTER_COMPONENT(Interactable_fake_SLeaver)

}  // namespace game
