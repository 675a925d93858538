/*
 * Page turns all go through change_page: scene_start fills an empty page list and calls it with 0
 * to show the starting page. Each call first brings page into range and updates the prev and next
 * controls, and only then uses it for the text, event, sound and achievements. Enabling and
 * disabling the component switch the input block on and off.
 */
#include "frontend/widgets/BiologyBook_bh.h"

#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "frontend/widgets/change_book_page_bh.h"

namespace game {

void BiologyBook_bh::describe(platform::ClassBuilder<BiologyBook_bh>& c) {
  using B = BiologyBook_bh;
  c.field("pages", &B::pages)
      .field("txt_page", &B::txt_page)
      .field("event_name", &B::event_name)
      .field("event_page", &B::event_page)
      .field("page", &B::page)
      .field("next", &B::next)
      .field("prev", &B::prev)
      .op("change_page", &B::change_page);
}

const std::vector<std::string>& BiologyBook_bh::default_pages() {
  // Built on the first call and then shared; scene_start copies it into pages, so editing one
  // book's list leaves the defaults alone.
  static const std::vector<std::string> keys = {
      "bio_book_1", "bio_book_2", "bio_book_3", "bio_book_4",  "bio_book_5",    "bio_book_6",
      "bio_book_7", "bio_book_8", "bio_book_9", "bio_book_10", "bio_book_11_1", "bio_book_11_2"};
  return keys;
}

void BiologyBook_bh::on_enabled() {
  root::set_Input_blocked(true);
}

void BiologyBook_bh::on_disabled() {
  root::set_Input_blocked(false);
}

void BiologyBook_bh::scene_start() {
  if (pages.empty()) pages = default_pages();
  change_page(0);
}

void BiologyBook_bh::change_page(int n) {
  if (pages.empty()) return;
  page += n;
  // Both controls are shown first and hidden again below at the ends, so leaving an end page
  // brings its control back.
  if (change_book_page_bh* b = prev.get()) b->show();
  if (change_book_page_bh* b = next.get()) b->show();
  const int last = static_cast<int>(pages.size()) - 1;
  // With twelve pages last is 11: a step to -1 becomes 0, and a step to 12 becomes 11. A one-page
  // book hides both controls.
  if (page < 1) {
    page = 0;
    if (change_book_page_bh* b = prev.get()) b->hide();
  }
  if (page >= last) {
    page = last;
    if (change_book_page_bh* b = next.get()) b->hide();
  }
  const std::string& key = pages[static_cast<std::size_t>(page)];
  if (platform::UiText* text = txt_page.get()) text->set_text(root::get_localized_text(key));
  // Also reached from scene_start, so an event on the opening page is added without a turn.
  check_event(page);
  if (Obj_repository* repo = root::state().Obj_repo.get())
    music_manager::play_sound(repo->sfx_book_page);
  AchievementsEventlistener::HonoraryBiologist(key);
  AchievementsEventlistener::Bookworm(key);
}

void BiologyBook_bh::check_event(int n) {
  if (event_name.empty() || event_name == "none" || n != event_page) return;
  root::add_event(event_name);
}

MURKMOOR_REGISTER_COMPONENT(BiologyBook_bh)

}  // namespace game
