// The direct entries for achievements no single line key marks: the title cards,
// the end of the game, the trapdoor machine, the books, the hotspot-marker
// button and the teapot answers. The chapter-end and end-of-game entries also
// drive the rating prompt.
#include <string>
#include <vector>

#include "engine/root/root.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "frontend/achievements/SocialManager.h"

namespace game {

namespace {

// Rating-prompt states (root.rate_us_state); 1 is rated.
constexpr int kNotAsked = 0;
constexpr int kDeclined = 2;
constexpr int kAskNow = 3;

constexpr float kChapterPromptDelay = 12;

// A chapter end unlocks its own name, then asks for a prompt while the player
// has not been asked yet or put it off.
void chapter_end(const std::string& achievement) {
  AchievementsEventlistener::unlock_once(achievement);
  root* host = root::state().instance.get();
  if (host && host->rate_us_state() == kNotAsked) root::create_rate_us(false, kChapterPromptDelay);
}

// Page keys and the progress variables they set, in the same order.
void book_page(const std::string& achievement, const std::vector<std::string>& pages,
               const std::string& name) {
  AchievementsEventlistener::record_key(achievement, pages, name);
  if (AchievementsEventlistener::all_variables(achievement, static_cast<int>(pages.size())) &&
      !SocialManager::Instance()->IsAchievement(achievement))
    SocialManager::Instance()->UnlockingAchievement(achievement);
}

}  // namespace

void AchievementsEventlistener::StartGame() {}

void AchievementsEventlistener::EndPrelude() {
  chapter_end("EndPrelude");
}
void AchievementsEventlistener::EndCh1() {
  chapter_end("EndCh1");
}
void AchievementsEventlistener::EndCh2() {
  chapter_end("EndCh2");
}
void AchievementsEventlistener::EndCh3() {
  chapter_end("EndCh3");
}

void AchievementsEventlistener::EndInterludeBasement() {
  unlock_once("EndInterludeBasement");
}
void AchievementsEventlistener::EndInterludeDoor() {
  unlock_once("EndInterludeDoor");
}

void AchievementsEventlistener::EndGame() {
  unlock_once("EndGame");
  // Only in memory: the watcher takes state 3 up and the answers write the preference.
  root* host = root::state().instance.get();
  if (!host) return;
  int s = host->rate_us_state();
  // A player who rated (state 1) is never asked again.
  if (s == kNotAsked || s == kDeclined) host->set_rate_us_state(kAskNow);
}

void AchievementsEventlistener::StartMechanism() {
  unlock_once("StartMechanism");
}
void AchievementsEventlistener::Freedom() {
  unlock_once("Freedom");
}

void AchievementsEventlistener::TalkAboutEverything(const std::string& name) {
  root::AddVariable(name);
  if (all_variables("TalkAboutEverything", 5) &&
      !SocialManager::Instance()->IsAchievement("TalkAboutEverything"))
    SocialManager::Instance()->UnlockingAchievement("TalkAboutEverything");
}

void AchievementsEventlistener::HonoraryBiologist(const std::string& name) {
  static const std::vector<std::string> pages = {
      "bio_book_1", "bio_book_2", "bio_book_3", "bio_book_4",  "bio_book_5",    "bio_book_6",
      "bio_book_7", "bio_book_8", "bio_book_9", "bio_book_10", "bio_book_11_1", "bio_book_11_2"};
  book_page("HonoraryBiologist", pages, name);
}

void AchievementsEventlistener::Bookworm(const std::string& name) {
  static const std::vector<std::string> pages = {"ghost_book_1",  "ghost_book_2", "ghost_book_3",
                                                 "ghost_book_4",  "ghost_book_5", "ghost_book_6",
                                                 "ghost_book_7",  "ghost_book_8", "ghost_book_9",
                                                 "ghost_book_10", "ghost_book_11"};
  book_page("Bookworm", pages, name);
}

void AchievementsEventlistener::Weak() {
  // The saved game, not the store, says whether the button was pressed before.
  if (!root::IsVariable("Weak")) SocialManager::Instance()->UnlockingAchievement("Weak");
  root::AddVariable("Weak");
}

}  // namespace game
