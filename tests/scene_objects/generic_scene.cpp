/*
 * Builds the room that the hotspot tests run in, and the helpers that drive it. SetUp empties the
 * recordings, starts a game, hooks event_execute and then creates the input controller, inventory,
 * sounds, line player and player inside one build scope. A test starts something with verb or
 * use_item, lets it finish with settle, and reads back the results: spoken and spoken_at are
 * filled by the hook, while sounds, icons and held query the run, the call log and the inventory.
 * fresh repeats the whole build and reassigns player, lines and inventory.
 */
#include "generic_scene.h"

#include <deque>

#include "engine/lines/floating_text.h"
#include "engine/saves/Inventory_item.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/audio/audio_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"

namespace sceneobjects {

namespace {

using platform::Object;
using K = platform::ParameterKind;
using T = platform::ConditionTest;

std::shared_ptr<const platform::AnimatorController> body_controller() {
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = "scene_test_body";
  for (const char* t : {"talk", "stand", "grab", "end_grab"})
    c->parameters.push_back({t, K::trigger});
  // No transition below reads walking, talk_indx, talk or stand, so setting them leaves the body
  // in idle, the state settle waits for.
  c->parameters.push_back({"walking", K::boolean});
  c->parameters.push_back({"talk_indx", K::integer});
  platform::AnimatorLayer base;
  base.name = "Base";
  base.states.push_back({"idle", 1, true, 1, {}, {}});
  // The event falls at 0.25 * 0.8 = 0.2 s, before the clip ends at 0.25 s, so the use completes
  // while grab is still the current state.
  base.states.push_back(
      {"grab", kGrabClip, false, 1, {{kGrabClip * 0.8f, "complete_use_animation", {}}}, {}});
  base.states.push_back(
      {"end_grab", kEndGrabClip, false, 1, {{kEndGrabClip, "end_use_animation", {}}}, {}});
  base.transitions.push_back({"", "grab", {{"grab", T::trigger_set, 0}}, std::nullopt, true});
  base.transitions.push_back(
      {"", "end_grab", {{"end_grab", T::trigger_set, 0}}, std::nullopt, true});
  // With no condition and an exit time of 1.0, the clip plays to its end and then falls back to
  // idle without help.
  base.transitions.push_back({"grab", "idle", {}, 1.0f, false});
  base.transitions.push_back({"end_grab", "idle", {}, 1.0f, false});
  c->layers.push_back(base);
  return c;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> clip_controller(
    const std::string& go, float length, std::vector<std::pair<float, std::string>> events,
    std::initializer_list<const char*> bools) {
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = "clip_" + go;
  c->parameters.push_back({go, K::trigger});
  for (const char* b : bools) c->parameters.push_back({b, K::boolean, true});
  // The state takes the trigger's name, so go must not be "idle", which is the resting state's
  // name.
  platform::AnimatorState clip{go, length, false, 1, {}, {}};
  for (auto& [at, op] : events) clip.events.push_back({at, op, {}});
  platform::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back({"idle", 1, true, 1, {}, {}});
  layer.states.push_back(clip);
  layer.transitions.push_back({"", go, {{go, T::trigger_set, 0}}, std::nullopt, true});
  layer.transitions.push_back({go, "idle", {}, 1.0f, false});
  c->layers.push_back(layer);
  return c;
}

void SceneTest::SetUp() {
  calls.calls.clear();
  spoken.clear();
  spoken_at.clear();
  start_game();
  game::engine_hooks::current().event_execute = [this](const std::string& name, bool no_add,
                                                       const std::string& action) {
    // Other executed events pass through unrecorded. The two vectors grow together, so
    // spoken_at[i] is the start time of spoken[i].
    if (no_add && action == "none") {  // a line's voice key
      spoken.push_back(name);
      spoken_at.push_back(run().time());
    }
  };
  // Components added in this scope are created when it closes, so the fields assigned after each
  // add_component are already set by then.
  platform::Run::BuildScope scope(run());
  add_input_controller();
  inventory = add<testkit::RecordingInventory>("inventory");
  inventory->log = &calls;
  g().inventory = inventory;
  auto* repo = add<game::Obj_repository>("assets");
  repo->sfx_grab_item = run().audio().register_clip("sfx/grab_item", 0.3f);

  Object* host = run().create_object("text_manager");
  lines = host->add_component<game::floating_text_manager>();
  lines->load_voice_async = false;
  auto label = [&](const std::string& name) {
    Object* o = run().create_object(name, host);
    o->add_component<platform::UiText>()->set_size(2000, 2000);
    return o->add_component<game::floating_text>();
  };
  lines->txt_player = label("txt_player");
  lines->txt_mouse = label("txt_mouse");
  for (int i = 0; i < 2; ++i) lines->txt_extra.push_back(label("txt_extra" + std::to_string(i)));

  Object* o = run().create_object("player");
  o->set_tag("Player");
  Object* body = run().create_object("body", o);
  auto* anim = body->add_component<platform::Animator>();
  anim->set_controller(body_controller());
  auto* sprite = body->add_component<platform::SpriteRenderer>();
  player = o->add_component<game::Game_Character>();
  player->body = anim;
  player->sp_render = sprite;
  player->transform_body = body;
  player->layered_animation = false;
}

void SceneTest::fresh() {
  // The test framework runs SetUp once per test, so a table row has to call it by hand. Hotspots
  // placed for an earlier row must be placed again.
  restart({});
  SetUp();
}

void SceneTest::verb(game::Interactable_object* h, const std::string& action) {
  player->ai_action(action, h);
}

void SceneTest::use_item(game::Interactable_object* h, const std::string& item) {
  // This path skips ai_action, so the selection and the user are set by hand before the call. The
  // selection is cleared straight after it, so a reaction that reads item_selected on a later
  // frame finds "none".
  inventory->item_selected = item;
  h->current_user = player;
  h->use_with_item_selected();
  inventory->item_selected = "none";
}

void SceneTest::settle(int max_frames) {
  // One frame runs before the first test of the condition, because right after a verb the room can
  // still look idle and the wait would end before anything began.
  frames(1);
  until(
      [&] {
        return !lines->talking && lines->conversation.empty() && !blocked() &&
               player->body->current_state_name() == "idle";
      },
      max_frames);
}

std::vector<std::string> SceneTest::sounds() const {
  std::vector<std::string> out;
  // The cast only reaches run() from a const method; the play records are read, not changed.
  for (const platform::SoundPlay& p : const_cast<SceneTest*>(this)->run().audio().plays())
    out.push_back(p.clip);
  return out;
}

std::vector<std::string> SceneTest::icons() const {
  // The trailing space belongs to the prefix: "inventory.show_item_grab cake" yields "cake", and a
  // call whose name merely starts the same way is passed over.
  const std::string prefix = "inventory.show_item_grab ";
  std::vector<std::string> out;
  for (const std::string& c : calls.calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
  return out;
}

int SceneTest::held(const std::string& item) const {
  game::Inventory_item* e = game::root::get_item(item);
  // An item that is not in the inventory counts as 0.
  return e ? e->quantity : 0;
}

void SceneTest::key(const std::string& k, const std::string& speaker) {
  // The table keeps views of its texts: they must outlive the run.
  static std::deque<std::string> texts;
  // Adding to the end of a deque leaves references to its elements valid, so text still holds
  // after who is added. A vector could move its strings and leave the table's views dangling.
  const std::string& text = texts.emplace_back(k);
  const std::string& who = texts.emplace_back(speaker);
  (void)game::Localization_dictionary::localizedText().Add(
      text, game::LocalizedString(who, {text, "", "", "", "", ""}));
}

}  // namespace sceneobjects
