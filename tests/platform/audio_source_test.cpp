/*
 * Runs audio sources frame by frame and checks their clock, their state and the trace they leave.
 * A source gets its clip from the audio system, play starts the clock at zero, and each frame
 * moves it by 1/64 s until the clip ends, wraps or is stopped. Starting a clip also writes a sound
 * line to the log and a record to the audio system's list of plays. The last tests cover the
 * temporary source made for a clip at a point and the clip field filled from scene data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/run_fixture.h"

namespace {

using platform::AudioSource;
using platform::ClipRef;
using platform::Object;
using platform::Ref;

// Frame time 1/64 s: 64 frames are one second exactly.
class AudioSources : public testkit::RunTest {
 protected:
  // Puts the source on an object named "Speaker", the name that the trace lines repeat. The clip
  // is registered here, so a test needs no setup of its own before play.
  AudioSource* make_source(float clip_length, bool loop = false) {
    Object* o = run().create_object("Speaker");
    auto* s = o->add_component<AudioSource>();
    s->set_clip(run().audio().register_clip("sfx/hum", clip_length));
    s->set_loop(loop);
    return s;
  }
  // Keeps the order of the trace and drops the other kinds of line, so tests can compare the whole
  // list.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const auto& t : log().trace_lines())
      if (t.kind == "sound") out.push_back(t.text);
    return out;
  }
};

TEST_F(AudioSources, TimeAdvancesAndAOnceSourceStopsAtTheEnd) {
  AudioSource* s = make_source(1.0f);
  s->play();
  frames(32);
  EXPECT_TRUE(s->is_playing());
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  // Frame 63 leaves the clock at 63/64 s, still short of the end. The next frame reaches 1.0,
  // which stops the source and rewinds it to 0.
  frames(31);
  EXPECT_TRUE(s->is_playing());
  frames(1);
  EXPECT_FALSE(s->is_playing());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  frames(10);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioSources, ALoopingSourceWrapsAround) {
  AudioSource* s = make_source(1.0f, true);
  s->play();
  // 80 frames are 1.25 s, so one wrap of the 1 s clip leaves 0.25.
  frames(80);
  EXPECT_TRUE(s->is_playing());
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
}

TEST_F(AudioSources, PlayRestartsStopRewindsPauseHolds) {
  AudioSource* s = make_source(2.0f);
  s->play();
  frames(16);
  s->pause();
  // The clock stays at the 16/64 = 0.25 s reached before the pause, and a paused source still
  // reports that it is playing.
  frames(16);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  EXPECT_TRUE(s->is_playing());
  s->unpause();
  frames(16);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  // Play on a running source rewinds at once, before a frame has passed.
  s->play();
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  frames(8);
  s->stop();
  EXPECT_FALSE(s->is_playing());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  // Another clip stops the one playing; the same clip does not.
  s->play();
  s->set_clip(s->clip());
  EXPECT_TRUE(s->is_playing());
  s->set_clip(run().audio().register_clip("sfx/other", 1));
  EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioSources, DeactivationStopsAndInactiveSourcesDoNotAdvance) {
  AudioSource* s = make_source(1.0f, true);
  s->play();
  frames(8);
  s->object().set_active(false);
  EXPECT_FALSE(s->is_playing());
  // Eight more frames must not move the clock: deactivation rewound it to 0, and a source that
  // still ran would show 0.125.
  frames(8);
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSources, PlayWithoutAClipDoesNothing) {
  Object* o = run().create_object("Mute");
  auto* s = o->add_component<AudioSource>();
  s->play();
  s->play_one_shot(nullptr);
  EXPECT_FALSE(s->is_playing());
  EXPECT_TRUE(sounds().empty());
}

TEST_F(AudioSources, StartingAClipIsTracedAndRecorded) {
  AudioSource* s = make_source(1.0f);
  s->set_volume(0.5f);
  s->play();
  // The one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25 in the record below.
  s->play_one_shot(run().audio().register_clip("sfx/key", 0.25f), 0.5f);
  // A start at volume 0 is still traced and recorded, only marked as silent.
  s->set_volume(0);
  s->play();
  EXPECT_EQ(sounds(), (std::vector<std::string>{"hum on Speaker", "key on Speaker",
                                                "hum on Speaker (silent)"}));
  const auto& plays = run().audio().plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[1].clip, "key");
  EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
  EXPECT_TRUE(plays[1].one_shot);
  EXPECT_FALSE(plays[0].one_shot);
  EXPECT_EQ(s->one_shots_playing(), 1);
  // 16 frames are 0.25 s, the full length of the key clip, so the one-shot drops out of the count.
  frames(16);
  EXPECT_EQ(s->one_shots_playing(), 0);
}

TEST_F(AudioSources, ClipAtAPointIsATemporarySourceGoneAfterTheClip) {
  ClipRef clip = run().audio().register_clip("sfx/bell", 0.5f);
  frames(4);  // the clip starts mid-run
  Ref<Object> temp = run().audio().play_clip_at_point(clip, {3, 4, 0}, 0.8f);
  ASSERT_TRUE(temp);
  EXPECT_EQ(temp->position(), (platform::Vec3{3, 4, 0}));
  auto* source = temp->get_component<AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->is_playing());
  EXPECT_TRUE(source->spatial());
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);
  EXPECT_EQ(sounds(), std::vector<std::string>{"bell on One shot audio"});
  // The clip of 0.5 s lasts 32 frames. The object must live through 31 and be gone after the next,
  // which turns the Ref false.
  frames(31);
  EXPECT_TRUE(temp) << "gone before the clip's end";
  frames(1);
  EXPECT_FALSE(temp) << "still there after the clip's length";
  EXPECT_EQ(run().audio().play_clip_at_point(nullptr, {}, 1), nullptr);
}

TEST_F(AudioSources, SceneDataSetsAClipByPath) {
  run().audio().register_clip("music/theme", 60);
  // Finds no objects and discards deferred work, so a clip that is present after set can only have
  // been resolved within the call itself.
  struct NoContext : platform::FieldContext {
    Object* find_object(std::string_view) override { return nullptr; }
    void defer(std::function<std::string()>) override {}
  } ctx;
  const platform::ClassInfo& info = AudioSource::static_class();
  Object* o = run().create_object("Music");
  auto* s = o->add_component<AudioSource>();
  const auto* clip_field = info.find_field("clip");
  ASSERT_TRUE(clip_field);
  EXPECT_EQ(clip_field->set(*s, nlohmann::json("music/theme"), ctx), "");
  ASSERT_TRUE(s->clip());
  EXPECT_EQ(s->clip()->name, "theme");
  // A failed set reports its reason in the returned text: an unknown path and a path leaving the
  // root give different messages.
  EXPECT_NE(clip_field->set(*s, nlohmann::json("music/nothing"), ctx).find("no audio clip"),
            std::string::npos);
  EXPECT_NE(clip_field->set(*s, nlohmann::json("../theme"), ctx).find("resources root"),
            std::string::npos);
  // JSON null is a valid value that clears the clip, not an error.
  EXPECT_EQ(clip_field->set(*s, nlohmann::json(nullptr), ctx), "");
  EXPECT_FALSE(s->clip());
}

}  // namespace
