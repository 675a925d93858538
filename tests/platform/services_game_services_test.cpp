#include <gtest/gtest.h>

#include "platform/core/run.h"
#include "platform/services/game_services.h"
#include "support/run_fixture.h"

using platform::GameServices;
using Kind = platform::GameServices::CallKind;

class GameServicesTest : public testkit::RunTest {
 protected:
  GameServices& gs() { return run().game_services(); }
  std::vector<std::string> answers;
  GameServices::Callback note(std::string what) {
    return [this, what](bool ok) { answers.push_back(what + (ok ? ":ok" : ":fail")); };
  }
};

TEST_F(GameServicesTest, RecordsEveryCallInOrder) {
  gs().activate();
  EXPECT_FALSE(gs().is_signed_in());
  gs().sign_in(note("sign_in"));
  gs().report_progress("CgkI_a", 100.0, note("report"));
  gs().increment_achievement("CgkI_b", 1, note("increment"));
  gs().show_achievements_ui();

  const auto& calls = gs().calls();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, Kind::activate);
  EXPECT_EQ(calls[1].kind, Kind::is_signed_in);
  EXPECT_EQ(calls[2].kind, Kind::sign_in);
  EXPECT_EQ(calls[3].kind, Kind::report_progress);
  EXPECT_EQ(calls[3].id, "CgkI_a");
  EXPECT_EQ(calls[3].percent, 100.0);
  EXPECT_EQ(calls[4].kind, Kind::increment_achievement);
  EXPECT_EQ(calls[4].id, "CgkI_b");
  EXPECT_EQ(calls[4].steps, 1);
  EXPECT_EQ(calls[5].kind, Kind::show_achievements_ui);
  EXPECT_EQ(gs().count(Kind::report_progress), 1);

  // Immediate mode: the callbacks came during the calls.
  EXPECT_EQ(answers, (std::vector<std::string>{"sign_in:ok", "report:ok", "increment:ok"}));
  EXPECT_TRUE(gs().is_signed_in());
  ASSERT_EQ(log().trace_lines().size(), 1u);
  EXPECT_EQ(log().trace_lines()[0].kind, "services");
}

TEST_F(GameServicesTest, ConfiguredResults) {
  gs().activate();
  gs().set_sign_in_result(false);
  gs().set_report_result(false);
  gs().set_increment_result(false);
  gs().sign_in(note("sign_in"));
  gs().report_progress("a", 100.0, note("report"));
  gs().increment_achievement("b", 1, note("increment"));
  EXPECT_EQ(answers, (std::vector<std::string>{"sign_in:fail", "report:fail", "increment:fail"}));
  EXPECT_FALSE(gs().is_signed_in());

  gs().set_signed_in(true);
  EXPECT_TRUE(gs().is_signed_in());
}

TEST_F(GameServicesTest, DeferredCallbacksComeAtTheNextAdvanceInOrder) {
  gs().set_deferred(true);
  gs().activate();
  gs().sign_in(note("sign_in"));
  gs().report_progress("a", 100.0, note("report"));
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(gs().is_signed_in());  // not until the answer arrives
  EXPECT_EQ(gs().pending_callbacks(), 2u);

  frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"sign_in:ok", "report:ok"}));
  EXPECT_TRUE(gs().is_signed_in());

  // A call made from inside a callback is answered at the following delivery.
  gs().report_progress("b", 100.0, [this](bool) {
    answers.push_back("outer");
    gs().increment_achievement("c", 1, note("inner"));
  });
  gs().flush_callbacks();
  EXPECT_EQ(answers.back(), "outer");
  frames(1);
  EXPECT_EQ(answers.back(), "inner:ok");
  EXPECT_EQ(gs().pending_callbacks(), 0u);
}

TEST_F(GameServicesTest, UnavailableOrNotActivatedAnswersFalseAndLogs) {
  struct Case {
    const char* what;
    bool unavailable;
    bool activate;
  };
  for (Case c : {Case{"unavailable", true, true}, Case{"not activated", false, false}}) {
    SCOPED_TRACE(c.what);
    restart({});
    answers.clear();
    gs().set_unavailable(c.unavailable);
    gs().set_signed_in(true);
    if (c.activate) gs().activate();
    EXPECT_FALSE(gs().activated());
    EXPECT_FALSE(gs().is_signed_in());
    gs().sign_in(note("sign_in"));
    gs().report_progress("a", 100.0, note("report"));
    gs().increment_achievement("b", 1, note("increment"));
    gs().show_achievements_ui();
    EXPECT_EQ(answers, (std::vector<std::string>{"sign_in:fail", "report:fail", "increment:fail"}));
    EXPECT_TRUE(log().trace_lines().empty());
    EXPECT_GE(log().count("game services"), 4);
    EXPECT_EQ(gs().calls().size(), c.activate ? 6u : 5u);
  }
}
