// The operations the characters' clips call: hand-overs timed by the clip's
// event, and props shown and hidden, restored at scene start on later visits.
#include <functional>

#include "engine/root/root.h"
#include "generic_scene.h"
#include "scene_objects/relays/betsy_anim_script.h"
#include "scene_objects/relays/bob_anim_script.h"
#include "scene_objects/relays/gambler_anim_script.h"
#include "scene_objects/relays/giovani_anim_script.h"
#include "scene_objects/relays/jack_anim_script.h"
#include "scene_objects/relays/mayor_anim_scripts.h"
#include "scene_objects/relays/script_animator_dan_teapot_blocking.h"
#include "scene_objects/relays/vigo_anim_script.h"
#include "scene_objects/relays/vm_anim_script.h"
#include "scene_objects/relays/wal_anim_script.h"

namespace sceneobjects {
namespace {

using game::root;

// play_clip compares this with the state's normalised time, so the two have to be kept in step.
constexpr float kEventAt = 0.25f;  // where each test clip calls its operation

// Fixture for the relays: character() builds the relay with its animator, and play_clip() drives
// whichever animator was built last. A test must therefore call character() before play_clip(),
// and a second character() redirects it.
class Relays : public SceneTest {
 protected:
  // A character's body playing a clip that calls `op` when triggered with "go";
  // the relay sits on the same object, as the clip's events reach it there.
  template <class R>
  R* character(const std::string& name, const std::string& op,
               std::initializer_list<const char*> bools = {}) {
    R* relay = place<R>(name, {3, 0, 0});
    // The template keyword is needed because the object's type depends on R. The animator goes on
    // the relay's own object, not on a child.
    auto* body = relay->object().template add_component<platform::Animator>();
    body->set_controller(clip_controller("go", 1, {{kEventAt, op}}, bools));
    body_ = body;
    return relay;
  }
  // Fires the clip and runs until its event has been sent.
  void play_clip() {
    // The state name is checked before the time because, until the transition is taken, the
    // normalised time still belongs to the state being left.
    body_->set_trigger("go");
    until(
        [&] { return body_->current_state_name() == "go" && body_->normalized_time() > kEventAt; });
  }
  // Counts the triggers recorded on the player's body, so a test can tell a grab sent once from
  // one sent twice.
  int grabs() const { return player->body->count("set_trigger", "grab"); }
  int end_grabs() const { return player->body->count("set_trigger", "end_grab"); }

  // The animator made by the last character() call; it belongs to its object and is replaced, not
  // freed, here.
  platform::Animator* body_ = nullptr;
};

// Runs the same timeline for three relays: the grab comes with the clip's event, while the item,
// its icon, the end of the grab and the lowered flag are there after the half-second wait.
TEST_F(Relays, HandOversGiveHalfASecondAfterTheClipsGrab) {
  struct Case {
    const char* name;
    std::function<platform::Animator*()> make;  // the animator whose flag is lowered
    // An empty event means the relay is not expected to record one, as for betsy.
    std::string item, event, flag;
  };
  const std::vector<Case> cases = {
      {"vm",
       [this] {
         // The flag is "tomato" while the item is "tomatoe"; these are two separate ids and must
         // not be made to agree.
         auto* r = character<game::vm_anim_script>("vm", "player_grab", {"tomato"});
         r->anim = body_;
         return body_;
       },
       "tomatoe", "vm_give_tomato", "tomato"},
      {"betsy",
       [this] {
         auto* r = character<game::betsy_anim_script>("betsy", "player_grab", {"flan"});
         r->body = body_;
         return body_;
       },
       "worm_sufle", "", "flan"},
      {"bob",
       [this] {
         auto* r = character<game::bob_anim_script>("bob", "player_grab", {"boat"});
         r->anim = body_;
         return body_;
       },
       "paper_boat", "bobgiveboat", "boat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before make(), which builds into the current run, so the counts of grabs and items
    // start again for each case.
    fresh();
    platform::Animator* flags = c.make();
    frames(1);
    // Gives the relay something to drop; without it the check for "none" below could pass by
    // itself.
    player->buffered_action = "look";
    play_clip();
    EXPECT_EQ(grabs(), 1);
    EXPECT_EQ(player->buffered_action, "none") << "what the player was about to do is dropped";
    // Brackets the wait: 0.4 s after the event nothing has been given, and 0.4 + 0.15 = 0.55 s is
    // just past the half second.
    seconds(0.4f);
    EXPECT_EQ(held(c.item), 0) << "nothing before half a second";
    EXPECT_EQ(end_grabs(), 0);
    seconds(0.15f);
    EXPECT_EQ(held(c.item), 1);
    EXPECT_EQ(icons(), std::vector<std::string>{c.item});
    EXPECT_EQ(end_grabs(), 1);
    // The lookup is skipped when no event is expected, because the first half is then already
    // true.
    EXPECT_TRUE(c.event.empty() || root::get_event(c.event)) << c.event;
    EXPECT_FALSE(flags->get_bool(c.flag));
    EXPECT_FALSE(blocked()) << "no verb is involved";
  }
}

// Runs each scene start twice, once without the recorded event and once with it, so the difference
// in the result can come only from the event.
TEST_F(Relays, LaterVisitsStartAfterTheHandOver) {
  struct Case {
    const char* name;
    std::string recorded;
    // Building the scene returns a probe that is asked later, after the first frame; it answers
    // true when the scene looks as it should after the hand-over.
    std::function<std::function<bool()>()> make;  // what shows the state after
  };
  const std::vector<Case> cases = {
      {"vm", "vm_give_tomato",
       [this]() -> std::function<bool()> {
         // The clip is never triggered in this test, so the name of its operation plays no part;
         // only what happens at scene start counts.
         auto* r = character<game::vm_anim_script>("vm", "none", {"tomato"});
         r->anim = body_;
         // Copies the pointer into the probe, so it keeps to this animator whatever body_ becomes
         // later.
         return [a = body_] { return !a->get_bool("tomato"); };
       }},
      {"betsy", "betsy_cr_1",
       [this]() -> std::function<bool()> {
         auto* r = character<game::betsy_anim_script>("betsy", "none", {"flan"});
         r->body = body_;
         return [a = body_] { return !a->get_bool("flan"); };
       }},
      {"mayor", "mayor_d_1",
       [this]() -> std::function<bool()> {
         platform::Object* pills = run().create_object("pills");
         // Starts hidden, so that finding the pills shown can only be the work of the relay.
         pills->set_active(false);
         place<game::mayor_anim_scripts>("mayor", {}, [&](auto& m) { m.pills = pills; });
         return [pills] { return pills->active_self(); };
       }},
      {"jack", "green_lizard_appear",
       [this]() -> std::function<bool()> {
         platform::Object* tail = run().create_object("tail");
         tail->set_active(false);
         place<game::jack_anim_script>("jack", {}, [&](auto& j) { j.lizard_tail = tail; });
         return [tail] { return tail->active_self(); };
       }},
  };
  for (const Case& c : cases) {
    for (bool recorded : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (recorded ? " after" : " before"));
      fresh();
      // Recorded after fresh() and before the objects are made, so the relay finds it already set
      // when it starts.
      if (recorded) root::add_event(c.recorded);
      std::function<bool()> after = c.make();
      frames(1);
      // For jack this means the tail stays hidden in the first pass and is shown in the second.
      EXPECT_EQ(after(), recorded);
      EXPECT_EQ(root::get_item_count(), 0) << "nothing is given again";
    }
  }
}

// The relay only plays the grab and lowers the flag; it must refuse until set_grab and then act a
// single time, however often the event arrives.
TEST_F(Relays, GiovaniHandsOverOncePerEnabling) {
  auto* gio = character<game::giovani_anim_script>("giovani", "cid_grab", {"item"});
  gio->anim = body_;
  frames(1);
  play_clip();
  // Waits longer than the half second of the other hand-overs, so a late grab would show up too.
  seconds(0.6f);
  EXPECT_EQ(grabs(), 0) << "not before his hotspot allows it";
  // Called by name, the way a clip's event reaches the relay.
  gio->call("set_grab");
  gio->call("drink");
  EXPECT_TRUE(body_->get_bool("item"));
  play_clip();
  frames(1);
  // Called directly, one frame later, to stand for a repeated event; the counts below must still
  // be one.
  gio->cid_grab();  // a second event in the same enabling
  seconds(0.6f);
  EXPECT_EQ(grabs(), 1);
  EXPECT_EQ(end_grabs(), 1);
  EXPECT_FALSE(body_->get_bool("item"));
  EXPECT_EQ(root::get_item_count(), 0) << "his hotspot gives the item";
}

// Each case builds one relay, plays the clip that calls its operation and looks at the props,
// flags and events left behind.
TEST_F(Relays, PropsAndFlagsFromClipEvents) {
  struct Case {
    // Only a label for the trace; the operation that is really called is the one given to
    // character() in make.
    const char* op;
    std::function<void()> make;
    std::function<void()> check;
  };
  // Shared by the make and check of one case. fresh() starts a new run for the next case, so a
  // check may read only what its own make has set.
  platform::Object* prop = nullptr;
  platform::Object* other = nullptr;
  game::vigo_anim_script* vigo = nullptr;
  const std::vector<Case> cases = {
      {"throwdice",
       [&, this] {
         auto* g = character<game::gambler_anim_script>("gambler", "throwdice", {"dice"});
         g->gambler_anim = body_;
         // Lowered by hand first, so that a raised flag afterwards proves the event raised it.
         body_->set_bool("dice", false);
       },
       [&, this] { EXPECT_TRUE(body_->get_bool("dice")); }},
      {"seekdice",
       [&, this] {
         auto* g = character<game::gambler_anim_script>("gambler", "seekdice", {"dice"});
         g->gambler_anim = body_;
       },
       [&, this] { EXPECT_FALSE(body_->get_bool("dice")); }},
      {"nodice",
       [&, this] {
         prop = run().create_object("dice");
         character<game::gambler_anim_script>("gambler", "nodice")->dice = prop;
       },
       [&] { EXPECT_FALSE(prop->active_self()); }},
      {"set_awake",
       [&, this] {
         prop = run().create_object("walstand");
         // The standing walrus starts hidden and the sleeping one stays as created, so the event
         // has to swap both.
         prop->set_active(false);
         other = run().create_object("walsleep");
         auto* w = character<game::wal_anim_script>("walrus", "set_awake");
         w->walstand = prop;
         w->walsleep = other;
       },
       [&] {
         EXPECT_TRUE(root::get_event("walawake"));
         EXPECT_TRUE(prop->active_self());
         EXPECT_FALSE(other->active_self());
       }},
      {"set_lizard_tail",
       [&, this] {
         prop = run().create_object("tail");
         prop->set_active(false);
         character<game::jack_anim_script>("jack", "set_lizard_tail")->lizard_tail = prop;
       },
       [&] {
         EXPECT_TRUE(root::get_event("green_lizard_appear"));
         EXPECT_TRUE(prop->active_self());
       }},
      {"noflan (mayor)",
       [&, this] {
         prop = run().create_object("pills");
         prop->set_active(false);
         character<game::mayor_anim_scripts>("mayor", "noflan")->pills = prop;
       },
       [&] { EXPECT_TRUE(prop->active_self()); }},
      {"activate_energy",
       [&, this] {
         vigo = character<game::vigo_anim_script>("vigo", "activate_energy", {"energy"});
         vigo->vigo_anim = body_;
         body_->set_bool("energy", false);
         // A second animator with its own controller, because the energy effect and vigo's pose
         // are separate flags that the relay raises together.
         auto* energy = run().create_object("energy")->add_component<platform::Animator>();
         energy->set_controller(clip_controller("idle_energy", 1, {}, {"active"}));
         energy->set_bool("active", false);
         vigo->energy_anim = energy;
       },
       [&, this] {
         EXPECT_TRUE(body_->get_bool("energy"));
         EXPECT_TRUE(vigo->energy_anim->get_bool("active"));
         // Called directly, since the clip calls only the activating operation; it lowers the
         // effect and leaves the pose.
         vigo->deactivate_energy();
         EXPECT_FALSE(vigo->energy_anim->get_bool("active"));
         EXPECT_TRUE(body_->get_bool("energy")) << "his own pose stays";
       }},
      {"noboat, reset_boat, show_bike",
       [&, this] {
         auto* bob = character<game::bob_anim_script>("bob", "show_bike", {"boat", "bike"});
         bob->anim = body_;
         body_->set_bool("bike", false);
         // noboat is checked at once because reset_boat raises the same flag again; only show_bike
         // is left for the clip to call.
         bob->noboat();
         EXPECT_FALSE(body_->get_bool("boat"));
         bob->reset_boat();
       },
       [&, this] {
         EXPECT_TRUE(body_->get_bool("bike"));
         EXPECT_TRUE(body_->get_bool("boat"));
         EXPECT_TRUE(root::get_event("bobgiveboat"));
         // The event is recorded without the paper boat being given, so resetting the flag must
         // not hand out an item.
         EXPECT_EQ(root::get_item_count(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    fresh();
    c.make();
    frames(1);
    play_clip();
    c.check();
  }
}

TEST_F(Relays, DanHandsTheKeyAndCutsHisLineShort) {
  key("dan_teapot_1", "cid");
  key("dan_teapot_2", "cid");
  auto* dan = character<game::script_animator_dan_teapot_blocking>("dan", "get_keys");
  frames(1);
  // An unskippable line, ended by his clip long before its 5 s.
  lines->set_conversation({game::Talk_item(player, "dan_teapot_1", "talk", false, 5),
                           game::Talk_item(player, "dan_teapot_2", "talk", false, 5)},
                          true);
  frames(1);
  play_clip();
  // Checked straight after the event with no further wait: unlike the hand-overs above, the key
  // arrives with the clip's event.
  EXPECT_EQ(held("basement_key"), 1);
  EXPECT_EQ(icons(), std::vector<std::string>{"basement_key"});
  // Giving the key does not move the conversation on; the line changes only with the operation
  // called next.
  EXPECT_EQ(lines->get_current_line(), "dan_teapot_1");
  dan->call("continue_conversation");
  EXPECT_EQ(lines->get_current_line(), "dan_teapot_2");
}

}  // namespace
}  // namespace sceneobjects
