#pragma once
// The line-player scene plus the persistent choice panel with its line
// template, a tree built from rows, and helpers that read and pick the menu.
#include <functional>
#include <string>
#include <vector>

#include "engine/dialogue/Dialog.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "lines_scene.h"
#include "platform/ui/ui_image.h"

namespace lines_test {

// A tree whose choices are rows and whose branch rule is a small function.
class RowTree : public game::Dialog_tree {
 public:
  std::vector<game::Dialog_row> rows;
  std::function<void(RowTree&)> rule;
  void create_tree() override { build_rows(rows); }
  void check_branches_events() override {
    game::Dialog_tree::check_branches_events();
    if (rule) rule(*this);
  }
};

class DialogTest : public LinesTest {
 protected:
  void SetUp() override {
    LinesTest::SetUp();
    run().set_frame_time(0.25f);
    testkit::record_hooks(calls);
    run().scenes().register_template("test/dialog_line",
                                     [](platform::Run& r, platform::Object* parent) {
                                       platform::Object* o = r.create_object("dialog_line", parent);
                                       auto* t = o->add_component<platform::UiText>();
                                       t->set_font_size(50);
                                       t->set_size(1000, 10);
                                       o->add_component<game::DialogItem>();
                                       return o;
                                     });
    platform::Object* host = run().create_object("dialog_panel");
    platform::Object* back = run().create_object("background", host);
    {
      platform::Run::BuildScope build(run());
      auto* image = back->add_component<platform::UiImage>();
      image->set_size(1200, 100);
      panel = host->add_component<game::Dialog>();
      panel->background = image;
      panel->prefDialogItem = {"test/dialog_line"};
    }
  }

  RowTree* tree(std::vector<game::Dialog_row> rows, std::function<void(RowTree&)> rule = {}) {
    platform::Object* o = run().create_object("tree");
    auto* t = o->add_component<RowTree>();
    t->rows = std::move(rows);
    t->rule = std::move(rule);
    frames(1);  // the tree builds itself when it starts
    return t;
  }

  // The offered choices as shown, top to bottom.
  std::vector<std::string> menu() const {
    std::vector<std::string> shown;
    if (!panel->object().active_self()) return shown;
    for (auto it = panel->itemsObject.rbegin(); it != panel->itemsObject.rend(); ++it)
      if (*it) shown.push_back((*it)->text->text());
    return shown;
  }

  // Taps the shown choice with that text.
  void pick(const std::string& shown) {
    for (auto& line : panel->itemsObject)
      if (line && line->text->text() == shown) {
        line->pointer_click();
        return;
      }
    ADD_FAILURE() << "no choice \"" << shown << "\" on the menu";
  }

  // Plays lines until a menu shows or the conversation has ended; gives the
  // keys voiced meanwhile, in order.
  std::vector<std::string> lines_until_menu() {
    calls.calls.clear();
    until([&] { return panel->object().active_self() || !g().current_dialog_tree; }, 5000);
    std::vector<std::string> voiced;
    const std::string prefix = "hook.event_execute ";
    for (const auto& c : calls.calls)
      if (c.rfind(prefix, 0) == 0)
        voiced.push_back(c.substr(prefix.size(), c.find(' ', prefix.size()) - prefix.size()));
    return voiced;
  }

  game::Dialog* panel = nullptr;
};

}  // namespace lines_test
