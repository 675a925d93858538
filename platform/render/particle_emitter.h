#pragma once
// A particle emitter (state only): bursts, continuous emission at a rate while it
// plays, and a count of live particles, each living `lifetime` seconds.
#include <deque>
#include <vector>

#include "platform/core/component.h"

namespace platform {

class ParticleEmitter : public Component {
  MURKMOOR_COMPONENT(ParticleEmitter, Component)

 public:
  static void describe(ClassBuilder<ParticleEmitter>& c);

  // Adds n particles at once, playing or not.
  void emit(int n);
  // Every burst asked for, in order.
  const std::vector<int>& bursts() const { return bursts_; }
  long long emitted_total() const { return emitted_total_; }

  void play();
  void stop();  // no more continuous emission; live particles fade out
  void clear() { batches_.clear(); }
  bool is_playing() const { return playing_; }
  bool emission_enabled() const { return emission_; }
  void set_emission_enabled(bool on) { emission_ = on; }
  // Particles a second while playing with emission on.
  float rate() const { return rate_; }
  void set_rate(float per_second) { rate_ = per_second < 0 ? 0 : per_second; }
  float lifetime() const { return lifetime_; }
  void set_lifetime(float seconds) { lifetime_ = seconds < 0 ? 0 : seconds; }
  int max_particles() const { return max_particles_; }
  void set_max_particles(int n) { max_particles_ = n < 0 ? 0 : n; }
  int particle_count() const;

  void on_enabled() override;
  bool wants_system_update() const override { return true; }
  void system_update(float dt) override;

 private:
  struct Batch {
    float age;
    int count;
  };
  void add(int n);

  bool play_on_awake_ = true;
  bool playing_ = false;
  bool emission_ = true;
  float rate_ = 10;
  float lifetime_ = 5;
  int max_particles_ = 1000;
  float pending_ = 0;  // fraction of a particle owed by the rate
  std::deque<Batch> batches_;
  std::vector<int> bursts_;
  long long emitted_total_ = 0;
};

}  // namespace platform
