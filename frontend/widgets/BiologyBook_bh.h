#pragma once
// The book reader: a book shown page by page in front of the scene, each page a
// text key. Turning a page plays the page sound, may record the book's event
// and reports the page to the reading achievements. Player input is blocked
// exactly while the book's object is active; the book's close control destroys
// or hides that object.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_text.h"

namespace game {

class change_book_page_bh;

class BiologyBook_bh : public platform::Component {
  MURKMOOR_COMPONENT(BiologyBook_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<BiologyBook_bh>& c);

  std::vector<std::string> pages;  // empty: the biology book's twelve pages
  platform::Ref<platform::UiText> txt_page;
  std::string event_name = "none";  // recorded when page `event_page` shows
  int event_page = 0;
  int page = 0;
  platform::Ref<change_book_page_bh> next;
  platform::Ref<change_book_page_bh> prev;

  static const std::vector<std::string>& default_pages();

  void on_enabled() override;
  void on_disabled() override;
  void scene_start() override;
  // Moves by `n` pages (-1, 0 or +1), kept within the book.
  void change_page(int n);
  void check_event(int n);
};

}  // namespace game
