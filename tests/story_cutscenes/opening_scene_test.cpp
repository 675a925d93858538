// The opening scene in the bedroom: every step in order with its lines and
// speakers, the pauses, the hand-over to the first title card, and no opening
// in a game that has already seen it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/floating_text.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/physics/polygon_collider.h"
#include "platform/ui/ui_text.h"
#include "story_cutscenes/opening/opening_scene.h"
#include "support/game_fixture.h"

namespace {

// One record for each run of the opening function, kept in play order. The values are copies, so a
// test can still compare them after the scene change has removed Cid and the camera.
struct Step {
  int step = 0;
  float time = 0;
  std::vector<std::string> lines;  // "key speaker anim" handed over by the step
  // As the step leaves them (the last step's scene change takes them away later).
  platform::Vec3 cid_at;
  float cid_angle = 0;
  bool framed_on_cid = false;
  float zoom = 0;
};

// SetUp installs the recording wrapper before build creates the director, so the very first step
// is caught too. The wrapper reads through player, camera and camera_view, which stay null until
// build fills them; each test therefore calls build before it runs a frame.
class Opening : public testkit::GameTest {
 protected:
  void SetUp() override {
    // Both scenes are registered with empty builders: the bedroom's contents come from build, and
    // the title card only has to become the active scene for the tests to see the hand-over.
    for (const char* scene : {"cid_bedroom", "part1_title"})
      run().scenes().register_scene(scene, [](platform::Run&) {});
    start_game();
    run().scenes().load("cid_bedroom");
    // The load has to finish first, so that build adds its objects to the bedroom once it is the
    // current scene.
    until([&] { return !run().scenes().loading(); });
    // Every step runs the opening and is recorded with the lines it handed over.
    game::cutscene_director::set_opening_scene([this](game::cutscene_director& d, int step) {
      // Emptied before the step runs, so what the list holds afterwards was added by this step
      // alone. Without this, a step that adds no lines could be recorded with those of the step
      // before it.
      d.list_talk.clear();
      game::opening_scene(d, step);
      Step s;
      s.step = step;
      s.time = run().time();
      s.cid_at = player->object().position();
      s.cid_angle = player->direction_angle;
      s.framed_on_cid = camera->camera_target.get() == &player->camera_properties->object();
      s.zoom = camera_view->orthographic_size();
      for (const game::Talk_item& t : d.list_talk) {
        // Speakers are told apart by identity, not by name. An actor that is neither this director
        // nor Cid becomes "other", which matches none of the expected lines and so fails the
        // comparison.
        std::string who = t.actor.get() == static_cast<game::Italkable*>(&d) ? "director"
                          : t.actor.get() == player                          ? "player"
                                                                             : "other";
        s.lines.push_back(t.dialog + " " + who + " " + t.talk_animation);
      }
      steps.push_back(s);
    });
  }

  // The bedroom: floor, Cid, camera, line labels, the catcher and the director.
  void build() {
    platform::Run::BuildScope scope(run());
    platform::Object* floor = run().create_object("floor");
    auto* outline = floor->add_component<platform::PolygonCollider>();
    outline->set_outline_count(1);
    // The floor spans x from -5 to 5 and y from -2 to 2, so Cid's start at (-3, 0), the three way
    // points and the door at (-4, 1.5) all lie inside the outline that the path grid uses.
    outline->set_outline(0, {{-5, -2}, {5, -2}, {5, 2}, {-5, 2}});
    auto* grid = floor->add_component<game::NodeGrid>();
    grid->grid_collider = outline;
    grid->node_distance = 0.5f;

    platform::Object* cid = run().create_object("cid");
    cid->set_tag("Player");
    cid->set_position({-3, 0, 0});
    player = cid->add_component<game::Game_Character>();
    player->PathFinder = grid;
    platform::Object* framing = run().create_object("framing", cid);
    // Differs on purpose from the camera's starting size of 5 set below: a zoom of 4.2 in a record
    // can then only mean that this framing was applied.
    framing->add_component<game::camera_position>()->new_zoom = 4.2f;
    player->camera_properties = framing->get_component<game::camera_position>();

    platform::Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->set_position({0, 0, -10});
    camera_view = cam->add_component<platform::Camera>();
    camera_view->set_orthographic_size(5);
    camera = cam->add_component<game::camera_movement>();

    manager = run().create_object("lines")->add_component<game::floating_text_manager>();
    manager->txt_player = label("txt_player");
    manager->txt_mouse = label("txt_mouse");
    for (int i = 0; i < 3; ++i)
      manager->txt_extra.push_back(label("txt_extra" + std::to_string(i)));
    add_input_controller();

    platform::Object* way = run().create_object("way");
    // The rotation given to a point is what the facing checks compare with. The three steps have
    // different ones, 90, 180 and 0, so a recorded angle tells which of them Cid turned like.
    auto point = [&](const char* name, platform::Vec3 at, float rotation) {
      platform::Object* o = run().create_object(name, way);
      o->set_position(at);
      o->set_rotation(rotation);
      return o;
    };
    director = run().create_object("director")->add_component<game::cutscene_director>();
    director->step1 = point("step1", {2, 0, 0}, 90);
    director->step2 = point("step2", {2, 1, 0}, 180);
    director->step3 = point("step3", {-1, 0, 0}, 0);
    director->talk_center = point("door", {-4, 1.5f, 0}, 0);
  }

  game::floating_text* label(const std::string& name) {
    platform::Object* o = run().create_object(name);
    // Scales the large text box down to world size: 2000 * 0.01 makes it 20 units wide and high,
    // and the font size of 100 comes to 1 unit.
    o->set_local_scale({0.01f, 0.01f, 1});
    auto* text = o->add_component<platform::UiText>();
    text->set_size(2000, 2000);
    text->set_font_size(100);
    return o->add_component<game::floating_text>();
  }

  // Searches by step number, since sub-steps such as 301 and 401 make the number useless as an
  // index. Gives the first matching record, or null when the step has not run; the pointer is
  // valid only until the next step is appended.
  const Step* find(int n) const {
    for (const Step& s : steps)
      if (s.step == n) return &s;
    return nullptr;
  }
  // Both steps must have run already, as the two results are used without a null check. The time
  // is taken right after each step returns, so the gap runs from one step's start to the other's.
  float gap(int from, int to) const { return find(to)->time - find(from)->time; }
  std::string scene() { return run().scenes().active_scene_name(); }

  std::vector<Step> steps;
  game::Game_Character* player = nullptr;
  game::camera_movement* camera = nullptr;
  platform::Camera* camera_view = nullptr;
  game::floating_text_manager* manager = nullptr;
  game::cutscene_director* director = nullptr;
};

// Both ends are included: player_lines(27, 29) gives three entries, intro_movie_27 to
// intro_movie_29, each followed by the speaker and the animation in the form the recorder writes.
std::vector<std::string> player_lines(int from, int to, const char* anim = "talk") {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i)
    out.push_back("intro_movie_" + std::to_string(i) + " player " + anim);
  return out;
}

TEST_F(Opening, PlaysEveryStepWithItsLinesAndEndsOnTheFirstCard) {
  build();
  frames(1);
  // One frame is enough for the event, the current director and the input block to be in place, so
  // the game counts the intro as seen from its start and not from its end.
  EXPECT_TRUE(current().get_event("cid_intro"));
  EXPECT_EQ(g().current_cutscene_director.get(), director);
  EXPECT_TRUE(game::root::Input_blocked());

  // Lines run their full length here, hence the high frame limit. The checks after this read only
  // the recorded steps, as the bedroom's objects may be gone by then.
  until([&] { return scene() == "part1_title"; }, 20000);
  std::vector<int> order;
  for (const Step& s : steps) order.push_back(s.step);
  // Comparing the whole list also catches a step that runs twice or out of turn, which looking up
  // single steps would miss.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 301, 4, 401, 5, 6, 7, 8, 9, 10}));

  EXPECT_EQ(find(3)->lines, player_lines(1, 1));
  EXPECT_EQ(find(4)->lines, player_lines(2, 2));
  EXPECT_EQ(find(5)->lines, player_lines(3, 3));
  const std::vector<const char*> agenda = {
      "talk_notes_read", "talk_notes_read", "talk_notes_check", "talk_notes",
      "talk_notes",      "talk_notes_read", "talk_notes",       "talk_notes",
      "talk_notes",      "talk_notes",      "talk_notes_read",  "talk_notes",
      "talk_notes",      "talk_notes",      "talk_notes_read",  "talk_notes"};
  std::vector<std::string> step7;
  // Index 0 gives intro_movie_4 and index 15 gives intro_movie_19, so step 7 stops right before
  // the line that opens step 8, intro_movie_20.
  for (int i = 0; i < 16; ++i)
    step7.push_back("intro_movie_" + std::to_string(i + 4) + " player " + agenda[i]);
  EXPECT_EQ(find(7)->lines, step7);
  EXPECT_EQ(find(8)->lines, (std::vector<std::string>{
                                "intro_movie_20 director talk", "intro_movie_21 player talk",
                                "intro_movie_22 player talk", "intro_movie_23 player talk",
                                "intro_movie_24 director talk", "intro_movie_25 director talk",
                                "intro_movie_26 director talk"}));
  EXPECT_EQ(find(9)->lines, player_lines(27, 29));

  // Cid walked to the first way point and faced like it at the end.
  EXPECT_NEAR(find(3)->cid_at.x, 2.0f, 0.3f);
  EXPECT_FLOAT_EQ(find(9)->cid_angle, 90.0f);
  EXPECT_FLOAT_EQ(find(8)->cid_angle, 0.0f);
  EXPECT_FLOAT_EQ(find(4)->cid_angle, 180.0f);
  // The scene change cleaned the sequence away.
  EXPECT_EQ(g().current_cutscene_director.get(), nullptr);
}

TEST_F(Opening, TimedStepsAndPausesHoldEvenWhenEveryLineIsSkipped) {
  build();
  frames(1);
  // Skips on every frame in which a line plays, so the lines take almost no time and the pauses
  // have to hold by themselves. The limit of 200 seconds of game time ends the loop if the opening
  // gets stuck, and the assertion after it reports that.
  while (scene() != "part1_title" && run().time() < 200) {
    if (manager->talking) manager->skip_to_next_item();
    frames(1);
  }
  ASSERT_EQ(scene(), "part1_title");
  // Steps can start only on a frame, so a pause may be off by up to about a frame; the tolerance
  // of one and a half frames allows for that and still catches a pause that is left out.
  const float frame = run().delta_time();
  struct Pause {
    int from, to;
    float seconds;
  };
  for (const Pause& p :
       {Pause{1, 2, 2.0f}, Pause{301, 4, 0.2f}, Pause{401, 5, 0.5f}, Pause{6, 7, 1.0f}})
    EXPECT_NEAR(gap(p.from, p.to), p.seconds, 1.5f * frame) << p.from << " -> " << p.to;
}

// Step 9 must not be framed on Cid yet, which proves that step 10 makes the change. The zoom is
// recorded as soon as the step returns, so it has to be at 4.2 by then, not still on its way
// there.
TEST_F(Opening, TheLastStepFramesCidAndFadesToTheCard) {
  build();
  frames(1);
  until([&] { return find(10) != nullptr; }, 20000);
  EXPECT_FALSE(find(9)->framed_on_cid);
  EXPECT_TRUE(find(10)->framed_on_cid);
  EXPECT_FLOAT_EQ(find(10)->zoom, 4.2f);
}

TEST_F(Opening, AGameThatSawItEntersTheBedroomFree) {
  // Added before build, because the director decides in its first frames whether to play; the
  // first test finds the opening under way after a single frame.
  current().add_event("cid_intro");
  build();
  frames(3);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(g().current_cutscene_director.get(), nullptr);
  EXPECT_FALSE(game::root::Input_blocked());
  // Ten more seconds make sure that the opening is not merely late.
  seconds(10);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(scene(), "cid_bedroom");
}

}  // namespace
