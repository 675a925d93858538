// A content folder: scenes by file name, templates and manifests by resource path,
// the first scene from content.json; a refused file leaves the rest loading.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/core/object.h"
#include "platform/render/render_system.h"
#include "platform/scene_data/content_folder.h"
#include "scene_data/sd_components.h"
#include "support/run_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives each test a content folder of its own on disk, under the build directory and named after
// the running test, so two tests of this fixture do not write over each other's files. SetUp fills
// the folder with a set that loads without errors; a test then adds or overwrites files through
// write, and only after that calls platform::load_content on dir_.
class ContentFolder : public testkit::RunTest {
 protected:
  // FolderLevelFaults calls this again before each case to get the healthy folder back, so it must
  // stay repeatable. It does not call the base class's SetUp: anything put there would not run for
  // these tests.
  void SetUp() override {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "content_folder" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Removing the folder first matters for the repeated calls: without it the resources/x.json of
    // one case would still be there in the next, and its error could come first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write("content.json", R"({"first_scene": "hall"})");
    write("scenes/hall.json", R"({"objects": [{"name": "lamp"}]})");
    write("scenes/yard.json", R"({"objects": [{"name": "tree"}]})");
    // Sits beside the scenes without being one. The exact scene lists and the empty error list in
    // the tests prove that a .txt file is passed over, not refused.
    write("scenes/notes.txt", "not a scene");
    write("resources/templates/door.json",
          R"({"kind": "template", "objects": [{"name": "door", "children": [{"name": "knob"}]}]})");
    write("resources/clips.json", R"({"kind": "clips", "clips": [
        {"path": "sounds/creak", "length": 1.5}, {"path": "sounds/step", "length": 0.25}]})");
    write("resources/sprites.json",
          R"({"kind": "sprites", "sprites": [{"name": "ui/button", "width": 128, "height": 48}]})");
    // The controller and the template share the file name door.json; the folder in the resource
    // path, anim/door against templates/door, keeps them apart.
    write("resources/anim/door.json", R"({"kind": "animator_controller", "layers": [
        {"name": "Base", "states": [{"name": "shut", "length": 1}]}]})");
    // A scene whose fields name a clip and a sprite from the manifests.
    write("scenes/porch.json", R"({"objects": [{"name": "bell", "components": [
        {"class": "AudioSource", "clip": "sounds/creak"},
        {"class": "SpriteRenderer", "sprite": "ui/button"}]}]})");
  }
  // Creates the parent folders first because std::ofstream does not. An existing file is replaced,
  // which is how cases spoil content.json. The stream is a temporary, so the text is flushed and
  // the file closed before the next statement loads it.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
  }
  fs::path dir_;
};

TEST_F(ContentFolder, RegistersScenesTemplatesAndManifests) {
  auto report = platform::load_content(run(), dir_);
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  EXPECT_EQ(report.first_scene, "hall");
  // ElementsAre fixes the order too: the files were written as hall, yard, porch, and the names
  // are expected sorted.
  EXPECT_THAT(report.scenes, ElementsAre("hall", "porch", "yard"));
  EXPECT_THAT(report.templates, ElementsAre("templates/door"));
  EXPECT_THAT(report.controllers, ElementsAre("anim/door"));
  // Manifests are reported by file name with the extension, while templates and controllers lose
  // theirs. What a manifest holds is looked up by the entry's own path or name, such as
  // sounds/creak.
  EXPECT_THAT(report.manifests, ElementsAre("clips.json", "sprites.json"));
  ASSERT_TRUE(run().audio().find("sounds/creak"));
  EXPECT_EQ(run().audio().find("sounds/creak")->length, 1.5f);
  ASSERT_TRUE(run().render().find_sprite("ui/button"));
  EXPECT_EQ(run().render().find_sprite("ui/button")->width, 128.0f);
  EXPECT_TRUE(run().animation().find("anim/door"));

  // Loads a scene other than first_scene, by its file name; the frames run before the lookup give
  // the load time to happen.
  run().scenes().load("yard");
  frames(2);
  EXPECT_NE(run().find("tree"), nullptr);
  platform::Object* door = run().scenes().instantiate("templates/door");
  ASSERT_TRUE(door);
  EXPECT_NE(door->find_child("knob"), nullptr);
}

TEST_F(ContentFolder, ARefusedFileIsLoggedAndTheRestStillLoads) {
  write("scenes/broken.json", R"({"objects": [{"name": "x", "components": [{"class": "Nope"}]}]})");
  write("resources/more_clips.json",
        R"({"kind": "clips", "clips": [{"path": "../up", "length": 1}]})");
  // Well formed, and refused only because no manifest lists sounds/missing. The same field in
  // porch.json is accepted, so manifests must be registered before scenes are checked.
  write("scenes/quiet.json", R"({"objects": [{"name": "bell", "components": [
        {"class": "AudioSource", "clip": "sounds/missing"}]}]})");
  auto report = platform::load_content(run(), dir_);
  // Exactly three errors in this order: the resource file comes before the scenes although it was
  // written second. A refused file that gave a second message would fail here.
  EXPECT_THAT(
      report.errors,
      ElementsAre(HasSubstr("resources/more_clips.json: clips[0]: resource path '../up'"),
                  HasSubstr("scenes/broken.json: object 'x', component 'Nope'"),
                  HasSubstr("scenes/quiet.json: object 'bell', component 'AudioSource', field "
                            "'clip': no audio clip at 'sounds/missing'")));
  EXPECT_THAT(report.scenes, ElementsAre("hall", "porch", "yard"));
  EXPECT_FALSE(run().scenes().has_scene("broken"));
  // The refused clip manifest does not take the clips of the good one with it.
  EXPECT_TRUE(run().audio().find("sounds/creak"));
  EXPECT_TRUE(log().contains("unknown class 'Nope'"));
  run().scenes().load("broken");  // not registered: logged, not hung on
  frames(2);
  EXPECT_EQ(run().scenes().active_scene_name(), "");
}

TEST_F(ContentFolder, FolderLevelFaults) {
  // One way to spoil the healthy folder: change runs after SetUp and before the load, and message
  // need only be a part of the first error.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"first scene missing", [&] { write("content.json", R"({"first_scene": "attic"})"); },
       "content.json: first scene 'attic' is not among the loaded scenes"},
      {"bad content.json", [&] { write("content.json", "{\"first_scene\": }"); },
       "content.json: bad JSON at line 1"},
      {"resource without a kind", [&] { write("resources/x.json", "{}"); },
       "resources/x.json: 'kind' must name what the file holds"},
      {"unknown kind", [&] { write("resources/x.json", R"({"kind": "movie"})"); },
       "resources/x.json: unknown kind 'movie'"},
      {"bad sprite manifest",
       [&] { write("resources/x.json", R"({"kind": "sprites", "sprites": [{"name": 3}]})"); },
       "resources/x.json: sprites[0]: needs a text \"name\""},
      {"bad controller",
       [&] {
         // The misspelt key is refused, but the expected text stops after the file name, so the
         // controller parser's wording may change freely.
         write("resources/x.json", R"({"kind": "animator_controller", "layers": [{"nme": 1}]})");
       },
       "resources/x.json: "},
      {"clip manifest nested deeper than any content needs",
       [&] {
         // The brackets balance, so depth is the one defect. The text before them is 28 characters
         // long and opens two levels, the object and its list. Bracket k stands at column 28 + k
         // and opens level 2 + k, so k = 255 opens level 257 at column 283, the first past 256.
         write("resources/x.json", R"({"kind": "clips", "clips": [)" + std::string(100000, '[') +
                                       std::string(100000, ']') + "]}");
       },
       "resources/x.json: bad JSON at line 1, column 283: lists and objects nested deeper than "
       "256 levels"},
      {"controller nested deeper than any content needs",
       [&] {
         // The same limit reached through objects instead of lists, in a file of another kind. The
         // innermost 1 and the matching closing braces keep the JSON otherwise valid.
         std::string deep;
         for (int i = 0; i < 100000; ++i) deep += R"({"a": )";
         write("resources/x.json", R"({"kind": "animator_controller", "layers": )" + deep + "1" +
                                       std::string(100000, '}') + "}");
       },
       "resources/x.json: bad JSON at line 1, column "},
      {"template refused by its check",
       [&] {
         write("resources/x.json",
               R"({"kind": "template", "objects": [{"name": "t", "position": "up"}]})");
       },
       "resources/x.json: object 't', field 'position'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Order matters from here: restore the folder, spoil it, restart the run so a case does not
    // lean on what the one before registered, then load.
    SetUp();
    c.change();
    restart({});
    auto report = platform::load_content(run(), dir_);
    // Must stop the test when it fails, since front() on an empty vector is undefined.
    ASSERT_FALSE(report.errors.empty());
    EXPECT_THAT(report.errors.front(), HasSubstr(c.message));
  }
  restart({});
  // A folder that does not exist gives a single error, not one for each thing that could not be
  // found in it.
  auto report = platform::load_content(run(), dir_ / "nowhere");
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_THAT(report.errors[0], HasSubstr("not a content folder"));
}

}  // namespace
