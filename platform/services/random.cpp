/*
 * Keeps one 64-bit state, seeded from the run's configuration. The float draws and the integer
 * range all step it through next(), so adding or removing a draw anywhere shifts every later
 * result.
 */
#include "platform/services/random.h"

#include "platform/core/run.h"

namespace platform {

Random::Random(Run& run) {
  seed(run.config().seed);
}

void Random::seed(std::uint64_t seed) {
  state_ = seed ^ 0x9E3779B97F4A7C15ull;
}

std::uint64_t Random::next() {
  // splitmix64: small, fast and fully specified.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::value() {
  // 24 bits over [0, 2^24 - 1] so that 1 itself can come out.
  constexpr std::uint32_t top = (1u << 24) - 1;
  std::uint32_t bits = static_cast<std::uint32_t>(next() >> 40) % (top + 1);
  return static_cast<float>(bits) / static_cast<float>(top);
}

float Random::range(float a, float b) {
  return a + (b - a) * value();
}

int Random::range(int a, int b) {
  // An empty range returns before next(), so it leaves the sequence where it was.
  if (b <= a) return a;
  // Widened to 64 bits before subtracting, since b - a can exceed an int: -2000000000 to
  // 2000000000 spans 4000000000.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
}

}  // namespace platform
