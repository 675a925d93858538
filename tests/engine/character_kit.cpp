/*
 * Builds ready-wired characters, hotspots, floors, cameras and destination scenes in the fixture's
 * run, and reads back what a body shows. Characters and hotspots are assembled inside a build
 * scope, so their fields are filled before the objects come to life. Hotspots write to the
 * fixture's `calls` and destination scenes to `scenes_loaded`, which gives tests one ordered
 * record of each kind. The layer helpers work on the body controller made here and depend on its
 * layer names.
 */
#include "character_kit.h"

#include <algorithm>

#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace charkit {

// Counts whole entries that are equal to the text, so a hotspot's label and the action must both
// be given, as in "chest.choose_action grab".
int Calls::count(const std::string& s) const {
  return static_cast<int>(std::count(list.begin(), list.end(), s));
}

std::shared_ptr<const platform::AnimatorController> body_controller() {
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = "body";
  using K = platform::ParameterKind;
  for (const char* t : {"talk", "stand", "emote", "grab", "end_grab"})
    c->parameters.push_back({t, K::trigger});
  c->parameters.push_back({"walking", K::boolean});
  c->parameters.push_back({"talk_indx", K::integer});
  c->parameters.push_back({"emote_indx", K::integer});
  // The four direction layers carry the names that shown_layer looks up; renaming one here breaks
  // that lookup. "Base" is left out of it.
  for (const char* layer : {"Base", "Front", "Back", "Side", "Side_back"}) {
    platform::AnimatorLayer l;
    l.name = layer;
    platform::AnimatorState idle;
    idle.name = "idle";
    idle.length = 1;
    idle.loop = true;
    l.states.push_back(idle);
    c->layers.push_back(l);
  }
  return c;
}

CharacterTest::CharacterTest() {}

platform::Object* CharacterTest::add_camera() {
  platform::Object* cam = run().create_object("main_camera");
  cam->set_tag("MainCamera");
  cam->set_position({0, 0, -10});
  cam->add_component<platform::Camera>()->set_orthographic_size(5);
  return cam;
}

game::NodeGrid* CharacterTest::add_floor(testgrid::Lattice lattice) {
  return testgrid::make_grid(run(), lattice, "floor_grid");
}

game::Game_Character* CharacterTest::add_character(const std::string& name, platform::Vec3 at,
                                                   game::NodeGrid* grid) {
  // The scope holds back the character's start until body, sprite and grid are assigned below. The
  // grid may be null for a character that does not walk.
  platform::Run::BuildScope scope(run());
  platform::Object* o = run().create_object(name);
  o->set_position(at);
  platform::Object* body = run().create_object("body", o);
  auto* anim = body->add_component<platform::Animator>();
  anim->set_controller(body_controller());
  auto* sprite = body->add_component<platform::SpriteRenderer>();
  auto* c = o->add_component<game::Game_Character>();
  c->body = anim;
  c->sp_render = sprite;
  c->transform_body = body;
  c->PathFinder = grid;
  return c;
}

game::Game_Character* CharacterTest::add_player(platform::Vec3 at, game::NodeGrid* grid) {
  // This scope encloses the one in add_character and stays open until the tag is set. Without it
  // the character would start untagged and would not register as the player.
  platform::Run::BuildScope scope(run());
  game::Game_Character* c = add_character("player", at, grid);
  c->object().set_tag("Player");
  return c;
}

SpyHotspot* CharacterTest::add_hotspot(const std::string& name, platform::Vec3 at,
                                       platform::Vec3 walk_point, platform::Vec3 look_point) {
  platform::Run::BuildScope scope(run());
  platform::Object* o = run().create_object(name);
  o->set_position(at);
  o->add_component<platform::BoxCollider>()->set_size({0.6f, 0.6f});
  // The walk and look points are separate objects, not children of the hotspot, so their positions
  // are plain scene coordinates.
  platform::Object* walk = run().create_object(name + "_walk");
  walk->set_position(walk_point);
  platform::Object* look = run().create_object(name + "_look");
  look->set_position(look_point);
  auto* h = o->add_component<SpyHotspot>();
  h->calls = &calls;
  h->label = name;
  h->walk_pointer = walk;
  h->center_pointer = look;
  return h;
}

void CharacterTest::add_destination(const std::string& scene) {
  // The scene's callback gets its own copy of the shared pointer, so the list stays alive even if
  // the callback outlives the fixture.
  auto record = scenes_loaded;
  run().scenes().register_scene(scene,
                                [record, scene](platform::Run&) { record->push_back(scene); });
}

float CharacterTest::weight(game::Game_Character* c, const char* layer) {
  return c->body->layer_weight(c->body->layer_index(layer));
}

// Joins the names of the layers at exactly full weight. One facing gives "Side", a body whose
// weights were never set gives "Front+Back+Side+Side_back", and a layer at 0.5 is not reported.
std::string CharacterTest::shown_layer(game::Game_Character* c) {
  std::string shown;
  for (const char* layer : {"Front", "Back", "Side", "Side_back"})
    if (weight(c, layer) == 1) shown += shown.empty() ? layer : std::string("+") + layer;
  return shown;
}

}  // namespace charkit
