/*
 * Gives scene tests one fixture to derive from and a few builders for expected line lists and
 * animator controllers. SetUp() sets the frame step, starts the game and hooks line events into
 * two parallel lists; build() then lays out the room and fills the pointers the helpers use. Tests
 * call build() before walker(), which hands out the grid made there, then add their cutscene and
 * step frames. heard() and said_at() read the recorded lists, while next_tremor() and
 * expect_change_to() run frames until the camera or the scene changes.
 */
#pragma once
// A stage for chapter two's scenes, built in code: the floor with its grid,
// the player "cid" with a body whose grab clips call back, the line player
// with its labels, the catcher's switch, the inventory panel's stand-in, the
// camera, the sound manager, the scenes the scripts change to, and templates
// of walking characters. Every line started is recorded with its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/characters/Obj_sizeCalculator.h"
#include "engine/lines/floating_text.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera.h"
#include "platform/core/layers.h"
#include "platform/physics/polygon_collider.h"
#include "platform/ui/ui_text.h"
#include "support/game_fixture.h"

namespace chapter2 {

using platform::Object;
using platform::Vec3;
using strings = std::vector<std::string>;

// Both ends are included: first 1 and last 3 give stem1, stem2 and stem3. A last below first gives
// an empty list.
inline strings series(const std::string& stem, int first, int last) {
  strings out;
  for (int n = first; n <= last; ++n) out.push_back(stem + std::to_string(n));
  return out;
}
// Found only from inside this namespace, because `strings` is an alias of a standard vector and
// argument lookup does not search here. The left list is taken by value and becomes the result.
inline strings operator+(strings a, const strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A controller of one layer whose triggers each play a clip of `length`
// seconds; `events` are (trigger, time, operation); every bool named exists,
// false at first.
inline std::shared_ptr<const platform::AnimatorController> clips(
    const std::string& name, const strings& triggers, float length,
    const std::vector<std::tuple<std::string, float, std::string>>& events = {},
    const strings& bools = {}) {
  using K = platform::ParameterKind;
  using T = platform::ConditionTest;
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = name;
  for (const std::string& t : triggers) c->parameters.push_back({t, K::trigger});
  for (const std::string& b : bools) c->parameters.push_back({b, K::boolean, false});
  // These three exist in each controller built here, whatever the caller names, so a script can
  // set them on the player or on another walker alike.
  c->parameters.push_back({"walking", K::boolean});
  c->parameters.push_back({"talk_indx", K::integer});
  c->parameters.push_back({"upset", K::integer});
  platform::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back({"idle", 1, true, 1, {}, {}});
  for (const std::string& t : triggers) {
    platform::AnimatorState clip{t, length, false, 1, {}, {}};
    // Events are matched to clips by trigger name; one that names a trigger not in the list is
    // dropped without notice.
    for (const auto& [on, at, op] : events)
      if (on == t) clip.events.push_back({at, op, {}});
    layer.states.push_back(clip);
    // The first transition names no source state and needs the trigger to be set; the second has
    // no condition to meet and brings the clip back to idle, ready to be triggered again.
    layer.transitions.push_back({"", t, {{t, T::trigger_set, 0}}, std::nullopt, true});
    layer.transitions.push_back({t, "idle", {}, 1.0f, false});
  }
  // Added only once it is filled: push_back copies the layer, so states put into the local one
  // afterwards would be lost.
  c->layers.push_back(layer);
  return c;
}

// A derived fixture calls Stage::SetUp() first and its tests call build() themselves, which lets
// them register templates or record events before the room exists.
class Stage : public testkit::GameTest {
 protected:
  void SetUp() override {
    // A power of two, so it is exact in floating point and 32 frames add up to exactly half a
    // second. The timing checks in the tests count on this step.
    run().set_frame_time(1.0f / 64);
    // Each scene a script may change to gets an empty builder: the change can complete, and the
    // test then only asks for the active scene's name.
    for (const char* scene : {"graveyard", "town_front_tabern", "cid_castle_front", "cid_hall",
                              "cid_bedroom_vigo", "part5_title", "cript"})
      run().scenes().register_scene(scene, [](platform::Run&) {});
    start_game();
    // A started line arrives here as an event with no_add set and the action "none"; other events
    // are passed over. Key and time are pushed together so that one index fits both lists. The
    // lambda holds `this`, so it must not be called once the fixture is gone.
    game::engine_hooks::current().event_execute = [this](const std::string& name, bool no_add,
                                                         const std::string& action) {
      if (no_add && action == "none" && name != "none") {
        spoken.push_back(name);
        spoken_at.push_back(run().time());
      }
    };
    run().audio().register_clip("music_intro", 20);
    run().audio().register_clip("music_basement", 30);
    Object* sound = run().create_object("sound_manager");
    sound->set_persistent(true);
    sound->add_component<platform::AudioSource>();
    sound->add_component<game::music_manager>();
  }

  // The room's kit; `before` builds objects that come before the player in
  // the scene's order.
  void build(const std::function<void()>& before = {}) {
    // Spans the whole function, `before` included, so the objects made first and the player's are
    // set up within one scope.
    platform::Run::BuildScope scope(run());
    if (before) before();
    Object* floor = run().create_object("floor");
    floor->set_layer(platform::layers::ignore_raycast);
    auto* outline = floor->add_component<platform::PolygonCollider>();
    // The floor is 24 by 12 units around the origin. With nodes 0.5 apart that is 48 steps across
    // and 24 up, and a marker meant as a walking target has to lie within it.
    outline->set_outline(0, {{-12, -6}, {12, -6}, {12, 6}, {-12, 6}});
    grid = floor->add_component<game::NodeGrid>();
    grid->grid_collider = outline;
    grid->node_distance = 0.5f;

    Object* cid = run().create_object("cid");
    cid->set_tag("Player");
    player = cid->add_component<game::Game_Character>();
    player->PathFinder = grid;
    Object* body = run().create_object("body", cid);
    player_body = body->add_component<platform::Animator>();
    // The grab calls back at 0.2 s, shortly before its clip ends, and end_grab at 0.25 s, right at
    // its end. Without these two events nothing would tell the player's script that a pick-up is
    // done; "talk" and "stand" have none.
    player_body->set_controller(clips("cid", {"grab", "end_grab", "talk", "stand"}, 0.25f,
                                      {{"grab", 0.2f, "complete_use_animation"},
                                       {"end_grab", 0.25f, "end_use_animation"}}));
    player->body = player_body;
    player->transform_body = body;
    player->sp_render = body->add_component<platform::SpriteRenderer>();
    // clips() builds a controller with a single layer.
    player->layered_animation = false;

    Object* cam = run().create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->set_position({0, 0, -10});
    cam->add_component<platform::Camera>()->set_orthographic_size(5);
    camera = cam->add_component<game::camera_movement>();

    Object* host = run().create_object("lines");
    lines = host->add_component<game::floating_text_manager>();
    lines->load_voice_async = false;
    lines->txt_player = label("txt_player", host);
    lines->txt_mouse = label("txt_mouse", host);
    for (int i = 0; i < 3; ++i)
      lines->txt_extra.push_back(label("txt_extra" + std::to_string(i), host));
    add_input_controller();
    inventory = add<testkit::RecordingInventory>("inventory");
    // Calls on the panel are written to the shared log, where a test can count an entry such as
    // "inventory.show_item_grab dice".
    inventory->log = &calls;
    g().inventory = inventory;
    add<game::Obj_repository>("assets");
  }

  game::floating_text* label(const std::string& name, Object* parent) {
    Object* o = run().create_object(name, parent);
    o->add_component<platform::UiText>()->set_size(2000, 2000);
    return o->add_component<game::floating_text>();
  }

  Object* marker(const std::string& name, Vec3 at, float rotation = 0) {
    Object* o = run().create_object(name);
    o->set_position(at);
    o->set_rotation(rotation);
    return o;
  }
  // A walking character with a body of its own, on the room's floor.
  game::Game_Character* walker(const std::string& name, Vec3 at, const strings& triggers = {},
                               const strings& bools = {}) {
    // Needs build() to have run, since `grid` is null until then. The animator sits on the
    // character's own object, unlike the player's, which is on a child.
    platform::Run::BuildScope scope(run());
    Object* o = marker(name, at);
    auto* c = o->add_component<game::Game_Character>();
    c->PathFinder = grid;
    auto* body = o->add_component<platform::Animator>();
    body->set_controller(clips(name, triggers, 0.5f, {}, bools));
    c->body = body;
    c->layered_animation = false;
    return c;
  }
  // A template of a walking character with its perspective scaler.
  void walker_template(const std::string& path, bool active = true) {
    // The factory runs later, when a scene asks for the template, so path and flag are captured by
    // value.
    run().scenes().register_template(path, [path, active](platform::Run& r, Object* parent) {
      // Keeps what follows the last slash: "tabfront_romprefab/foxy_tabfront" becomes
      // "foxy_tabfront". Without a slash rfind gives npos, adding one wraps to 0 and the whole
      // path is the name.
      Object* o = r.create_object(path.substr(path.rfind('/') + 1), parent);
      o->set_active(active);
      // No grid and no body are given here; the scene that makes the character has to supply the
      // grid.
      o->add_component<game::Game_Character>();
      o->add_component<game::Obj_sizeCalculator>();
      return o;
    });
  }
  game::talkable_actor_default_bh* speaker(const std::string& name) {
    platform::Run::BuildScope scope(run());
    // The suffix keeps this object apart from a walker of the same name; lines are matched to it
    // through actor_name instead.
    auto* s = run().create_object(name + "_speaker")->add_component<game::talkable_actor_default_bh>();
    s->actor_name = name;
    return s;
  }

  // The lines started since `from`, and when.
  strings heard(std::size_t from = 0) const {
    // The start is clamped to the list's size, so an index past the end gives an empty list and
    // not an invalid range.
    return {spoken.begin() + static_cast<long>(std::min(from, spoken.size())), spoken.end()};
  }
  // Gives the first time a key was spoken, even if it came again later. An unknown key marks the
  // test as failed but lets it run on with -1.
  float said_at(const std::string& key) const {
    for (std::size_t i = 0; i < spoken.size(); ++i)
      if (spoken[i] == key) return spoken_at[i];
    ADD_FAILURE() << key << " was not spoken";
    return -1;
  }
  int held(const std::string& item) const {
    // An item the player does not hold is a null entry and counts as zero.
    game::Inventory_item* e = game::root::get_item(item);
    return e ? e->quantity : 0;
  }
  bool blocked() const { return game::root::Input_blocked(); }
  std::string scene() { return run().scenes().active_scene_name(); }
  // Clip names in the order they were played, so back() is the latest; it needs at least one play.
  strings sounds() {
    strings out;
    for (const platform::SoundPlay& p : run().audio().plays()) out.push_back(p.clip);
    return out;
  }
  // Runs until a tremor starts; gives its time.
  float next_tremor(int max_frames = 2000) {
    until([&] { return camera->tremor_x > 0.19f; }, max_frames);
    const float at = run().time();
    // Cleared so that the next call waits for a new shake and does not report this one again.
    camera->tremor_x = 0;
    return at;
  }
  // Runs until the scene is `name`, checking the line player was idle as the
  // old scene went and no sequence was left.
  void expect_change_to(const std::string& name, int max_frames = 2000) {
    // Accepts a load in progress or a scene already reached, as a quick change may be over before
    // the first look. Idleness is checked at that moment, before waiting for the arrival.
    until([&] { return run().scenes().loading() || scene() == name; }, max_frames);
    // The line player can be gone along with its scene, hence the null check.
    if (game::floating_text_manager* m = g().text_manager.get()) {
      EXPECT_FALSE(m->talking);
      EXPECT_TRUE(m->conversation.empty());
    }
    EXPECT_FALSE(g().current_cutscene_director);
    until([&] { return scene() == name; }, 400);
    EXPECT_EQ(scene(), name);
  }

  strings spoken;
  // Runs parallel to `spoken`: entry i is the time of line i.
  std::vector<float> spoken_at;
  // Null until build() fills them. The objects belong to the run, so these pointers must not be
  // used after a restart until build() has run again.
  game::NodeGrid* grid = nullptr;
  game::Game_Character* player = nullptr;
  platform::Animator* player_body = nullptr;
  game::camera_movement* camera = nullptr;
  game::floating_text_manager* lines = nullptr;
  testkit::RecordingInventory* inventory = nullptr;
};

}  // namespace chapter2
