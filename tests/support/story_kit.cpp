/*
 * Sets up the shipped game in a test run and plays it by touch. SetUp loads the content and waits
 * for the first scene to give way; then enter_room builds a test room around the standard kit, or
 * enter_scene goes to a scene of the content. Taps find their targets by path or object, and the
 * verb and inventory helpers chain them with the frames the panels need to move. settle and
 * until_line watch the text manager and the player to tell when to go on. Spoken voice keys gather
 * in `voiced`, which both ways of entering clear.
 */
#include "support/story_kit.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_movement.h"
#include "engine/characters/NodeGrid.h"
#include "engine/hooks/engine_hooks.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/saves/Inventory_item.h"
#include "frontend/install_hooks.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/box_collider.h"
#include "platform/scene_data/content_folder.h"
#include "platform/scene_data/scene_data.h"
#include "support/pointer_driver.h"
#include "support/tap_driver.h"

namespace testkit {

using platform::Object;
using platform::Vec2;

namespace {

// Added to a test room after its own objects; the wiring below relies on the "cid" object that
// comes with them.
const char* const kKit[] = {"templates/story_camera", "templates/game_ui", "templates/cid"};

}  // namespace

namespace {
platform::RunConfig shipped_content() {
  platform::RunConfig config;
  config.content_dir = std::string(MURKMOOR_SOURCE_DIR) + "/content";
  return config;
}
}  // namespace

StoryKitTest::StoryKitTest() : RunTest(shipped_content()) {}

std::string StoryKitTest::data_file(const std::string& name) {
  return std::string(MURKMOOR_SOURCE_DIR) + "/tests/data/" + name;
}

void StoryKitTest::SetUp() {
  game::install_frontend_hooks();
  // The installed hook is kept and called from the new one, so the frontend's rules still run
  // while the test listens. That is why the frontend hooks must be installed first.
  auto rules = game::engine_hooks::current().event_execute;
  game::engine_hooks::current().event_execute = [this, rules](const std::string& name, bool no_add,
                                                              const std::string& action) {
    if (no_add && action == "none") voiced.push_back(name);  // a line's voice key
    if (rules) rules(name, no_add, action);
  };
  platform::ContentReport report = platform::load_content(run(), run().config().content_dir);
  // Broken content stops the set-up here with its errors printed, before a scene is loaded from
  // it.
  ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  run().input().set_touch_screen(true);
  run().scenes().load(report.first_scene);
  // The launch scene's root asks for the splash; the test's room comes instead.
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "splash_copyright"; }, 60));
}

void StoryKitTest::enter_room(const std::string& room_file, std::function<void()> wire,
                              const std::string& name) {
  std::vector<std::string> errors;
  std::shared_ptr<const platform::SceneData> room;
  {
    // Checked against the shipped sprites and clips, as the content's own scenes are.
    platform::Run checker;
    // A run of its own serves for the check and ends with this block, so the test's run is not
    // touched by it.
    platform::load_content(checker, std::string(MURKMOOR_SOURCE_DIR) + "/content");
    room = platform::SceneData::read_file(data_file(room_file), room_file,
                                          platform::SceneData::Kind::scene, errors, &checker);
  }
  ASSERT_TRUE(room) << ::testing::PrintToString(errors);
  // The scene's builder shares ownership of the room data and copies `wire`, because it runs after
  // this function has handed over to the scene change and may run again. Whatever `wire` refers to
  // must live as long.
  run().scenes().register_scene(name, [room, wire](platform::Run& r) {
    room->build(r);
    for (const char* path : kKit) r.scenes().instantiate(path);
    Object* cid = r.find("cid");
    // The room and the kit come from separate files, so links between them are made here by name.
    // A room without a floor or spawn object leaves that link out.
    if (Object* camera = r.find("Main Camera"))
      if (auto* follow = camera->get_component<game::camera_movement>())
        follow->camera_target = cid;
    if (Object* floor = r.find("floor"); floor && cid)
      cid->get_component<game::Game_Character>()->PathFinder =
          floor->get_component<game::NodeGrid>();
    if (Object* spawn = r.find("spawn"); spawn && cid) cid->set_position(spawn->position());
    // Runs last, so that it finds the room, the kit and the links above in place and may change
    // them.
    if (wire) wire();
  });
  game::root::change_scene(name, true, false);
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == name; }, 60));
  // Gives the new scene's objects two frames to start before settle asks whether anything is still
  // going on.
  frames(2);
  settle();
  voiced.clear();
}

void StoryKitTest::enter_scene(const std::string& name, const std::vector<std::string>& events,
                               const std::vector<std::string>& items, const std::string& spawn) {
  for (const std::string& e : events) game::root::add_event(e);
  for (const std::string& i : items) give(i);
  // Like the events and items, set before the change, so that the scene is built with it known.
  g().player_spawn = spawn;
  game::root::change_scene(name, true, false);
  // Also when `name` is the scene shown now: it is built again.
  ASSERT_TRUE(until(
      [&] { return !run().scenes().loading() && run().scenes().active_scene_name() == name; }, 60));
  // Unlike enter_room, this does not settle: a monologue or cutscene that opens the scene may
  // still be running on return.
  frames(2);
  voiced.clear();
}

game::verb_menu* StoryKitTest::menu() const {
  game::Game_Character* p = player();
  // Null without a player, and also while the player has no menu; callers must test for it.
  return p ? p->verb_menu_instance.get() : nullptr;
}

Object* StoryKitTest::object(std::string_view path) {
  Object* o = find_any(run(), path);
  // Records the failure but does not stop the test, so the caller still has to handle the null.
  if (!o) ADD_FAILURE() << "no object " << path;
  return o;
}

bool StoryKitTest::tap(std::string_view path) {
  return tap_object(run(), path);
}

bool StoryKitTest::tap(const Object& o) {
  return tap_object(run(), o);
}

bool StoryKitTest::tap_world_reaching(Vec2 world, std::string_view expected) {
  Object* want = object(expected);
  if (!want) return false;
  const Vec2 at = screen_of(run(), world);
  // Asks the pointer router what lies under the pixel before tapping, so an object covered by
  // another is reported with the name of what covers it. The same pixel is then used for the tap,
  // with no frame between in which things could move.
  platform::Collider* hit = run().pointer().hit_test_screen(at);
  if (!hit || &hit->object() != want) {
    ADD_FAILURE() << "tap at world (" << world.x << ", " << world.y << ") should reach " << expected
                  << " but reaches " << (hit ? hit->object().path() : "nothing");
    return false;
  }
  tap_screen(run(), at);
  return true;
}

bool StoryKitTest::verb(std::string_view hotspot, const std::string& verb) {
  if (!tap(hotspot)) return false;
  game::verb_menu* m = menu();
  // The menu object can exist while hidden, so being active is what shows that the tap opened it.
  if (!m || !m->object().active_self()) {
    ADD_FAILURE() << "the verb menu did not open on " << hotspot;
    return false;
  }
  frames(10);  // the buttons slide out
  // A verb other than "grab" or "look" falls to the talk button, so a misspelt one taps that.
  const platform::BoxCollider* box = verb == "grab"   ? m->use.get()
                                     : verb == "look" ? m->lookAt.get()
                                                      : m->talkTo.get();
  if (!box) {
    ADD_FAILURE() << "the verb menu has no button for " << verb;
    return false;
  }
  return tap(box->object());
}

void StoryKitTest::open_inventory() {
  ASSERT_TRUE(tap("game_ui/inventory_anchor/inventory"));
  frames(20);  // the panel slides up
  // The tap may land without the panel opening, so its state is checked after the slide. These
  // assertions end this helper alone; the calling test goes on.
  ASSERT_TRUE(inventory()->show_state);
}

void StoryKitTest::close_inventory() {
  ASSERT_TRUE(tap("game_ui/inventory_anchor/inventory/close"));
  // The slide down gets the same 20 frames as the slide up, so the next tap does not meet a moving
  // panel.
  frames(20);
  ASSERT_FALSE(inventory()->show_state);
}

game::item_inventory_bh* StoryKitTest::slot_of(const std::string& item) const {
  game::Inventory_bh* panel = inventory();
  if (!panel) return nullptr;
  // Slots may be empty or lie on a page not shown. Requiring them to be active in the hierarchy
  // leaves just those a tap could reach.
  for (const auto& s : panel->items)
    if (s && s->info && s->info->name == item && s->object().active_in_hierarchy()) return s.get();
  return nullptr;
}

bool StoryKitTest::tap_slot(const std::string& item) {
  game::item_inventory_bh* s = slot_of(item);
  if (!s) {
    ADD_FAILURE() << item << " is not on the inventory's page";
    return false;
  }
  return tap(s->object());
}

void StoryKitTest::settle(int max_frames) {
  // Quiet means four things at once: the player walks no path, no line is being spoken, no line
  // waits in the conversation, and input is free. The waiting lines matter because between two
  // lines nobody is talking. A missing player or text manager counts as quiet. When the frames run
  // out, the test fails.
  until(
      [&] {
        game::floating_text_manager* lines = g().text_manager.get();
        game::Game_Character* p = player();
        return (!p || !p->path) && (!lines || (!lines->talking && lines->conversation.empty())) &&
               !game::root::Input_blocked();
      },
      max_frames);
}

bool StoryKitTest::until_line(int max_frames) {
  return until(
      [&] {
        // Fetched again on each check, since a scene change during the wait can replace the
        // manager.
        game::floating_text_manager* lines = g().text_manager.get();
        return lines && lines->talking;
      },
      max_frames);
}

int StoryKitTest::held(const std::string& item) const {
  game::Inventory_item* e = game::root::get_item(item);
  // An item the game has no entry for counts as 0, the same as an entry with none left.
  return e ? e->quantity : 0;
}

void StoryKitTest::give(const std::string& item, int q) {
  game::root::add_item(item, q, false);
}

std::string StoryKitTest::current_line() const {
  game::floating_text_manager* lines = game::root::state().text_manager.get();
  // Empty text means either that there is no text manager or that its current line is empty.
  return lines ? lines->get_current_line() : "";
}

}  // namespace testkit
