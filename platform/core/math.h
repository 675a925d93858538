/*
 * Plain value types for positions, colours and boxes, with component-wise arithmetic that returns
 * new values. Equality compares the floats exactly, so results that differ only by rounding are
 * unequal.
 */
#pragma once
// Small value types shared by every layer. Float, as the game computes in float.
#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec2 xy() const { return {x, y}; }
};

struct Color {
  // Defaults to opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// Axis-aligned box in world units.
struct Bounds {
  // Nothing orders the corners: callers keep min <= max on both axes, or contains() is false for
  // every point. Edges count as inside, so a default box contains just the origin.
  Vec2 min, max;
  Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

}  // namespace platform
