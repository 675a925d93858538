/*
 * Tracks particles as batches of an age and a count. Bursts and continuous emission both go
 * through add(), which enforces the cap, while system_update ages, expires and then emits.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace platform {

MURKMOOR_REGISTER_COMPONENT(ParticleEmitter)

void ParticleEmitter::describe(ClassBuilder<ParticleEmitter>& c) {
  c.field("play_on_awake", &ParticleEmitter::play_on_awake_)
      .field("emission", &ParticleEmitter::emission_)
      .field("rate", &ParticleEmitter::rate_)
      .field("lifetime", &ParticleEmitter::lifetime_)
      .field("max_particles", &ParticleEmitter::max_particles_)
      .op("emit", &ParticleEmitter::emit)
      .op("play", &ParticleEmitter::play)
      .op("stop", &ParticleEmitter::stop);
}

void ParticleEmitter::emit(int n) {
  if (n <= 0) return;
  // Records the request even when the cap cuts it short; emitted_total_ counts what was let in.
  bursts_.push_back(n);
  add(n);
}

void ParticleEmitter::add(int n) {
  int room = max_particles_ - particle_count();
  n = std::min(n, room);
  if (n <= 0) return;
  emitted_total_ += n;
  batches_.push_back({0.0f, n});
}

void ParticleEmitter::play() {
  playing_ = true;
}

void ParticleEmitter::stop() {
  playing_ = false;
  pending_ = 0;
}

int ParticleEmitter::particle_count() const {
  int n = 0;
  for (const Batch& b : batches_) n += b.count;
  return n;
}

void ParticleEmitter::on_enabled() {
  if (play_on_awake_) play();
}

void ParticleEmitter::system_update(float dt) {
  // Batches are appended at age 0 and share one lifetime, so the oldest is in front and expiry can
  // stop at the first live one.
  for (Batch& b : batches_) b.age += dt;
  while (!batches_.empty() && batches_.front().age >= lifetime_) batches_.pop_front();
  if (!playing_ || !emission_) return;
  // Rate 10 and dt 0.25 owe 2.5: 2 are added, 0.5 is carried over.
  pending_ += rate_ * dt;
  float whole = std::floor(pending_);
  pending_ -= whole;
  if (whole >= 1.0f) add(static_cast<int>(std::min(whole, 1e6f)));
}

}  // namespace platform
