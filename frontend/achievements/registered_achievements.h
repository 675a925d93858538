#pragma once
// The names of the achievements a store registers when it has no file, in
// registration order. Their game-services ids are configuration
// (achievements_config.h).
#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 38> kRegisteredAchievements = {
    "LoverOfSecrets",
    "TalkAboutEverything",
    "StartMechanism",
    "OldHabits",
    "SidFriendsClub",
    "DeathIsFun",
    "LullabyForWalrus",
    "FoundKeyInWallet",
    "LittleAboutDan",
    "PickupMaster",
    "TheKeyOfHell",
    "Freedom",
    "Gizmo",
    "VietnameseFlashbacks",
    "Demonologist",
    "KnowYourRights",
    "Bureaucrat",
    "LanguageBarrier",
    "HonoraryBiologist",
    "Rogue",
    "Weak",
    "WhoIsThere",
    "Imagination",
    "ElCafeDeLaMuerto",
    "MedicMedic",
    "Strike",
    "ThankYouForCalling",
    "Denied",
    "ThunderstormOfUnderworld",
    "Survivor",
    "Huller",
    "Connoisseur",
    "SkillfulFingers",
    "Cracker",
    "Bookworm",
    "Hello",
    "FamilyBonds",
    "TryCatchUp",
};

}  // namespace game
