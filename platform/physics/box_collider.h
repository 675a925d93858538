#pragma once
// An axis-aligned box in the object's local space: centre `offset`, full `size`.
#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
  MURKMOOR_COMPONENT(BoxCollider, Collider)

 public:
  static void describe(ClassBuilder<BoxCollider>& c);

  Vec2 size() const { return size_; }
  void set_size(Vec2 size) { size_ = size; }

  Bounds bounds() const override;

 protected:
  bool contains_local(Vec2 local) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace platform
