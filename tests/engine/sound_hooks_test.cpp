// The small components that hook sounds to scenes, animation events and
// animation states.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/characters/wakesupsound_anim_bh.h"
#include "engine/hooks/engine_hooks.h"
#include "engine/sound/animation_play_sound.h"
#include "engine/sound/animation_random_sound.h"
#include "engine/sound/animationstate_play_random_sound.h"
#include "engine/sound/change_music.h"
#include "engine/sound/music_manager.h"
#include "engine/sound/play_sound_on_start.h"
#include "platform/animation/animator.h"
#include "sound_kit.h"

namespace {

using game::music_manager;

// Each test here fires one sound trigger by hand, through a scene start, a message or a state
// entry, and then looks at what reached the audio sources. SetUp creates the manager first,
// because the music check reads its source. Voices and effects are found by the tag on their
// objects, "voice_sound" or "fx_sound", so the tag shows the channel and the clip name shows the
// choice. Clips must be registered before a trigger names them by path, and a clip's name is the
// last part of its path.
class SoundHooks : public soundkit::SoundTest {
 protected:
  void SetUp() override { make_manager(); }

  // Names of the clips started on sounds tagged `tag`, in order.
  std::vector<std::string> started(const std::string& tag) {
    std::vector<std::string> out;
    for (auto* s : tagged(tag)) out.push_back(s->clip()->name);
    return out;
  }

  platform::Animator& animator() {
    // Created on first use and then kept, so the repeated state entries in a test share one
    // animator.
    if (!anim_) anim_ = run().create_object("anim")->add_component<platform::Animator>();
    return *anim_;
  }

 private:
  platform::Animator* anim_ = nullptr;
};

TEST_F(SoundHooks, SceneStartHooksPlayTheirClips) {
  auto theme = clip("music_theme", 60);
  auto bell = clip("fx/bell", 1);
  platform::Object* o = run().create_object("scene_sounds");
  o->add_component<game::change_music>()->new_music = theme;
  o->add_component<game::play_sound_on_start>()->audio_clip = bell;
  // Unset clips do nothing.
  o->add_component<game::change_music>();
  o->add_component<game::play_sound_on_start>();
  EXPECT_EQ(music_manager::Current_music(), nullptr);
  // The hooks act in the first frame, not when they are added, which is why their clips can still
  // be set after add_component.
  frames(1);
  EXPECT_EQ(music_manager::Current_music(), theme);
  EXPECT_TRUE(music()->loop());
  EXPECT_EQ(started("fx_sound"), std::vector<std::string>{"bell"});
}

TEST_F(SoundHooks, AnAnimationEventPlaysItsClipAtTheObject) {
  clip("fx/step", 0.5f);
  platform::Object* o = run().create_object("walker");
  o->set_position({3, -1, 0});
  o->add_component<game::animation_play_sound>();
  EXPECT_EQ(o->send_message("play_sound", std::string("fx/step")), 1);
  // No clip is registered under this path, so the message must add no source and the count below
  // stays at 1.
  o->send_message("play_sound", std::string("fx/nowhere"));
  auto fx = tagged("fx_sound");
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0]->clip()->name, "step");
  EXPECT_EQ(fx[0]->object().position(), (platform::Vec3{3, -1, 0}));
}

TEST_F(SoundHooks, ARandomEventSoundComesFromItsListAndAnEmptyListIsSilent) {
  platform::Object* o = run().create_object("bird");
  auto* hook = o->add_component<game::animation_random_sound>();
  hook->play_sound();
  EXPECT_TRUE(tagged("fx_sound").empty());

  hook->aClips = {clip("fx/a"), clip("fx/b"), clip("fx/c")};
  std::set<std::string> seen;
  // With three equally likely clips, 60 draws miss one of them with a chance below one in a
  // billion, so the full set can be demanded.
  for (int i = 0; i < 60; ++i) {
    hook->play_sound();
    auto played = tagged("fx_sound");
    ASSERT_FALSE(played.empty());
    // Sources come in creation order, so the last one belongs to the call just made.
    seen.insert(played.back()->clip()->name);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(SoundHooks, AStateSoundPicksANumberFromMinToMaxBothIncluded) {
  for (int n = 1; n <= 3; ++n) {
    // Both paths end in the same clip name, so one expected set serves both passes and the tag
    // tells voice from effect.
    clip("voice/snore_" + std::to_string(n), 1);
    clip("snore_" + std::to_string(n), 1);  // effects by plain resource path
  }
  std::vector<std::string> rules;
  game::engine_hooks::current().event_execute = [&](const std::string& name, bool,
                                                    const std::string&) { rules.push_back(name); };
  game::animationstate_play_random_sound b;
  b.sound_name = "snore_";
  b.min = 1;
  b.max = 3;
  platform::AnimatorStateInfo info;
  for (bool voice : {true, false}) {
    SCOPED_TRACE(voice);
    b.is_voice = voice;
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
      b.on_state_enter(animator(), info, 0);
      auto played = tagged(voice ? "voice_sound" : "fx_sound");
      ASSERT_FALSE(played.empty());
      seen.insert(played.back()->clip()->name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"snore_1", "snore_2", "snore_3"}));
  }
  // Only the voice lines reach the achievement rules.
  EXPECT_EQ(rules.size(), 60u);
}

TEST_F(SoundHooks, TheWakeUpStatePlaysTheWakeUpVoice) {
  clip("voice/cid_wakes_up", 2);
  game::wakesupsound_anim_bh b;
  b.on_state_enter(animator(), {}, 0);
  EXPECT_EQ(started("voice_sound"), std::vector<std::string>{"cid_wakes_up"});
}

}  // namespace
