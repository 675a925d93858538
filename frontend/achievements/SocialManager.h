#pragma once
// The achievement store: the game's achievements and their progress on this
// device, kept in the achievements file of the data folder, reported to the
// game services, which it signs in to when its object starts. One per run,
// on a persistent object of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/achievements/AchievementGame.h"
#include "platform/core/component.h"

namespace game {

class SocialManager : public platform::Component {
  MURKMOOR_COMPONENT(SocialManager, platform::Component)

 public:
  std::vector<AchievementGame> achievements;
  std::string achievements_filename = "/quillmere_ACHIEVEMENTS.gd";
  std::function<void(bool)> Auth;

  bool Authenticated() const { return authenticated_; }

  // The store, created with its keep-alive object when there is none (not initialised then).
  static SocialManager* Instance();

  void Init();
  bool Load();
  void Save();
  void AddAchievement(const std::string& nameAchievement, const std::string& idAchievement,
                      std::int32_t steps);
  void ClearAchievementsFile();
  bool IsAchievement(const std::string& nameAchievement) const;
  void UnlockingAchievement(const std::string& nameAchievement);
  void ShowAchievementsUI();
  void CreatePlatformManager();
  void OnAuth(bool soccess);

  // The name a damaged achievements file is moved to.
  std::string set_aside_name() const;

  void on_enabled() override;
  void scene_start() override;
  void on_destroy() override;

 private:
  void register_achievements();
  // The first entry of that name, or null.
  AchievementGame* find(const std::string& nameAchievement);
  const AchievementGame* find(const std::string& nameAchievement) const;
  void replace_list(std::vector<AchievementGame> list);

  bool authenticated_ = false;
  // Changes whenever the list is replaced, so a late report answer never lands
  // on an entry of another list.
  std::uint64_t list_generation_ = 0;
};

}  // namespace game
