/*
 * Puts together the scene on which the input and door tests run, and starts lines in it. build
 * makes the camera, floor and player first, because the catcher hangs under the camera and the
 * player walks on the floor's grid, and then runs one frame so that the start steps are over when
 * a test begins. start_lines needs the player and line player that build leaves in the fixture.
 */
#include "input_scene.h"

#include "engine/root/root.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/ui_text.h"

namespace inputkit {

void InputTest::build(bool with_inventory) {
  camera = add_camera();
  grid = add_floor();
  player = add_player({0, 0, 0}, grid);
  {
    // The scope holds the start steps back until the inventory, the labels and their references
    // are all in place.
    platform::Run::BuildScope scope(run());
    platform::Object* c = run().create_object("click_catcher", camera);
    c->set_local_position({0, 0, 90});
    c->add_component<platform::BoxCollider>()->set_size({40, 20});
    catcher = c->add_component<game::Control_Player_Input>();
    if (with_inventory) {
      inventory = run().create_object("inventory")->add_component<charkit::SpyInventory>();
      inventory->calls = &calls;
      game::root::state().inventory = inventory;
    }
    platform::Object* t = run().create_object("text_manager");
    lines = t->add_component<game::floating_text_manager>();
    lines->load_voice_async = false;
    auto label = [&](const char* name) {
      platform::Object* l = run().create_object(name, t);
      l->add_component<platform::UiText>();
      return l->add_component<game::floating_text>();
    };
    lines->txt_player = label("player_text");
    lines->txt_mouse = label("mouse_text");
    lines->txt_extra = {label("extra_0")};
  }
  frames(1);
}

void InputTest::start_lines() {
  lines->set_conversation({game::Talk_item(player, "line_one", "talk", true, 5),
                           game::Talk_item(player, "line_two", "talk", true, 5)},
                          false);
  frames(1);
}

}  // namespace inputkit
