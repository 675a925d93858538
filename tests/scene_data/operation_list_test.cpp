// Bound operation lists run their calls in order with their arguments, and skip a
// receiver that has gone since the load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/scene_data/operation_list_button.h"
#include "platform/scene_data/scene_data.h"
#include "scene_data/sd_components.h"
#include "support/run_fixture.h"

namespace {

using platform::Object;
using platform::SceneData;
using sdtest::SdTarget;

// Builds objects straight from JSON text, without a content folder, then clicks buttons and reads
// back what SdTarget recorded. The record is reached through the class rather than an object, so
// it is shared by all the targets in a test, which is what lets the order across objects be
// checked.
class OperationLists : public testkit::RunTest {
 protected:
  // The shared record would otherwise carry calls over from an earlier test in the same process.
  void SetUp() override { SdTarget::calls().clear(); }

  // On a parse failure the test is marked failed and the list comes back empty, so callers assert
  // the size before they index it. EXPECT is used because ASSERT cannot return from a function
  // that has a result.
  std::vector<Object*> build(std::string_view text) {
    std::vector<std::string> errors;
    auto data = SceneData::parse_text("ops.json", text, SceneData::Kind::scene, errors);
    EXPECT_TRUE(data) << ::testing::PrintToString(errors);
    return data ? data->build(run()) : std::vector<Object*>{};
  }
};

// The five operations differ in their argument: text, whole number, a number for scale, a name,
// and none. The button stands before the objects it targets, so binding cannot depend on their
// order.
constexpr std::string_view kButton = R"({"objects": [
  {"name": "button", "components": [{"class": "OperationListButton", "on_click": [
     {"target": "ui/label", "component": "SdTarget", "operation": "say", "argument": "hi"},
     {"target": "ui", "component": "SdTarget", "operation": "count", "argument": 3},
     {"target": "ui/label", "component": "SdTarget", "operation": "scale", "argument": 2},
     {"target": "ui", "component": "SdTarget", "operation": "point", "argument": "button"},
     {"target": "ui/label", "component": "SdTarget", "operation": "poke"}]}]},
  {"name": "ui", "components": [{"class": "SdTarget"}],
   "children": [{"name": "label", "components": [{"class": "SdTarget"}]}]}]})";

TEST_F(OperationLists, RunInOrderWithTheirArguments) {
  auto roots = build(kButton);
  ASSERT_EQ(roots.size(), 2u);
  roots[0]->get_component<platform::OperationListButton>()->click();
  // The 2 in the data arrives as 2.000000, so scale gets a floating-point number, while count
  // keeps its whole 3.
  EXPECT_THAT(SdTarget::calls(),
              ::testing::ElementsAre("ui/label.say(hi)", "ui.count(3)", "ui/label.scale(2.000000)",
                                     "ui.point(button)", "ui/label.poke()"));
}

TEST_F(OperationLists, ButtonRunsItsListByNameAndNotWhenNotInteractable) {
  auto roots = build(kButton);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->send_message("click"), 1);
  EXPECT_EQ(SdTarget::calls().size(), 5u);
  auto* button = roots[0]->get_component<platform::OperationListButton>();
  button->interactable = false;
  // Goes through pointer_click, the entry that must respect interactable; the count stays at the 5
  // of the first click.
  button->pointer_click();
  EXPECT_EQ(SdTarget::calls().size(), 5u);
}

TEST_F(OperationLists, AGoneReceiverIsSkippedAndLogged) {
  auto roots = build(kButton);
  ASSERT_EQ(roots.size(), 2u);
  roots[1]->find_child("label")->destroy();
  // The destroyed label is given a frame to go before the click.
  frames(1);
  roots[0]->get_component<platform::OperationListButton>()->click();
  EXPECT_THAT(SdTarget::calls(), ::testing::ElementsAre("ui.count(3)", "ui.point(button)"));
  // Three of the five operations target ui/label: say, scale and poke. Each logs its own line, and
  // the two on ui still run in order.
  EXPECT_EQ(log().count("skipped: the target is gone"), 3);
}

// Loops of clicks are refused at load; one made at run time stops at the button that
// is already running its list.
TEST_F(OperationLists, AClickThatComesBackWhileTheListRunsIsIgnoredAndLogged) {
  // As loaded this is no loop: b clicks a, but a only pokes itself.
  auto roots = build(R"({"objects": [
    {"name": "a", "components": [{"class": "SdTarget"}, {"class": "OperationListButton",
       "on_click": [{"target": "a", "component": "SdTarget", "operation": "poke"}]}]},
    {"name": "b", "components": [{"class": "SdTarget"}, {"class": "OperationListButton",
       "on_click": [{"target": "b", "component": "SdTarget", "operation": "poke"},
                    {"target": "a", "component": "OperationListButton", "operation": "click"}]}]}
  ]})");
  ASSERT_EQ(roots.size(), 2u);
  auto* a = roots[0]->get_component<platform::OperationListButton>();
  auto* b = roots[1]->get_component<platform::OperationListButton>();
  // a's list is made to click b, closing the loop the data could not hold.
  platform::BoundOperation back;
  // No loader binds this operation, so the receiver is set by hand beside the names.
  back.target = "b";
  back.component = "OperationListButton";
  back.operation = "click";
  back.receiver = platform::Ref<platform::Component>(b);
  a->on_click.calls.push_back(back);

  // a pokes and clicks b, b pokes and clicks a, and a is still running its list, so that last
  // click is dropped and logged once.
  a->click();
  EXPECT_THAT(SdTarget::calls(), ::testing::ElementsAre("a.poke()", "b.poke()"));
  EXPECT_EQ(log().count("button 'a': click ignored, its operation list is already running"), 1);
  // The mirror image, started from b, so b's is the click ignored. The record was not cleared: the
  // first two calls are from the click before.
  b->click();  // each button runs again once its list is done
  EXPECT_THAT(SdTarget::calls(),
              ::testing::ElementsAre("a.poke()", "b.poke()", "b.poke()", "a.poke()"));
  EXPECT_EQ(log().count("button 'b': click ignored"), 1);
}

}  // namespace
