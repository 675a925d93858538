/*
 * Keeps one store per run: a list of achievements with their progress, loaded from and saved to
 * the achievements file and reported to the game services. Init fills the list, from the file when
 * it decodes and otherwise from the registered names, and sets the Auth callback that scene_start
 * hands to the sign-in, so Init belongs before the scene start. UnlockingAchievement advances an
 * entry in memory, reports it, then saves. Report answers may come late, so they find their entry
 * through an index and a list generation instead of a pointer.
 */
#include "frontend/achievements/SocialManager.h"

#include "engine/scenes/dont_destroy_on_change_scene_script.h"
#include "frontend/achievements/achievements_config.h"
#include "frontend/achievements/achievements_file.h"
#include "frontend/achievements/registered_achievements.h"
#include "platform/run.h"
#include "platform/services/files.h"
#include "platform/services/game_services.h"

namespace game {

namespace {

struct social_manager_state {
  platform::Ref<SocialManager> instance;
};

social_manager_state& state() {
  return platform::Run::current().state<social_manager_state>();
}
platform::Run& the_run() {
  return platform::Run::current();
}
platform::Files& files() {
  return the_run().files();
}

}  // namespace

SocialManager* SocialManager::Instance() {
  if (SocialManager* store = state().instance.get()) return store;
  platform::Object* object = the_run().create_object("SocialManager");
  SocialManager* store = object->add_component<SocialManager>();
  // Set here as well as in on_enabled, so the next call returns this store whatever on_enabled has
  // done by then.
  state().instance = store;
  object->add_component<dont_destroy_on_change_scene_script>();
  return store;
}

void SocialManager::on_enabled() {
  // The first enabled store stays the instance; a second one does not take its place.
  if (!state().instance) state().instance = this;
}

void SocialManager::on_destroy() {
  // A duplicate being destroyed must not clear the reference to the store in use.
  if (state().instance == this) state().instance.reset();
}

void SocialManager::scene_start() {
  CreatePlatformManager();
}

void SocialManager::Init() {
  if (!Load()) register_achievements();
  // The callback holds a reference it tests on each call, so a sign-in answer that comes after the
  // store is gone does nothing.
  Auth = [self = platform::Ref<SocialManager>(this)](bool soccess) {
    if (SocialManager* store = self.get()) store->OnAuth(soccess);
  };
}

// Appends without looking for existing names, so the list must be empty beforehand. Each entry
// takes 1 step, and its id is empty when the config has none.
void SocialManager::register_achievements() {
  const achievements_config& config = achievements_config::current();
  for (std::string_view name : kRegisteredAchievements)
    AddAchievement(std::string(name), config.id_of(name), 1);
}

void SocialManager::replace_list(std::vector<AchievementGame> list) {
  achievements = std::move(list);
  ++list_generation_;
}

std::string SocialManager::set_aside_name() const {
  // Never over an earlier damaged file: each keeps what it held.
  std::string base = achievements_filename + ".damaged";
  if (!files().exists(base)) return base;
  // With the names ending in .damaged and .damaged1 taken, the loop returns the one ending in
  // .damaged2.
  for (int i = 1;; ++i) {
    std::string name = base + std::to_string(i);
    if (!files().exists(name)) return name;
  }
}

bool SocialManager::Load() {
  run().log().info(files().path_of(achievements_filename));
  if (!files().exists(achievements_filename)) return false;
  std::optional<platform::Bytes> bytes = files().read(achievements_filename);
  DecodedAchievements decoded;
  if (bytes) {
    decoded = decode_achievements(*bytes);
  } else {
    decoded.error = "the file could not be read";
  }
  if (!decoded.achievements) {
    // A damaged file must never stop the start-up: it counts as absent.
    std::string aside = set_aside_name();
    // Moved away before returning, because Init then registers a fresh list and the next Save
    // writes to the original name.
    bool moved = files().rename(achievements_filename, aside);
    run().log().error(
        "the achievements file " + files().path_of(achievements_filename) +
        " is damaged and was not loaded: " + decoded.error +
        (moved ? "; it is kept as " + files().path_of(aside) : "; it could not be set aside"));
    return false;
  }
  replace_list(std::move(*decoded.achievements));
  for (const AchievementGame& a : achievements)
    run().log().info("name:" + a.name + " id:" + a.id + " steps:" + std::to_string(a.steps) +
                     " currentStep:" + std::to_string(a.currentStep) +
                     " stepsSend:" + std::to_string(a.stepsSend));
  return true;
}

void SocialManager::Save() {
  std::vector<std::uint8_t> bytes = encode_achievements(achievements);
  // The store goes on answering and unlocking when the file cannot be written.
  if (!files().write(achievements_filename, bytes))
    run().log().error("the achievements file " + files().path_of(achievements_filename) +
                      " could not be written; it keeps its earlier content");
}

void SocialManager::AddAchievement(const std::string& nameAchievement,
                                   const std::string& idAchievement, std::int32_t steps) {
  achievements.emplace_back(nameAchievement, idAchievement, steps);
}

void SocialManager::ClearAchievementsFile() {
  if (files().exists(achievements_filename)) files().remove(achievements_filename);
  // Emptying the list first keeps the registration below from adding names twice, and the new
  // generation makes answers to earlier reports miss.
  replace_list({});
  if (files().exists(achievements_filename)) {
    // Loading the file that could not be deleted would bring its unlocks back.
    run().log().error("the achievements file " + files().path_of(achievements_filename) +
                      " could not be deleted; the achievements start afresh all the same");
    register_achievements();
    return;
  }
  Init();
}

AchievementGame* SocialManager::find(const std::string& nameAchievement) {
  for (AchievementGame& a : achievements)
    if (a.name == nameAchievement) return &a;
  return nullptr;
}

const AchievementGame* SocialManager::find(const std::string& nameAchievement) const {
  return const_cast<SocialManager*>(this)->find(nameAchievement);
}

bool SocialManager::IsAchievement(const std::string& nameAchievement) const {
  const AchievementGame* a = find(nameAchievement);
  return a && a->unlocked();
}

void SocialManager::UnlockingAchievement(const std::string& nameAchievement) {
  run().log().info("<color=green>Unlocking achievement " + nameAchievement + "</color>");
  AchievementGame* a = find(nameAchievement);
  // An unknown name and an already unlocked entry both end here, with neither a report nor a
  // write.
  if (!a || a->unlocked()) return;
  a->currentStep += 1;
  // An index rather than a pointer is captured, since appending to the vector can move its
  // entries. If entry 3 is reported under generation 1 and the list is then cleared, the
  // generation is 2 and the answer is dropped.
  auto index = static_cast<std::size_t>(a - achievements.data());
  auto answered = [self = platform::Ref<SocialManager>(this), generation = list_generation_,
                   index](bool success) {
    SocialManager* store = self.get();
    if (!success || !store || store->list_generation_ != generation ||
        index >= store->achievements.size())
      return;
    store->achievements[index].stepsSend += 1;
  };
  // The answer may come during the call, so the entry is not touched after it.
  std::string id = a->id;
  // A one-step entry is reported as 100 percent complete; any other adds one step.
  if (a->steps == 1)
    run().game_services().report_progress(id, 100.0, answered);
  else
    run().game_services().increment_achievement(id, 1, answered);
  // Saved after the report, so an answer given during the call is written with the step.
  Save();
}

void SocialManager::ShowAchievementsUI() {
  run().game_services().show_achievements_ui();
}

void SocialManager::CreatePlatformManager() {
  platform::GameServices& services = run().game_services();
  services.activate();
  if (services.is_signed_in()) return;
  services.sign_in(Auth);
}

void SocialManager::OnAuth(bool soccess) {
  authenticated_ = soccess;
  run().log().info(std::string("soccess:") + (soccess ? "True" : "False"));
}

MURKMOOR_REGISTER_COMPONENT(SocialManager)

}  // namespace game
