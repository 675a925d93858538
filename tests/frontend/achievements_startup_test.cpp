// The store through the root's start-up, with the front end on the engine's hooks.
#include <gtest/gtest.h>

#include "achievements_test_kit.h"
#include "engine/root/root.h"
#include "frontend/achievements/SocialManager.h"
#include "frontend/rating/RateUsListner.h"
#include "platform/run.h"
#include "platform/services/files.h"

namespace {

using Kind = platform::GameServices::CallKind;

struct StartUp : achievements_kit::StoreTest {
  // The single frame lets the root component start, and its start-up is what creates and fills the
  // store. Tests can use store() directly afterwards.
  void start_root() {
    run().create_object("root")->add_component<game::root>();
    frames(1);
  }
};

TEST_F(StartUp, RegistersTheStoreSignsInOnItsFirstFrameAndCarriesTheRatingWatcher) {
  start_root();
  game::SocialManager& s = store();
  EXPECT_EQ(s.achievements.size(), 38u);
  EXPECT_TRUE(s.object().persistent());
  EXPECT_NE(s.object().get_component<game::RateUsListner>(), nullptr);
  // The store's own first frame comes after the one in which the root made it, so the sign-in is
  // counted only after this second frame.
  frames(1);
  EXPECT_EQ(services().count(Kind::sign_in), 1);
  EXPECT_TRUE(s.Authenticated());
  EXPECT_FALSE(run().files().exists(achievements_kit::kFile));
}

TEST_F(StartUp, ADamagedFileDoesNotStopTheStartUp) {
  // The file has to be in place before the root starts, because the start-up reads it.
  ASSERT_TRUE(run().files().write(achievements_kit::kFile, platform::Bytes{0, 1, 2, 3}));
  start_root();
  EXPECT_EQ(store().achievements.size(), 38u);
  // What follows the store in the start-up still ran.
  EXPECT_NE(game::root::get_localized_text("none"), "???");
  EXPECT_TRUE(log().contains("is damaged"));
}

}  // namespace
