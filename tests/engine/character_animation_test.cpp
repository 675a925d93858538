// Named animation states, speech and the body's event relay.
#include <gtest/gtest.h>

#include <set>

#include "character_kit.h"
#include "engine/characters/Animator_body_events.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/ui/ui_text.h"

namespace {

using charkit::CharacterTest;

class CharacterAnimation : public CharacterTest {};

TEST_F(CharacterAnimation, StatesSetTheirParametersAndTriggers) {
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  platform::Animator* body = body_of(p);
  struct Case {
    const char* state;
    int talk_indx;  // 0: not set
    const char* trigger;
  };
  for (const Case& c : {Case{"talk_notes", 4, "talk"}, Case{"talk_notes_read", 5, "talk"},
                        Case{"talk_notes_check", 6, "talk"}, Case{"grab", 0, "grab"},
                        Case{"end_grab", 0, "end_grab"}}) {
    // The animator counts calls over its whole life, and three rows share the "talk" trigger, so
    // each row compares with the count just before it.
    int triggers = body->count("set_trigger", c.trigger);
    // Cleared so that the grab rows can show that they leave the index alone; otherwise the 6 of
    // the row before would still be there.
    body->set_int("talk_indx", 0);
    p->animate(c.state);
    EXPECT_EQ(p->last_animation, c.state);
    EXPECT_EQ(body->get_int("talk_indx"), c.talk_indx) << c.state;
    EXPECT_EQ(body->count("set_trigger", c.trigger), triggers + 1) << c.state;
  }
  // Plain "talk" varies between two animations. The set shows over many calls that both turn up
  // and that no other index does.
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    p->animate("talk");
    seen.insert(body->get_int("talk_indx"));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));

  // The two flags are made to disagree on purpose. "walk" copies the character's own flag to the
  // body, so false must win.
  p->walking = false;
  body->set_bool("walking", true);
  p->animate("walk");
  EXPECT_FALSE(body->get_bool("walking"));

  // An emote sets its index and fires its trigger without becoming the last animation, which is
  // still "walk" from before.
  p->emote(3);
  EXPECT_EQ(body->get_int("emote_indx"), 3);
  EXPECT_EQ(body->count("set_trigger", "emote"), 1);
  EXPECT_EQ(p->last_animation, "walk");
}

TEST_F(CharacterAnimation, BodySwitchesAndVisibility) {
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  p->stop_animator();
  // Stopping disables the animator component, and playing a state has to enable it again first.
  EXPECT_FALSE(p->body->enabled());
  p->play_animator("idle");
  EXPECT_TRUE(p->body->enabled());
  EXPECT_EQ(p->body->count("play", "idle"), 1);
  p->hide_body();
  // Hiding works through the sprite's alpha, so the body object and its animator carry on.
  EXPECT_EQ(p->sp_render->alpha(), 0);
  p->show_body();
  EXPECT_EQ(p->sp_render->alpha(), 1);
  p->set_animation_state("walking", true);
  p->set_animation_state("walking", true);
  // The second identical call is dropped before it reaches the animator, so a state can be set
  // every frame without cost there.
  EXPECT_EQ(p->body->count("set_bool", "walking"), 1);
  // The character keeps the indices of the layers it looked up by name. The names have to match
  // the animator's spelling, including the underscore in "Side_back".
  EXPECT_EQ(p->front_layer, p->body->layer_index("Front"));
  EXPECT_EQ(p->sideBack_layer, p->body->layer_index("Side_back"));
}

TEST_F(CharacterAnimation, BodyGetsAnEventRelayThatReachesTheCharacter) {
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  // The test adds no relay itself: setting up the character puts one on the body's object, where
  // animation events arrive, and points it back at the character.
  auto* relay = p->body->object().get_component<game::Animator_body_events>();
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->_script.get(), p);
  charkit::SpyHotspot* h = add_hotspot("chest", {1, 0, 0}, {1, 0, 0}, {1, 0, 0});
  // An event from the body carries no target. The character passes it on to the selected hotspot,
  // so the selection and the buffered action have to be in place before the messages are sent.
  p->script_obj_selected = h;
  p->buffered_action = "grab";
  // The result counts the receivers, so 1 means that the relay alone on that object answers.
  EXPECT_EQ(p->body->object().send_message("complete_use_animation"), 1);
  p->body->object().send_message("end_use_animation");
  EXPECT_EQ(calls.list,
            (std::vector<std::string>{"chest.complete_use_action", "chest.end_use_action"}));
}

class CharacterSpeech : public CharacterTest {
 protected:
  // A line player with the player's label and two extra labels.
  game::floating_text_manager* add_text_manager() {
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("text_manager");
    auto* tm = o->add_component<game::floating_text_manager>();
    // Each label is a child of the manager and gets its text component before floating_text is
    // added to it. All of them are assigned before the helper returns.
    auto label = [&](const char* name) {
      platform::Object* l = run().create_object(name, o);
      l->add_component<platform::UiText>();
      return l->add_component<game::floating_text>();
    };
    tm->txt_player = label("player_text");
    tm->txt_mouse = label("mouse_text");
    tm->txt_extra = {label("extra_0"), label("extra_1")};
    return tm;
  }
};

TEST_F(CharacterSpeech, PlayerTalksInItsColourAndInventoryLinesInWhite) {
  game::floating_text_manager* tm = add_text_manager();
  game::Game_Character* p = add_player({0, 0, 0}, nullptr);
  platform::Object* anchor = run().create_object("anchor");
  p->text_position = anchor;
  // A line counts as an inventory line because its text is in this list, so the string has to be
  // the same as the one spoken below.
  p->Inv_diags().push_back("A rusty key.");

  p->talk("Hello there.", "talk");
  EXPECT_EQ(p->text_obj.get(), tm->txt_player.get());
  EXPECT_EQ(p->text_obj->Color(), game::root::state().player_text_color);
  // The label is centred on the character's text_position, not on the character itself.
  EXPECT_EQ(p->text_obj->center.get(), anchor);
  EXPECT_EQ(p->text_obj->real_text, "Hello there.");
  EXPECT_EQ(p->last_animation, "talk");

  p->talk("A rusty key.", "talk");
  // Inventory lines leave the player's label and take the first extra one, in white instead of the
  // player's colour.
  EXPECT_EQ(p->text_obj.get(), tm->txt_extra[0].get());
  EXPECT_EQ(p->text_obj->Color(), (platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(p->last_animation, "stand");  // the talk animation was stopped, not started
}

TEST_F(CharacterSpeech, StopTalkWaitsForAHotspotAboutToAnimate) {
  game::floating_text_manager* tm = add_text_manager();
  game::Game_Character* p = add_character("walker", {0, 0, 0}, nullptr);
  charkit::SpyHotspot* h = add_hotspot("chest", {1, 0, 0}, {1, 0, 0}, {1, 0, 0});
  p->animate("talk");
  // Together with talking being false, this holds the talk animation: the hotspot is about to
  // start its own, and going to "stand" first would come in between.
  game::root::state().buffered_interactable = h;
  tm->talking = false;
  p->stop_talk();
  EXPECT_EQ(p->last_animation, "talk");
  // While a line is still being spoken the buffered hotspot no longer holds the animation back,
  // and the same call now ends in "stand".
  tm->talking = true;
  p->stop_talk();
  EXPECT_EQ(p->last_animation, "stand");
  // Once the character stands, a further stop_talk() must not fire the trigger again, which would
  // restart the standing animation.
  int stands = p->body->count("set_trigger", "stand");
  p->stop_talk();
  EXPECT_EQ(p->body->count("set_trigger", "stand"), stands);
}

}  // namespace
