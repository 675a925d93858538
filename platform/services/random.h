#pragma once
// Seeded pseudo-random numbers, the same sequence for the same seed on every machine.
#include <cstdint>

namespace platform {

class Run;

class Random {
 public:
  explicit Random(Run& run);
  void seed(std::uint64_t seed);
  // In [a, b], both ends reachable.
  float range(float a, float b);
  // In [a, b): a, and never b; a when b <= a.
  int range(int a, int b);
  // In [0, 1], both ends reachable.
  float value();
  std::uint64_t next();

 private:
  std::uint64_t state_ = 0;
};

}  // namespace platform
