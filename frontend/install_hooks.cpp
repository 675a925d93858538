#include "frontend/install_hooks.h"

#include "engine/hooks/achievement_hooks.h"
#include "engine/hooks/engine_hooks.h"
#include "engine/hooks/interaction_hooks.h"
#include "engine/root/root.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "frontend/achievements/SocialManager.h"
#include "frontend/achievements/achievements_listener.h"
#include "frontend/rating/RateUsListner.h"
#include "platform/core/object.h"

namespace game {

namespace {

// The end-of-game watcher rides on the store's persistent object, so it is there
// in whichever scene the game ends.
void obtain_store() {
  SocialManager* store = SocialManager::Instance();
  platform::Object& object = store->object();
  if (!object.get_component<RateUsListner>()) object.add_component<RateUsListner>();
}

}  // namespace

void install_frontend_hooks() {
  engine_hooks& hooks = engine_hooks::current();
  hooks.social_manager_instance = obtain_store;
  hooks.social_manager_init = [] { SocialManager::Instance()->Init(); };
  hooks.event_execute = &AchievementsEventlistener::EventExecute;
  // A recorded achievement goes to the desktop listener while one is registered.
  hooks.report_achievement = [](const std::string& name) {
    if (achievements_listener* listener = root::state().achiev_listener.get())
      listener->report_achievement(name);
  };
  interaction_hooks::current().achievements_weak = &AchievementsEventlistener::Weak;
  achievement_hooks::current().start_mechanism = &AchievementsEventlistener::StartMechanism;
}

}  // namespace game
