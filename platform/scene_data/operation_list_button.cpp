/*
 * Runs a button's operation list on a click and finds buttons whose lists would click each other
 * endlessly. A pointer click passes through the interactable and enabled tests into click(), where
 * running_ blocks re-entry at run time. The loop search works on built objects instead, treating
 * each bound "click" as an edge from one button to another.
 */
#include "platform/scene_data/operation_list_button.h"

#include <unordered_map>

#include "platform/core/message_text.h"
#include "platform/core/object.h"
#include "platform/core/run.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(OperationListButton)

void OperationListButton::describe(ClassBuilder<OperationListButton>& c) {
  // Scene data refers to these names, and the loop search compares against "click" too, so
  // renaming that operation here alone would blind the search.
  c.field("on_click", &OperationListButton::on_click)
      .field("interactable", &OperationListButton::interactable)
      .op("click", &OperationListButton::click);
}

// Only pointer clicks are subject to these tests; click() called by name runs the list even on a
// button that is not interactable.
void OperationListButton::pointer_click() {
  if (interactable && is_active_and_enabled()) click();
}

void OperationListButton::click() {
  if (running_) {
    run().log().warning("button " + quote(object().path()) +
                        ": click ignored, its operation list is already running");
    return;
  }
  running_ = true;
  on_click.run(run());
  running_ = false;
}

namespace {

// The buttons a button's list clicks.
std::vector<OperationListButton*> clicked_by(const OperationListButton& b) {
  // Needs resolved receivers: a null one fails the cast and adds no edge.
  std::vector<OperationListButton*> out;
  for (const BoundOperation& call : b.on_click.calls)
    if (call.operation == "click")
      if (auto* target = dynamic_cast<OperationListButton*>(call.receiver.get()))
        out.push_back(target);
  return out;
}

std::string describe_loop(const std::vector<OperationListButton*>& loop) {
  constexpr std::size_t shown = 6;
  std::string chain;
  for (std::size_t i = 0; i < loop.size() && i < shown; ++i)
    chain += quote(loop[i]->object().path()) + " -> ";
  // A loop of 8 shows its first six buttons, then "... (8 buttons)", then the first again to close
  // the chain.
  if (loop.size() > shown) chain += "... (" + std::to_string(loop.size()) + " buttons) -> ";
  chain += quote(loop.front()->object().path());
  const OperationListButton& first = *loop.front();
  return "object " + quote(first.object().path()) + ", component " +
         quote(first.class_info().name) +
         ", field 'on_click': clicks call each other in a loop: " + chain;
}

}  // namespace

std::vector<std::string> OperationListButton::click_loops(const std::vector<Object*>& roots) {
  std::vector<OperationListButton*> buttons;
  // Roots and children are pushed in reverse so that they pop in file order, which also orders the
  // messages.
  std::vector<const Object*> objects(roots.rbegin(), roots.rend());
  while (!objects.empty()) {
    const Object* o = objects.back();
    objects.pop_back();
    for (Component* c : o->components())
      if (auto* b = dynamic_cast<OperationListButton*>(c)) buttons.push_back(b);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) objects.push_back(*it);
  }
  // Depth first without recursion: a chain of buttons may be as long as the file.
  enum class Mark { unseen, on_path, done };
  // Looking up a missing button inserts a zero mark, so unseen has to stay the first enumerator.
  std::unordered_map<const OperationListButton*, Mark> mark;
  std::vector<std::string> loops;
  constexpr std::size_t max_reported = 10;
  for (OperationListButton* start : buttons) {
    if (mark[start] != Mark::unseen) continue;
    struct Step {
      OperationListButton* button;
      std::vector<OperationListButton*> next;
      std::size_t at = 0;
    };
    std::vector<Step> path;
    mark[start] = Mark::on_path;
    path.push_back({start, clicked_by(*start)});
    while (!path.empty()) {
      Step& step = path.back();
      if (step.at == step.next.size()) {
        mark[step.button] = Mark::done;
        path.pop_back();
        continue;
      }
      OperationListButton* next = step.next[step.at++];
      Mark& m = mark[next];
      // The edge leads back onto the current path, so the loop is the path from that button to the
      // top. With path A, B, C and C clicking B, `from` is 1 and the loop is B, C; a button
      // clicking itself gives a loop of one.
      if (m == Mark::on_path) {
        if (loops.size() < max_reported) {
          std::vector<OperationListButton*> loop;
          std::size_t from = 0;
          while (path[from].button != next) ++from;
          for (std::size_t i = from; i < path.size(); ++i) loop.push_back(path[i].button);
          loops.push_back(describe_loop(loop));
        }
      } else if (m == Mark::unseen) {
        m = Mark::on_path;
        path.push_back({next, clicked_by(*next)});
      }
    }
  }
  return loops;
}

}  // namespace platform
