#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/run.h"
#include "platform/services/steam_layer.h"
#include "support/run_fixture.h"

using platform::AchievementStored;
using platform::SteamApi;
using platform::SteamLayer;

namespace {

class FakeSteam : public SteamApi {
 public:
  std::vector<std::string>* calls;
  std::vector<AchievementStored> queued;
  explicit FakeSteam(std::vector<std::string>* c) : calls(c) {}
  bool set_achievement(const std::string& n) override { return note("set " + n); }
  bool clear_achievement(const std::string& n) override { return note("clear " + n); }
  bool set_stat(const std::string& n, float v) override {
    return note("stat " + n + "=" + std::to_string(v));
  }
  bool request_current_stats() override { return note("request"); }
  bool store_stats() override { return note("store"); }
  bool reset_all_stats(bool a) override { return note(a ? "reset+ach" : "reset"); }
  bool activate_overlay(const std::string& d) override { return note("overlay " + d); }
  bool activate_overlay_to_web_page(const std::string& u) override { return note("web " + u); }
  bool activate_overlay_to_store(std::uint32_t id, int) override {
    return note("store page " + std::to_string(id));
  }
  std::uint32_t app_id() override { return 480; }
  std::vector<AchievementStored> take_achievements_stored() override {
    return std::exchange(queued, {});
  }

 private:
  bool note(std::string s) {
    calls->push_back(std::move(s));
    return true;
  }
};

}  // namespace

class SteamTest : public testkit::RunTest {
 protected:
  SteamLayer& steam() { return run().steam(); }
};

TEST_F(SteamTest, TheTouchBuildRefusesEveryCallWithALogLine) {
  EXPECT_FALSE(steam().initialized());
  struct Case {
    const char* what;
    std::function<bool()> call;
  };
  const std::vector<Case> cases = {
      {"set_achievement", [&] { return steam().set_achievement("test_id"); }},
      {"clear_achievement", [&] { return steam().clear_achievement("test_id"); }},
      {"set_stat", [&] { return steam().set_stat("s", 99.9f); }},
      {"request_current_stats", [&] { return steam().request_current_stats(); }},
      {"store_stats", [&] { return steam().store_stats(); }},
      {"reset_all_stats", [&] { return steam().reset_all_stats(true); }},
      {"activate_overlay", [&] { return steam().activate_overlay("Achievements"); }},
      {"activate_overlay_to_web_page",
       [&] { return steam().activate_overlay_to_web_page("https://example.invalid/"); }},
      {"activate_overlay_to_store", [&] { return steam().activate_overlay_to_store(1, 0); }},
      {"get_app_id", [&] { return steam().get_app_id() != 0; }},
      {"run_callbacks", [&] { return steam().run_callbacks(); }},
      {"subscribe_achievement_stored",
       [&] { return steam().subscribe_achievement_stored([](const AchievementStored&) {}) != 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log().clear();
    EXPECT_FALSE(c.call());
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_NE(log().lines()[0].text.find(c.what), std::string::npos);
    EXPECT_NE(log().lines()[0].text.find("refused"), std::string::npos);
  }
  // The per-frame dispatch stays quiet while there is nothing to dispatch to.
  log().clear();
  frames(3);
  EXPECT_FALSE(log().contains("steam"));
}

TEST_F(SteamTest, AnInstalledBindingGetsTheCallsAndItsNotificationsEachFrame) {
  std::vector<std::string> calls;
  auto fake = std::make_unique<FakeSteam>(&calls);
  FakeSteam* binding = fake.get();
  steam().install(std::move(fake));
  ASSERT_TRUE(steam().initialized());

  EXPECT_TRUE(steam().set_achievement("a"));
  EXPECT_TRUE(steam().store_stats());
  EXPECT_EQ(steam().get_app_id(), 480u);
  EXPECT_EQ(calls, (std::vector<std::string>{"set a", "store"}));

  std::vector<std::string> stored;
  int handle = steam().subscribe_achievement_stored([&](const AchievementStored& n) {
    stored.push_back(n.name + "@" + std::to_string(n.game_id));
  });
  ASSERT_NE(handle, 0);
  binding->queued = {{480, "a"}, {7, "b"}};
  EXPECT_TRUE(stored.empty());
  frames(1);
  EXPECT_EQ(stored, (std::vector<std::string>{"a@480", "b@7"}));

  steam().unsubscribe(handle);
  binding->queued = {{480, "c"}};
  EXPECT_TRUE(steam().run_callbacks());
  EXPECT_EQ(stored.size(), 2u);
  EXPECT_FALSE(log().contains("steam"));

  steam().shutdown();
  EXPECT_FALSE(steam().initialized());
  EXPECT_FALSE(steam().set_achievement("a"));
}
