// Walking a found path, arrival, and facing in eight directions.
#include <gtest/gtest.h>

#include <set>

#include "character_kit.h"
#include "engine/root/root.h"

namespace {

using charkit::CharacterTest;
using platform::Vec3;

class CharacterWalking : public CharacterTest {};

// Frames are 1/64 s: one frame at speed 8 covers 0.125 at full scale.
TEST_F(CharacterWalking, StepLengthFollowsSpeedAndLocalHeightScale) {
  struct Case {
    float scale_y, speed, step;
  };
  // The rows vary one factor at a time: half the height gives 0.5 * 8 / 64 = 0.0625, and triple
  // speed gives 24 / 64 = 0.375.
  for (const Case& c : {Case{1, 8, 0.125f}, Case{0.5f, 8, 0.0625f}, Case{1, 24, 0.375f}}) {
    game::NodeGrid* grid = add_floor();
    game::Game_Character* p = add_character("walker", {-2, 0, 0}, grid);
    p->object().set_local_scale({c.scale_y, c.scale_y, 1});
    p->movement_speed = c.speed;
    p->walk_to(Vec3{2, 0, 0}, false);
    ASSERT_TRUE(p->path.has_value());
    // Nine lattice nodes lie between x = -2 and 2, yet the path has two: a straight run is reduced
    // to its ends. The first is where the walker stands, so walking begins with index 1.
    EXPECT_EQ(p->path->size(), 2u);
    EXPECT_EQ(p->nodeIndex, 1);
    frames(1);
    EXPECT_FLOAT_EQ(p->object().position().x, -2 + c.step) << c.scale_y << " " << c.speed;
    EXPECT_TRUE(p->walking);
    EXPECT_TRUE(p->body->get_bool("walking"));
    // Grid and walker are removed so that the next case does not find two floors in the scene.
    grid->object().destroy();
    p->object().destroy();
    frames(1);
  }
}

TEST_F(CharacterWalking, ArrivesOnTheLastNodeThenActsOnTheNextFrame) {
  game::NodeGrid* grid = add_floor();
  game::Game_Character* p = add_character("walker", {-2, 0, 0}, grid);
  charkit::SpyHotspot* h = add_hotspot("chest", {2, 1, 0}, {2, 0, 0}, {2, 1, 0});
  // The action is set before the walk, and passing false to walk_to keeps it pending until
  // arrival.
  p->script_obj_selected = h;
  p->buffered_action = "grab";
  p->walk_to(Vec3{2.1f, 0.1f, 0}, false);  // snaps to the node at (2, 0)
  frames(32);                              // exactly 4 units
  EXPECT_EQ(p->object().position(), (Vec3{2, 0, 0}));
  // Reaching the node and acting on it are separate frames: after frame 32 the walker stands on
  // the goal, and the hotspot is not asked until frame 33.
  EXPECT_EQ(calls.count("chest.choose_action grab"), 0);
  frames(1);
  EXPECT_EQ(calls.count("chest.choose_action grab"), 1);
  EXPECT_FALSE(p->path.has_value());
  EXPECT_FALSE(p->walking);
  EXPECT_FALSE(p->body->get_bool("walking"));
  EXPECT_EQ(p->last_animation, "walk");
  // Facing the hotspot's look point before acting: straight above.
  EXPECT_EQ(p->direction_angle, 0);
}

TEST_F(CharacterWalking, WalkToTheSameNodeArrivesWithoutAStep) {
  game::NodeGrid* grid = add_floor();
  // The start (0.05, 0) and the goal (0.1, 0.1) both snap to the node at (0, 0), so the path is
  // that one node.
  game::Game_Character* p = add_character("walker", {0.05f, 0, 0}, grid);
  charkit::SpyHotspot* h = add_hotspot("lamp", {1, 1, 0}, {0, 0, 0}, {1, 1, 0});
  p->script_obj_selected = h;
  p->buffered_action = "look";
  p->walk_to(Vec3{0.1f, 0.1f, 0}, false);
  ASSERT_EQ(p->path->size(), 1u);
  frames(1);
  EXPECT_EQ(calls.count("lamp.choose_action look"), 1);
  // The walker keeps its offset of 0.05: arriving without a step does not pull it onto the node.
  EXPECT_EQ(p->object().position(), (Vec3{0.05f, 0, 0}));
}

TEST_F(CharacterWalking, DirectorTargetContinuesTheSequenceExactlyOnce) {
  game::NodeGrid* grid = add_floor();
  // With every node blocked the search fails, and a waiting sequence would hang if a failed walk
  // did not count as an arrival.
  for (game::Node& n : grid->nodeGrid) n.walkable = false;  // no route anywhere
  game::Game_Character* p = add_character("walker", {0, 0, 0}, grid);
  auto* director = run().create_object("director")->add_component<charkit::SpyDirector>();
  director->calls = &calls;
  game::root::state().current_cutscene_director = director;
  p->set_as_director_target();
  p->walk_to(Vec3{1, 1, 0}, false);
  // The path exists but is empty. This differs from having no path at all, which is the state of a
  // character that is not walking.
  EXPECT_TRUE(p->path->empty());
  frames(3);
  EXPECT_EQ(calls.count("director.continue_script"), 1);
  EXPECT_FALSE(p->director_target);
  // The first arrival has cleared director_target, so an identical second walk must leave the
  // count at 1.
  p->walk_to(Vec3{1, 1, 0}, false);
  frames(3);
  EXPECT_EQ(calls.count("director.continue_script"), 1);
}

TEST_F(CharacterWalking, WithoutAGridAWalkOnlyClearsThePendingAction) {
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  charkit::SpyHotspot* h = add_hotspot("chest", {2, 1, 0}, {2, 0, 0}, {2, 1, 0});
  p->script_obj_selected = h;
  p->buffered_action = "grab";
  // True asks the walk to drop the pending hotspot and action. That happens even though no grid
  // means no path and no movement.
  p->walk_to(Vec3{2, 0, 0}, true);
  EXPECT_FALSE(p->script_obj_selected);
  EXPECT_EQ(p->buffered_action, "none");
  EXPECT_FALSE(p->path.has_value());
  frames(2);
  EXPECT_EQ(p->object().position(), (Vec3{0, 0, 0}));
}

TEST_F(CharacterWalking, NewWalkReplacesThePathAndCancelStopsWithoutArriving) {
  game::NodeGrid* grid = add_floor();
  game::Game_Character* p = add_character("walker", {-2, 0, 0}, grid);
  charkit::SpyHotspot* h = add_hotspot("chest", {2, 1, 0}, {2, 0, 0}, {2, 1, 0});
  p->walk_to(Vec3{2, 0, 0}, false);
  frames(2);
  p->walk_to(Vec3{-2, 2, 0}, false);
  // After two frames the walker is between nodes. The new path must end at the new goal, y = 2,
  // and not be appended to the old route along y = 0.
  EXPECT_EQ(p->path->back().y, 2);
  EXPECT_TRUE(p->walking);
  // The action is set after the walk began, so there is something pending that a wrongly reported
  // arrival would trigger.
  p->script_obj_selected = h;
  p->buffered_action = "grab";
  p->cancel_walk();
  frames(2);
  EXPECT_EQ(calls.count("chest.choose_action grab"), 0);
  EXPECT_FALSE(p->walking);
}

TEST_F(CharacterWalking, FacingTableFromPoints) {
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  platform::Object* pointer = run().create_object("pointer");
  p->direction_pointer = pointer;
  struct Case {
    Vec3 toward;
    float angle;
    float mirror;
    const char* layer;
  };
  // Angles run counter-clockwise from straight up: left is 90, down 180, right 270, and (1, 1) is
  // 360 - 45 = 315. Angles below 180 mirror the body. The last row looks at the walker's own
  // position and gives 90; the row before it leaves 45, so this is not a leftover.
  for (const Case& c : {Case{{0, 1, 0}, 0, -1, "Back"}, Case{{-1, 0, 0}, 90, -1, "Side"},
                        Case{{0, -1, 0}, 180, 1, "Front"}, Case{{1, 0, 0}, 270, 1, "Side"},
                        Case{{1, 1, 0}, 315, 1, "Side_back"}, Case{{-1, 1, 0}, 45, -1, "Side_back"},
                        Case{{0, 0, 0}, 90, -1, "Side"}}) {
    p->look_at(c.toward);
    EXPECT_EQ(p->direction_angle, c.angle) << c.toward.x << "," << c.toward.y;
    EXPECT_EQ(mirror(p), c.mirror) << c.angle;
    EXPECT_EQ(shown_layer(p), c.layer) << c.angle;
    EXPECT_EQ(pointer->rotation(), c.angle);
  }
}

// Whole-degree band edges, and the halves that round to even.
TEST_F(CharacterWalking, FacingTableFromTurnedObjects) {
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  platform::Object* mark = run().create_object("mark");
  struct Case {
    float angle;
    float mirror;
    const char* layer;
  };
  // The bands after rounding are 0 to 22 back, 23 to 67 side-back, 68 to 157 side, 158 to 202
  // front, 203 to 292 side, 293 to 337 side-back, then back again. 67.5 rounds to 68 and so shows
  // "Side". Between 179 and 180 the layer stays and just the mirror flips.
  for (const Case& c :
       {Case{0, -1, "Back"}, Case{22, -1, "Back"}, Case{23, -1, "Side_back"},
        Case{67, -1, "Side_back"}, Case{67.5f, -1, "Side"}, Case{68, -1, "Side"},
        Case{157, -1, "Side"}, Case{157.5f, -1, "Front"}, Case{158, -1, "Front"},
        Case{179, -1, "Front"}, Case{180, 1, "Front"}, Case{202, 1, "Front"}, Case{203, 1, "Side"},
        Case{292, 1, "Side"}, Case{293, 1, "Side_back"}, Case{337, 1, "Side_back"},
        Case{337.5f, 1, "Back"}, Case{338, 1, "Back"}, Case{359, 1, "Back"}}) {
    mark->set_rotation(c.angle);
    p->copy_direction(mark);
    // Rounding serves the choice of layer alone; direction_angle keeps the exact value, such as
    // 67.5.
    EXPECT_EQ(p->direction_angle, c.angle);
    EXPECT_EQ(mirror(p), c.mirror) << c.angle;
    EXPECT_EQ(shown_layer(p), c.layer) << c.angle;
  }
}

TEST_F(CharacterWalking, MirroringHappensAlsoWithoutLayersAndNoBodyIsLogged) {
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  p->layered_animation = false;
  // Looking down first sets the mirror to 1, so the -1 checked below must come from the second
  // look.
  p->look_at(Vec3{0, -1, 0});
  p->look_at(Vec3{-1, 0, 0});
  EXPECT_EQ(mirror(p), -1);
  EXPECT_EQ(shown_layer(p), "Front+Back+Side+Side_back");  // weights untouched

  // This character has no body at all. Both calls must log and return, and the failed animation
  // must not be remembered as the last one.
  game::Game_Character* bare = run().create_object("bare")->add_component<game::Game_Character>();
  bare->look_at(Vec3{1, 0, 0});
  bare->animate("grab");
  EXPECT_TRUE(log().contains("body missing"));
  EXPECT_TRUE(log().contains("no animator found"));
  EXPECT_EQ(bare->last_animation, "none");
}

TEST_F(CharacterWalking, LookFollowTargetTurnsOnlyWhileStanding) {
  game::NodeGrid* grid = add_floor();
  game::Game_Character* p = add_character("walker", {0, 0, 0}, grid);
  platform::Object* friend_ = run().create_object("friend");
  friend_->set_position({-1, 0, 0});
  p->set_look_follow_target(friend_);
  frames(1);
  EXPECT_EQ(p->direction_angle, 90);
  // The default speed covers 0.25 in two frames. From (0, -0.25) the friend would be at about 76
  // degrees, so 180 shows that the walking direction wins over the follow target.
  p->walk_to(Vec3{0, -2, 0}, false);
  frames(2);
  EXPECT_EQ(p->direction_angle, 180);
}

}  // namespace
