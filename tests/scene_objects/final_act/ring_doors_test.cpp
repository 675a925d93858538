// The castle's ring of rooms, by taps on the shipped rooms: each revolving door
// leads to its neighbour in the ring (treasure room, library, laboratory), the
// player arrives at the far door's spawn point, the passage is recorded, and a
// door first shows its own name, then its destination's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "scene_objects/evil_castle/Int_door_evilcastle.h"
#include "support/shipped_scene.h"
#include "support/test_names.h"

namespace {

struct Passage {
  const char* scene;
  const char* door;
  const char* destination;
  const char* spawn;
  const char* event;
};

class RingDoors : public testkit::ShippedSceneTest,
                  public ::testing::WithParamInterface<Passage> {};

TEST_P(RingDoors, LeadToTheNeighbourAtItsFarDoorAndRecordThePassage) {
  const Passage p = GetParam();
  enter_scene({p.scene, "door_left"});
  hold_off_vigo();
  auto* door = on<game::Int_door_evilcastle>(p.door);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->door_destination, p.destination);
  EXPECT_EQ(door->door_start_step_name, p.spawn);
  EXPECT_EQ(hover_name(p.door), "Open") << "not passed through yet: its own name";
  ASSERT_TRUE(tap(p.door));
  ASSERT_TRUE(until_scene(p.destination));
  EXPECT_TRUE(has_event(p.event));
  const platform::Vec3 at = player()->object().position();
  const platform::Vec3 spawn = object(std::string(p.spawn))->position();
  EXPECT_NEAR(at.x, spawn.x, 0.01f);
  EXPECT_NEAR(at.y, spawn.y, 0.01f);

  // Back where it was, the door is named after where it leads.
  enter_scene({p.scene, "door_left"});
  EXPECT_EQ(hover_name(p.door), game::root::get_localized_text(p.destination));
}

INSTANTIATE_TEST_SUITE_P(
    Ring, RingDoors,
    ::testing::Values(
        Passage{"library", "left_door", "tresure_room", "door_right", "tresure_roomlibrary"},
        Passage{"library", "right_door", "laboratory", "door_left", "laboratorylibrary"},
        Passage{"laboratory", "right_door", "tresure_room", "door_left", "tresure_roomlaboratory"},
        Passage{"tresure_room", "left_door", "laboratory", "door_right", "laboratorytresure_room"},
        Passage{"tresure_room", "right_door", "library", "door_left", "librarytresure_room"},
        Passage{"laboratory", "left_door", "library", "door_right", "librarylaboratory"}),
    [](const ::testing::TestParamInfo<Passage>& info) {
      return testkit::test_name(std::string(info.param.scene) + " " + info.param.door);
    });

}  // namespace
