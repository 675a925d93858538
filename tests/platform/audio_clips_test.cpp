/*
 * Checks the clip registry of the audio system: clips enter by path, singly or through a JSON
 * manifest, and leave by an immediate load, an asynchronous load or a plain lookup. A test
 * registers first and then asks, since a load of an unregistered path gives an empty result rather
 * than an error. Paths that could step out of the resources are refused at each entry point tried
 * here, and the load counters separate real loads from lookups.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_system.h"
#include "support/run_fixture.h"

namespace {

using platform::ClipRef;

class AudioClips : public testkit::RunTest {
 protected:
  platform::AudioSystem& audio() { return run().audio(); }
};

TEST_F(AudioClips, LoadAtOnceGivesTheRegisteredClipOrNone) {
  // Without a third argument the name is the last part of the path, here "k1"; the next clip
  // passes "door" and keeps that instead of "door_open".
  audio().register_clip("voice/k1", 2.5f);
  audio().register_clip("sfx/door_open", 0.75f, "door");

  ClipRef k1 = audio().load("voice/k1");
  ASSERT_TRUE(k1);
  EXPECT_EQ(k1->name, "k1");
  EXPECT_FLOAT_EQ(k1->length, 2.5f);
  ASSERT_TRUE(audio().load("sfx/door_open"));
  EXPECT_EQ(audio().load("sfx/door_open")->name, "door");
  // Another folder and a near miss are absent.
  EXPECT_FALSE(audio().load("russian/k1"));
  EXPECT_FALSE(audio().load("voice/k"));
  EXPECT_FALSE(log().contains("unsafe"));

  // Misses count too: voice/k1 once, sfx/door_open twice and the two absent paths make 5.
  EXPECT_EQ(audio().load_count(), 5);
  EXPECT_EQ(audio().load_count("sfx/door_open"), 2);
  EXPECT_EQ(audio().load_count("voice/k1"), 1);
  EXPECT_EQ(audio().load_count("never"), 0);
  // A lookup for scene data is not a load.
  EXPECT_TRUE(audio().find("voice/k1"));
  EXPECT_EQ(audio().load_count(), 5);
}

TEST_F(AudioClips, UnsafePathsAreRefusedWithALogLine) {
  audio().register_clip("voice/k1", 1);
  for (const char* path : {"../voice/k1", "/voice/k1", "voice/../voice/k1", "voice\\k1", "C:/x",
                           "voice//k1", "voice/"}) {
    SCOPED_TRACE(path);
    // Cleared for each path, or the line logged for the first one would satisfy the check for the
    // rest.
    log().clear();
    EXPECT_FALSE(audio().load(path));
    EXPECT_TRUE(log().contains("unsafe")) << "no log line";
  }
  EXPECT_FALSE(audio().register_clip("../outside", 1));
  EXPECT_FALSE(audio().find("../outside"));
}

TEST_F(AudioClips, AsyncLoadIsDoneAtTheNextFramesAdvance) {
  audio().register_clip("voice/k1", 1);
  struct Case {
    const char* path;
    bool found;
  };
  for (Case c : {Case{"voice/k1", true}, Case{"voice/missing", false}, Case{"../k1", false}}) {
    SCOPED_TRACE(c.path);
    auto request = audio().load_async(c.path);
    EXPECT_FALSE(request->done());
    // Starts as true so that the test also fails if the phase hook never runs.
    bool done_before_audio = true;
    run().on_phase = [&](int phase) {
      if (phase == 6) done_before_audio = request->done();
    };
    frames(1);
    // The hook holds references to locals of this iteration, so it must be gone before they are.
    run().on_phase = nullptr;
    EXPECT_FALSE(done_before_audio) << "done before the audio advance of the frame";
    EXPECT_TRUE(request->done());
    EXPECT_EQ(static_cast<bool>(request->clip()), c.found);
  }
}

TEST_F(AudioClips, AsyncDelayIsConfigurable) {
  audio().register_clip("voice/k1", 1);
  audio().set_async_delay_frames(3);
  auto request = audio().load_async("voice/k1");
  // With a delay of 3 the request is still open after two frames, and its clip stays empty until
  // the third completes it.
  frames(2);
  EXPECT_FALSE(request->done());
  EXPECT_FALSE(request->clip());
  frames(1);
  EXPECT_TRUE(request->done());
  EXPECT_TRUE(request->clip());
  EXPECT_EQ(audio().load_count("voice/k1"), 1);
}

TEST_F(AudioClips, ManifestRegistersClipsOrIsRefusedWhole) {
  using nlohmann::json;
  // An empty string means success; otherwise the result is the error text.
  EXPECT_EQ(audio().load_manifest(json::parse(R"({"clips": [
      {"path": "music/music_title", "length": 95.5},
      {"path": "voice/k1", "length": 2, "name": "line one"}]})")),
            "");
  ASSERT_TRUE(audio().find("music/music_title"));
  EXPECT_FLOAT_EQ(audio().find("music/music_title")->length, 95.5f);
  EXPECT_EQ(audio().find("voice/k1")->name, "line one");

  struct Bad {
    const char* manifest;
    const char* message;
  };
  // In the second case ok/a is valid and comes before the bad entry, so finding it afterwards
  // would mean entries are registered before the whole list is checked.
  for (Bad b :
       {Bad{R"([])", "list \"clips\""},
        Bad{R"({"clips": [{"path": "ok/a", "length": 1}, {"path": "../b", "length": 1}]})",
            "clips[1]: resource path '../b'"},
        Bad{R"({"clips": [{"path": "ok/a", "length": -1}]})", "clips[0]: needs a \"length\""},
        Bad{R"({"clips": [{"path": "ok/a"}]})", "clips[0]: needs a \"length\""},
        Bad{R"({"clips": [{"length": 1}]})", "clips[0]: needs a text \"path\""},
        Bad{R"({"clips": [{"path": "ok/a", "length": 1, "lenght": 2}]})",
            "unknown field 'lenght'"}}) {
    SCOPED_TRACE(b.manifest);
    std::string error = audio().load_manifest(json::parse(b.manifest));
    EXPECT_NE(error.find(b.message), std::string::npos) << error;
    EXPECT_FALSE(audio().find("ok/a")) << "half loaded";
  }
}

}  // namespace
