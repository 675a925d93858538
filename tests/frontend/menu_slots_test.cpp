// The main menu's save slots: what an empty and a used slot show, what a click
// on each starts, deleting with and without confirmation, and the title's tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Effect_zoom_camera.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/menu/btn_confirm_deletefile.h"
#include "frontend/menu/btn_delete_saveslot.h"
#include "frontend/menu/btn_gotomain.h"
#include "frontend/menu/btn_play.h"
#include "frontend/menu/btn_saveslot.h"
#include "frontend/menu/display_main_scene_message.h"
#include "frontend/menu/start_click.h"
#include "platform/physics/box_collider.h"
#include "platform/render/image_codec.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/files.h"
#include "platform/services/preferences.h"
#include "platform/ui/ui_text.h"
#include "support/game_fixture.h"

namespace {

// Starting a new game removes this file and loading a used slot keeps it. The tests only ask
// whether it exists, so the bytes they write into it are arbitrary.
constexpr const char* kAchievementsFile = "/quillmere_ACHIEVEMENTS.gd";

// The new-game picture: 2 world units high.
platform::SpriteRef new_game_picture() {
  auto s = std::make_shared<platform::Sprite>();
  s->name = "ui/new_game";
  s->width = 320;
  s->height = 200;
  // 200 pixels at 100 a unit give the height of 2 that a screenshot is later scaled to match.
  s->pixels_per_unit = 100;
  return s;
}

// Shortcuts to the parts of one slot. The run's objects own the components, so these pointers are
// good only while the slot's objects live.
struct Slot {
  game::btn_saveslot* button = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::UiText* date = nullptr;
  platform::UiText* action = nullptr;
  platform::UiText* scene = nullptr;
  platform::Object* del = nullptr;
  game::btn_delete_saveslot* delete_button = nullptr;
};

// A test first writes the saves and screenshots, then calls build_menu, then runs a frame so that
// the scripts start and fill in their labels. Saves written after that frame would come too late
// for the labels it has already set.
class SlotMenu : public testkit::GameTest {
 protected:
  void SetUp() override {
    // The scenes build nothing: a click only has to find its target registered, and the tests then
    // read the active scene's name.
    for (const char* scene : {"main_menu", "difficulty", "Intro_movie", "town_square"})
      run().scenes().register_scene(scene, [](platform::Run&) {});
    start_game();
  }

  // Slot n holds a played game; written to the file, as the menu reads it from there.
  void save_used_slot(int n, int seconds, const std::string& scene,
                      std::vector<std::string> events = {}) {
    // The index must be an existing slot, as at() throws for one outside the list. Clearing
    // new_game is what turns an empty slot into a used one.
    game::Game& g = game::saveload_bh::state().savedGames.at(static_cast<std::size_t>(n));
    g.new_game = false;
    g.time_played = seconds;
    g.pantalla_actual = scene;
    for (const auto& e : events) g.add_event(e);
    ASSERT_TRUE(game::saveload_bh::Save());
  }

  void write_screenshot(int n, int width, int height) {
    platform::Image image;
    image.width = width;
    image.height = height;
    // Four bytes a pixel, all of the same value: the tests look at the picture's name and size,
    // not at its colours.
    image.rgba.assign(static_cast<std::size_t>(width * height * 4), 200);
    run().files().write(game::saveload_bh::snapshot_file(n), platform::encode_png(image));
  }

  // The title and the slots, as the menu scene builds them: created together,
  // then started.
  void build_menu(std::vector<int> slot_numbers) {
    // The scope delays the scripts' start until this function returns, so each one starts with the
    // references that are assigned after its add_component call.
    platform::Run::BuildScope scope(run());
    platform::Object* title = run().create_object("title");
    title_collider = title->add_component<platform::BoxCollider>();
    title_script = title->add_component<game::start_click>();
    title_script->self_collider = title_collider;
    platform::Object* cam = run().create_object("camera");
    zoom = cam->add_component<game::Effect_zoom_camera>();
    title_script->cam_zoom_script = zoom;
    for (int n : slot_numbers) {
      Slot s;
      platform::Object* o = run().create_object("slot" + std::to_string(n));
      auto* collider = o->add_component<platform::BoxCollider>();
      // The slots cannot be clicked at first; the title's tap switches on the colliders collected
      // in its list.
      collider->set_enabled(false);
      title_script->colliders.push_back(collider);
      s.button = o->add_component<game::btn_saveslot>();
      s.button->slot_number = n;
      platform::Object* pic = run().create_object("picture", o);
      // The scale is not 1, so a screenshot's scale has to be worked out from the picture's own
      // scale and not just from the two heights.
      pic->set_local_scale({0.5f, 0.5f, 0.5f});
      s.picture = pic->add_component<platform::SpriteRenderer>();
      s.picture->set_sprite(new_game_picture());
      title_script->sp_render_array.push_back(s.picture);
      s.date = run().create_object("date", o)->add_component<platform::UiText>();
      s.action = run().create_object("action", o)->add_component<platform::UiText>();
      s.scene = run().create_object("scene", o)->add_component<platform::UiText>();
      // Text that the button has to clear; without it the check for an empty scene name would pass
      // even if the script did nothing.
      s.scene->set_text("left over");
      s.del = run().create_object("delete", o);
      s.delete_button = s.del->add_component<game::btn_delete_saveslot>();
      s.delete_button->reset_obj = s.button;
      s.button->date_text = s.date;
      s.button->action_text = s.action;
      s.button->scene_name_text = s.scene;
      s.button->sp_render = s.picture;
      s.button->del_btn = s.del;
      slots.push_back(s);
    }
  }

  static std::string text(const char* key) { return game::root::get_localized_text(key); }

  // Used for slots that start empty and for slots just deleted. In the second case the picture and
  // its scale must have come back from the screenshot's values.
  void expect_empty(const Slot& s) {
    EXPECT_EQ(s.action->text(), text("btn_newgame"));
    EXPECT_EQ(s.date->text(), "");
    EXPECT_EQ(s.scene->text(), "");
    EXPECT_FALSE(s.del->active_self());
    EXPECT_EQ(s.picture->sprite_name(), "ui/new_game");
    EXPECT_FLOAT_EQ(s.picture->object().local_scale().x, 0.5f);
  }

  std::string scene() { return run().scenes().active_scene_name(); }
  // A click only begins the load, so this waits until loading is over and then gives the new scene
  // one frame.
  void settle() {
    until([&] { return !run().scenes().loading(); });
    frames(1);
  }

  game::start_click* title_script = nullptr;
  platform::BoxCollider* title_collider = nullptr;
  game::Effect_zoom_camera* zoom = nullptr;
  std::vector<Slot> slots;
};

TEST_F(SlotMenu, EmptyAndUsedSlotsShowTheirLabelsTimesAndScreenshots) {
  // 3909 seconds are 1 hour (3600), 5 minutes (300) and 9 seconds, hence 1:05:09 below.
  save_used_slot(1, 3909, "town_square");
  write_screenshot(1, 192, 108);  // 1.8 units high at 60 pixels a unit
  build_menu({0, 1});
  frames(1);

  expect_empty(slots[0]);
  const Slot& used = slots[1];
  EXPECT_EQ(used.action->text(), text("btn_LOAD"));
  EXPECT_EQ(used.date->text(), text("time_played") + " 1:05:09");
  EXPECT_EQ(used.scene->text(), "");
  EXPECT_TRUE(used.del->active_self());
  // The screenshot shows at the new-game picture's height: 0.5 x 2 / 1.8.
  EXPECT_EQ(used.picture->sprite_name(), "snapshot_1");
  // 1.8 units times 0.5556 is 1 unit, the same as the new-game picture's 2 times 0.5. Both axes
  // take the one factor, so the screenshot keeps its proportions.
  EXPECT_FLOAT_EQ(used.picture->object().local_scale().x, 0.5f * 2.0f / 1.8f);
  EXPECT_FLOAT_EQ(used.picture->object().local_scale().y, 0.5f * 2.0f / 1.8f);
}

TEST_F(SlotMenu, UsedSlotWithoutScreenshotKeepsItsPicture) {
  save_used_slot(2, 59, "town_square");
  build_menu({2});
  frames(1);
  EXPECT_EQ(slots[0].date->text(), text("time_played") + " 0:00:59");
  EXPECT_EQ(slots[0].picture->sprite_name(), "ui/new_game");
  EXPECT_FLOAT_EQ(slots[0].picture->object().local_scale().x, 0.5f);
}

TEST_F(SlotMenu, PlayedTimeLabels) {
  struct Case {
    int seconds;
    const char* clock;
  };
  // Hours are neither padded nor wrapped into days, while minutes and seconds take two digits. The
  // largest int is 596523 hours (2147482800 seconds) plus 847 seconds, which are 14:07. The
  // smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  for (const Case& c :
       {Case{3909, "1:05:09"}, Case{59, "0:00:59"}, Case{36000, "10:00:00"}, Case{0, "0:00:00"},
        Case{360000, "100:00:00"},
        // A damaged or foreign record's negative time shows as none.
        Case{-1, "0:00:00"}, Case{-2147483647 - 1, "0:00:00"}, Case{2147483647, "596523:14:07"}})
    EXPECT_EQ(game::btn_saveslot::time_played_label(c.seconds), text("time_played") + " " + c.clock)
        << c.seconds;
}

TEST_F(SlotMenu, TheMenuShowsTheFileNotUnsavedChanges) {
  save_used_slot(3, 100, "town_square");
  // Deleted in memory only: the menu reads the file again and the game is back.
  game::saveload_bh::delete_file(3);
  build_menu({3});
  frames(1);
  EXPECT_EQ(slots[0].action->text(), text("btn_LOAD"));
}

TEST_F(SlotMenu, EmptySlotStartsANewGameThroughTheDifficultyChoice) {
  run().files().write(kAchievementsFile, std::vector<std::uint8_t>{1, 2, 3});
  g().cat_mode = true;  // left from a game played before
  build_menu({4});
  frames(1);
  // Moves the clock away from zero, so that a session start left at 0 would fail the check below.
  seconds(5);
  slots[0].button->click();
  EXPECT_FALSE(run().files().exists(kAchievementsFile));
  EXPECT_FALSE(g().cat_mode);
  EXPECT_FALSE(g().set_player_position_load);
  EXPECT_EQ(game::saveload_bh::state().current_save, 4);
  EXPECT_FALSE(current().new_game);
  // Whole seconds, with the fraction cut off. This has to be compared before settle, which lets
  // the clock run on.
  EXPECT_EQ(g().time_start_sesion, static_cast<int>(run().time()));
  settle();
  EXPECT_EQ(scene(), "difficulty");
}

struct UsedSlotCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* name;
  std::vector<std::string> events;
  std::string saved_scene;
  bool cat_mode;
  std::string goes_to;
};

class UsedSlot : public SlotMenu, public ::testing::WithParamInterface<UsedSlotCase> {};

TEST_P(UsedSlot, LoadsTheSavedSceneWithItsCatMode) {
  const UsedSlotCase& c = GetParam();
  run().files().write(kAchievementsFile, std::vector<std::uint8_t>{1, 2, 3});
  save_used_slot(2, 10, c.saved_scene, c.events);
  // Starts from the opposite of the expected value, so the check passes only if the click really
  // sets the mode, on or off.
  g().cat_mode = !c.cat_mode;
  build_menu({2});
  frames(1);
  slots[0].button->click();
  EXPECT_EQ(g().cat_mode, c.cat_mode);
  EXPECT_TRUE(g().set_player_position_load);
  // Unlike a new game, loading a used slot leaves the achievements file in place.
  EXPECT_TRUE(run().files().exists(kAchievementsFile));
  EXPECT_EQ(game::saveload_bh::state().current_save, 2);
  settle();
  EXPECT_EQ(scene(), c.goes_to);
}

// The cat_mode_event among the saved events is what turns the mode on; act1 alone leaves it off.
// build_menu leaves the button's scene_name alone, so the last case ends in its default,
// Intro_movie.
INSTANTIATE_TEST_SUITE_P(
    Slots, UsedSlot,
    ::testing::Values(
        UsedSlotCase{"cat", {"act1", "cat_mode_event"}, "town_square", true, "town_square"},
        UsedSlotCase{"normal", {"act1"}, "town_square", false, "town_square"},
        // No saved scene: the slot's own scene.
        UsedSlotCase{"no_scene", {}, "", false, "Intro_movie"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotMenu, DeleteEmptiesTheSlotInMemoryOnly) {
  save_used_slot(1, 500, "town_square");
  write_screenshot(1, 192, 108);
  // A copy of the whole save file from before the click, so that a write changing any byte would
  // show in the comparison.
  platform::Bytes before = *run().files().read("/quillMere_murkmoorKeep_.gd");
  build_menu({1});
  frames(1);
  slots[0].delete_button->click();
  // No frame is run after the click: the delete button refreshes its slot's labels and picture at
  // once.
  expect_empty(slots[0]);
  EXPECT_TRUE(game::saveload_bh::state().savedGames[1].new_game);
  EXPECT_EQ(*run().files().read("/quillMere_murkmoorKeep_.gd"), before);
  // Only the picture on show goes back to the new-game one; the screenshot's file stays.
  EXPECT_TRUE(run().files().exists(game::saveload_bh::snapshot_file(1)));
}

TEST_F(SlotMenu, ConfirmationDeletesTheSlotOfTheLastDeleteButtonPressed) {
  save_used_slot(2, 20, "town_square");
  save_used_slot(4, 40, "town_square");
  build_menu({2, 4});
  auto* confirm = add<game::btn_confirm_deletefile>("confirm");
  frames(1);
  // With a confirm_target, a delete button does not delete but hands its slot to the confirm
  // button. Both slots share that one button here, so pressing 2 and then 4 leaves 4 as the slot
  // to delete.
  for (Slot& s : slots) s.delete_button->confirm_target = confirm;
  slots[0].delete_button->click();
  slots[1].delete_button->click();
  EXPECT_FALSE(game::saveload_bh::state().savedGames[2].new_game);
  EXPECT_FALSE(game::saveload_bh::state().savedGames[4].new_game);
  confirm->click();
  EXPECT_FALSE(game::saveload_bh::state().savedGames[2].new_game);
  EXPECT_TRUE(game::saveload_bh::state().savedGames[4].new_game);
  expect_empty(slots[1]);
}

TEST_F(SlotMenu, TitleTapsItselfAfterOneSecondAndOnlyOnce) {
  build_menu({0});
  frames(1);
  EXPECT_TRUE(title_collider->enabled());
  // Half a second is short of the one-second timer; the 0.6 further down brings the total to 1.1
  // and passes it.
  seconds(0.5f);
  EXPECT_FALSE(title_script->has_click);
  // Until the tap only the title takes the pointer; afterwards the two swap, the title's collider
  // going off and the slot's coming on.
  EXPECT_FALSE(run().find("slot0")->get_component<platform::BoxCollider>()->enabled());
  seconds(0.6f);
  EXPECT_TRUE(title_script->has_click);
  EXPECT_FALSE(title_collider->enabled());
  EXPECT_TRUE(run().find("slot0")->get_component<platform::BoxCollider>()->enabled());
  EXPECT_FLOAT_EQ(zoom->target_zoom, 5.4f);
  // The panel fades in at 1.5 a second from its start at 0.
  seconds(1.0f);
  // The tap came about 0.1 seconds before the last wait, so 1.5 a second would carry the alpha
  // past 1.5; it has to stop at 1.
  EXPECT_FLOAT_EQ(slots[0].picture->alpha(), 1.0f);
}

TEST_F(SlotMenu, ATapBeforeTheTimerActsTheSame) {
  build_menu({0});
  frames(1);
  title_script->pointer_click();
  EXPECT_TRUE(title_script->has_click);
  EXPECT_FALSE(title_collider->enabled());
  // Replaces the zoom the tap has set. A second tap would put 5.4 back, so the 3 surviving two
  // seconds shows that the timer did not fire.
  zoom->target_zoom = 3;
  seconds(2);
  EXPECT_FLOAT_EQ(zoom->target_zoom, 3.0f) << "the timer tapped a second time";
}

TEST_F(SlotMenu, BackButtonHidesInTheMainMenuAndSavesOrNotOnTheWayThere) {
  run().scenes().load("main_menu");
  settle();
  // The scene must be active before the button is added, because the button looks at it on being
  // added: it is already hidden here without a frame.
  auto* in_menu = add<game::btn_gotomain>("back");
  EXPECT_FALSE(in_menu->object().active_self());

  run().scenes().load("town_square");
  settle();
  auto* back = add<game::btn_gotomain>("back");
  EXPECT_TRUE(back->object().active_self());
  back->save_game = false;
  back->click();
  // This test has written no save so far, so the missing file shows that the click with save_game
  // off did not save. The next button keeps the default, and its click creates the file.
  EXPECT_FALSE(run().files().exists("/quillMere_murkmoorKeep_.gd"));
  settle();
  EXPECT_EQ(scene(), "main_menu");

  run().scenes().load("town_square");
  settle();
  add<game::btn_gotomain>("back")->click();
  EXPECT_TRUE(run().files().exists("/quillMere_murkmoorKeep_.gd"));
  settle();
  EXPECT_EQ(scene(), "main_menu");
}

TEST_F(SlotMenu, PlainNewGameButtonLeavesTheSlotsAlone) {
  save_used_slot(1, 30, "town_square");
  // Makes slot 1 the current one, so the checks can tell that the plain button replaces actualgame
  // without moving current_save or emptying the slot.
  game::saveload_bh::start_game(1);
  add<game::btn_play>("play")->click();
  // The next line reads through the optional, so an empty one has to stop the test here.
  ASSERT_TRUE(game::saveload_bh::state().actualgame.has_value());
  EXPECT_TRUE(game::saveload_bh::state().actualgame->new_game);
  EXPECT_EQ(game::saveload_bh::state().current_save, 1);
  EXPECT_FALSE(current().new_game);
  settle();
  EXPECT_EQ(scene(), "Intro_movie");
}

TEST_F(SlotMenu, NoticeShowsOncePerDevice) {
  // The first visit shows the notice and stores its name as both key and value of a preference;
  // the second finds that entry and leaves the notice off.
  for (int visit = 0; visit < 2; ++visit) {
    platform::Object* notice = run().create_object("notice");
    notice->set_active(false);
    auto* message = add<game::display_main_scene_message>("message");
    message->message_name = "new_chapter_notice";
    message->target = notice;
    frames(1);
    EXPECT_EQ(notice->active_self(), visit == 0) << "visit " << visit;
    EXPECT_EQ(run().prefs().get_string("new_chapter_notice"), "new_chapter_notice");
    // Both objects go before the next visit, so the stored preference is all that links the two.
    notice->destroy();
    message->object().destroy();
    frames(1);
  }
}

}  // namespace
