/*
 * Particles are emitted by hand and at a steady rate, and their counts are followed frame by frame
 * at 1/64 s. The lifetime of 0.5 s is 32 frames.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_emitter.h"
#include "support/run_fixture.h"

namespace {

using platform::ParticleEmitter;

class Particles : public testkit::RunTest {
 protected:
  ParticleEmitter* make() {
    auto* p = run().create_object("sparks")->add_component<ParticleEmitter>();
    p->set_lifetime(0.5f);
    return p;
  }
};

TEST_F(Particles, BurstsAreRecordedAndDieAfterTheirLifetime) {
  ParticleEmitter* p = make();
  // Turns off the steady rate only; emit() still works.
  p->set_emission_enabled(false);
  p->emit(50);
  p->emit(0);
  EXPECT_EQ(p->bursts(), std::vector<int>{50});
  EXPECT_EQ(p->particle_count(), 50);
  frames(16);
  p->emit(5);
  frames(15);
  // Frame 31, one short of the first burst's end. The second, emitted at frame 16, lasts until
  // frame 48.
  EXPECT_EQ(p->particle_count(), 55);
  frames(1);  // the first burst is half a second old
  EXPECT_EQ(p->particle_count(), 5);
  frames(16);
  EXPECT_EQ(p->particle_count(), 0);
  EXPECT_EQ(p->emitted_total(), 55);
}

TEST_F(Particles, RateEmitsWhilePlayingWithEmissionOn) {
  ParticleEmitter* p = make();
  p->set_rate(32);  // one every other frame at 1/64 s
  EXPECT_TRUE(p->is_playing());
  frames(16);
  EXPECT_EQ(p->emitted_total(), 8);
  p->set_emission_enabled(false);
  frames(16);
  EXPECT_EQ(p->emitted_total(), 8);
  // Emission is on again, so only stop() can be holding the total at 8.
  p->set_emission_enabled(true);
  p->stop();
  frames(16);
  EXPECT_EQ(p->emitted_total(), 8);
  EXPECT_FALSE(p->is_playing());
  EXPECT_TRUE(p->bursts().empty());
}

TEST_F(Particles, CountNeverExceedsTheMaximum) {
  ParticleEmitter* p = make();
  p->set_max_particles(30);
  p->emit(20);
  p->emit(20);
  // The second burst has room for 10, and the total counts just those.
  EXPECT_EQ(p->particle_count(), 30);
  EXPECT_EQ(p->emitted_total(), 30);
}

}  // namespace
