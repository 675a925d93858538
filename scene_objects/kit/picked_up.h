#pragma once
// Whether the pick-up on an object has been taken in this game: its hotspot's
// grab event ("none" stands for its item) is recorded. Props a clip brings out
// use it so that they do not come back once taken.
namespace platform {
class Object;
}

namespace game {

bool picked_up(const platform::Object& prop);

}  // namespace game
