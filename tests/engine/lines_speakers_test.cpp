// Talking characters: registration and colour, the animation they drive while
// they talk, their labels, and the two special speakers.
#include <set>

#include "engine/lines/multyple_talkable_actors.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/lines/talkable_actor_dog.h"
#include "engine/math/qmere_colors.h"
#include "lines_scene.h"
#include "platform/animation/animator.h"

namespace lines_test {
namespace {

// Checks talking characters through three things they touch: the scene_actors register, their
// animator and the label they borrow from the line player. The actor helper builds one inside a
// build scope, so its name and body are set by the time it registers, and registration can be
// checked right after the scope closes without running a frame. Most tests then call talk or
// stop_talk directly and read back the flags and triggers the animator recorded. The last two go
// through set_conversation, where who speaks and which label is used depend on the player as well.
class Speakers : public LinesTest {
 protected:
  template <class T = game::talkable_actor_default_bh>
  T* actor(const std::string& name, bool with_body = true) {
    platform::Object* o = run().create_object("actor_" + name);
    platform::Run::BuildScope build(run());
    T* a = o->add_component<T>();
    a->actor_name = name;
    if (with_body) a->body = o->add_component<platform::Animator>();
    return a;
  }
};

// "jessy" and "pig" have a colour of their own that replaces the one set in the scene; "zzz" has
// none and keeps the scene's. The name "none" keeps a speaker out of the register altogether. A
// speaker given no text_center uses its own object.
TEST_F(Speakers, RegisterUnderTheirNameInTheirSpeakerColour) {
  const platform::Color scene_colour{0.1f, 0.2f, 0.3f, 1};
  struct Case {
    const char* name;
    bool registered;
    platform::Color colour;
  } cases[] = {
      {"jessy", true, game::qmere_colors::hexToColor("83CD73")},
      {"pig", true, {1, 0xC3 / 255.0f, 0xDA / 255.0f, 1}},
      {"zzz", true, scene_colour},
      {"none", false, scene_colour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Object* o = run().create_object(c.name);
    game::talkable_actor_default_bh* a;
    {
      // Name and colour must be set before this scope closes, as registration and the choice of
      // colour read them then.
      platform::Run::BuildScope build(run());
      a = o->add_component<game::talkable_actor_default_bh>();
      a->actor_name = c.name;
      a->text_color = scene_colour;
    }
    auto it = g().scene_actors.find(c.name);
    EXPECT_EQ(it != g().scene_actors.end() && it->second.get() == a, c.registered);
    EXPECT_NEAR(a->text_color.r, c.colour.r, 1e-4f);
    EXPECT_NEAR(a->text_color.g, c.colour.g, 1e-4f);
    EXPECT_NEAR(a->text_color.b, c.colour.b, 1e-4f);
    EXPECT_EQ(a->text_center.get(), o);
  }
}

// The first holder keeps the name, so lines looked up by it don't change speaker when a duplicate
// appears; the duplicate is only logged.
TEST_F(Speakers, SecondSpeakerOfANameLeavesTheFirstRegistered) {
  auto* first = actor("bob");
  auto* second = actor("bob");
  EXPECT_EQ(g().scene_actors["bob"].get(), first);
  EXPECT_NE(second, first);
  EXPECT_TRUE(log().contains("already registered"));
}

TEST_F(Speakers, AHiddenSpeakerGivesItsNameToOneShownLater) {
  auto* stand_in = actor("rino");
  stand_in->object().set_active(false);
  auto* shown = actor("rino");
  EXPECT_EQ(g().scene_actors["rino"].get(), shown);
  EXPECT_FALSE(log().contains("already registered"));
  stand_in->object().set_active(true);
  auto* third = actor("rino");
  EXPECT_EQ(g().scene_actors["rino"].get(), shown) << "a shown speaker keeps its name";
  EXPECT_NE(third, shown);
  EXPECT_TRUE(log().contains("already registered"));
}

// The trigger carries the animation's name for every line, but the flag is set only for "talk" and
// the names in auto_talk_animations. "scared" sits between the two so that the flag has to be
// cleared and then set again.
TEST_F(Speakers, LineAnimationSetsTheTalkingFlagAndFiresItsTrigger) {
  struct Case {
    const char* anim;
    bool talking;
  } cases[] = {{"talk", true}, {"scared", false}, {"laugh", true}};
  auto* a = actor("jessy");
  a->auto_talk_animations = {"laugh"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anim);
    a->talk("Hi", c.anim);
    EXPECT_EQ(a->body->get_bool("talking"), c.talking);
    EXPECT_EQ(a->body->count("set_trigger", c.anim), 1);
  }
  EXPECT_EQ(a->text_obj->Text(), "Hi");
}

// The two upper limits differ: max_talk_indx is exclusive, so 3 gives 1 or 2 and 1 gives only 1,
// while emote_max is inclusive, so 2 gives 0, 1 or 2. An emote_chance of 0 holds the emote at 0
// whatever the maximum. Whole sets are compared, so each value must also turn up within the 60
// rounds.
TEST_F(Speakers, RandomTalkVariantAndEmoteStayInTheirRanges) {
  auto* variant = actor("v");
  variant->auto_talk = false;
  variant->max_talk_indx = 3;
  auto* single = actor("s");
  single->auto_talk = false;
  single->max_talk_indx = 1;
  auto* emoter = actor("e");
  emoter->auto_emote = true;
  emoter->emote_max = 2;
  auto* never = actor("n");
  never->auto_emote = true;
  never->emote_chance = 0;
  never->emote_max = 5;
  std::set<int> variants, emotes, never_emotes;
  for (int i = 0; i < 60; ++i) {
    variant->talk("x", "talk");
    variants.insert(variant->body->get_int("talk_indx"));
    single->talk("x", "talk");
    EXPECT_EQ(single->body->get_int("talk_indx"), 1);
    emoter->talk("x", "talk");
    emotes.insert(emoter->body->get_int("emote"));
    never->talk("x", "talk");
    never_emotes.insert(never->body->get_int("emote"));
  }
  EXPECT_EQ(variants, (std::set<int>{1, 2}));
  EXPECT_EQ(emotes, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(never_emotes, (std::set<int>{0}));
}

TEST_F(Speakers, StopTalk) {
  auto* plain = actor("p");
  plain->talk("x", "talk");
  plain->set_Prevent_stop(true);
  plain->stop_talk();
  EXPECT_TRUE(plain->body->get_bool("talking")) << "prevent_stop keeps the talking flag";
  plain->set_Prevent_stop(false);
  plain->stop_talk();
  EXPECT_FALSE(plain->body->get_bool("talking"));

  auto* variant = actor("v");
  variant->auto_talk = false;
  // With auto_talk off, the speaker is brought to rest by the "stand" trigger.
  variant->stop_talk();
  EXPECT_EQ(variant->body->count("set_trigger", "stand"), 1);

  auto* multi = actor<game::multyple_talkable_actors>("m");
  platform::Object* extra = run().create_object("extra_bodies");
  multi->bodys = {extra->add_component<platform::Animator>(),
                  extra->add_component<platform::Animator>()};
  multi->talk("x", "talk");
  for (auto& b : multi->bodys) EXPECT_TRUE(b->get_bool("talking"));
  // prevent_stop covers only the speaker's own body; the extra bodies stop talking regardless.
  multi->prevent_stop = true;
  multi->stop_talk();
  EXPECT_TRUE(multi->body->get_bool("talking"));
  for (auto& b : multi->bodys) EXPECT_FALSE(b->get_bool("talking"));
}

TEST_F(Speakers, DogShotgunLineIsOnlyAShot) {
  auto* dog = actor<game::talkable_actor_dog>("dog");
  dog->talk("Woof", "shotgun");
  EXPECT_EQ(dog->body->count("set_trigger", "go"), 1);
  // Checked before the ordinary line below, which does use the talking flag and takes a label.
  EXPECT_EQ(dog->body->count("set_bool"), 0);
  EXPECT_FALSE(dog->text_obj);
  dog->talk("Woof", "talk");
  EXPECT_EQ(dog->text_obj->Text(), "Woof");
}

TEST_F(Speakers, WithoutABodyLinesStillShow) {
  auto* a = actor("jessy", false);
  a->talk("Hi", "talk");
  EXPECT_EQ(a->text_obj->Text(), "Hi");
  a->animate("wave");
  EXPECT_TRUE(log().contains("no animator found"));
}

// Speaker a still remembers the label it used before b took it over. On its next line it must
// claim a label again and set target, text and colour, or its words would appear over b.
TEST_F(Speakers, SpeakerWhoseLabelWasTakenTakesAFreshOne) {
  manager->load_voice_async = false;
  // One extra label, so that the second speaker takes the first one's label.
  manager->txt_extra.resize(1);
  auto* a = actor("a");
  auto* b = actor("b");
  manager->set_conversation({line(a, "one", true, 1), line(b, "two", true, 1)}, false);
  game::floating_text* label = manager->txt_extra[0].get();
  EXPECT_TRUE(label->is_target(a->text_center.get()));
  manager->next_item();
  EXPECT_TRUE(label->is_target(b->text_center.get()));
  manager->set_conversation({line(a, "three", true, 1)}, false);
  EXPECT_TRUE(label->is_target(a->text_center.get()));
  EXPECT_EQ(label->Text(), "three");
  EXPECT_EQ(label->Color(), a->text_color);
}

// The speaker is looked up when the Talk_item is built, not when the line is said. early is built
// before jessy exists and falls back to the player for good; later finds jessy. Items named by key
// must therefore be built after their speakers have registered.
TEST_F(Speakers, LineByKeyIsSaidByTheSpeakerItsKeyNamesWhenBuilt) {
  key("zz_jessy_1", "jessy", "Hello there");
  manager->load_voice_async = false;
  const game::Talk_item early("zz_jessy_1", "talk", true, 5);
  auto* jessy = actor("jessy");
  const game::Talk_item later("zz_jessy_1", "talk", true, 5);
  EXPECT_EQ(early.actor.get(), static_cast<game::Italkable*>(player));
  EXPECT_EQ(later.actor.get(), static_cast<game::Italkable*>(jessy));
  manager->set_conversation({later}, true);
  // The label shows the dictionary's English text, not the key.
  EXPECT_EQ(jessy->text_obj->Text(), "Hello there");
  EXPECT_EQ(jessy->body->count("set_trigger", "talk"), 1);
}

}  // namespace
}  // namespace lines_test
