// The Romeros at the shipped castle front once the plan is told, and Domingo's
// broken tank in the hall after them: their lines in order with who says
// them, the strikes that shake the castle, the music kept into the hall, and
// the chapter I card at the end. Before "act1" neither plays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"
#include "support/castle_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

class Companions : public testkit::CastleTest {
 protected:
  // The saved events of a game in which the plan has been told. The tests that need the scenes not
  // to play leave "act1" out, or add the events that the two scenes record themselves.
  const Strings after_the_plan = {"cid_intro", "trapdoor_fixed", "dan_trapped", "dan_explains_plan",
                                  "act1"};
};

TEST_F(Companions, TheRomerosComeAndGoTheCastleShakesAndCidGoesBackToTheBrokenTank) {
  enter("cid_castle_front", after_the_plan);
  ASSERT_TRUE(has_event("romeros_intro"));
  // "key speaker" of each line, the sounds among them, the shakes.
  Strings trace;
  // Counts the times the shaking starts, not the frames it lasts; the flag below remembers the
  // state at the previous pass.
  int shakes = 0;
  bool shaking = false, in_hall = false;
  // Both cursors start at the end of what is already logged, so sounds and voices from entering
  // the scene stay out of the trace.
  std::size_t sounds = run().audio().plays().size();
  std::size_t heard = voiced.size();
  double line8_end = -1, line9 = -1;
  // The condition doubles as the recorder: each pass first appends what is new since the last one,
  // then says whether the title card is up. Within a pass voices go in before clips and clips
  // before the hall mark, which settles the order of things that happen in the same frame.
  until(
      [&] {
        game::floating_text_manager* lines = g().text_manager.get();
        for (; heard < voiced.size(); ++heard) {
          // The line whose voice was just asked for is the one showing.
          const std::string& key = voiced[heard];
          // The speaker is read from the front of the conversation, so it has to be taken while
          // the line is still there. A line without a component as its actor becomes "nobody",
          // which matches no expected entry.
          auto* by =
              lines && !lines->conversation.empty()
                  ? dynamic_cast<platform::Component*>(lines->conversation.front().actor.get())
                  : nullptr;
          trace.push_back(key + " " + (by ? by->object().name() : "nobody"));
          if (key == "rom_intro_9") line9 = run().time_exact();
        }
        if (line8_end < 0 && !trace.empty() && trace.back() == "rom_intro_8 foxy" &&
            (!lines || !lines->talking))
          line8_end = run().time_exact();
        // Clips outside these groups are dropped. Any clip whose name starts with "music" would
        // add an entry, so the expected list, which has none, also proves that no music was
        // started on the way into the hall.
        for (; sounds < run().audio().plays().size(); ++sounds) {
          const std::string& clip = run().audio().plays()[sounds].clip;
          if (clip.starts_with("strike") || clip == "fishtank_break" || clip.starts_with("music"))
            trace.push_back(clip);
        }
        if (game::camera_movement* camera = g().main_camera_script.get()) {
          const bool now = camera->tremor_x > 0;
          // Counts only the change from still to shaking: a tremor seen in thirty passes in a row
          // adds one.
          if (now && !shaking) ++shakes;
          shaking = now;
        }
        if (!in_hall && run().scenes().active_scene_name() == "cid_hall") {
          in_hall = true;
          trace.push_back("<hall>");
        }
        return run().scenes().active_scene_name() == "part2_title";
      },
      40000);
  // The card gets a few frames to start its own music, after the trace has closed and before the
  // plays are counted.
  frames(5);
  Strings expected = {"rom_intro_1 cid", "rom_intro_2 cid", "rom_intro_3 walrus", "rom_intro_4 cid",
                      "rom_intro_5 cid", "rom_intro_6 cid", "rom_intro_7 foxy", "rom_intro_8 foxy",
                      "rom_intro_9 cid", "rom_intro_10 cid", "strike1", "rom_intro_11 cid",
                      "rom_intro_12 cid", "strike2", "fishtank_break", "rom_intro_13 cid",
                      "rom_intro_14 walrus", "rom_intro_15 foxy", "rom_intro_16 mongoose",
                      "rom_intro_17 cid", "rom_intro_18 cid", "rom_intro_19 cid",
                      "rom_intro_20 cid", "rom_intro_21 cid", "rom_intro_22 cid",
                      // Into the hall with the music kept, then Domingo's scene there.
                      "<hall>", "rom_intro_23 cid", "rom_intro_24 cid"};
  EXPECT_THAT(trace, ElementsAreArray(expected));
  EXPECT_EQ(shakes, 2);
  EXPECT_GE(line9 - line8_end, 1.0) << "Foxy's walk out starts a second after the others'";
  EXPECT_TRUE(has_event("movie_domingo_missing"));
  EXPECT_FALSE(g().prevent_music_change) << "released by Domingo's scene";
  int titles = 0;
  // Adds 1 for each matching play over the whole log, not just the part after the cursor, so a
  // title track started too early would count as well.
  for (const platform::SoundPlay& p : run().audio().plays()) titles += p.clip == "music_title";
  EXPECT_EQ(titles, 1) << "the card chooses its music again";
}

TEST_F(Companions, BeforeActOneNeitherPlaysAndTheTankIsWhole) {
  // "dan_explains_plan" is present here without "act1", which shows that the first does not bring
  // the Romeros by itself.
  enter("cid_castle_front", {"cid_intro", "dan_explains_plan"});
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(object("characters/foxy")->active_self());
  enter("cid_hall", {"cid_intro"});
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_TRUE(object("hotspots/hall_castle_pez")->active_self());
  // The whole tank and the broken one are separate hotspots, each with its own collider. Here the
  // whole one takes the clicks and the broken one does not; the next test expects the whole one's
  // to be off.
  EXPECT_TRUE(object("hotspots/hall_castle_fishtank")
                  ->get_component<platform::PolygonCollider>()
                  ->enabled());
  EXPECT_FALSE(
      object("hotspots/broken_tank")->get_component<platform::PolygonCollider>()->enabled());
  EXPECT_FALSE(object("hotspots/broken_tank/glass")->active_self());
}

TEST_F(Companions, LaterVisitsShowTheTankBrokenWithoutAWord) {
  Strings events = after_the_plan;
  // With the events of both scenes added to the plan's, neither is due any more, and the hall must
  // show its state after them straight away.
  events.insert(events.end(), {"romeros_intro", "movie_domingo_missing"});
  enter("cid_hall", events);
  EXPECT_FALSE(g().current_cutscene_director);
  // Has to be checked before the two actions below, since they add voices of their own.
  EXPECT_TRUE(voiced.empty());
  EXPECT_FALSE(object("hotspots/hall_castle_pez")->active_self());
  EXPECT_FALSE(object("hotspots/hall_castle_fishtank")
                   ->get_component<platform::PolygonCollider>()
                   ->enabled());
  EXPECT_TRUE(object("hotspots/broken_tank/glass")->active_self());
  // The original tank object stays in the hall with another sprite; only its collider is off, so
  // clicks fall to the broken tank.
  EXPECT_EQ(object("hotspots/hall_castle_fishtank")
                ->get_component<platform::SpriteRenderer>()
                ->sprite()
                ->name,
            "castle/hall_castle_fishtank_broken");
  ASSERT_TRUE(act("hotspots/broken_tank", "look"));
  ASSERT_TRUE(act("hotspots/broken_tank", "grab"));
  EXPECT_THAT(voiced, ElementsAre("broken_tank_exam", "broken_tank_nograb"));
}

}  // namespace
