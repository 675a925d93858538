// The achievement rules: line keys and hotspot event messages in, unlocks and
// the saved game's progress variables out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements_test_kit.h"
#include "engine/hooks/engine_hooks.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/achievements/AchievementsEventClick.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "platform/run.h"
#include "support/test_names.h"

using game::AchievementsEventlistener;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

struct Rules : achievements_kit::StoreTest {
  void SetUp() override { started_store(); }
  // The flag true with the verb "none" is how a spoken line arrives. A hotspot arrives with false
  // and its verb, as in the hook test further down, and only then is the name itself stored as a
  // variable.
  void line(const std::string& key) { AchievementsEventlistener::EventExecute(key, true, "none"); }
  // Each call builds a hotspot of its own, so two clicks in one scenario come from two different
  // objects. What they have in common lies in the saved game's variables, not in the component.
  // EventClick is called directly here; the path from a chosen verb to this component has its own
  // test below.
  void click(const std::string& message, const std::string& verb) {
    platform::Object* hotspot = run().create_object("hotspot");
    auto* c = hotspot->add_component<game::AchievementsEventClick>();
    c->eventMessage = message;
    c->EventClick(verb);
  }
};

struct SingleKey {
  const char* key;
  const char* achievement;
};

// One test per key, each with a freshly started store, so an unlock caused by one key cannot hide
// that another key does nothing.
class SingleKeyRule : public Rules, public ::testing::WithParamInterface<SingleKey> {};

TEST_P(SingleKeyRule, UnlocksWhenItsKeyIsHeardAndStoresNothing) {
  // Two near misses come before the real key. For "vigo_c_4" they are "vigo_c_4_" and "xvigo_c_4":
  // a rule comparing only the beginning would fire at the first, one comparing only the end at the
  // second, and a substring search at both.
  line(std::string(GetParam().key) + "_");
  line(std::string("x") + GetParam().key);
  EXPECT_THAT(reported_names(), IsEmpty()) << "exact comparison only";
  line(GetParam().key);
  EXPECT_THAT(reported_names(), ElementsAre(GetParam().achievement));
  // A rule with a single key has no progress to remember, so hearing it must leave the saved game
  // untouched. This separates it from the rules with several keys, which store one variable per
  // key.
  EXPECT_THAT(variables(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SingleKeyRule,
    ::testing::Values(
        SingleKey{"bigguy_grab_sleep", "LullabyForWalrus"},
        SingleKey{"mongoose_wallet_desc", "FoundKeyInWallet"},
        SingleKey{"diag_foxy_mh_d_1", "PickupMaster"},
        SingleKey{"foxy_backpack_grab_3", "TheKeyOfHell"}, SingleKey{"tdemonsfc_b_14", "Gizmo"},
        SingleKey{"pigleton_exit_1", "Bureaucrat"}, SingleKey{"gamblers_sugar_9", "Rogue"},
        SingleKey{"giovact2_c1e_11", "WhoIsThere"}, SingleKey{"bob_b1_11", "Imagination"},
        SingleKey{"giovact2_cafecomplete_6", "ElCafeDeLaMuerto"},
        SingleKey{"pig_end_strike_5", "Strike"},
        SingleKey{"dh_door_2c1_correct_4", "ThankYouForCalling"},
        SingleKey{"darkalb_fsttime_24", "ThunderstormOfUnderworld"},
        SingleKey{"surv_mag_desc", "Survivor"}, SingleKey{"gspider_diam_9", "Huller"},
        SingleKey{"broken_bridge_fadein", "SkillfulFingers"},
        SingleKey{"cascade_lava_item_remotemod_2", "Cracker"}, SingleKey{"ghost_snake_6", "Hello"},
        SingleKey{"demon_slots_fill_29", "FamilyBonds"}, SingleKey{"vigo_c_4", "TryCatchUp"}),
    [](const auto& info) { return testkit::test_name(info.param.key); });

// A rule that needs several keys. The place of a key in the list is part of what is tested: the
// key at index i must set variable number i + 1. In "Denied", "dh_door_wrongpass_q_3_1" stands at
// index 2 and so sets "Denied03". Reordering keys here without the same change in the rule makes
// the test fail.
struct MultiKey {
  const char* achievement;
  std::vector<std::string> keys;
};

class MultiKeyRule : public Rules, public ::testing::WithParamInterface<MultiKey> {};

// Heard last to first, so each key must set the variable of its own position.
TEST_P(MultiKeyRule, EachKeySetsItsVariableAndTheLastMissingOneUnlocks) {
  const MultiKey& rule = GetParam();
  std::vector<std::string> expected;
  // The index is unsigned, so the condition compares first and decrements afterwards. With three
  // keys the body sees 2, 1 and 0, and the loop ends without the body ever using a wrapped index.
  for (std::size_t i = rule.keys.size(); i-- > 0;) {
    line(rule.keys[i]);
    // Variable numbers start at 1 while the index starts at 0. The name comes from the same
    // function the listener offers, so this test checks numbering and order; the spelling, such as
    // "LoverOfSecrets01", is pinned by the literal names in the scenarios below.
    expected.push_back(
        AchievementsEventlistener::variable_name(rule.achievement, static_cast<int>(i) + 1));
    // The match is ordered, so variables have to be appended as the keys are heard and not sorted
    // by number: for "Denied" the list grows as 03, 02, 01. The assertion stops at the first wrong
    // key, because each later comparison builds on this one.
    ASSERT_THAT(variables(), ElementsAreArray(expected)) << rule.keys[i];
    // Index 0 is the last key heard and completes the rule. At each earlier key some variable is
    // still missing, so a report there would mean that the rule unlocks on partial progress.
    if (i > 0) {
      ASSERT_THAT(reported_names(), IsEmpty()) << rule.keys[i];
    }
  }
  EXPECT_THAT(reported_names(), ElementsAre(rule.achievement));
  // Once unlocked, the rule no longer runs: its keys store nothing more.
  line(rule.keys.front());
  EXPECT_THAT(variables(), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MultiKeyRule,
    ::testing::Values(
        MultiKey{"LoverOfSecrets", {"mayor_house_painting_exam", "mayor_house_left_painting_exam"}},
        MultiKey{"OldHabits",
                 {"frontcast_trashcan_grab_3", "town_alley_wood_trashcan_grab", "trash_can_nograb",
                  "town_alley_med_trash_can_nograb"}},
        MultiKey{"SidFriendsClub",
                 {"outtab_someguy_exam", "town_alley_ruffo_exam", "town_alley_horses_exam",
                  "town_alley_pedro_exam", "bernard_exam", "gerard_exam", "giovanny_exam",
                  "mhouse_mrs_johnson_exam_3", "Pigeon_exam", "Jeffrey_badsock_exam"}},
        MultiKey{"LittleAboutDan",
                 {"diag_foxy_mh_a_7", "diag_monggrav_a_10", "diag_walrus_tabern_a_6"}},
        MultiKey{"VietnameseFlashbacks",
                 {"veggym_a_1", "veggym_b_1", "veggym_c_1", "veggym_c1_1", "veggym_c2_1",
                  "veggym_c3_1", "veggym_d_1"}},
        MultiKey{"Demonologist",
                 {"weird_demons_jeff_exam", "weird_demons_jessy_exam_2", "weird_demons_steve_exam",
                  "werewolf_exam", "ugly_fly_exam", "giant_veg_monst_exam", "sail_demon_exam",
                  "classy_demon_exam", "smiling_demon_exam", "pedro_exam_demon", "giant_pig_exam"}},
        MultiKey{
            "KnowYourRights",
            {"werew_intro_1", "werew_a_1", "werew_a1_1", "werew_b_1", "werew_c_1", "werew_d_1"}},
        MultiKey{"LanguageBarrier",
                 {"betsy_a_1", "betsy_b_1", "betsy_c_1", "betsy_d_1", "betsy_e_1", "betsy_f_1",
                  "betsy_ar_1", "betsy_br_1", "betsy_cr_1", "betsy_cr_3", "betsy_dr_1"}},
        MultiKey{"MedicMedic", {"walrus_alt_item_cafe_2", "foxy_pot_ready_9"}},
        MultiKey{"Denied",
                 {"dh_door_wrongpass_q_1_1", "dh_door_wrongpass_q_2_1", "dh_door_wrongpass_q_3_1"}},
        MultiKey{"Connoisseur",
                 {"grag_tequila_notalk", "penguin_rum_notalk", "diam_vodka_grab_2",
                  "evil_goo_notalk", "bad_juju_notalk", "cucamonga_notalk"}}),
    [](const auto& info) { return testkit::test_name(info.param.achievement); });

// One step into the rules: a spoken line key, or a verb on a hotspot with a message.
struct Step {
  // The line key when the verb is empty, otherwise the event message of the hotspot.
  std::string name;
  std::string verb;  // empty: a spoken line
};

// A scenario gives the complete outcome. Both result lists are compared whole and in order, so an
// additional unlock, a lost duplicate or a changed order fails the case.
struct Scenario {
  const char* what;
  std::vector<std::string> saved;  // the saved game's variables beforehand
  std::vector<Step> steps;
  std::vector<std::string> unlocked;   // reported, in order
  std::vector<std::string> variables;  // afterwards
};

// Both ends are included: death_is_fun(1, 6) gives "DeathIsFun01" to "DeathIsFun06". The zero is a
// fixed part of the text, so the numbers have to stay below 10.
std::vector<std::string> death_is_fun(int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back("DeathIsFun0" + std::to_string(n));
  return out;
}

// The list is built on the first call and shared afterwards, so it exists whenever the test
// registration below asks for it.
const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> all = {
      {"the same key twice stores its variable twice",
       {},
       {{"mayor_house_painting_exam", ""}, {"mayor_house_painting_exam", ""}},
       {},
       {"LoverOfSecrets01", "LoverOfSecrets01"}},
      {"a hotspot message stores itself and counts like the spoken key",
       {},
       {{"surv_mag_desc", "talk"}},
       {"Survivor"},
       {"surv_mag_desc"}},
      {"every verb on a hotspot stores its message again",
       {},
       {{"town_sign", "look"}, {"town_sign", "grab"}},
       {},
       {"town_sign", "town_sign"}},
      {"a hotspot with an empty message sends nothing", {}, {{"", "look"}}, {}, {}},
      {"keys are case-sensitive", {}, {{"pigeon_exam", ""}}, {}, {}},
      {"a loaded game that completes a rule unlocks at the next name, whatever it is",
       {"OldHabits01", "OldHabits02", "OldHabits03", "OldHabits04"},
       {{"none", ""}},
       {"OldHabits"},
       {"OldHabits01", "OldHabits02", "OldHabits03", "OldHabits04"}},
      {"rules completed together unlock in rule order",
       {"MedicMedic02", "MedicMedic01", "LoverOfSecrets02", "LoverOfSecrets01"},
       {{"anything", ""}},
       {"LoverOfSecrets", "MedicMedic"},
       {"MedicMedic02", "MedicMedic01", "LoverOfSecrets02", "LoverOfSecrets01"}},
      {"DeathIsFun: the seventh message looked at unlocks at once",
       death_is_fun(1, 6),
       {{"DeathIsFun07", "look"}},
       {"DeathIsFun"},
       death_is_fun(1, 7)},
      {"DeathIsFun: the seventh used otherwise waits for the next look on any hotspot",
       death_is_fun(1, 6),
       {{"DeathIsFun07", "grab"}, {"bigguy_grab_sleep_not", "use_item"}, {"crate", "look"}},
       {"DeathIsFun"},
       [] {
         // The grab stores "DeathIsFun07" and so completes the set, but neither it nor the
         // "use_item" click unlocks anything. The look at the crate does, although its message
         // belongs to no rule. All three messages are stored, hence the seven names followed by
         // two more.
         auto v = death_is_fun(1, 7);
         v.insert(v.end(), {"bigguy_grab_sleep_not", "crate"});
         return v;
       }()},
      {"DeathIsFun: spoken lines never test it",
       death_is_fun(1, 7),
       {{"DeathIsFun07", ""}, {"look", ""}},
       {},
       death_is_fun(1, 7)},
  };
  return all;
}

class RuleScenario : public Rules, public ::testing::WithParamInterface<Scenario> {};

TEST_P(RuleScenario, UnlocksAndVariables) {
  const Scenario& s = GetParam();
  // The variables are replaced after SetUp has started the store, as when a saved game is loaded
  // into a running program. The steps that follow are what makes the rules look at them.
  set_variables(s.saved);
  for (const Step& step : s.steps) {
    // Only the verb decides the route. In the last scenario "look" is given as a name with an
    // empty verb, so it goes in as a spoken line and not as a look at a hotspot.
    if (step.verb.empty())
      line(step.name);
    else
      click(step.name, step.verb);
  }
  EXPECT_THAT(reported_names(), ElementsAreArray(s.unlocked));
  EXPECT_THAT(variables(), ElementsAreArray(s.variables));
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleScenario, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return testkit::test_name(info.param.what); });

TEST_F(Rules, ARulesProgressSurvivesASaveAndLoad) {
  line("dh_door_wrongpass_q_1_1");
  line("dh_door_wrongpass_q_2_1");
  ASSERT_TRUE(game::saveload_bh::Save());
  // Other records take the slots, then the file brings the saved game back.
  auto& slots = game::saveload_bh::state().savedGames;
  // Overwriting all slots removes the progress from memory, and the check on the next line proves
  // it. Without that, the variables found after Load could simply be those that had never gone
  // away.
  for (game::Game& g : slots) g = game::Game();
  EXPECT_THAT(variables(), IsEmpty());
  game::saveload_bh::Load();
  EXPECT_THAT(variables(), ElementsAre("Denied01", "Denied02"));
  // Only the third key is heard after loading. The unlock therefore needs the two restored
  // variables to count just like ones set in the running game.
  line("dh_door_wrongpass_q_3_1");
  EXPECT_THAT(reported_names(), ElementsAre("Denied"));
}

// Here the verb goes through choose_action on the interactable object, with the achievement
// component sitting on the same object. It covers the link between the two, which click() bypasses
// by calling EventClick itself.
TEST_F(Rules, AVerbChosenOnAHotspotSendsItsMessage) {
  platform::Object* hotspot = run().create_object("magazine");
  hotspot->add_component<game::AchievementsEventClick>()->eventMessage = "surv_mag_desc";
  auto* object = hotspot->add_component<game::Interactable_object>();
  object->choose_action("look", nullptr);
  EXPECT_THAT(reported_names(), ElementsAre("Survivor"));
  EXPECT_THAT(variables(), ElementsAre("surv_mag_desc"));
}

// The engine reaches the listener through a hook that the fixture's base class installs. The two
// calls differ in flag and verb: the first must unlock and store nothing, the second must store
// its message, so mixing up the arguments on the way would show.
TEST_F(Rules, ASpokenLineReachesTheRulesThroughTheEngineHook) {
  game::engine_hooks::call_event_execute("vigo_c_4", true, "none");
  game::engine_hooks::call_event_execute("town_sign", false, "look");
  EXPECT_THAT(reported_names(), ElementsAre("TryCatchUp"));
  EXPECT_THAT(variables(), ElementsAre("town_sign"));
}

}  // namespace
