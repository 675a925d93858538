#include "support/shipped_scene.h"

#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "story_cutscenes/scene_entry/Cutscene_vigo_chase.h"

namespace testkit {

void ShippedSceneTest::enter_scene(const arrival& a) {
  for (const std::string& e : a.events) game::root::add_event(e);
  for (const std::string& i : a.items) give(i);
  game::root::state().player_spawn = a.spawn;
  game::root::change_scene(a.scene, true, false);
  ASSERT_TRUE(until([&] { return scene() == a.scene; }, 600)) << "no scene " << a.scene;
  frames(2);
  settle();
  voiced.clear();
}

bool ShippedSceneTest::until_scene(const std::string& name, int max_frames) {
  const bool there = until([&] { return scene() == name; }, max_frames);
  if (!there) return false;
  frames(2);
  settle();
  return true;
}

bool ShippedSceneTest::use_item(const std::string& item, const std::string& hotspot) {
  open_inventory();
  if (!tap_slot(item)) return false;
  close_inventory();
  return tap(hotspot);
}

std::string ShippedSceneTest::hover_name(const std::string& path) {
  auto* hotspot = on<game::Interactable_object>(path);
  return hotspot ? hotspot->Display_name() : "";
}

void ShippedSceneTest::hold_off_vigo() {
  if (platform::Object* chase = run().find("vigo_chase"))
    if (auto* c = chase->get_component<game::Cutscene_vigo_chase>()) c->timer_vigo_appears = 1e6f;
}

}  // namespace testkit
