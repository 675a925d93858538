/*
 * Runs one numbered row of a script: it finds the row, settles which step follows, performs the
 * action, optionally checks that the wait can end, then arranges the wait. A director keeps the
 * step number itself, a plain script keeps it in its hotspot_step_script. Waits on lines, an
 * arrival or something external arrange nothing here, so the continuation has to come from
 * elsewhere.
 */
#include "scene_objects/kit/step_table.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "scene_objects/kit/delayed_continue.h"
#include "scene_objects/kit/hotspot_step_script.h"

namespace game {

namespace {

// Gives log messages the object's path, or a general phrase when the script is not a component.
std::string where_of(const Idirectable& script) {
  if (auto* c = dynamic_cast<const platform::Component*>(&script)) return c->object().path();
  return "a script";
}

}  // namespace

bool step_table::default_check_waits() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

const script_step* step_table::find(int n) const {
  // If two rows share a number, the first one is used.
  for (const script_step& row : rows_)
    if (row.n == n) return &row;
  return nullptr;
}

std::string step_table::wait_fault(const script_step& row) {
  // Meaningful only after the row's action has run, since it looks at what the action left behind.
  switch (row.wait) {
    case step_wait::lines: {
      floating_text_manager* manager = root::state().text_manager.get();
      if (!manager) return "waits on lines but there is no line player";
      // Either a queued conversation or ongoing talk is enough; the fault needs both to be absent.
      if (manager->conversation.empty() && !manager->talking)
        return "waits on lines but handed over none";
      return "";
    }
    case step_wait::timer:
      return row.seconds > 0 ? "" : "waits on a timer of no length";
    // One walking character is enough, because the row does not say whose arrival it waits on.
    case step_wait::arrival:
      // A walk asked for in the step has its path; it starts walking next frame.
      for (Game_Character* c : platform::Run::current().find_objects_of_type<Game_Character>())
        if (c->director_target && (c->walking || c->path)) return "";
      return "waits on an arrival but no director-target walk runs";
    // These waits leave nothing to look for here, so they pass unchecked.
    case step_wait::external:
    case step_wait::end:
    case step_wait::none:
      return "";
  }
  return "";
}

void step_table::check(const script_step& row, const std::string& where) const {
  if (!check_waits) return;
  if (std::string fault = wait_fault(row); !fault.empty())
    platform::Run::current().log().error("script on " + where + ", step " + std::to_string(row.n) +
                                         ": " + fault);
}

void step_table::run_director(cutscene_director& director, int step) const {
  const script_step* row = find(step);
  // Settled before the action, so a `step_indx` that the action changes is not overwritten. Step 4
  // leads to 5 by default and to 9 with `next` 9; 0 is a valid jump as well. An unknown step also
  // moves on by one, then stops.
  director.step_indx = row && row->next >= 0 ? row->next : step + 1;
  if (!row) return;
  if (row->act) row->act();
  check(*row, director.object().path());
  switch (row->wait) {
    case step_wait::timer:
      director.set_timer(row->seconds);
      break;
    case step_wait::end:
      director.end_cutscene();
      break;
    case step_wait::none:
      director.continue_script();
      break;
    default:
      break;
  }
}

void step_table::run_plain(hotspot_step_script& script, Idirectable& owner) const {
  const int step = script.take_step();
  const script_step* row = find(step);
  if (!row) {
    platform::Run::current().log().warning("script on " + where_of(owner) + " has no step " +
                                           std::to_string(step));
    return;
  }
  // `take_step` has already moved the counter on by one, so only a jump needs setting. It comes
  // before the action, which may itself continue the script.
  if (row->next >= 0) script.jump_to(row->next);
  if (row->act) row->act();
  check(*row, where_of(owner));
  switch (row->wait) {
    case step_wait::timer:
      delayed_continue::after(owner, row->seconds);
      break;
    case step_wait::end:
      script.end();
      break;
    case step_wait::none:
      // Comes last because the call may run the following step before it returns.
      owner.continue_script();
      break;
    default:
      break;
  }
}

}  // namespace game
