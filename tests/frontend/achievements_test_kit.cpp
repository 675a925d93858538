/*
 * Gives the achievement and rating tests a running game with the front end's hooks installed, and
 * turns its state into plain lists they can compare. A test starts the store or builds a root,
 * acts, and then reads the log, the recorded service calls, the file or the current saved game.
 * The readers take their data afresh on each call, so they show the state at that moment. Content
 * comes from the source tree, so achievement ids are the configured ones.
 */
#include "achievements_test_kit.h"

#include "engine/hooks/engine_hooks.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/achievements/achievements_config.h"
#include "frontend/achievements/achievements_file.h"
#include "frontend/install_hooks.h"
#include "frontend/rating/RateUs.h"
#include "platform/run.h"
#include "platform/services/files.h"

namespace achievements_kit {

namespace {
constexpr const char* kPromptTemplate = "ui/rate_us";
// Both texts must match the store's log message exactly; otherwise unlock_requests() finds
// nothing.
constexpr std::string_view kUnlockPrefix = "<color=green>Unlocking achievement ";
constexpr std::string_view kUnlockSuffix = "</color>";
}  // namespace

platform::RunConfig content_config() {
  platform::RunConfig config;
  config.content_dir = std::string(MURKMOOR_SOURCE_DIR) + "/content";
  return config;
}

StoreTest::StoreTest() : RunTest(content_config()) {
  game::install_frontend_hooks();
}

// The order matters: the first hook creates the store, the second fills its list from the file or
// the registration, and the frame lets it do its first-frame work, the sign-in.
game::SocialManager& StoreTest::started_store() {
  game::engine_hooks::call_social_manager_instance();
  game::engine_hooks::call_social_manager_init();
  frames(1);
  return store();
}

std::vector<game::AchievementGame> StoreTest::file_entries() {
  auto bytes = run().files().read(kFile);
  if (!bytes) {
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and an
    // empty list returned.
    ADD_FAILURE() << "no achievements file";
    return {};
  }
  game::DecodedAchievements decoded = game::decode_achievements(*bytes);
  if (!decoded.achievements) {
    ADD_FAILURE() << "unreadable achievements file: " << decoded.error;
    return {};
  }
  return *decoded.achievements;
}

std::vector<std::string> StoreTest::unlock_requests() {
  std::vector<std::string> out;
  for (const platform::LogLine& line : log().lines()) {
    std::string_view t = line.text;
    // The prefix ends in a space, which the suffix does not contain, so the two cannot overlap and
    // the length computed below cannot go negative.
    if (t.starts_with(kUnlockPrefix) && t.ends_with(kUnlockSuffix))
      out.emplace_back(
          t.substr(kUnlockPrefix.size(), t.size() - kUnlockPrefix.size() - kUnlockSuffix.size()));
  }
  return out;
}

std::vector<std::string> StoreTest::reported_names() {
  std::vector<std::string> out;
  for (const auto& call : services().calls()) {
    if (call.kind != platform::GameServices::CallKind::report_progress &&
        call.kind != platform::GameServices::CallKind::increment_achievement)
      continue;
    // An id found in no entry stays visible as "?" plus the id, so a wrong report fails a
    // comparison instead of vanishing.
    std::string name = "?" + call.id;
    for (const game::AchievementGame& a : store().achievements)
      if (a.id == call.id) {
        name = a.name;
        break;
      }
    out.push_back(name);
  }
  return out;
}

std::vector<std::string> StoreTest::unlocked_names() {
  std::vector<std::string> out;
  for (const game::AchievementGame& a : store().achievements)
    if (a.unlocked()) out.push_back(a.name);
  return out;
}

std::string StoreTest::id_of(const std::string& name) {
  return game::achievements_config::current().id_of(name);
}

const std::vector<std::string>& StoreTest::variables() {
  return game::saveload_bh::get_currentGame().variables();
}

void StoreTest::set_variables(std::vector<std::string> variables) {
  game::saveload_bh::get_currentGame().set_variables(std::move(variables));
}

game::root& StoreTest::make_root(int rate_us_state) {
  run().scenes().register_template(
      kPromptTemplate, [this](platform::Run& r, platform::Object* parent) {
        // Counts each prompt built, including those closed later; open_prompts() lists only the
        // ones the run still finds.
        ++prompts_built_;
        platform::Object* prompt = r.create_object("rate_us_prompt", parent);
        prompt->add_component<game::RateUs>();
        return prompt;
      });
  platform::Object* object = run().create_object("root");
  auto* host = object->add_component<game::root>();
  // Kept from starting: the tests drive the parts they need themselves.
  host->set_enabled(false);
  host->rate_us = platform::ResourcePath{kPromptTemplate};
  host->set_rate_us_state(rate_us_state);
  return *host;
}

std::vector<platform::Object*> StoreTest::open_prompts() {
  std::vector<platform::Object*> out;
  for (game::RateUs* prompt : run().find_objects_of_type<game::RateUs>())
    out.push_back(&prompt->object());
  return out;
}

}  // namespace achievements_kit
