// Two items combined in the inventory: by a recipe in either order, by a pair no
// recipe fits, and the recipe table itself.
#include <set>

#include "engine/interaction/btn_inv_change_page.h"
#include "engine/interaction/item_combination_manager.h"
#include "engine/names/constNames.h"
#include "hotspot_kit.h"
#include "platform/audio/audio_system.h"

namespace hotspotkit {
namespace {

using game::root;
using Lines = std::vector<std::string>;

class Combination : public HotspotTest {
 protected:
  // Selects `first` in the open panel and taps `second`.
  void combine(const std::string& first, const std::string& second) {
    open_inventory();
    tap_slot(first);
    // The second tap combines only if the first item is really selected. A failed assertion here
    // leaves this helper, not the calling test.
    ASSERT_EQ(inventory->item_selected, first);
    tap_slot(second);
  }
};

// One combination and what it must leave behind. Each item in `gives` is expected exactly once,
// and an empty `gone` means that both ingredients stay in the inventory.
struct RecipeCase {
  const char* what;
  const char* selected;
  const char* tapped;
  Lines gives;
  Lines gone;
  const char* sound;  // "" for none
  Lines lines;
  const char* selected_after;
};

TEST_F(Combination, FittingPairsGiveTheirResultsSoundAndSpeak) {
  const RecipeCase cases[] = {
      {"a recipe in the reverse order",
       "feather",
       "clam_ink",
       {"quill_and_ink"},
       {"feather", "clam_ink"},
       "bottle",
       {"clam_ink_item_feather"},
       "none"},
      {"a recipe that says nothing",
       "hammer",
       "nails",
       {"hammer_and_nails"},
       {"hammer", "nails"},
       "key",
       {},
       "none"},
      {"a recipe that only speaks",
       "soap",
       "rusty_chain",
       {},
       {},
       "",
       {"combine_swap_and_rustychain_1", "combine_swap_and_rustychain_2",
        "combine_swap_and_rustychain_3", "combine_swap_and_rustychain_4"},
       "soap"},
      {"a sound resource of its own",
       "water_glass",
       "sleep_blist_inv",
       {"pills_glass"},
       {"water_glass", "sleep_blist_inv"},
       "FX_efervecente",
       {"water_glass_pill"},
       "none"},
  };
  run().audio().register_clip("FX_efervecente", 1);
  for (const RecipeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one inventory, so it is emptied first; a leftover result from an earlier row
    // would spoil the counts of 0 and 1 below.
    for (const char* item : game::constNames::itemsNames)
      while (held(item) > 0) root::remove_item(item, held(item));
    inventory->deselect_item();
    give(c.selected);
    give(c.tapped);
    frames(1);
    spoken.clear();
    // The list of sounds keeps growing over the cases, so its length is noted here and just the
    // tail is compared later.
    const std::size_t sounds_before = sounds().size();
    combine(c.selected, c.tapped);
    // This has to be read before settle(), while a conversation would still be holding input. It
    // restricts silent rows such as hammer and nails; a row with lines may block.
    EXPECT_FALSE(blocked() && c.lines.empty()) << "a silent recipe never blocks input";
    settle();
    for (const std::string& item : c.gives) EXPECT_EQ(held(item), 1) << item;
    for (const std::string& item : c.gone) EXPECT_EQ(held(item), 0) << item;
    // The row that only speaks must use up nothing: soap and chain are both still held, and soap
    // stays selected.
    if (c.gone.empty()) {
      EXPECT_EQ(held(c.selected), 1);
      EXPECT_EQ(held(c.tapped), 1);
    }
    const std::vector<std::string> all = sounds();
    std::vector<std::string> played(all.begin() + static_cast<long>(sounds_before), all.end());
    // The tap on the selected item plays its own sound; the second tap plays none.
    ASSERT_FALSE(played.empty());
    // The first new sound belongs to selecting the item, so it is dropped before the recipe's
    // sound is compared. For a row with "" nothing may remain.
    played.erase(played.begin());
    EXPECT_EQ(played, std::string(c.sound).empty() ? Lines{} : Lines{c.sound});
    EXPECT_EQ(spoken, c.lines);
    EXPECT_EQ(inventory->item_selected, c.selected_after);
    close_inventory();
  }
}

TEST_F(Combination, APairWithoutARecipeGetsTheSelectedItemsRefusal) {
  give("glue_rino_pic");
  give("crab");
  frames(1);
  // The order of the pair matters when no recipe fits: the item selected first decides which
  // refusal is spoken.
  combine("glue_rino_pic", "crab");
  settle();
  EXPECT_EQ(spoken, Lines{"item_glued_pic"}) << "the selected item's own refusal";
  EXPECT_EQ(inventory->item_selected, "glue_rino_pic");
  EXPECT_EQ(held("glue_rino_pic"), 1);
  EXPECT_EQ(held("crab"), 1);

  // The other way round: one generic refusal, picked at random; every one comes up.
  std::set<std::string> heard;
  // The loop ends as soon as four different lines are heard. If the four are equally likely, 40
  // tries miss one with a chance of about 4 * 0.75^40, or 0.00004.
  for (int i = 0; i < 40 && heard.size() < 4; ++i) {
    // A refusal leaves the first item selected, so without this the next select_item("crab") would
    // itself be taken as a combination.
    inventory->deselect_item();
    spoken.clear();
    inventory->select_item("crab");
    inventory->select_item("glue_rino_pic");
    settle();
    ASSERT_EQ(spoken.size(), 1u);
    heard.insert(spoken.front());
  }
  EXPECT_EQ(heard,
            (std::set<std::string>{"generic_no0", "generic_no1", "generic_no2", "generic_no3"}));
}

TEST_F(Combination, UsingUpTheLastPagesOnlyItemTurnsBackAPage) {
  // 19 fillers and the feather fill the 20 places of page 1, which pushes the ink to page 2 as
  // entry 21.
  for (int i = 0; i < 19; ++i) give("filler_" + std::to_string(i));
  give("feather");   // the last entry of page 1
  give("clam_ink");  // alone on page 2
  frames(1);
  open_inventory();
  ASSERT_EQ(inventory->items_per_page, 20) << "the kit's panel has 4 rows of 5";
  tap_slot("feather");
  tap(inventory->Nextbtn()->object().position().xy());
  ASSERT_EQ(inventory->actual_page, 2);
  tap_slot("clam_ink");
  // Checked before the line is over: the page turns back at once. Both ingredients are gone, so 19
  // fillers and the quill make 20 entries and page 2 no longer exists.
  EXPECT_EQ(inventory->actual_page, 1);
  settle();
  EXPECT_NE(slot_of("quill_and_ink"), nullptr) << "the new item takes the freed place";
}

TEST_F(Combination, OnlyOneOfAnItemHeldTwiceIsUsed) {
  give("hammer");
  give("nails", 2);
  frames(1);
  combine("nails", "hammer");
  // One of the two nails remains, yet the selection is still cleared, as it is when the last one
  // is used.
  EXPECT_EQ(held("nails"), 1);
  EXPECT_EQ(held("hammer"), 0);
  EXPECT_EQ(held("hammer_and_nails"), 1);
  EXPECT_EQ(inventory->item_selected, "none");
}

TEST(RecipeTable, EveryRecipeHasOnePairAndResultsMatchingTheirQuantities) {
  const game::item_combination_manager table;
  ASSERT_EQ(table.combinations.size(), 22u);
  for (std::size_t i = 0; i < table.combinations.size(); ++i) {
    const game::item_combination& r = table.combinations[i];
    // The trace counts from 1, so a failure named 16 is combinations[15].
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(r.first_item.size(), 1u);
    EXPECT_EQ(r.second_item.size(), 1u);
    // Results and quantities are parallel lists; a missing quantity would leave a result without
    // its amount.
    EXPECT_EQ(r.result_item.size(), r.quantity_item.size());
  }
  const game::item_combination& development = table.combinations.front();
  // The first recipe hands out all but two of the known items, so this size follows the item list
  // when an item is added there.
  EXPECT_EQ(development.result_item.size(), game::constNames::itemsNames.size() - 2);
  EXPECT_EQ(development.result_item.front(), "development_key");
  EXPECT_EQ(table.combinations[15].combination_voice, Lines{"potasium_deton_ruber_combine_3"})
      << "the juice reuses a line";
  // This is the line that the glued picture speaks when it is selected first and no recipe fits.
  EXPECT_EQ(table.check_wrong_combination_special_dialog("glue_rino_pic"), Lines{"item_glued_pic"});
}

}  // namespace
}  // namespace hotspotkit
