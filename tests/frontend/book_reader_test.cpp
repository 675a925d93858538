// The biology book as the shipped castle opens it from the inventory: its
// twelve pages by the page buttons, the page sound and the reading achievement
// at every page, the buttons hidden at the ends, an event at a chosen page, and
// input blocked exactly while the book is open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/interaction/item_inventory_bh.h"
#include "engine/root/root.h"
#include "frontend/achievements/SocialManager.h"
#include "frontend/widgets/BiologyBook_bh.h"
#include "frontend/widgets/change_book_page_bh.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collider.h"
#include "support/castle_kit.h"
#include "support/tap_driver.h"

namespace {

class BookReader : public testkit::CastleTest {
 protected:
  // Opens the book from its inventory slot, as a player does.
  game::BiologyBook_bh* open_book() {
    open_inventory();
    game::item_inventory_bh* slot = slot_of("biology_book");
    EXPECT_TRUE(slot);
    if (!slot || !tap(*slot->btn_exam)) return nullptr;
    frames(2);
    platform::Object* book = testkit::find_any(run(), "Main Camera/biology_book");
    return book ? book->get_component<game::BiologyBook_bh>() : nullptr;
  }
  std::string page_text(game::BiologyBook_bh* b) { return b->txt_page->text(); }
  bool shown(game::change_book_page_bh* button) {
    return button->_col->enabled() && button->sp_render->color().a == 1;
  }
  int plays_of(const std::string& clip, std::size_t from = 0) {
    int n = 0;
    for (std::size_t i = from; i < run().audio().plays().size(); ++i)
      n += run().audio().plays()[i].clip == clip;
    return n;
  }
};

TEST_F(BookReader, TheBookIsReadPageByPageToItsEndAndClosed) {
  enter("cid_castle_front_blocked", {"cid_intro"}, {"biology_book"});
  const std::size_t sounds = run().audio().plays().size();
  game::BiologyBook_bh* book = open_book();
  ASSERT_TRUE(book);
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_EQ(book->pages, game::BiologyBook_bh::default_pages());
  EXPECT_EQ(page_text(book), game::root::get_localized_text("bio_book_1"));
  EXPECT_EQ(plays_of("book", sounds), 1);
  EXPECT_EQ(plays_of("book_page", sounds), 1) << "the first page too";
  EXPECT_FALSE(shown(book->prev.get()));
  EXPECT_TRUE(shown(book->next.get()));

  for (int page = 1; page < 12; ++page) ASSERT_TRUE(tap(book->next->object()));
  EXPECT_EQ(book->page, 11);
  EXPECT_EQ(page_text(book), game::root::get_localized_text("bio_book_11_2"));
  EXPECT_FALSE(shown(book->next.get())) << "no page after the last";
  EXPECT_TRUE(shown(book->prev.get()));
  EXPECT_EQ(plays_of("book_page", sounds), 12);
  EXPECT_TRUE(game::SocialManager::Instance()->IsAchievement("HonoraryBiologist"));

  // Asked for anyway, the last page stays and turns with its sound.
  book->change_page(1);
  EXPECT_EQ(book->page, 11);
  EXPECT_EQ(plays_of("book_page", sounds), 13);

  ASSERT_TRUE(tap(book->prev->object()));
  EXPECT_EQ(page_text(book), game::root::get_localized_text("bio_book_11_1"));
  ASSERT_TRUE(tap("Main Camera/biology_book/close"));
  frames(2);
  EXPECT_FALSE(testkit::find_any(run(), "Main Camera/biology_book"));
  EXPECT_FALSE(game::root::Input_blocked());
}

TEST_F(BookReader, ABooksEventIsRecordedAtItsPageAlsoReachedBackwards) {
  enter("cid_castle_front_blocked", {"cid_intro"}, {"biology_book"});
  game::BiologyBook_bh* book = open_book();
  ASSERT_TRUE(book);
  book->event_name = "read_about_demons";
  book->event_page = 3;
  for (int i = 0; i < 5; ++i) book->change_page(1);
  EXPECT_TRUE(has_event("read_about_demons")) << "passed on the way forward";
  book->event_name = "read_about_werewolves";
  book->event_page = 4;
  EXPECT_FALSE(has_event("read_about_werewolves"));
  book->change_page(-1);
  EXPECT_TRUE(has_event("read_about_werewolves")) << "reached backwards";
  // "none" is no event.
  book->event_name = "none";
  book->event_page = 2;
  book->change_page(-1);
  book->change_page(-1);
  EXPECT_FALSE(has_event("none"));
}

TEST_F(BookReader, ABookOfOnePageHidesBothButtons) {
  enter("cid_castle_front_blocked", {"cid_intro"}, {"biology_book"});
  game::BiologyBook_bh* book = open_book();
  ASSERT_TRUE(book);
  book->pages = {"bio_book_11"};
  book->page = 0;
  book->change_page(0);
  EXPECT_FALSE(shown(book->prev.get()));
  EXPECT_FALSE(shown(book->next.get()));
  EXPECT_EQ(page_text(book), game::root::get_localized_text("bio_book_11"));
}

}  // namespace
