#pragma once
// A placeholder for a social-platform set-up; it does nothing and nothing uses it.

namespace game {

class SocialProvider {
 public:
  static void InitSocial() {}
};

}  // namespace game
