// The underworld market's traders and the imp scout at the gate, in their
// shipped scenes and played by taps: the ID shown to the vulture merchant and
// kept, gold for the lucky cat, a ritual item swapped in his tree; the imp's ID
// and cookie swaps; the spider's coupon and the purchase of the VHS player; the
// gate's rhino speaking for the guards, before the final act and in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversations/underworld/merchant_dialogtree.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/underworld/gate/Int_imp.h"
#include "scene_objects/underworld/market/Interactable_shop.h"
#include "support/chapter3_scene.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using strings = std::vector<std::string>;

// Each step plays a trader by taps, waits until the scene is idle or its choices show, and then
// compares the lines voiced, the items held and the events set. The voiced list keeps growing
// through a test, so most steps store its size in at just before a tap and compare only what came
// after. Progress is moved on either by the taps or by adding an event directly, so the order of
// the steps within a test is part of what it checks. The market tests seed their state through
// market(), while the gate tests enter their scene directly.
class Market : public testkit::Chapter3SceneTest {
 protected:
  void market(std::vector<std::string> events,
              std::vector<std::pair<std::string, int>> items = {}) {
    // events is taken by value, so this push leaves the caller's list alone. It gives each market
    // test the same starting point, whatever else it asks for.
    events.push_back("cid_go_undermap");
    enter_scene("market", events, items);
  }
  strings said(std::size_t from) const { return voiced_since(from); }
};

TEST_F(Market, TheMerchantSeesTheIdOnceHeHasIntroducedHimselfAndItIsKept) {
  market({}, {{"card", 1}});
  std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("card", "vulture_man"));
  ASSERT_TRUE(idle());
  // Only merchant_intro_1 is missing here. The check pins that the first accepting line is absent
  // and leaves the wording of the refusal free.
  EXPECT_FALSE(event("cid_give_wlockID")) << "a stranger's card is refused";
  EXPECT_THAT(said(at), ::testing::Not(::testing::Contains("vulture_man_item_id_1")));

  // Adding the introduction as an event keeps the same scene and the same card, so nothing else
  // differs between the refusal above and the acceptance below.
  game::root::add_event("merchant_intro_1");
  at = voiced.size();
  ASSERT_TRUE(use_item_on("card", "vulture_man"));
  // The event is awaited first and idle() then lets the remaining lines play out; the exact list
  // of four below would fail if it were read in the middle of the talk.
  ASSERT_TRUE(until([&] { return event("cid_give_wlockID"); }, 2000));
  ASSERT_TRUE(idle());
  EXPECT_THAT(said(at), ElementsAre("vulture_man_item_id_1", "vulture_man_item_id_2",
                                    "vulture_man_item_id_3", "vulture_man_item_id_4"));
  EXPECT_EQ(held("card"), 1);
  at = voiced.size();
  ASSERT_TRUE(use_item_on("card", "vulture_man"));
  ASSERT_TRUE(idle());
  // The gate test expects these same three keys when the imp is shown the card again, so renaming
  // them affects both tests.
  EXPECT_THAT(said(at), ElementsAre("show_id_second_time_1", "show_id_second_time_2",
                                    "show_id_second_time_3"));
}

TEST_F(Market, GoldBuysTheLuckyCatAfterTheId) {
  // Both events are seeded to skip the ID stage. The diamond is there as the wrong payment, to be
  // answered with a single line before the gold is tried.
  market({"merchant_intro_1", "cid_give_wlockID"}, {{"few_gold_coins", 1}, {"diamond", 1}});
  std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("diamond", "vulture_man"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(said(at), ElementsAre("vulture_man_item_diamond"));
  at = voiced.size();
  ASSERT_TRUE(use_item_on("few_gold_coins", "vulture_man"));
  // Read before idle() on purpose: it fails if the coins only leave once the six lines have
  // played. The cat is checked after them.
  EXPECT_EQ(held("few_gold_coins"), 0) << "taken at the tap";
  ASSERT_TRUE(idle());
  EXPECT_THAT(said(at), ElementsAre("vulture_man_item_gold_1", "vulture_man_item_gold_2",
                                    "vulture_man_item_gold_3", "vulture_man_item_gold_4",
                                    "vulture_man_item_gold_5", "vulture_man_item_gold_6"));
  EXPECT_EQ(held("lucky_cat"), 1);
  at = voiced.size();
  ASSERT_TRUE(use_item_on("lucky_cat", "vulture_man"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(said(at), ElementsAre("vulture_man_item_cat"));
  // Offering the cat back gets a remark only; the count staying at 1 shows that it is neither
  // taken nor given twice.
  EXPECT_EQ(held("lucky_cat"), 1);
}

TEST_F(Market, ARitualItemIsSwappedForAnotherChosenInHisTree) {
  market({"merchant_intro_1", "cid_give_wlockID"}, {{"ouja_chess", 1}});
  auto* tree = object("vulture_man")->get_component<game::merchant_dialogtree>();
  ASSERT_TRUE(use_item_on("ouja_chess", "vulture_man"));
  ASSERT_TRUE(choices_shown());
  // The chess set is already gone while the choice is still open, so the trade is complete only
  // once the chosen item arrives below. None of the three choices names the chess set.
  EXPECT_EQ(held("ouja_chess"), 0);
  EXPECT_THAT(shown_choices(), ElementsAre("cid_wants_voodo", "cid_wants_mask", "cid_wants_ecto"));
  ASSERT_TRUE(choose("cid_wants_mask"));
  ASSERT_TRUE(until([&] { return held("ritual_mask") == 1; }, 4000));
  // buffer_item holds the key of the item given, not that of the choice: picking cid_wants_mask
  // leaves ritual_mask here.
  EXPECT_EQ(tree->buffer_item, "ritual_mask");
  EXPECT_EQ(object("vulture_man/hand")->get_component<platform::SpriteRenderer>()->sprite(),
            inventory()->get_item_sprite("lucky_cat", 1))
      << "the counter shows the lucky cat again";
  // The mask can be in hand before the cutscene is over, so its end gets a wait of its own before
  // the input block is read.
  ASSERT_TRUE(until([&] { return !g().current_cutscene_director; }, 200));
  EXPECT_FALSE(game::root::Input_blocked());
  // His tree is left current at its end: the next line list ends it silently.
  EXPECT_EQ(g().current_dialog_tree.get(), tree);
  // A look at another hotspot supplies that next line list, and current_dialog_tree must be empty
  // once it has played.
  ASSERT_TRUE(verb_on("fortune_cat", "look"));
  ASSERT_TRUE(idle());
  EXPECT_FALSE(g().current_dialog_tree);
}

TEST_F(Market, TheMerchantsMenusBeforeAndAfterTheId) {
  market({"merchant_intro_1"});
  ASSERT_TRUE(verb_on("vulture_man", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(shown_choices(),
              ElementsAre("merchant_a_1", "merchant_b_1", "merchant_c_1", "merchant_exit_1"));
  // The first talk has to be left through its exit before the event is added, so that the second
  // talk opens from the start and picks its menu afresh.
  ASSERT_TRUE(choose("merchant_exit_1"));
  ASSERT_TRUE(idle());
  game::root::add_event("cid_give_wlockID");
  const std::size_t at = voiced.size();
  ASSERT_TRUE(verb_on("vulture_man", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(said(at), ElementsAre("merchant_introc_1", "merchant_introc_2", "merchant_introc_3",
                                    "merchant_introc_4"));
  // With the ID shown, merchant_a_1 is gone and merchant_e_1 and merchant_d_1 stand before the
  // exit, e ahead of d. ElementsAre checks the order as well as the set.
  EXPECT_THAT(shown_choices(), ElementsAre("merchant_b_1", "merchant_c_1", "merchant_e_1",
                                           "merchant_d_1", "merchant_exit_1"));
}

TEST_F(Market, TheShopFrontIsTheWarlockShopOnceTheMerchantHasSaidSo) {
  market({});
  auto* shop = object("gift_shop")->get_component<game::Interactable_shop>();
  // The name and the look line are read only after ResetMouseEnter(), which brings them into step
  // with the events. It is called again after add_event for the same reason.
  shop->ResetMouseEnter();
  EXPECT_EQ(shop->display_name, "gift_shop");
  EXPECT_THAT(shop->look_dialog, ElementsAre("gift_shop_exam"));
  game::root::add_event("merchant_intro_1");
  shop->ResetMouseEnter();
  EXPECT_EQ(shop->display_name, "warlock_trading_shop");
  EXPECT_THAT(shop->look_dialog, ElementsAre("warlock_trading_shop_exam"));
}

TEST_F(Market, TheSpiderSellsOnlyForTheCouponAndThreeDiamondsAtOnce) {
  market({}, {{"diamond", 3}, {"disc_coupon", 1}, {"few_gold_coins", 1}});
  std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("diamond", "giant_spider"));
  ASSERT_TRUE(idle());
  // Three diamonds are already the full price, so this refusal comes from the missing coupon
  // alone, and all three must still be held afterwards.
  EXPECT_THAT(said(at),
              ElementsAre("gspider_diam_wrong_1", "gspider_diam_wrong_2", "gspider_diam_wrong_3",
                          "gspider_diam_wrong_4", "gspider_diam_wrong_5"));
  EXPECT_EQ(held("diamond"), 3);
  at = voiced.size();
  ASSERT_TRUE(use_item_on("few_gold_coins", "giant_spider"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(said(at), ElementsAre("gspider_coins_1", "gspider_coins_2", "gspider_coins_3",
                                    "gspider_coins_4"));
  at = voiced.size();
  ASSERT_TRUE(use_item_on("disc_coupon", "giant_spider"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(said(at), ElementsAre("gspider_discount_1", "gspider_discount_2",
                                    "gspider_discount_3", "gspider_discount_4"));
  EXPECT_TRUE(event("cid_give_discount"));
  // The coupon is used up here. From now on the discount is carried by cid_give_discount, and the
  // purchase below goes through without the coupon.
  EXPECT_EQ(held("disc_coupon"), 0);

  game::root::remove_item("diamond", 1);  // two are too few
  at = voiced.size();
  ASSERT_TRUE(use_item_on("diamond", "giant_spider"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(said(at), ::testing::Contains("gspider_diam_wrong_1"));
  // Two diamonds are not kept as part payment: 3 less the 1 removed leaves 2, and 2 remain after
  // the refusal.
  EXPECT_EQ(held("diamond"), 2);

  // Back to three diamonds with the discount set, the first moment in this test when both
  // conditions hold.
  give("diamond");
  at = voiced.size();
  // Each list is used as an optional value: empty until the item is first seen, then one entry
  // whose number is the count of voiced lines at that moment. The string part stays blank.
  std::vector<std::pair<std::string, int>> vhs_at, remote_at;
  ASSERT_TRUE(use_item_on("diamond", "giant_spider"));
  ASSERT_TRUE(until(
      [&] {
        // The wait's condition also does the recording. The empty() tests keep later polls from
        // overwriting the first sighting, and asking for the remote in the result stops the wait
        // from ending before the cutscene has begun.
        if (held("vhs") && vhs_at.empty()) vhs_at.push_back({"", int(voiced.size())});
        if (held("remote") && remote_at.empty()) remote_at.push_back({"", int(voiced.size())});
        return !g().current_cutscene_director && !game::root::Input_blocked() && held("remote");
      },
      20000));
  const strings lines = said(at);
  EXPECT_THAT(lines, ElementsAre("gspider_diam_1", "gspider_diam_2", "gspider_diam_3",
                                 "gspider_diam_4", "gspider_diam_5", "gspider_diam_6",
                                 "gspider_diam_7", "gspider_diam_8", "gspider_diam_9"));
  // If at were 20, the VHS player would be first seen with 22 lines voiced, after _1 and _2, and
  // the remote with 24, after _4.
  EXPECT_EQ(vhs_at.front().second, int(at) + 2) << "the player holds the VHS player before _3";
  EXPECT_EQ(remote_at.front().second, int(at) + 4) << "and the remote before _5";
  EXPECT_TRUE(event("cid_buy_VHS"));
  EXPECT_EQ(held("diamond"), 0);
}

TEST_F(Market, TheSpidersQuestionsLeadToTheVhsAndEndWithTheComplaint) {
  market({"gspider_intro_1"});
  ASSERT_TRUE(verb_on("giant_spider", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(shown_choices(),
              ElementsAre("gspider_a_1", "gspider_b_1", "gspider_c_1", "gspider_exit_1"));
  ASSERT_TRUE(choose("gspider_c_1"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(shown_choices(),
              ElementsAre("gspider_c1_1", "gspider_c2_1", "gspider_c3_1", "gspider_exit_1"));
  // The third question is asked before the first, with the second left out, so gspider_c4_1 must
  // still be missing whatever the order of asking.
  for (const char* q : {"gspider_c3_1", "gspider_c1_1"}) ASSERT_TRUE(choose(q));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(shown_choices(), ::testing::Not(::testing::Contains("gspider_c4_1")));
  ASSERT_TRUE(choose("gspider_c2_1"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(shown_choices(), ::testing::Contains("gspider_c4_1"))
      << "after all three, in any order";
  ASSERT_TRUE(choose("gspider_exit_1"));
  ASSERT_TRUE(idle());
  game::root::add_event("cid_buy_VHS");
  ASSERT_TRUE(verb_on("giant_spider", "talk"));
  ASSERT_TRUE(choices_shown());
  // Once the purchase event is set, gspider_c_1 leaves the menu and gspider_e_q takes its place.
  EXPECT_THAT(shown_choices(),
              ElementsAre("gspider_a_1", "gspider_b_1", "gspider_e_q", "gspider_exit_1"));
}

class Gate : public testkit::Chapter3SceneTest {};

TEST_F(Gate, TheImpTradesAFreeCookieForTheIdThenSwapsFlavours) {
  enter_scene("evilcastle", {"imp_intro_1"}, {{"card", 1}, {"diamond", 1}});
  std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("diamond", "imp_scout"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("imp_money_1"));
  at = voiced.size();
  ASSERT_TRUE(use_item_on("card", "imp_scout"));
  ASSERT_TRUE(choices_shown(20000));
  EXPECT_TRUE(event("impcard"));
  // Only the number of lines is pinned here, so their keys may change but a line added or dropped
  // fails the test.
  EXPECT_EQ(voiced_since(at).size(), 12u);
  EXPECT_THAT(shown_choices(), ElementsAre("imp_chocolate_1", "imp_pistachio_1", "imp_vanilla_1",
                                           "imp_blueberry_1"));
  ASSERT_TRUE(choose("imp_vanilla_1"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("coockie_vanil"), 1);
  EXPECT_EQ(held("card"), 1);
  // This looks at everything voiced since the scene began and asks only that these two lines are
  // among it.
  EXPECT_THAT(voiced, IsSupersetOf({"imp_coockie_3", "imp_coockie_6"}));

  at = voiced.size();
  ASSERT_TRUE(use_item_on("coockie_vanil", "imp_scout"));
  ASSERT_TRUE(choices_shown(20000));
  EXPECT_EQ(held("coockie_vanil"), 0) << "one taken, by the imp herself";
  EXPECT_THAT(voiced_since(at), ElementsAre("imp_changecoockie_1", "imp_changecoockie_2",
                                            "imp_changecoockie_3", "imp_changecoockie_4"));
  // The flavour just handed in is left out: four choices less vanilla gives three, so a cookie
  // cannot be swapped for its own kind.
  EXPECT_THAT(shown_choices(),
              ElementsAre("imp_chocolate_1", "imp_pistachio_1", "imp_blueberry_1"));
  ASSERT_TRUE(choose("imp_pistachio_1"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("coockie_pist"), 1);
  at = voiced.size();
  ASSERT_TRUE(use_item_on("card", "imp_scout"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("show_id_second_time_1", "show_id_second_time_2",
                                            "show_id_second_time_3"));
}

TEST_F(Gate, TheImpsNameAndLookFollowHerIntroduction) {
  enter_scene("evilcastle");
  auto* imp = object("imp_scout")->get_component<game::Int_imp>();
  imp->ResetMouseEnter();
  EXPECT_EQ(imp->display_name, "imp_scout");
  EXPECT_EQ(imp->look_dialog.front(), "imp_scout_exam");
  game::root::add_event("imp_intro_1");
  imp->ResetMouseEnter();
  EXPECT_EQ(imp->display_name, "imp_scout_name");
  EXPECT_EQ(imp->look_dialog.front(), "imp_scout_exam_b");
  ASSERT_TRUE(verb_on("imp_scout", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(shown_choices(),
              ElementsAre("imp_a_1", "imp_b_1", "imp_c_1", "imp_d_1", "imp_e_1", "imp_exit_1"));
  ASSERT_TRUE(choose("imp_exit_1"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("coockie_vanil") + held("coockie_pist"), 0) << "a talk hands nothing over";
}

// The guards' talk at the gate: the rhino's line shows over the head of the
// rhino standing there, the one registered as the scene's "rino"; the other
// rhino stays hidden.
class GateGuards : public testkit::Chapter3SceneTest {
 protected:
  // Call this after enter_scene. It checks which rhino is registered, opens the talk, stops at his
  // line to read its label, and then leaves through the exit. A failed ASSERT returns from this
  // helper only, so the calling test still runs its remaining checks.
  void rhino_speaks(const std::string& speaker_path, const std::string& hidden_path,
                    const std::string& talked_to) {
    EXPECT_FALSE(object(hidden_path)->active_in_hierarchy());
    platform::Object* rino = object(speaker_path);
    EXPECT_TRUE(rino->active_in_hierarchy());
    auto* speaker = rino->get_component<game::talkable_actor_default_bh>();
    // Only one actor answers to the name rino at a time. Comparing the pointers shows which rhino
    // holds it, which visibility alone would not prove.
    EXPECT_EQ(game::root::state().scene_actors["rino"].get(), speaker);
    ASSERT_TRUE(verb_on(talked_to, "talk"));
    ASSERT_TRUE(choose("guards_a_1"));
    // Stepping one frame at a time stops as soon as guards_a_2 is the newest line, where idle()
    // would run past it. The count bounds the loop at 4000 frames, and the assertion after it
    // tells a timeout from success.
    int frames_left = 4000;
    while (voiced.back() != "guards_a_2" && frames_left-- > 0) frames(1);
    ASSERT_EQ(voiced.back(), "guards_a_2");
    frames(2);
    game::floating_text* label = speaker->text_obj.get();
    ASSERT_NE(label, nullptr) << "the rhino's line has a label";
    EXPECT_TRUE(label->is_target(object(speaker_path + "/head")));
    // This is the displayed text, not a key, so rewording guards_a_2 in the text table means
    // changing it here too.
    EXPECT_EQ(label->Text(), "The gate.");
    ASSERT_TRUE(choose("guards_exit_1", 20000));
    ASSERT_TRUE(idle());
  }
};

// Before the final act he only speaks for the guards; his hotspot is the
// final act's.
TEST_F(GateGuards, BeforeTheFinalActTheRhinoOnWatchSpeaks) {
  enter_scene("evilcastle");
  rhino_speaks("rino_on_watch", "final_act_gate/rino", "croco_guard");
}

// In the final act the stand-in has given his name up, without a clash.
TEST_F(GateGuards, InTheFinalActTheFinalActsRhinoSpeaks) {
  enter_scene("evilcastle", {"final_act_started"});
  // The two rhino paths trade places compared with the test above, and the tap goes to the rhino
  // himself instead of the crocodile.
  rhino_speaks("final_act_gate/rino", "rino_on_watch", "final_act_gate/rino");
  EXPECT_FALSE(log().contains("already registered"));
}

}  // namespace
