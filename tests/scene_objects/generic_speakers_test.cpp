// The two hotspots that speak with their own bodies: the fridge, whose lines
// are its door opening and closing, and the kitchen door, which answers in its
// own label.
#include "engine/lines/floating_text.h"
#include "generic_scene.h"
#include "platform/audio/audio_system.h"
#include "scene_objects/generic/Interactable_fridge.h"
#include "scene_objects/generic/Interactable_kitchen_door.h"
#include "scene_objects/generic/fridge_animation_bh.h"

namespace sceneobjects {
namespace {

using game::root;

constexpr float kOpenAt = 0.5f;     // the opening clip's event
constexpr float kClosedAt = 0.75f;  // the closing clip's event

// Closed and open poses; "animate" opens from closed and closes from open.
std::shared_ptr<const platform::AnimatorController> fridge_controller(bool with_events) {
  using T = platform::ConditionTest;
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = "fridge";
  c->parameters.push_back({"animate", platform::ParameterKind::trigger});
  platform::AnimatorLayer l;
  l.name = "Base";
  l.states.push_back({"closed", 1, true, 1, {}, {}});
  platform::AnimatorState opening{"opening", 1, false, 1, {}, {}};
  platform::AnimatorState closing{"closing", 1, false, 1, {}, {}};
  // Both clips last 1 s either way and the door moves the same. Without events, nothing tells the
  // fridge how far the movement has come, so its lines end only by their own length.
  if (with_events) {
    opening.events.push_back({kOpenAt, "fridge_talk", {}});
    closing.events.push_back({kClosedAt, "door_is_closed", {}});
  }
  l.states.push_back(opening);
  l.states.push_back({"open", 1, true, 1, {}, {}});
  l.states.push_back(closing);
  // A single trigger serves both directions, because only the resting poses read it. The moving
  // states leave at exit time 1.0 alone, so a movement once begun runs to its end.
  l.transitions.push_back({"closed", "opening", {{"animate", T::trigger_set, 0}}, {}, false});
  l.transitions.push_back({"opening", "open", {}, 1.0f, false});
  l.transitions.push_back({"open", "closing", {{"animate", T::trigger_set, 0}}, {}, false});
  l.transitions.push_back({"closing", "closed", {}, 1.0f, false});
  c->layers.push_back(l);
  return c;
}

class Speakers : public SceneTest {
 protected:
  // Call this after fresh, since the clips and the objects belong to the current run.
  game::Interactable_fridge* fridge(bool with_events) {
    auto open = run().audio().register_clip("sfx/fridge_open", 0.3f);
    auto close = run().audio().register_clip("sfx/fridge_close", 0.3f);
    return hotspot<game::Interactable_fridge>("fridge", [&](auto& f) {
      f.can_be_use = true;
      f.fx_open = open;
      f.fx_close = close;
      // Clip events go to the object that holds the Animator, so the component that answers them
      // sits on this child and needs _script to reach the fridge on the parent.
      platform::Object* body = run().create_object("fridge_body", &f.object());
      f.body = body->add_component<platform::Animator>();
      f.body->set_controller(fridge_controller(with_events));
      body->add_component<game::fridge_animation_bh>()->_script = &f;
    });
  }
};

TEST_F(Speakers, FridgeLinesLastUntilItsClipsSayAndItCanBeUsedAgain) {
  struct Case {
    bool with_events;
    float first_line;  // seconds the fridge's opening line lasts
  };
  // Without the clip events each line runs its full 5 s.
  for (const Case& c : std::vector<Case>{{true, kOpenAt}, {false, 5}}) {
    SCOPED_TRACE(c.with_events ? "events in the clips" : "no events");
    // The fridge of the row before belonged to the run that ends here, so each row places its own.
    fresh();
    auto* f = fridge(c.with_events);
    frames(1);
    // The second round shows that the first left the door closed, the lines intact and the input
    // free. The recordings of lines are emptied each time, but sounds and trigger counts add up
    // over both rounds.
    for (int use = 0; use < 2; ++use) {
      spoken.clear();
      spoken_at.clear();
      verb(f, "grab");
      settle();
      // The fridge's opening line comes first, then the player's, then the fridge's closing line.
      // This must be an ASSERT, because the checks below index spoken_at up to 2.
      ASSERT_EQ(spoken, (std::vector<std::string>{"", "sotano_castle_old_fridge_nousar", ""}));
      // The clip starts a few frames after its trigger.
      const float slack = 4 * run().delta_time();
      EXPECT_NEAR(spoken_at[1] - spoken_at[0], c.first_line, slack);
      // No clip event cuts this line short, so it lasts 5 s in both rows.
      EXPECT_NEAR(spoken_at[2] - spoken_at[1], 5, slack) << "the player's line";
      EXPECT_FALSE(f->open) << "closed again by its last line";
      // Playing must not use up the hotspot's own list, or the second use would have fewer lines
      // to say.
      EXPECT_EQ(f->items.size(), 3u) << "the line player played a copy";
    }
    // Plays are listed by clip name without the "sfx/" folder used at registration. Two uses with
    // one opening and one closing each give four sounds, and likewise four triggers.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"fridge_open", "fridge_close", "fridge_open",
                                                  "fridge_close"}));
    EXPECT_EQ(f->body->count("set_trigger", "animate"), 4);
  }
}

TEST_F(Speakers, FridgeLinesWithoutAKeyLookUpNoVoice) {
  auto* f = fridge(true);
  frames(1);
  verb(f, "grab");
  settle();
  // A line without a key could ask for the bare folder with or without its slash, so both
  // spellings must have a count of 0.
  EXPECT_EQ(run().audio().load_count("voice/"), 0);
  EXPECT_EQ(run().audio().load_count("voice"), 0);
  EXPECT_EQ(run().audio().load_count("voice/sotano_castle_old_fridge_nousar"), 1)
      << "the player's line still looks its voice up";
  EXPECT_FALSE(blocked());
}

TEST_F(Speakers, KitchenDoorAnswersInItsOwnLabel) {
  key("door_who_is_there", "door");
  key("door_go_away", "door");
  key("castle_kitchen_door_creaks", "kitchen_door");
  platform::Object* above = run().create_object("above_door");
  auto* first = hotspot<game::Interactable_kitchen_door>("kitchen_door", [&](auto& d) {
    d.text_center = above;
    d.col = {0.5f, 0.8f, 1, 1};
  });
  // This door is created later and competes for the same speaker name, which it must not take from
  // the first.
  auto* second = hotspot<game::Interactable_kitchen_door>("other_door", [](auto&) {});
  frames(1);
  EXPECT_EQ(root::lookup_for_actor("door_who_is_there"), first) << "the first door keeps the name";
  EXPECT_EQ(root::lookup_for_actor("castle_kitchen_door_creaks"), player)
      << "a line naming \"kitchen_door\" is the player's: only \"door\" is registered";
  (void)second;

  // Both keys have "door" as their speaker, so the lines go to the door although the monologue is
  // started for the player.
  root::create_player_monologe({"door_who_is_there", "door_go_away"});
  frames(1);
  game::floating_text* label = first->text.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "Door_who_is_there") << "the looked-up text, as labels show it";
  EXPECT_EQ(label->Color(), (platform::Color{0.5f, 0.8f, 1, 1}));
  EXPECT_TRUE(label->is_target(above));
  // Moves to the second line at once instead of waiting out the first. The checks after it show
  // that the door writes into the label it already holds.
  lines->next_item();
  frames(1);
  EXPECT_EQ(first->text.get(), label) << "the door keeps the label it took";
  EXPECT_EQ(label->Text(), "Door_go_away");
  // The player's label shows neither line, so the door's words were not also written there.
  EXPECT_EQ(lines->txt_player->Text(), "");
}

TEST_F(Speakers, KitchenDoorTakesTheNameOfADoorThatIsGone) {
  auto* gone = hotspot<game::Interactable_kitchen_door>("old_door", [](auto&) {});
  frames(1);
  // The name is held only as long as its door exists. The frame after destroy lets the removal
  // take effect before the next door is placed, and gone must not be used from here on.
  gone->object().destroy();
  frames(1);
  key("door_hello", "door");
  auto* door = hotspot<game::Interactable_kitchen_door>("new_door", [](auto&) {});
  frames(1);
  EXPECT_EQ(root::lookup_for_actor("door_hello"), door);
}

}  // namespace
}  // namespace sceneobjects
