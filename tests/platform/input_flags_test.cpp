/*
 * Checks the input flags that are read during a frame. Calls such as press() and scroll() only
 * feed input; run().step() takes it over and works out the flags, so the tests feed, step and then
 * read. Pressed, released and the wheel last for one frame, while held lasts until the release.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/run_fixture.h"

namespace {

using platform::PointerButton;

class InputFlags : public testkit::RunTest {
 protected:
  // Asks the run each time instead of keeping a reference, so it stays right after restart().
  platform::Input& in() { return run().input(); }
};

TEST_F(InputFlags, FedInputShowsOnlyFromTheNextFrame) {
  in().move_pointer({12, 34});
  in().press(PointerButton::primary);
  // Fed in upper case and read in lower case below, as key names ignore case.
  in().press_key("I");
  EXPECT_FALSE(in().pressed(PointerButton::primary));
  EXPECT_EQ(in().pointer_position(), (platform::Vec2{0, 0}));
  run().step();
  EXPECT_EQ(in().pointer_position(), (platform::Vec2{12, 34}));
  EXPECT_TRUE(in().pressed(PointerButton::primary));
  EXPECT_TRUE(in().key_pressed("i"));
}

TEST_F(InputFlags, ThisFrameFlagsLastExactlyOneFrame) {
  // One row per flag: feed makes the input, flag reads the result, and what names the row in a
  // failure.
  struct Case {
    const char* what;
    std::function<void(platform::Input&)> feed;
    std::function<bool(const platform::Input&)> flag;
  };
  const Case cases[] = {
      {"primary pressed", [](auto& i) { i.press(PointerButton::primary); },
       [](auto& i) { return i.pressed(PointerButton::primary); }},
      {"secondary pressed", [](auto& i) { i.press(PointerButton::secondary); },
       [](auto& i) { return i.pressed(PointerButton::secondary); }},
      {"secondary released",
       [](auto& i) {
         // The press has to come first, because a release without one isn't reported.
         i.press(PointerButton::secondary);
         i.release(PointerButton::secondary);
       },
       [](auto& i) { return i.released(PointerButton::secondary); }},
      {"key pressed", [](auto& i) { i.press_key("escape"); },
       [](auto& i) { return i.key_pressed("Escape"); }},
      {"key released",
       [](auto& i) {
         i.press_key("space");
         i.release_key("space");
       },
       [](auto& i) { return i.key_released("space"); }},
      {"any pressed by key", [](auto& i) { i.press_key("a"); },
       [](auto& i) { return i.any_pressed(); }},
      {"any pressed by button", [](auto& i) { i.press(PointerButton::secondary); },
       [](auto& i) { return i.any_pressed(); }},
      {"wheel", [](auto& i) { i.scroll(1.5f); }, [](auto& i) { return i.wheel_delta() != 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs a fresh run: the first one, for example, never releases its button, which
    // would stay held in the next.
    restart({});
    c.feed(in());
    run().step();
    EXPECT_TRUE(c.flag(in()));
    // Nothing new is fed before this step, so the flag has to drop by itself.
    run().step();
    EXPECT_FALSE(c.flag(in()));
  }
}

TEST_F(InputFlags, HeldLastsUntilTheRelease) {
  in().press(PointerButton::primary);
  in().press_key("left shift");
  run().step();
  // The second step leaves the frame of the press behind, so pressed is false while held stays
  // true.
  run().step();
  EXPECT_TRUE(in().held(PointerButton::primary));
  EXPECT_TRUE(in().key_held("Left Shift"));
  EXPECT_FALSE(in().pressed(PointerButton::primary));
  in().release(PointerButton::primary);
  in().release_key("left shift");
  run().step();
  EXPECT_FALSE(in().held(PointerButton::primary));
  EXPECT_TRUE(in().released(PointerButton::primary));
  EXPECT_FALSE(in().key_held("left shift"));
}

TEST_F(InputFlags, PressAndReleaseInOneFrameShowBoth) {
  in().press(PointerButton::primary);
  in().release(PointerButton::primary);
  run().step();
  // A click shorter than a frame isn't lost: both edges show, though the button already reads as
  // up.
  EXPECT_TRUE(in().pressed(PointerButton::primary));
  EXPECT_TRUE(in().released(PointerButton::primary));
  EXPECT_FALSE(in().held(PointerButton::primary));
}

TEST_F(InputFlags, RepeatedPressWhileHeldIsNotANewPress) {
  in().press(PointerButton::primary);
  run().step();
  in().press(PointerButton::primary);
  run().step();
  EXPECT_FALSE(in().pressed(PointerButton::primary));
  EXPECT_TRUE(in().held(PointerButton::primary));
  in().release(PointerButton::secondary);  // never pressed: no release
  run().step();
  EXPECT_FALSE(in().released(PointerButton::secondary));
}

TEST_F(InputFlags, WheelDeltasOfOneFrameAddUp) {
  in().scroll(1);
  in().scroll(-0.25f);
  run().step();
  // The sum keeps the signs: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(in().wheel_delta(), 0.75f);
}

TEST_F(InputFlags, UnknownKeyIsNeverPressedAndLoggedOnce) {
  EXPECT_FALSE(in().press_key("hyperspace"));
  run().step();
  EXPECT_FALSE(in().key_pressed("hyperspace"));
  EXPECT_FALSE(in().key_held("HyperSpace"));
  EXPECT_FALSE(in().any_pressed());
  // Three calls used the name, in two spellings, and still there is one log entry.
  EXPECT_EQ(log().count("unknown key name"), 1);
}

TEST_F(InputFlags, KnownKeyNames) {
  for (const char* name : {"I", "z", "0", "escape", "return", "f1", "F12", "up", "page down"})
    EXPECT_TRUE(platform::Input::known_key(name)) << name;
  // The function keys end before f16 and don't begin at f0, a letter must be the whole name, and a
  // blank inside a name isn't skipped.
  for (const char* name : {"", "f0", "f16", "ii", "esc ape", "mouse0"})
    EXPECT_FALSE(platform::Input::known_key(name)) << name;
}

TEST_F(InputFlags, CursorIsRecorded) {
  // Unlike fed input, the cursor can be read back at once, without a step.
  in().set_cursor("hand");
  EXPECT_EQ(in().cursor(), "hand");
}

}  // namespace
