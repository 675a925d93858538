// The dog house door in the alley: the watch of the line while it stands open,
// the cane's hooking animation and the hold, the way out of the holding area,
// the iron rod, the last crossing and a visit after it is secured.
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "generic_scene.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/polygon_collider.h"
#include "scene_objects/town/Interactable_dog_house_door.h"
#include "scene_objects/town/cidcane_script.h"

namespace sceneobjects {
namespace {

using game::root;
using strings = std::vector<std::string>;

// Notes what the door says when the dog is set off, and gives the game back.
class RecordingDog : public game::cutscene_director {
 public:
  // The two flags are copied when the scene is asked for, because the door can be shut or secured
  // afterwards. A test can then tell a crossing past the open door from a burst out of a held or a
  // secured one.
  struct Call {
    bool open, secured;
  };
  std::vector<Call> calls;
  game::Interactable_dog_house_door* door = nullptr;
  void scene_start() override {}
  void play_cutscene() override {
    calls.push_back({door->Open(), door->Secured()});
    root::set_Input_blocked(false);
  }
};

class DogDoor : public SceneTest {
 protected:
  // With `secured` the event is recorded before the door exists, so the door finds it when it
  // starts, as on a later visit. Everything the door refers to is made before it too, because the
  // lambda hands over the pointers.
  void build(bool secured = false) {
    if (secured) root::add_event("dogdoorsecured");
    {
      platform::Run::BuildScope scope(run());
      platform::Object* o = run().create_object("floor");
      auto* poly = o->add_component<platform::PolygonCollider>();
      poly->set_outline(0, {{-8, -2}, {8, -2}, {8, 2}, {-8, 2}});
      auto* grid = o->add_component<game::NodeGrid>();
      grid->grid_collider = poly;
      grid->node_distance = 0.5f;
      player->PathFinder = grid;
    }
    player->movement_speed = 20;
    player->object().set_position({-4, 0, 0});
    line = place<platform::Component>("line", {1, 0, 0});
    // The area is 1.6 wide around x = -2, so it reaches from -2.8 to -1.2. It lies wholly left of
    // the line at x = 1, and the player's start at -4 is outside it.
    hold = place<platform::BoxCollider>("hold", {-2, 0, 0}, [](auto& b) {
      b.set_size({1.6f, 1.6f});
    });
    dog = place<platform::Component>("dog", {-2, 1, 0});
    figure = place<platform::Component>("figure", {-2, 0, 0});
    figure->object().set_active(false);
    ambience = place<platform::Component>("ambience");
    ambience->object().set_active(false);
    hook = place<platform::Animator>("hook");
    hook->object().set_active(false);
    recorder = add<RecordingDog>("dog_scene");
    door = place<game::Interactable_dog_house_door>("door", {-2, 0.5f, 0}, [&](auto& d) {
      d.walk_to_use = false;
      d.look_dialog = {"town_alley_dog_door_exam_1"};
      d.path_block = &line->object();
      d.col_hold_door = hold;
      d.dog_hotspot_obj = &dog->object();
      d.fake_Cid_hold = &figure->object();
      d.ambience_sound_close = &ambience->object();
      d.cid_hook = hook;
      d.dog_cutscene = recorder;
      // The `template` keyword is needed because `d` is an `auto&` parameter, so its type depends
      // on the lambda's instantiation. The collider sits on the door's own object and starts
      // disabled, which makes its later enabling the door's doing.
      d.door_big_collider = d.object().template add_component<platform::BoxCollider>();
      d.door_big_collider->set_enabled(false);
    });
    // Door and recorder refer to each other. The recorder is made first and gets its door here,
    // before any frame can set the dog off.
    recorder->door = door;
    // The relay sits on the hook's object and passes calls on to the door. No clip runs its events
    // here, so the tests call `close_door` and then `end_movie` themselves, in that order.
    relay = hook->object().add_component<game::cidcane_script>();
    relay->doorscript = door;
    frames(1);
  }
  // An empty path ends the wait whether he arrived or the door stopped him, so a test must check
  // which it was. The two extra frames let the door see where he ended up.
  void walk_to(float x) {
    player->walk_to(platform::Vec3{x, 0, 0}, true);
    until([&] { return !player->path; }, 2000);
    frames(2);
  }
  float player_alpha() const { return player->sp_render->color().a; }

  platform::Component *line = nullptr, *dog = nullptr, *figure = nullptr, *ambience = nullptr;
  platform::BoxCollider* hold = nullptr;
  platform::Animator* hook = nullptr;
  RecordingDog* recorder = nullptr;
  game::Interactable_dog_house_door* door = nullptr;
  game::cidcane_script* relay = nullptr;
};

TEST_F(DogDoor, OpenTheDogTurnsThePlayerBackEachTimeHeCrossesTheLine) {
  build();
  // From -4 to 0 he passes right through the holding area and halts one unit short of the line. No
  // scene may start, since nobody is holding the door.
  walk_to(0);
  EXPECT_TRUE(recorder->calls.empty()) << "still left of the line";
  player->walk_to(platform::Vec3{4, 0, 0}, true);
  ASSERT_TRUE(until([&] { return !recorder->calls.empty(); }, 2000));
  EXPECT_TRUE(recorder->calls[0].open);
  EXPECT_FALSE(player->path) << "his walk stops";
  EXPECT_FALSE(root::get_event("passdogcomment"));
  use_item(door, "iron_rod");
  settle();
  EXPECT_TRUE(door->Open()) << "only the cane is taken while it is open";
}

TEST_F(DogDoor, TheCaneHooksItShutAndThePlayerHoldsItInvisible) {
  build();
  give("cane");
  give("soap");
  player->object().set_position({-2, 0, 0});
  use_item(door, "cane");
  frames(1);
  EXPECT_TRUE(hook->object().active_self()) << "the hooking animation plays";
  EXPECT_EQ(player_alpha(), 0);
  EXPECT_TRUE(door->door_big_collider->enabled());
  EXPECT_TRUE(blocked());
  relay->close_door();  // its clip's events
  EXPECT_FALSE(door->Open());
  EXPECT_FALSE(dog->object().active_self());
  relay->end_movie();
  EXPECT_EQ(player_alpha(), 1);
  EXPECT_FALSE(hook->object().active_self());
  // He is hidden during the hooking, shown when it ends, and hidden again once the hold begins a
  // moment later. After 0.6 seconds the figure stands in his place and leaving the area is being
  // watched for.
  seconds(0.6f);
  EXPECT_TRUE(door->check_col);
  EXPECT_EQ(player_alpha(), 0);
  EXPECT_TRUE(figure->object().active_self());
  EXPECT_FALSE(blocked());
  EXPECT_EQ(held("cane"), 1) << "the cane stays: the trap needs it";
  spoken.clear();
  use_item(door, "soap");
  settle();
  EXPECT_EQ(spoken, strings{"town_alley_dog_door_item_wrong_secure"});
  verb(door, "look");
  settle();
  EXPECT_EQ(spoken.back(), "town_alley_dog_door_exam_locked");
  // Out of the holding area: he shows again and the dog bursts out.
  walk_to(-4.5f);
  // At -4.5 he is well past the area's left edge at -2.8. One call with both flags false means a
  // door that was shut but let go, unlike the open door of the first test.
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_FALSE(recorder->calls[0].open);
  EXPECT_FALSE(recorder->calls[0].secured);
  EXPECT_EQ(player_alpha(), 1);
  EXPECT_FALSE(figure->object().active_self());
}

TEST_F(DogDoor, TheRodSecuresTheHeldDoorAndTheNextCrossingIsTheLast) {
  build();
  give("cane");
  give("iron_rod");
  player->object().set_position({-2, 0, 0});
  use_item(door, "cane");
  frames(1);
  relay->close_door();
  relay->end_movie();
  // The rod is tried only once the hold has begun, because the open door refuses it. Securing then
  // ends the hold: the big collider goes off and the player is visible again.
  seconds(0.6f);
  spoken.clear();
  use_item(door, "iron_rod");
  settle();
  EXPECT_TRUE(door->Secured());
  EXPECT_TRUE(root::get_event("dogdoorsecured"));
  EXPECT_EQ(held("iron_rod"), 0);
  EXPECT_EQ(spoken, strings{"town_alley_dog_door_item_rod"});
  EXPECT_FALSE(door->door_big_collider->enabled());
  EXPECT_EQ(player_alpha(), 1);
  walk_to(4);
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_TRUE(recorder->calls[0].secured);
  EXPECT_TRUE(root::get_event("passdogcomment"));
  // Back to -4 and over to 4 crosses the line twice more. The count stays at one because the first
  // crossing of the secured door recorded `passdogcomment`.
  walk_to(-4);
  walk_to(4);
  EXPECT_EQ(recorder->calls.size(), 1u) << "free from now on";
}

TEST_F(DogDoor, ASecuredDoorStaysShutAtTheNextVisit) {
  build(true);
  EXPECT_FALSE(door->Open());
  EXPECT_TRUE(door->Secured());
  EXPECT_FALSE(dog->object().active_self());
  EXPECT_TRUE(ambience->object().active_self());
  spoken.clear();
  verb(door, "look");
  settle();
  verb(door, "grab");
  settle();
  EXPECT_EQ(spoken, (strings{"town_alley_dog_door_secured", "town_alley_dog_door_nograb_secured"}));
}

}  // namespace
}  // namespace sceneobjects
