// Saved games: the slots, root's saves (automatic, on leaving, at the end), the
// played time, the screenshots, and what happens with short, damaged or
// unwritable save files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/dialogue/Dialog_tree.h"
#include "engine/saves/save_file.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/clock.h"
#include "platform/services/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/game_fixture.h"

namespace {

using game::Game;
using game::root;
using game::saveload_bh;

constexpr const char* kSaveFile = "/quillMere_murkmoorKeep_.gd";

class SaveTest : public testkit::GameTest {
 protected:
  // Each test starts from a started game whose current slot is 5, the last one; that is why the
  // checks below look at index 5 and at "/snapshot_5".
  void SetUp() override { start_game(); }

  // Counts the completed writes of the save file from the trace. Failed writes leave no such line,
  // and pictures have another name, so neither is counted. The trace starts empty again after a
  // restart.
  int file_writes() {
    int n = 0;
    for (const auto& line : log().trace_lines())
      if (line.kind == "file" && line.text.starts_with(std::string("wrote ") + kSaveFile)) ++n;
    return n;
  }
  // No file gives an empty list without a failure, while a file that cannot be decoded also adds
  // one. Tests therefore check for six records before they index into the result.
  std::vector<Game> file_games() {
    auto bytes = run().files().read(kSaveFile);
    if (!bytes) return {};
    auto decoded = game::decode_save_list(*bytes);
    EXPECT_TRUE(decoded.games) << decoded.error;
    return decoded.games.value_or(std::vector<Game>{});
  }
  // Loading takes effect over the following frames, so the helper waits until the scene is the
  // active one. The scene is registered empty, as only its name matters to a save.
  void enter_scene(const std::string& name) {
    run().scenes().register_scene(name, [](platform::Run&) {});
    run().scenes().load(name);
    until([&] { return run().scenes().active_scene_name() == name; });
  }
  // Moves by whole frames and can end a little past `t`; the tests rely on whole seconds, not on
  // the exact time.
  void advance_to(float t) {
    while (run().time() < t) frames(1);
  }
};

TEST_F(SaveTest, ANewRecordHasTheFreshValues) {
  Game fresh;
  EXPECT_EQ(fresh.play_date, game::date_time{});
  EXPECT_EQ(fresh.pantalla_actual, "cid_hall");
  EXPECT_TRUE(fresh.new_game);
  EXPECT_FALSE(fresh.change);
  EXPECT_EQ(fresh.chapter, 0);
  EXPECT_EQ(fresh.time_played, 0);
  EXPECT_TRUE(fresh.variables().empty());
}

TEST_F(SaveTest, ASaveRecordsSceneDateTimeAndPosition) {
  enter_scene("tabern");
  add_player({3.25f, -1.5f, 0});
  // Gives the 60 expected below: the clock at 100.7 counts as 100 whole seconds, less the 40 set
  // here. The save then makes 100 the new start.
  g().time_start_sesion = 40;
  root::add_event("x");
  advance_to(100.7f);
  int writes = file_writes();
  root::save_game("auto_save");

  const Game& g1 = current();
  EXPECT_EQ(g1.pantalla_actual, "tabern");
  EXPECT_EQ(g1.time_played, 60);
  EXPECT_FALSE(g1.change);
  EXPECT_EQ(g1.char_position_x, 3.25f);
  EXPECT_EQ(g1.char_position_y, -1.5f);
  EXPECT_EQ(g1.play_date.kind, game::date_time::kLocal);
  // Holds only because no frame runs between the save and this check.
  EXPECT_EQ(g1.play_date.ticks, run().clock().now_ticks());
  EXPECT_EQ(g().time_start_sesion, 100);
  EXPECT_EQ(file_writes(), writes + 1);
  ASSERT_EQ(file_games().size(), 6u);
  EXPECT_EQ(file_games()[5], g1);
  // The picture is written with the next frame, not by the save call itself.
  frames(1);
  EXPECT_TRUE(run().files().exists("/snapshot_5"));
}

TEST_F(SaveTest, TheEndSaveKeepsSceneDateTimeMarkAndPicture) {
  enter_scene("arcade_ending");
  auto* player = add_player({1, 2, 0});
  advance_to(10);
  root::save_game("auto_save");
  // A copy, because the end save changes the record that current() refers to.
  Game before = current();
  frames(1);
  // The first save's picture has to go, or the check at the end could not tell whether the end
  // save took another. It exists only because a frame ran just before.
  ASSERT_TRUE(run().files().remove("/snapshot_5"));

  player->object().set_position({4, 5, 0});
  root::add_event("game_won");
  advance_to(200);
  root::save_game("end");
  const Game& after = current();
  EXPECT_EQ(after.char_position_x, 4);
  EXPECT_EQ(after.pantalla_actual, before.pantalla_actual);
  EXPECT_EQ(after.play_date, before.play_date);
  EXPECT_EQ(after.time_played, before.time_played);
  // The mark comes from add_event above; the end save leaves it set, where the other saves clear
  // it.
  EXPECT_TRUE(after.change);
  EXPECT_EQ(g().time_start_sesion, 200) << "the count restarts even though nothing was added";
  EXPECT_EQ(file_games()[5], after);
  frames(1);
  EXPECT_FALSE(run().files().exists("/snapshot_5")) << "the end save takes no picture";
}

TEST_F(SaveTest, PlayedTimeAddsUpOverSaves) {
  // Each save adds the whole seconds since this start and then moves the start to now. The cut-off
  // fractions do not pile up, because one save ends on the same whole second at which the next
  // begins: 30 + 30 = 60.
  g().time_start_sesion = static_cast<int>(run().time());
  float start = run().time();
  advance_to(start + 30);
  root::save_game("auto_save");
  advance_to(start + 60);
  root::save_game("exit_game");
  EXPECT_EQ(current().time_played, 60);
}

TEST_F(SaveTest, PlayedTimeSaturatesAtTheLimit) {
  // Five below the largest int, so adding 60 seconds would overflow; the sum has to stop at
  // 2147483647, in memory and in the file.
  current().time_played = 2147483647 - 5;
  g().time_start_sesion = static_cast<int>(run().time());
  advance_to(run().time() + 60);
  root::save_game("auto_save");
  EXPECT_EQ(current().time_played, 2147483647);
  ASSERT_EQ(file_games().size(), 6u);
  EXPECT_EQ(file_games()[5].time_played, 2147483647);

  Game low;
  low.time_played = -2147483647;
  // The lower end is held as well: -2147483647 - 10 stops at the smallest int. That is written as
  // a subtraction because 2147483648 alone does not fit an int.
  low.save_time_played(-10);
  EXPECT_EQ(low.time_played, -2147483647 - 1);
}

TEST_F(SaveTest, TheAutomaticSaveHappensOnlyWhenNothingStandsAgainstIt) {
  enum Against { nothing, debug, unchanged, director, tree, dead_tree, blocked };
  struct Case {
    Against against;
    int writes;
  };
  // One obstacle per case, and each alone is enough to prevent the write. A dialogue tree whose
  // object is destroyed is no obstacle, although the global still points to it.
  const Case cases[] = {{nothing, 1}, {debug, 0},     {unchanged, 0}, {director, 0},
                        {tree, 0},    {dead_tree, 1}, {blocked, 0}};
  for (const Case& c : cases) {
    // A new run for each case, so that the count of writes starts at 0 and no obstacle is carried
    // over.
    restart({});
    start_game();
    auto* input = add_input_controller();
    // Marks the record as changed; without a change there would be nothing to save, and the
    // `unchanged` case takes the mark away again.
    root::add_event("progress");
    switch (c.against) {
      case debug:
        g().debug_game = true;
        break;
      case unchanged:
        current().set_change(false);
        break;
      case director:
        g().current_cutscene_director = add<testkit::RecordingDirector>("d");
        break;
      case tree:
        g().current_dialog_tree = add<game::Dialog_tree>("t");
        break;
      case dead_tree: {
        auto* t = add<game::Dialog_tree>("t");
        g().current_dialog_tree = t;
        t->object().destroy();
        break;
      }
      case blocked:
        input->set_Input_blocked(true);
        break;
      case nothing:
        break;
    }
    root::try_auto_save();
    // The save is delayed by 0.1 s: nothing may be written at 0.05 s, and the decision has fallen
    // by 0.15 s. The further second shows that a refused save is dropped and not tried later.
    seconds(0.05f);
    EXPECT_EQ(file_writes(), 0) << "not before 0.1 s";
    seconds(0.1f);
    EXPECT_EQ(file_writes(), c.writes) << "case " << c.against;
    seconds(1);
    EXPECT_EQ(file_writes(), c.writes) << "no retry, case " << c.against;
  }
}

TEST_F(SaveTest, SlotsAreManagedWithoutTouchingTheFile) {
  root::add_event("slot5");
  saveload_bh::Save();
  // Taken as the reference: starting and deleting slot 2 below must change the slots in memory
  // only.
  auto bytes = run().files().read(kSaveFile);

  saveload_bh::start_game(2);
  root::add_event("slot2");
  saveload_bh::delete_file(2);
  EXPECT_FALSE(current().get_event("slot2"));
  EXPECT_EQ(run().files().read(kSaveFile), bytes);

  // Not one of the six records, so choosing it leaves slot 2 current. A reference into savedGames
  // selects the index of that very record.
  Game stranger;
  saveload_bh::select_file(stranger);
  EXPECT_EQ(saveload_bh::state().current_save, 2);
  saveload_bh::select_file(saveload_bh::state().savedGames[4]);
  EXPECT_EQ(saveload_bh::state().current_save, 4);

  // The two values just outside 0 to 5, and one far away. Each call has to leave the selection at
  // 4.
  for (int bad : {-1, 6, 99}) {
    saveload_bh::start_game(bad);
    saveload_bh::delete_file(bad);
    saveload_bh::load_game(bad);
    saveload_bh::save_game(bad);
    EXPECT_EQ(saveload_bh::state().current_save, 4) << bad;
  }

  // `actualgame` is a record outside the slots here. save_game(1) puts it into slot 1 and writes
  // the file, and load_game(5) makes it show slot 5's progress.
  saveload_bh::start_new_game();
  saveload_bh::state().actualgame->add_event("spare");
  saveload_bh::save_game(1);
  EXPECT_TRUE(file_games()[1].get_event("spare"));
  saveload_bh::load_game(5);
  EXPECT_TRUE(saveload_bh::state().actualgame->get_event("slot5"));
}

TEST_F(SaveTest, LoadingASavedSlotLeavesItUnchanged) {
  root::add_event("a");
  root::save_game("auto_save");
  // Wipes the slots in memory, so the event found after Load can only have come from the file.
  saveload_bh::state().savedGames.assign(6, Game());
  saveload_bh::Load();
  EXPECT_TRUE(current().get_event("a"));
  EXPECT_FALSE(current().change) << "the automatic save after loading writes nothing";
  EXPECT_TRUE(log().contains("loading from: /quillMere_murkmoorKeep_.gd"));
}

TEST_F(SaveTest, AShortFileKeepsItsRecordsAndEveryStoryCallStaysInRange) {
  std::vector<Game> four(4);
  // Placed in the last of the four records, to show that the whole short list is kept before fresh
  // slots fill it up to six.
  four[3].add_event("kept");
  ASSERT_TRUE(run().files().write(kSaveFile, game::encode_save_list(four)));
  saveload_bh::Load();
  ASSERT_EQ(saveload_bh::state().savedGames.size(), 6u);
  EXPECT_TRUE(saveload_bh::state().savedGames[3].get_event("kept"));
  // Slot 5 stays current although the file holds only slots 0 to 3, so the filling up is what
  // makes the next story call valid.
  EXPECT_EQ(saveload_bh::state().current_save, 5);
  root::add_event("new");  // the current slot exists
  EXPECT_TRUE(current().get_event("new"));

  ASSERT_TRUE(run().files().write(kSaveFile, game::encode_save_list({})));
  saveload_bh::Load();
  EXPECT_EQ(saveload_bh::state().savedGames.size(), 6u);
  // The event was in slot 5 before this second Load, so the slots are replaced by fresh ones and
  // not left as they were.
  EXPECT_FALSE(root::get_event("new"));
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheSlotsStayFresh) {
  std::vector<Game> games(6);
  games[0].add_event("precious");
  std::vector<std::uint8_t> good = game::encode_save_list(games);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* aside;
  };
  // The first half of a valid file: it begins correctly and breaks off, whereas the junk below is
  // wrong from the first byte.
  std::vector<std::uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
  std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
  // The order matters: the first case has already taken the name ".damaged", so the second file
  // gets a number and does not overwrite it.
  const Case cases[] = {{"cut", cut, "/quillMere_murkmoorKeep_.gd.damaged"},
                        {"junk", junk, "/quillMere_murkmoorKeep_.gd.damaged1"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(run().files().write(kSaveFile, c.bytes));
    saveload_bh::Load();
    EXPECT_EQ(saveload_bh::state().savedGames, std::vector<Game>(6)) << c.what;
    // Moved and not copied, so the next save finds the name free.
    EXPECT_FALSE(run().files().exists(kSaveFile)) << c.what;
    EXPECT_EQ(run().files().read(c.aside), c.bytes) << c.what << ": kept whole";
    EXPECT_TRUE(log().contains(std::string("kept as ") + c.aside)) << c.what;
  }
  // The next save writes a new file and leaves the damaged ones alone.
  root::save_game("auto_save");
  EXPECT_EQ(file_games().size(), 6u);
  EXPECT_EQ(run().files().read("/quillMere_murkmoorKeep_.gd.damaged"), cut);
}

TEST_F(SaveTest, AFileThatCannotBeReadIsSetAsideToo) {
  root::save_game("auto_save");
  // Read before the fault is set, as the fault would hit this read too.
  auto bytes = run().files().read(kSaveFile);
  run().files().inject(platform::FileFault::read_error, kSaveFile);
  saveload_bh::Load();
  EXPECT_TRUE(log().contains("could not be read"));
  // The contents arrive complete under the new name even though they could not be read.
  EXPECT_EQ(run().files().read("/quillMere_murkmoorKeep_.gd.damaged"), bytes);
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldFileWhole) {
  root::add_event("first");
  ASSERT_TRUE(saveload_bh::Save());
  auto before = run().files().read(kSaveFile);
  root::add_event("second");
  run().files().inject(platform::FileFault::disk_full, kSaveFile);
  // Save reports the failure, and the previous contents, with only "first" in them, must still be
  // there byte for byte.
  EXPECT_FALSE(saveload_bh::Save());
  EXPECT_EQ(run().files().read(kSaveFile), before);
}

TEST_F(SaveTest, AFailedWriteKeepsTheChangedMarkUntilASaveGetsThrough) {
  add_input_controller();
  root::add_event("progress");
  // Two writes fail, one for each attempt of the loop.
  run().files().inject(platform::FileFault::disk_full, kSaveFile, 2);
  for (int attempt = 0; attempt < 2; ++attempt) {
    root::try_auto_save();
    seconds(0.2f);
    // The mark has to survive a failure, because an unchanged game is not saved automatically and
    // the progress would never be tried again.
    EXPECT_TRUE(current().change) << "attempt " << attempt;
  }
  EXPECT_EQ(file_writes(), 0);
  EXPECT_EQ(log().count("the game could not be saved"), 1) << "logged once, not per attempt";

  // The end screen's save leaves the mark as it was, written or not.
  run().files().inject(platform::FileFault::write_failure, kSaveFile);
  root::save_game("end");
  EXPECT_TRUE(current().change);

  // No fault is left by now, so this attempt writes the file, and only then is the mark cleared.
  root::try_auto_save();
  seconds(0.2f);
  EXPECT_FALSE(current().change);
  EXPECT_EQ(file_writes(), 1);
  ASSERT_EQ(file_games().size(), 6u);
  EXPECT_TRUE(file_games()[5].get_event("progress"));

  // A later failure is news again.
  root::add_event("more");
  run().files().inject(platform::FileFault::write_failure, kSaveFile);
  root::save_game("exit_game");
  EXPECT_TRUE(current().change);
  // The message comes once per run of failures; the successful save in between allowed the second
  // one.
  EXPECT_EQ(log().count("the game could not be saved"), 2);
}

TEST_F(SaveTest, SlotPicturesComeBackAsSprites) {
  EXPECT_EQ(saveload_bh::get_snapshot(2), nullptr);
  saveload_bh::take_snapshot(2);
  frames(1);
  // The rectangle gives only the position. Its width and height are 0, and the sprite takes the
  // size of the picture instead.
  auto sprite = saveload_bh::get_snapshot(2, {7, 9, 0, 0});
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, 1920);
  EXPECT_EQ(sprite->height, 1080);
  EXPECT_EQ(sprite->x, 7);
  EXPECT_EQ(sprite->y, 9);
  EXPECT_EQ(sprite->pixels_per_unit, 60);
  EXPECT_EQ(sprite->pivot, (platform::Vec2{0.5f, 0.5f}));

  ASSERT_TRUE(run().files().write("/snapshot_3", std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(saveload_bh::get_snapshot(3), nullptr) << "an unreadable picture is none";
}

// Each slot's picture shows its own scene: the sprites in colours of their own and
// the interface, at the screen's size, which the slot picture takes.
TEST_F(SaveTest, SlotPicturesOfTwoScenesDiffer) {
  platform::RenderSystem& render = run().render();
  for (const char* sprite : {"bedroom/background", "castle/front"})
    render.register_sprite(sprite, 1920, 1080, 108);
  render.register_sprite("cid", 120, 240, 108);
  auto scene = [&](const std::string& name, const char* background, bool panel) {
    // Captures by value, because the scene is built later, at load, when the arguments of the
    // outer lambda are gone.
    run().scenes().register_scene(name, [=](platform::Run& r) {
      r.create_object("background")
          ->add_component<platform::SpriteRenderer>()
          ->set_sprite(r.render().find_sprite(background));
      platform::Object* cid = r.create_object("cid");
      cid->set_position({panel ? 2.0f : -3.0f, -1, -1});
      cid->add_component<platform::SpriteRenderer>()->set_sprite(r.render().find_sprite("cid"));
      // The bedroom stays without an interface, so the two scenes differ in the background, in
      // where the figure stands and in the panel with its text.
      if (!panel) return;
      platform::Object* ui = r.create_object("ui");
      ui->add_component<platform::Canvas>();
      auto* box = r.create_object("panel", ui)->add_component<platform::UiImage>();
      box->set_size(600, 200);
      box->set_color({0.1f, 0.1f, 0.2f, 1});
      auto* line = r.create_object("line", ui)->add_component<platform::UiText>();
      line->set_size(600, 200);
      line->set_font_size(40);
      line->set_color({1, 1, 1, 1});
      line->set_text("Another gloomy night.");
    });
  };
  scene("bedroom", "bedroom/background", false);
  scene("castle", "castle/front", true);
  for (const char* name : {"bedroom", "castle"}) {
    run().scenes().load(name);
    until([&] { return run().scenes().active_scene_name() == name; });
    saveload_bh::take_snapshot(name == std::string("bedroom") ? 0 : 1);
    // The picture is taken during this frame, so it must run before the next scene is loaded.
    frames(1);
  }

  platform::SpriteRef first = saveload_bh::get_snapshot(0), second = saveload_bh::get_snapshot(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (const auto& picture : {first, second}) {
    EXPECT_EQ(picture->width, run().config().screen_width);
    EXPECT_EQ(picture->height, run().config().screen_height);
    // Packs red, green and blue of each pixel into one number and leaves alpha out. A picture in
    // which nothing was drawn would yield a single value.
    std::set<std::uint32_t> colours;
    const auto& rgba = picture->image->rgba;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
      colours.insert(rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16);
    EXPECT_GE(colours.size(), 2u) << picture->name << " is one plain colour";
  }
  EXPECT_NE(first->image->rgba, second->image->rgba);
}

}  // namespace

namespace {

// On disk the file is replaced whole through a temporary file, which never stays behind.
class SaveOnDiskTest : public testkit::GameTest {
 protected:
  // Static, because it runs as the argument of the base constructor, before the fixture's own
  // members exist. Process id and test name give each test its own directory.
  static platform::RunConfig on_disk() {
    platform::RunConfig c;
    c.data_dir = std::filesystem::temp_directory_path() /
                 ("murkmoor_save_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(c.data_dir);
    return c;
  }
  SaveOnDiskTest() : GameTest(on_disk()) {}
  ~SaveOnDiskTest() override { std::filesystem::remove_all(dir); }
  void SetUp() override {
    // Kept in the fixture so that the path is still at hand when the test restarts the run and
    // when the destructor cleans up.
    dir = run().config().data_dir;
    start_game();
  }
  std::filesystem::path dir;
};

TEST_F(SaveOnDiskTest, TheFileIsReplacedWholeAndSurvivesARestart) {
  root::add_event("first");
  ASSERT_TRUE(saveload_bh::Save());
  root::add_event("second");
  // Fails the next write only; the Save after it succeeds. The failed one is the likelier to leave
  // a temporary file, so the listing comes after both.
  run().files().inject(platform::FileFault::write_failure, kSaveFile);
  EXPECT_FALSE(saveload_bh::Save());
  ASSERT_TRUE(saveload_bh::Save());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"quillMere_murkmoorKeep_.gd"}) << "no temporary left";

  // Only the directory is set; calling on_disk() again would delete the file that the restart has
  // to find.
  platform::RunConfig again;
  again.data_dir = dir;
  restart(again);
  start_game();
  // "second" was in memory when the first write failed, and it reached the disk with the repeated
  // Save.
  EXPECT_TRUE(saveload_bh::state().savedGames[5].get_event("second"));
}

}  // namespace
