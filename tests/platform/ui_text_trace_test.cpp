/*
 * Checks when a UiText writes to the trace: as its text changes, is shown or is hidden. The tests
 * act on a label below "hud" and compare the full list of text entries, so a repeated entry fails
 * just as a lost one does.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_text.h"
#include "support/run_fixture.h"

namespace {

using platform::Object;
using platform::UiText;

class TextTrace : public testkit::RunTest {
 protected:
  // Without a parent a new "hud" is created, which gives the "hud/label" path the expected entries
  // start with.
  UiText* make_label(Object* parent = nullptr) {
    Object* panel = parent ? parent : run().create_object("hud");
    return run().create_object("label", panel)->add_component<UiText>();
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& t : log().trace_lines())
      if (t.kind == "text") out.push_back(t.text);
    return out;
  }
};

TEST_F(TextTrace, ChangesAreTracedOnceAndClearingIsTraced) {
  UiText* t = make_label();
  t->set_text("Hello");
  t->set_text("Hello");
  t->set_text("Two\nlines");
  t->set_text("");
  t->set_text("");
  EXPECT_EQ(texts(), (std::vector<std::string>{"hud/label: Hello", "hud/label: Two\\nlines",
                                               "hud/label (cleared)"}));
}

// Text set under the inactive hud waits for activation; the repeated set_active(true) adds
// nothing. Disabling, enabling and destroying then add hidden, shown and hidden.
TEST_F(TextTrace, ActivationShowsAndDeactivationHides) {
  Object* hud = run().create_object("hud");
  hud->set_active(false);
  UiText* t = make_label(hud);
  t->set_text("Quiet");
  EXPECT_TRUE(texts().empty()) << "an inactive text is not seen";
  hud->set_active(true);
  hud->set_active(true);
  t->set_enabled(false);
  t->set_enabled(true);
  t->object().destroy();
  frames(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"hud/label: Quiet", "hud/label (hidden)",
                                               "hud/label: Quiet", "hud/label (hidden)"}));
}

TEST_F(TextTrace, AnEmptyTextShowsNothingWhenActivated) {
  UiText* t = make_label();
  t->object().set_active(false);
  t->object().set_active(true);
  EXPECT_TRUE(texts().empty());
}

TEST_F(TextTrace, TextSetWhileBuildingIsTracedOnce) {
  UiText* t = nullptr;
  {
    // The scope must close before the frame runs.
    platform::Run::BuildScope build(run());
    t = make_label();
    t->set_text("Loaded");
  }
  frames(1);
  EXPECT_EQ(texts(), std::vector<std::string>{"hud/label: Loaded"});
}

}  // namespace
