// The choice menus: the screen panel's layout and pick, the world-space
// buttons' sizing, touch pick and one-pick rule, and cat mode.
#include <algorithm>

#include "dialog_scene.h"
#include "engine/characters/Mouse_pointer_bh.h"
#include "engine/dialogue/btn_dialog_bh.h"
#include "engine/dialogue/dialog_collider_mouseEvents_bh.h"
#include "engine/display/resolution_manager.h"
#include "engine/names/constNames.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"

namespace lines_test {
namespace {

using game::Dialog_row;

// Drives both choice menus through a tree that notes each pick before passing it on, so a test can
// see the index chosen and how often. Rows are given to the tree, one frame passes, and
// continue_conversation builds the menu, on the screen panel or as world-space buttons according
// to oldDialog. Items are numbered from the bottom up while rows are listed from the top down, so
// item 0 is the last row. A pick empties the menu at once, but the objects last until the frame
// ends.
class CountingTree : public RowTree {
 public:
  std::vector<int> picks;
  void select_item(int i) override {
    picks.push_back(i);
    RowTree::select_item(i);
  }
};

Dialog_row row(const char* title) {
  Dialog_row r;
  r.title = title;
  r.lines = {{.key = "zz_line"}};
  return r;
}

// Tests only for membership, so the checks hold whichever cat text a choice was given.
bool is_cat_text(const std::string& s) {
  const auto& cats = game::constNames::cat_texts;
  return std::find(cats.begin(), cats.end(), s) != cats.end();
}

class Menus : public DialogTest {
 protected:
  CountingTree* counting_tree(std::vector<Dialog_row> rows, bool world = false) {
    platform::Object* o = run().create_object("tree");
    auto* t = o->add_component<CountingTree>();
    // The rows and the menu kind are set before the tree's first frame.
    t->rows = std::move(rows);
    t->oldDialog = world;
    frames(1);
    return t;
  }
};

TEST_F(Menus, PanelStacksTheOfferUpwardAndGrowsToFit) {
  key("zz_m_short_a", "cid", "Short one");
  key("zz_m_short_b", "cid", "Short two");
  key("zz_m_long", "cid", "A choice long enough to wrap onto a second line of the panel");
  auto* t = counting_tree({row("zz_m_long"), row("zz_m_short_b"), row("zz_m_short_a")});
  t->continue_conversation();
  ASSERT_EQ(panel->itemsObject.size(), 3u);
  // Offered first (built last) is lowest.
  const float one_line = 50 * 1.2f + 15;
  // A text line takes 50 x 1.2 = 60 and each item adds 15, so the heights are 75 and 135. The
  // items start at 15, 90 and 165.
  const float two_lines = 2 * 50 * 1.2f + 15;
  const float ys[] = {15, 15 + one_line, 15 + 2 * one_line};
  for (int i = 0; i < 3; ++i) {
    auto& line = panel->itemsObject[static_cast<std::size_t>(i)];
    EXPECT_EQ(line->itemIndex, i);
    EXPECT_FLOAT_EQ(line->text->anchored_position().y, ys[i]);
  }
  EXPECT_FLOAT_EQ(panel->itemsObject[2]->GetHeight(), two_lines);
  // The sum is 15 below, two items of 75, one of 135 and 15 above, which makes 315.
  EXPECT_FLOAT_EQ(panel->background->height(), 15 + 2 * one_line + two_lines + 15);
  EXPECT_EQ(menu(), (std::vector<std::string>{
                        "A choice long enough to wrap onto a second line of the panel", "Short two",
                        "Short one"}));
}

TEST_F(Menus, PanelPickReachesTheTreeOnceAndClearsTheMenu) {
  platform::Object* follower = run().create_object("pointer");
  g().mouse_pointer = follower->add_component<game::Mouse_pointer_bh>();
  auto* t = counting_tree({row("zz_a"), row("zz_b"), row("zz_c")});
  t->continue_conversation();
  EXPECT_FALSE(follower->active_self()) << "the pointer follower hides while choosing";
  game::DialogItem* middle = panel->itemsObject[1].get();
  platform::Object* middle_object = &middle->object();
  middle->pointer_click();
  // The second click comes in the same frame, while the item still exists although the list is
  // already empty. It must not reach the tree, which would otherwise advance twice.
  middle->pointer_click();
  EXPECT_EQ(t->picks, (std::vector<int>{1}));
  EXPECT_TRUE(panel->itemsObject.empty());
  EXPECT_FALSE(panel->object().active_self());
  EXPECT_TRUE(follower->active_self());
  // A Ref reads as empty once its object is destroyed, whereas the raw pointer could not be tested
  // after the frame.
  platform::Ref<platform::Object> gone(middle_object);
  frames(1);
  EXPECT_FALSE(gone);
}

class WorldButtons : public Menus {
 protected:
  void SetUp() override {
    Menus::SetUp();
    // Stands in for the button prefab with the least a button needs: a scaled text, a background
    // with a sprite, and the two links to them. The text scale of 0.01 is what turns font units
    // into world units in the sizes checked below.
    run().scenes().register_template(
        "test/dialog_button", [](platform::Run& r, platform::Object* parent) {
          platform::Object* o = r.create_object("dialog_button", parent);
          platform::Object* text = r.create_object("text", o);
          text->set_local_scale({0.01f, 0.01f, 1});
          auto* t = text->add_component<platform::UiText>();
          platform::Object* back = r.create_object("background", o);
          back->add_component<platform::SpriteRenderer>();
          auto* b = o->add_component<game::btn_dialog_bh>();
          b->display_text = t;
          b->background = back;
          return o;
        });
    platform::Object* ui = run().create_object("ui");
    platform::Object* inv = run().create_object("inventory", ui);
    g().inventory = inv->add_component<testkit::RecordingInventory>();
    // The buttons hang under the parent of the inventory object, not under the inventory itself.
    interface_root = ui;
  }
  CountingTree* button_tree(std::vector<Dialog_row> rows) {
    platform::Object* o = run().create_object("tree");
    auto* t = o->add_component<CountingTree>();
    t->rows = std::move(rows);
    t->oldDialog = true;
    // Names the template registered in SetUp, so the tree builds its buttons from that.
    t->btn_item_prefab_override = {"test/dialog_button"};
    frames(1);
    return t;
  }
  platform::Object* interface_root = nullptr;
};

TEST_F(WorldButtons, ButtonsStackUpwardSizedToTheirText) {
  auto* t = button_tree({row("zz_a"), row("zz_b")});
  t->continue_conversation();
  ASSERT_EQ(t->btn_items.size(), 2u);
  const float w = game::resolution_manager::Default_camera_width();
  // This comes to 1.14 world units for a line of text.
  const float line = 95 * 1.2f * 0.01f;  // font 95 on a 16:9 screen, text scale 0.01
  game::btn_dialog_bh* bottom = t->btn_items[0].get();
  game::btn_dialog_bh* upper = t->btn_items[1].get();
  EXPECT_EQ(bottom->display_text->font_size(), 95);
  EXPECT_TRUE(bottom->is_bottom_diag);
  // The bottom button has 0.5 more than the others: 1.14 + 0.2 + 0.5 = 1.84, against 1.34 for the
  // upper one.
  EXPECT_NEAR(bottom->text_height, line + 0.2f + 0.5f, 1e-4f);
  EXPECT_NEAR(bottom->next_offset(), line + 0.7f, 1e-4f);
  EXPECT_NEAR(upper->text_height, line + 0.2f, 1e-4f);
  // Offsets add up from the bottom: 1.84 + 1.34 = 3.18, which is where a third button would stand.
  EXPECT_NEAR(upper->next_offset(), 2 * line + 0.9f, 1e-4f);
  EXPECT_NEAR(bottom->background->local_scale().x, 2 * w, 1e-4f);
  EXPECT_NEAR(bottom->background->local_scale().y, bottom->text_height, 1e-4f);
  // The text fills 80% of the background's width; dividing by the text's scale turns that into the
  // text's own units.
  EXPECT_NEAR(bottom->display_text->width(), 2 * w * 0.8f / 0.01f, 1e-2f);
  EXPECT_EQ(bottom->object().parent(), interface_root);
  EXPECT_NEAR(upper->object().local_position().y, bottom->next_offset(), 1e-5f);
  EXPECT_NEAR(upper->object().local_position().z, -10 + 0.5f, 1e-5f);
  // On the touch build every other button is a little transparent.
  auto alpha = [](game::btn_dialog_bh* b) {
    return b->background->get_component<platform::SpriteRenderer>()->alpha();
  };
  // Stops here if the touch flag is off, as the alpha values below depend on it.
  ASSERT_TRUE(g().mobile);
  EXPECT_FLOAT_EQ(alpha(bottom), 1.0f);
  EXPECT_FLOAT_EQ(alpha(upper), 0.8f);
}

TEST_F(WorldButtons, TouchSlidingOntoAButtonPicksItOnceAfterItIsReady) {
  auto* t = button_tree({row("zz_a"), row("zz_b")});
  t->continue_conversation();
  game::btn_dialog_bh* b = t->btn_items[1].get();
  // Short frames let the test look on both sides of the moment a button becomes ready, between
  // 0.05 s and 0.15 s.
  run().set_frame_time(0.05f);
  run().input().press();
  frames(1);  // +0.05 s: not ready yet
  b->pointer_enter();
  EXPECT_NE(b->Text_color(), b->text_hightlight_color);
  frames(2);  // +0.15 s
  // The finger has to enter again, since the first entry came too early and left no highlight.
  b->pointer_enter();
  EXPECT_EQ(b->Text_color(), b->text_hightlight_color);
  b->pointer_over();
  EXPECT_TRUE(t->picks.empty()) << "still held";
  run().input().release();
  frames(1);
  // Once the finger is up, being over the button is enough to pick it. The click that follows
  // belongs to the same touch and must add nothing.
  b->pointer_over();
  b->pointer_click();
  EXPECT_EQ(t->picks, (std::vector<int>{1}));
  EXPECT_TRUE(t->btn_items.empty());
}

TEST_F(WorldButtons, ChildColliderForwardsItsPointerEventsToTheButton) {
  auto* t = button_tree({row("zz_a"), row("zz_b")});
  t->continue_conversation();
  game::btn_dialog_bh* b = t->btn_items[0].get();
  platform::Object* child = run().create_object("collider", &b->object());
  auto* forward = child->add_component<game::dialog_collider_mouseEvents_bh>();
  forward->_parent = &b->object();
  // This collider names itself as the parent and has no button on it, so the lookup must end in a
  // log line and its click must do nothing.
  platform::Object* stray = run().create_object("stray_collider");
  auto* nowhere = stray->add_component<game::dialog_collider_mouseEvents_bh>();
  nowhere->_parent = stray;
  frames(1);
  EXPECT_TRUE(log().contains("no receiver of pointer events"));
  nowhere->pointer_click();
  // Down highlights the button and exit restores its colour without picking; only the click
  // reaches the tree.
  forward->pointer_down();
  EXPECT_EQ(b->Text_color(), b->text_hightlight_color);
  forward->pointer_exit();
  EXPECT_EQ(b->Text_color(), b->text_normal_color);
  forward->pointer_click();
  EXPECT_EQ(t->picks, (std::vector<int>{0}));
}

TEST_F(WorldButtons, CatModeShowsCatTextsAndStillPicksByPosition) {
  g().cat_mode = true;
  auto* world = button_tree({row("zz_a"), row("zz_b"), row("zz_c")});
  world->continue_conversation();
  for (auto& b : world->btn_items) EXPECT_TRUE(is_cat_text(b->display_text->text()));
  // A click is taken at once, with no frame since the buttons were built, unlike the pointer entry
  // in the touch test.
  world->btn_items[2]->pointer_click();
  EXPECT_EQ(world->picks, (std::vector<int>{2}));
  // With three rows, item 2 is row 3 - 1 - 2 = 0. Cat mode changes the words shown but not this
  // mapping.
  EXPECT_EQ(world->selected_item->title, "zz_a");

  auto* on_panel = counting_tree({row("zz_d"), row("zz_e")});
  on_panel->continue_conversation();
  for (const std::string& shown : menu()) EXPECT_TRUE(is_cat_text(shown));
  panel->itemsObject[0]->pointer_click();
  // The panel counts the same way: item 0 of two is the last row.
  EXPECT_EQ(on_panel->selected_item->title, "zz_e");
}

}  // namespace
}  // namespace lines_test
