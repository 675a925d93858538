// The rules that unlock achievements from line keys and hotspot event messages.
#include <string>
#include <vector>

#include "engine/root/root.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "frontend/achievements/SocialManager.h"

namespace game {

namespace {

// One achievement with the line keys that lead to it; the number of keys decides how keyed()
// treats it.
struct keyed_rule {
  std::string achievement;
  std::vector<std::string> keys;
};

// Every rule but DeathIsFun, whose variables are hotspot event messages.
const std::vector<keyed_rule>& keyed_rules() {
  // Built on the first call and kept for the rest of the program, so references into it stay
  // valid. Keys in one row are all required, not alternatives: MedicMedic has 2 and needs both,
  // while Strike has 1 and unlocks on that line alone. Adding a key to a row raises the count that
  // all_variables is asked for, as OldHabits with 4 keys asks for 4.
  static const std::vector<keyed_rule> rules = {
      {"LoverOfSecrets", {"mayor_house_painting_exam", "mayor_house_left_painting_exam"}},
      {"OldHabits",
       {"frontcast_trashcan_grab_3", "town_alley_wood_trashcan_grab", "trash_can_nograb",
        "town_alley_med_trash_can_nograb"}},
      {"SidFriendsClub",
       {"outtab_someguy_exam", "town_alley_ruffo_exam", "town_alley_horses_exam",
        "town_alley_pedro_exam", "bernard_exam", "gerard_exam", "giovanny_exam",
        "mhouse_mrs_johnson_exam_3", "Pigeon_exam", "Jeffrey_badsock_exam"}},
      {"LullabyForWalrus", {"bigguy_grab_sleep"}},
      {"FoundKeyInWallet", {"mongoose_wallet_desc"}},
      {"LittleAboutDan", {"diag_foxy_mh_a_7", "diag_monggrav_a_10", "diag_walrus_tabern_a_6"}},
      {"PickupMaster", {"diag_foxy_mh_d_1"}},
      {"TheKeyOfHell", {"foxy_backpack_grab_3"}},
      {"Gizmo", {"tdemonsfc_b_14"}},
      {"VietnameseFlashbacks",
       {"veggym_a_1", "veggym_b_1", "veggym_c_1", "veggym_c1_1", "veggym_c2_1", "veggym_c3_1",
        "veggym_d_1"}},
      {"Demonologist",
       {"weird_demons_jeff_exam", "weird_demons_jessy_exam_2", "weird_demons_steve_exam",
        "werewolf_exam", "ugly_fly_exam", "giant_veg_monst_exam", "sail_demon_exam",
        "classy_demon_exam", "smiling_demon_exam", "pedro_exam_demon", "giant_pig_exam"}},
      {"KnowYourRights",
       {"werew_intro_1", "werew_a_1", "werew_a1_1", "werew_b_1", "werew_c_1", "werew_d_1"}},
      {"Bureaucrat", {"pigleton_exit_1"}},
      {"LanguageBarrier",
       {"betsy_a_1", "betsy_b_1", "betsy_c_1", "betsy_d_1", "betsy_e_1", "betsy_f_1", "betsy_ar_1",
        "betsy_br_1", "betsy_cr_1", "betsy_cr_3", "betsy_dr_1"}},
      {"Rogue", {"gamblers_sugar_9"}},
      {"WhoIsThere", {"giovact2_c1e_11"}},
      {"Imagination", {"bob_b1_11"}},
      {"ElCafeDeLaMuerto", {"giovact2_cafecomplete_6"}},
      {"MedicMedic", {"walrus_alt_item_cafe_2", "foxy_pot_ready_9"}},
      {"Strike", {"pig_end_strike_5"}},
      {"ThankYouForCalling", {"dh_door_2c1_correct_4"}},
      {"Denied", {"dh_door_wrongpass_q_1_1", "dh_door_wrongpass_q_2_1", "dh_door_wrongpass_q_3_1"}},
      {"ThunderstormOfUnderworld", {"darkalb_fsttime_24"}},
      {"Survivor", {"surv_mag_desc"}},
      {"Huller", {"gspider_diam_9"}},
      {"Connoisseur",
       {"grag_tequila_notalk", "penguin_rum_notalk", "diam_vodka_grab_2", "evil_goo_notalk",
        "bad_juju_notalk", "cucamonga_notalk"}},
      {"SkillfulFingers", {"broken_bridge_fadein"}},
      {"Cracker", {"cascade_lava_item_remotemod_2"}},
      {"Hello", {"ghost_snake_6"}},
      {"FamilyBonds", {"demon_slots_fill_29"}},
      {"TryCatchUp", {"vigo_c_4"}},
  };
  return rules;
}

// Finds the row by exact name. The fallback is static because the function returns a reference;
// its name and key list are empty.
const keyed_rule& rule_of(std::string_view achievement) {
  for (const keyed_rule& r : keyed_rules())
    if (r.achievement == achievement) return r;
  static const keyed_rule none;
  return none;
}

// One key unlocks at once; several keys each set a variable, and the rule
// unlocks once all are present (tested on every call, matched or not).
void keyed(std::string_view achievement, const std::string& name) {
  const keyed_rule& r = rule_of(achievement);
  if (r.keys.size() == 1) {
    // No test for an earlier unlock is needed here, as UnlockingAchievement itself returns for an
    // unlocked entry.
    if (name == r.keys.front()) SocialManager::Instance()->UnlockingAchievement(r.achievement);
    return;
  }
  // Recording comes before the test, so the line that completes the set unlocks in the same call.
  // For Denied the test asks for 3 variables.
  AchievementsEventlistener::record_key(r.achievement, r.keys, name);
  if (AchievementsEventlistener::all_variables(r.achievement, static_cast<int>(r.keys.size())))
    SocialManager::Instance()->UnlockingAchievement(r.achievement);
}

// The number of variables DeathIsFun must find; its messages have no row in keyed_rules, so the
// count stands here.
constexpr int kDeathIsFunMessages = 7;
constexpr const char* kLook = "look";

// The run member is a plain function pointer, which the lambdas in the table convert to because
// they capture nothing. The achievement text is also the name EventExecute looks up in the store.
struct rule_entry {
  const char* achievement;
  void (*run)(const std::string& name, const std::string& action);
};

// Turns one name into both the text and the member call, so the two cannot differ. The action is
// dropped, since keyed rules look only at the line key.
#define MURKMOOR_RULE_ENTRY(Name)                                                                  \
  {                                                                                                \
#Name,                                                                                         \
        [](const std::string& name, const std::string&) { AchievementsEventlistener::Name(name); } \
  }

// The order in which the rules run.
const rule_entry kRules[] = {
    MURKMOOR_RULE_ENTRY(LoverOfSecrets),
    MURKMOOR_RULE_ENTRY(OldHabits),
    MURKMOOR_RULE_ENTRY(SidFriendsClub),
    {"DeathIsFun",
     [](const std::string&, const std::string& action) {
       // Compares text, not addresses, because action is a std::string. Events with another action
       // skip the test altogether.
       if (action == kLook) AchievementsEventlistener::DeathIsFun();
     }},
    MURKMOOR_RULE_ENTRY(LullabyForWalrus),
    MURKMOOR_RULE_ENTRY(FoundKeyInWallet),
    MURKMOOR_RULE_ENTRY(LittleAboutDan),
    MURKMOOR_RULE_ENTRY(PickupMaster),
    MURKMOOR_RULE_ENTRY(TheKeyOfHell),
    MURKMOOR_RULE_ENTRY(Gizmo),
    MURKMOOR_RULE_ENTRY(VietnameseFlashbacks),
    MURKMOOR_RULE_ENTRY(Demonologist),
    MURKMOOR_RULE_ENTRY(KnowYourRights),
    MURKMOOR_RULE_ENTRY(Bureaucrat),
    MURKMOOR_RULE_ENTRY(LanguageBarrier),
    MURKMOOR_RULE_ENTRY(Rogue),
    MURKMOOR_RULE_ENTRY(WhoIsThere),
    MURKMOOR_RULE_ENTRY(Imagination),
    MURKMOOR_RULE_ENTRY(ElCafeDeLaMuerto),
    MURKMOOR_RULE_ENTRY(MedicMedic),
    MURKMOOR_RULE_ENTRY(Strike),
    MURKMOOR_RULE_ENTRY(ThankYouForCalling),
    MURKMOOR_RULE_ENTRY(Denied),
    MURKMOOR_RULE_ENTRY(ThunderstormOfUnderworld),
    MURKMOOR_RULE_ENTRY(Survivor),
    MURKMOOR_RULE_ENTRY(Huller),
    MURKMOOR_RULE_ENTRY(Connoisseur),
    MURKMOOR_RULE_ENTRY(SkillfulFingers),
    MURKMOOR_RULE_ENTRY(Cracker),
    MURKMOOR_RULE_ENTRY(Hello),
    MURKMOOR_RULE_ENTRY(FamilyBonds),
    MURKMOOR_RULE_ENTRY(TryCatchUp),
};

#undef MURKMOOR_RULE_ENTRY

}  // namespace

void AchievementsEventlistener::EventExecute(const std::string& name, bool noAddVariable,
                                             const std::string& action) {
  // Recorded before the rules run, so a rule that tests variables sees this event too.
  if (!noAddVariable) root::AddVariable(name);
  // The loop does not stop at a match, so one event can serve several rules. With name
  // pig_end_strike_5 the Strike rule finds its single key and unlocks; on a later call Strike is
  // skipped.
  for (const rule_entry& rule : kRules) {
    // An unlocked achievement's rule does not run, so its keys set nothing more.
    if (SocialManager::Instance()->IsAchievement(rule.achievement)) continue;
    // An achievement absent from the store's list counts as locked, so its rule runs on each event
    // and an unlock then changes nothing.
    rule.run(name, action);
  }
}

// Sets no variables itself; it only checks whether all 7 have been recorded so far.
void AchievementsEventlistener::DeathIsFun() {
  if (all_variables("DeathIsFun", kDeathIsFunMessages))
    SocialManager::Instance()->UnlockingAchievement("DeathIsFun");
}

// The member's name becomes the text looked up in keyed_rules, so both must be spelled the same. A
// new keyed rule needs a row there, an entry in kRules so that EventExecute runs it, a line below,
// and a declaration in the class.
#define MURKMOOR_KEYED_RULE(Name)                                 \
  void AchievementsEventlistener::Name(const std::string& name) { \
    keyed(#Name, name);                                           \
  }

MURKMOOR_KEYED_RULE(LoverOfSecrets)
MURKMOOR_KEYED_RULE(OldHabits)
MURKMOOR_KEYED_RULE(SidFriendsClub)
MURKMOOR_KEYED_RULE(LullabyForWalrus)
MURKMOOR_KEYED_RULE(FoundKeyInWallet)
MURKMOOR_KEYED_RULE(LittleAboutDan)
MURKMOOR_KEYED_RULE(PickupMaster)
MURKMOOR_KEYED_RULE(TheKeyOfHell)
MURKMOOR_KEYED_RULE(Gizmo)
MURKMOOR_KEYED_RULE(VietnameseFlashbacks)
MURKMOOR_KEYED_RULE(Demonologist)
MURKMOOR_KEYED_RULE(KnowYourRights)
MURKMOOR_KEYED_RULE(Bureaucrat)
MURKMOOR_KEYED_RULE(LanguageBarrier)
MURKMOOR_KEYED_RULE(Rogue)
MURKMOOR_KEYED_RULE(WhoIsThere)
MURKMOOR_KEYED_RULE(Imagination)
MURKMOOR_KEYED_RULE(ElCafeDeLaMuerto)
MURKMOOR_KEYED_RULE(MedicMedic)
MURKMOOR_KEYED_RULE(Strike)
MURKMOOR_KEYED_RULE(ThankYouForCalling)
MURKMOOR_KEYED_RULE(Denied)
MURKMOOR_KEYED_RULE(ThunderstormOfUnderworld)
MURKMOOR_KEYED_RULE(Survivor)
MURKMOOR_KEYED_RULE(Huller)
MURKMOOR_KEYED_RULE(Connoisseur)
MURKMOOR_KEYED_RULE(SkillfulFingers)
MURKMOOR_KEYED_RULE(Cracker)
MURKMOOR_KEYED_RULE(Hello)
MURKMOOR_KEYED_RULE(FamilyBonds)
MURKMOOR_KEYED_RULE(TryCatchUp)

#undef MURKMOOR_KEYED_RULE

}  // namespace game
