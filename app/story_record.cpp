/*
 * Gathers story happenings from two sources: callbacks placed in the engine's story hooks, and a
 * poll that compares the current director, conversation tree and input block with what was last
 * seen. Each callback polls first, so state changes are traced ahead of the event they led to.
 * Lines and saves are stored whether or not tracing is on.
 */
#include "story_record.h"

#include <utility>

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/hooks/story_hooks.h"
#include "engine/lines/Italkable.h"
#include "engine/root/root.h"
#include "game_state.h"
#include "platform/core/object.h"
#include "platform/core/run.h"

namespace app {

StoryRecord::StoryRecord(platform::Run& run, bool trace) : run_(run), trace_(trace) {}

StoryRecord::~StoryRecord() {
  // The callbacks capture this object, so they must not outlast it. They are cleared only while
  // its run is the current one, which leaves another run's hooks alone.
  if (platform::Run::current_or_null() == &run_) game::story_hooks::current() = {};
}

void StoryRecord::trace(std::string text) {
  if (trace_) run_.log().trace("state", std::move(text));
}

void StoryRecord::install() {
  game::story_hooks& hooks = game::story_hooks::current();
  hooks.event = [this](std::string_view name, bool recorded) {
    poll();
    trace("event " + std::string(name) + (recorded ? "" : " removed"));
  };
  hooks.item = [this](std::string_view name, int change, int held) {
    poll();
    // A negative change brings its own minus sign, so only zero and above need the plus: +2, -1.
    trace("item " + std::string(name) + " " + (change >= 0 ? "+" : "") + std::to_string(change) +
          " (held " + std::to_string(held) + ")");
  };
  hooks.line = [this](std::string_view key, const game::Italkable* speaker) {
    poll();
    // A null speaker, or one that is not a component, gives null here and is recorded as "none".
    const auto* c = dynamic_cast<const platform::Component*>(speaker);
    Line line{std::string(key), c ? c->object().path() : std::string("none")};
    trace("line " + (line.key.empty() ? std::string("\"\"") : line.key) + " by " + line.speaker);
    // Moved only after the trace above has read it.
    lines_.push_back(std::move(line));
  };
  hooks.save = [this](int slot, std::string_view scene, std::string_view origin) {
    poll();
    Save save{slot, std::string(scene), std::string(origin)};
    trace("save slot " + std::to_string(slot) + " scene " + save.scene + " (" + save.origin + ")");
    saves_.push_back(std::move(save));
  };
}

void StoryRecord::poll() {
  game::root_state& s = game::root::state();
  // The name is kept as text because the object may be gone when its end is traced. A non-empty
  // name means a start was noted whose end is still due.
  if (game::Idirectable* d = s.current_cutscene_director.get(); d != director_.get()) {
    if (!director_name_.empty()) trace("director end " + director_name_);
    director_ = d;
    director_name_ = d ? component_name(d) : std::string();
    if (d) trace("director start " + director_name_);
  } else if (!d && !director_name_.empty()) {
    trace("director end " + director_name_);  // destroyed with its scene
    director_name_.clear();
  }
  if (game::Dialog_tree* t = s.current_dialog_tree.get(); t != tree_.get()) {
    if (!tree_name_.empty()) trace("tree end " + tree_name_);
    tree_ = t;
    tree_name_ = t ? component_name(t) : std::string();
    if (t) trace("tree start " + tree_name_);
  } else if (!t && !tree_name_.empty()) {
    trace("tree end " + tree_name_);
    tree_name_.clear();
  }
  const bool blocked = game::root::Input_blocked();
  if (blocked != blocked_) {
    blocked_ = blocked;
    trace(blocked ? "input blocked" : "input free");
  }
}

}  // namespace app
