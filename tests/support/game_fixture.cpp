#include "support/game_fixture.h"

#include <algorithm>

namespace testkit {

int CallLog::count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void record_hooks(CallLog& log) {
  game::engine_hooks& h = game::engine_hooks::current();
  // The hooks hold the log by reference, so it must outlive their last call.
  h.social_manager_instance = [&log] { log.add("hook.social_manager_instance"); };
  h.social_manager_init = [&log] { log.add("hook.social_manager_init"); };
  h.event_execute = [&log](const std::string& name, bool no_add, const std::string& action) {
    // Name, flag and action are joined by spaces: ("door", true, "none") is logged as
    // "hook.event_execute door true none".
    log.add("hook.event_execute " + name + " " + (no_add ? "true" : "false") + " " + action);
  };
  h.report_achievement = [&log](const std::string& name) {
    log.add("hook.report_achievement " + name);
  };
}

GameTest::GameTest() : GameTest(platform::RunConfig{}) {}

GameTest::GameTest(platform::RunConfig config) : RunTest(std::move(config)) {}

void GameTest::start_game() {
  // A scene the test has already registered under one of these names is kept; the empty one fills
  // a gap.
  for (const char* scene : {"splash_copyright", "cid_castle_front_blocked"})
    if (!run().scenes().has_scene(scene))
      run().scenes().register_scene(scene, [](platform::Run&) {});
  platform::Object* holder = run().create_object("game_root");
  holder->set_persistent(true);
  root_ = holder->add_component<game::root>();
  frames(1);
  // The first scene's load ends before the test builds its own objects.
  until([&] { return !run().scenes().loading(); });
}

RecordingInput* GameTest::add_input_controller() {
  auto* input = add<RecordingInput>("click_catcher");
  // Set before the controller is registered below, since with a null log its calls go unrecorded.
  input->log = &calls;
  g().player_input_controller = input;
  return input;
}

game::Game_Character* GameTest::add_player(platform::Vec3 position) {
  platform::Object* o = run().create_object("player");
  o->set_tag("Player");
  o->set_position(position);
  auto* player = o->add_component<game::Game_Character>();
  g().player_script = player;
  return player;
}

}  // namespace testkit
