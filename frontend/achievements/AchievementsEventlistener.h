#pragma once
// The achievement rules and hooks. The rules see every line key whose voice is
// asked for and every event message of a hotspot a verb is chosen on; the hooks
// are entered by the title cards, the end screen, the trapdoor machine, the book
// reader and the hotspot-marker button. Progress lives in the current saved
// game's variables, the unlocks in the achievement store. A component too, so
// that animation events reach its one operation of an instance.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace game {

class AchievementsEventlistener : public platform::Component {
  MURKMOOR_COMPONENT(AchievementsEventlistener, platform::Component)

 public:
  static void describe(platform::ClassBuilder<AchievementsEventlistener>& c);

  // The entry of the rules: a line key (noAddVariable true, action "none") or a
  // hotspot's event message with the chosen verb.
  static void EventExecute(const std::string& name, bool noAddVariable, const std::string& action);

  // The rules, in the order they run.
  static void LoverOfSecrets(const std::string& name);
  static void OldHabits(const std::string& name);
  static void SidFriendsClub(const std::string& name);
  static void DeathIsFun();
  static void LullabyForWalrus(const std::string& name);
  static void FoundKeyInWallet(const std::string& name);
  static void LittleAboutDan(const std::string& name);
  static void PickupMaster(const std::string& name);
  static void TheKeyOfHell(const std::string& name);
  static void Gizmo(const std::string& name);
  static void VietnameseFlashbacks(const std::string& name);
  static void Demonologist(const std::string& name);
  static void KnowYourRights(const std::string& name);
  static void Bureaucrat(const std::string& name);
  static void LanguageBarrier(const std::string& name);
  static void Rogue(const std::string& name);
  static void WhoIsThere(const std::string& name);
  static void Imagination(const std::string& name);
  static void ElCafeDeLaMuerto(const std::string& name);
  static void MedicMedic(const std::string& name);
  static void Strike(const std::string& name);
  static void ThankYouForCalling(const std::string& name);
  static void Denied(const std::string& name);
  static void ThunderstormOfUnderworld(const std::string& name);
  static void Survivor(const std::string& name);
  static void Huller(const std::string& name);
  static void Connoisseur(const std::string& name);
  static void SkillfulFingers(const std::string& name);
  static void Cracker(const std::string& name);
  static void Hello(const std::string& name);
  static void FamilyBonds(const std::string& name);
  static void TryCatchUp(const std::string& name);

  // The hooks.
  static void StartGame();
  static void EndPrelude();
  static void EndCh1();
  static void EndInterludeBasement();
  static void EndCh2();
  static void EndInterludeDoor();
  static void EndCh3();
  static void EndGame();
  static void StartMechanism();
  static void Freedom();
  static void HonoraryBiologist(const std::string& name);
  static void Bookworm(const std::string& name);
  static void Weak();
  // Reached by the animation events that end the teapot conversation's answers.
  void TalkAboutEverything(const std::string& name);

  // Shared by the rules and the hooks.
  // "<achievement>NN" for n = 1, 2, ...
  static std::string variable_name(std::string_view achievement, int n);
  // Records the variable of the key that `name` equals, if any.
  static void record_key(std::string_view achievement, const std::vector<std::string>& keys,
                         const std::string& name);
  // Every variable "<achievement>01" to "<achievement>count" is present.
  static bool all_variables(std::string_view achievement, int count);
  // Unlocks unless the store reports it unlocked already.
  static void unlock_once(const std::string& achievement);
};

}  // namespace game
