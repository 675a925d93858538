#pragma once
// A run with the front end on the engine's hooks and the content folder's
// configuration, with views of what the achievement store did.
#include <string>
#include <vector>

#include "frontend/achievements/AchievementGame.h"
#include "frontend/achievements/SocialManager.h"
#include "platform/services/game_services.h"
#include "support/run_fixture.h"

namespace game {
class root;
}

namespace achievements_kit {

inline constexpr const char* kFile = "/quillmere_ACHIEVEMENTS.gd";

platform::RunConfig content_config();

class StoreTest : public testkit::RunTest {
 protected:
  StoreTest();

  // The store as the start-up leaves it: obtained and initialised through the
  // engine's hooks, signed in by its first frame.
  game::SocialManager& started_store();
  // The store, created when there is none, not initialised.
  game::SocialManager& store() { return *game::SocialManager::Instance(); }
  platform::GameServices& services() { return run().game_services(); }

  // The file's entries as the store's own reader sees them; fails when unreadable.
  std::vector<game::AchievementGame> file_entries();
  // Names the store was asked to unlock, in order (from its log lines).
  std::vector<std::string> unlock_requests();
  // Names whose unlock was reported to the services, in order.
  std::vector<std::string> reported_names();
  // Names unlocked in the store, in store order.
  std::vector<std::string> unlocked_names();
  // The configured id of a registered name.
  static std::string id_of(const std::string& name);

  const std::vector<std::string>& variables();
  void set_variables(std::vector<std::string> variables);

  // A root that holds the rating state and runs the prompt routine, without its
  // start-up; prompts are counted as the template builds them.
  game::root& make_root(int rate_us_state = 0);
  int prompts_built() const { return prompts_built_; }
  // Prompts that exist now.
  std::vector<platform::Object*> open_prompts();

 private:
  int prompts_built_ = 0;
};

}  // namespace achievements_kit
