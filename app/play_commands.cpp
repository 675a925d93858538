/*
 * Carries out play commands by pressing points on the screen as a player would. A command looks up
 * its target, checks what a press there would reach, and hands the tap to the driver; tap_object
 * does this for most of them. Where something has to appear or stop sliding first, wait_for runs
 * frames until it does. A step ends done, failed with a reason, or cut when the driver stops, and
 * callers pass the last two on at once. Objects can go away during a tap or a wait, so those
 * needed afterwards are held in a Ref and tested again.
 */
#include "play_commands.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/characters/Control_Player_Input.h"
#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/btn_inv_change_page.h"
#include "engine/interaction/item_inventory_bh.h"
#include "engine/interaction/verb_menu.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/saves/Game.h"
#include "engine/saves/saveload_bh.h"
#include "engine/scenes/screen_fade_bh.h"
#include "game_state.h"
#include "platform/camera/camera.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/input/pointer_router.h"
#include "platform/input/tap_point.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_input_field.h"

namespace app {

using platform::Object;
using platform::Vec2;

namespace {

// How long a command waits for what it taps to show up, in game seconds.
constexpr double kVerbMenuSlide = 1.0;
// A limit, not a delay: the wait ends as soon as the panel reaches its target position.
constexpr double kPanelSlide = 2.0;
// Long enough for a walk and the opening lines before the menu. This limit and the next are
// printed through int in the failure texts, so a fraction of a second would be lost there.
constexpr double kChoicesShow = 120.0;
constexpr double kLineShows = 30.0;
// The game counts as idle for a command that waits on it after this long.
constexpr double kIdleSeconds = 1.0;

// Whole pixels are enough for a message; the tap itself uses the unrounded point.
std::string point_text(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x),
                static_cast<double>(p.y));
  return buf;
}

// What a press at the screen point reaches; the router's own rule.
const Object* reached_at(platform::Run& run, Vec2 pixels) {
  // Gives the object that carries the collider, so callers can compare it with their target; null
  // when the press hits nothing.
  platform::Collider* c = run.pointer().hit_test_screen(pixels);
  return c ? &c->object() : nullptr;
}

// Climbs the parents from `object`. An object counts as within itself, and null is within nothing,
// so a press that reaches nothing gives false.
bool within(const Object* object, const Object& root) {
  for (const Object* o = object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// One enabled collider is enough, whatever state the others are in.
bool has_enabled_collider(const Object& o) {
  for (platform::Collider* c : o.get_components<platform::Collider>())
    if (c->enabled()) return true;
  return false;
}

// Depth first, a parent ahead of its children. Inactive objects are collected too, so that find
// can say a name is inactive rather than unknown. An object being destroyed is left out along with
// everything below it.
void collect_named(Object* o, const std::string& name, std::vector<Object*>& out) {
  if (o->destroying()) return;
  if (o->name() == name) out.push_back(o);
  for (int i = 0; i < o->child_count(); ++i) collect_named(o->child(i), name, out);
}

// The topmost inactive object on the way down to `o`.
const Object* inactive_ancestor(const Object* o) {
  // Each inactive object met on the way up replaces the one before. With A/B/C where A and C are
  // off, the answer for C is A, since switching on C alone would not make it active. Null means
  // the whole chain is on.
  const Object* found = nullptr;
  for (; o; o = o->parent())
    if (!o->active_self()) found = o;
  return found;
}

// Can be null, and is asked for again at each use rather than kept across frames.
game::floating_text_manager* line_player() {
  return game::root::state().text_manager.get();
}

// The position in the saved inventory, which page_to turns into a page number; -1 when the item is
// not held. An entry counts once, whatever its quantity.
int inventory_index(const std::string& item) {
  const game::Game& g = game::saveload_bh::get_currentGame();
  for (std::size_t i = 0; i < g.inventory.size(); ++i)
    if (g.inventory[i].name == item) return static_cast<int>(i);
  return -1;
}

}  // namespace

PlayCommands::PlayCommands(platform::Run& run, PlayDriver& driver) : run_(run), driver_(driver) {}

// The condition is tested before the clock and before the first frame, so one that already holds
// costs no frame, and one that comes true on the last frame still counts as met. `seconds` is game
// time, and the tiny margin keeps a clock that sums to just under the deadline from running one
// frame more. `done` is called once per pass, which choose relies on to keep its own timer.
PlayCommands::Wait PlayCommands::wait_for(const std::function<bool()>& done, double seconds) {
  const double until = run_.time_exact() + seconds;
  while (!done()) {
    if (run_.time_exact() + 1e-9 >= until) return Wait::timed_out;
    if (!driver_.step()) return Wait::cut_short;
  }
  return Wait::met;
}

// A plain name is searched for in the whole scene; a name with a slash starts at a root object,
// and the rest is looked up below it. "Room/Door" asks each root called Room for its child "Door".
// On null, `problem` says why; on success it is left alone.
Object* PlayCommands::find(const std::string& name, std::string& problem) {
  std::vector<Object*> found;
  if (auto slash = name.find('/'); slash != std::string::npos) {
    const std::string first = name.substr(0, slash);
    for (Object* root : run_.roots())
      if (root->name() == first && !root->destroying())
        if (Object* o = root->find_child(name.substr(slash + 1)); o && !o->destroying())
          found.push_back(o);
  } else {
    for (Object* root : run_.roots()) collect_named(root, name, found);
  }
  // Only active objects compete for a name, so an inactive namesake does not make it ambiguous.
  std::vector<Object*> active;
  for (Object* o : found)
    if (o->active_in_hierarchy()) active.push_back(o);
  if (active.size() == 1) return active.front();
  if (active.size() > 1) {
    // The message lists at most four paths: six matches show four and then "...".
    problem = "'" + name + "' names " + std::to_string(active.size()) + " objects (";
    for (std::size_t i = 0; i < active.size() && i < 4; ++i)
      problem += (i ? ", " : "") + active[i]->path();
    problem += active.size() > 4 ? ", ...); give its path" : "); give its path";
    return nullptr;
  }
  if (!found.empty()) {
    // With several inactive matches the first one found is explained. If the cause lies further
    // up, the message names that ancestor, since the object itself may be switched on.
    const Object* off = inactive_ancestor(found.front());
    problem = off == found.front() ? "'" + name + "' is inactive"
                                   : "'" + name + "' is inactive: " + quoted(off) + " is inactive";
    return nullptr;
  }
  problem = "no object '" + name + "' in the scene " + scene_description(run_);
  return nullptr;
}

// The press is checked before it is sent, so a blocked tap fails with the name of what is in the
// way and the game sees no press. A result of ok says only that the tap was made; callers that
// need an effect test for it themselves.
StepResult PlayCommands::tap_object(const Object& target, const std::string& label) {
  std::optional<Vec2> point = platform::tap_point(run_, target);
  if (!point) return StepResult::fail(label + " has no collider or interface rectangle to tap");
  const float w = static_cast<float>(run_.config().screen_width);
  const float h = static_cast<float>(run_.config().screen_height);
  // The edges count as on the screen: with a width of 1920, x = 1920 still passes and 1921 does
  // not.
  if (point->x < 0 || point->y < 0 || point->x > w || point->y > h)
    return StepResult::fail(label + " is off the screen, at " + point_text(*point));
  const Object* reached = reached_at(run_, *point);
  // The target itself has to be hit. Even a child of it lying in front counts as something else.
  if (reached != &target) {
    const std::string at = "the press at " + point_text(*point);
    if (!reached) {
      if (!has_enabled_collider(target))
        return StepResult::fail(label + " takes no taps: its collider is switched off");
      return StepResult::fail(at + " reaches nothing, not " + label);
    }
    // The special cases come before the general message because they tell more. The click catcher
    // is blamed only while input is blocked, as that is when there is a reason to give; otherwise
    // it is reported like anything else in front.
    game::root_state& s = game::root::state();
    game::Control_Player_Input* catcher = s.player_input_controller.get();
    if (catcher && reached == &catcher->object() && game::root::Input_blocked())
      return StepResult::fail(blocked_reason(run_) + ": " + at + " reaches the click catcher " +
                              quoted(reached) + ", not " + label);
    game::screen_fade_bh* fader = s.screen_fader.get();
    if (fader && reached == &fader->object())
      return StepResult::fail("the screen fades: " + at + " reaches the fade overlay " +
                              quoted(reached) + ", not " + label);
    return StepResult::fail(at + " reaches " + quoted(reached) + " in front of " + label);
  }
  return driver_.tap_screen(*point) ? StepResult::ok() : StepResult::cut();
}

StepResult PlayCommands::tap(const std::string& name) {
  std::string problem;
  Object* target = find(name, problem);
  if (!target) return StepResult::fail(problem);
  return tap_object(*target, "'" + name + "'");
}

// The target must be an input field before anything is pressed, so a wrong name leaves the game
// untouched. The tap comes before the text because a field the player could not reach must not be
// filled in.
StepResult PlayCommands::type(const std::string& text, const std::string& name) {
  std::string problem;
  Object* target = find(name, problem);
  if (!target) return StepResult::fail(problem);
  platform::Ref<platform::UiInputField> field = target->get_component<platform::UiInputField>();
  if (!field)
    return StepResult::fail("'" + name + "' is no input field: nothing can be typed there");
  if (StepResult r = tap_object(*target, "'" + name + "'"); !r.done()) return r;
  // The tap may have removed the field, so the Ref is tested again before the text is set.
  if (!field) return StepResult::fail("the input field '" + name + "' went away when tapped");
  field->set_text(text);
  return StepResult::ok();
}

// Taps a hotspot and then a button of the menu this opens. Doors and a selected item are ruled out
// beforehand, because in those cases the same tap would walk or try the item, and the failure
// would come only after the game had changed.
StepResult PlayCommands::verb(const std::string& verb, const std::string& name) {
  std::string problem;
  Object* target = find(name, problem);
  if (!target) return StepResult::fail(problem);
  const std::string label = "'" + name + "'";
  auto* hotspot = target->get_component<game::Interactable_object>();
  if (!hotspot) return StepResult::fail(label + " is not a hotspot: a tap opens no verb menu");
  if (hotspot->is_door)
    return StepResult::fail(label + " is a door: a tap walks through it (tap " + name + ")");
  if (game::Inventory_bh* panel = game::root::state().inventory.get();
      panel && panel->has_item_selected())
    return StepResult::fail("'" + panel->Item_selected() + "' is selected: a tap on " + label +
                            " would try it there");
  game::Game_Character* player = game::root::state().player_script.get();
  game::verb_menu* menu = player ? player->verb_menu_instance.get() : nullptr;
  if (!menu)
    return StepResult::fail("no player with a verb menu in the scene " + scene_description(run_));
  // The menu is taken from the player before the tap; the Ref shows afterwards whether it still
  // exists.
  platform::Ref<game::verb_menu> menu_ref = menu;
  if (StepResult r = tap_object(*target, label); !r.done()) return r;
  // There is no wait here: the menu has to be active by the time the tap returns. If it is not and
  // input is blocked, the message adds the reason.
  menu = menu_ref.get();
  if (!menu || !menu->object().active_in_hierarchy())
    return StepResult::fail(
        "tapping " + label + " opened no verb menu" +
        (game::root::Input_blocked() ? " (" + blocked_reason(run_) + ")" : std::string()));
  return tap_verb_button(*menu, verb);
}

StepResult PlayCommands::tap_verb_button(game::verb_menu& menu, const std::string& verb) {
  // Anything other than "grab" or "look" is taken as talk. The index picks the same button in
  // `mobile_btn` and `btn_position`. The command "grab" belongs to the menu's use button, so
  // messages call it "use".
  const std::size_t index = verb == "grab" ? 0 : verb == "look" ? 1 : 2;
  const char* button_name = verb == "grab" ? "use" : verb == "look" ? "look" : "talk";
  platform::BoxCollider* box = verb == "grab"   ? menu.use.get()
                               : verb == "look" ? menu.lookAt.get()
                                                : menu.talkTo.get();
  // Tested before the wait, because the condition below indexes `mobile_btn` without a size check
  // of its own.
  if (!box || menu.mobile_btn.size() <= index || !menu.mobile_btn[index])
    return StepResult::fail(std::string("the verb menu ") + quoted(&menu.object()) + " has no " +
                            button_name + " button");
  // The buttons slide out of the tap point; a press counts where they end up.
  platform::Ref<game::verb_menu> menu_ref = &menu;
  // Also ends when the menu closes or the button goes away, rather than using up the full second.
  // Being met is therefore not yet success, and the tests that follow tell the cases apart.
  Wait w = wait_for(
      [&] {
        game::verb_menu* m = menu_ref.get();
        if (!m || !m->object().active_in_hierarchy()) return true;
        Object* button = m->mobile_btn[index].get();
        return !button || button->local_position() == m->btn_position[index];
      },
      kVerbMenuSlide);
  if (w == Wait::cut_short) return StepResult::cut();
  if (!menu_ref || !menu.object().active_in_hierarchy())
    return StepResult::fail("the verb menu closed before its " + std::string(button_name) +
                            " button could be tapped");
  if (w == Wait::timed_out)
    return StepResult::fail("the verb menu's " + std::string(button_name) +
                            " button did not slide out");
  // Read again, as frames may have run since the first look and the collider may be gone.
  box = verb == "grab" ? menu.use.get() : verb == "look" ? menu.lookAt.get() : menu.talkTo.get();
  platform::Camera* camera = platform::Camera::main(run_);
  if (!box)
    return StepResult::fail(std::string("the verb menu lost its ") + button_name + " button");
  if (!camera) return StepResult::fail("no main camera to tap the verb menu through");
  // The collider's centre is a point in the world, so the main camera turns it into the screen
  // point that the driver and the hit test work with.
  const platform::Vec2 centre = box->bounds().center();
  const Vec2 point = camera->world_to_screen({centre.x, centre.y, 0}).xy();
  // The menu answers the press wherever it lands, but anything in front of it
  // would take the release as a tap of its own.
  const Object* reached = reached_at(run_, point);
  // Wider than the test in tap_object, which would insist on the button itself: here any part of
  // the menu will do. A press that reaches nothing fails as well.
  if (!within(reached, menu.object()))
    return StepResult::fail("the press at " + point_text(point) + " reaches " + quoted(reached) +
                            " in front of the verb menu's " + button_name + " button");
  return driver_.tap_screen(point) ? StepResult::ok() : StepResult::cut();
}

// Goes into failure messages, for example "held: coin, rope x2". A quantity of 1 is left out.
std::string PlayCommands::held_items() const {
  const game::Game& g = game::saveload_bh::get_currentGame();
  if (g.inventory.empty()) return "nothing is held";
  std::string out = "held: ";
  for (std::size_t i = 0; i < g.inventory.size(); ++i) {
    out += (i ? ", " : "") + g.inventory[i].name;
    if (g.inventory[i].quantity != 1) out += " x" + std::to_string(g.inventory[i].quantity);
  }
  return out;
}

// `panel` is for use only after ok: on failure it may be null, or point to a panel that is
// switched off.
StepResult PlayCommands::panel_ready(game::Inventory_bh*& panel) {
  panel = game::root::state().inventory.get();
  if (!panel) return StepResult::fail("no inventory panel in the scene " + scene_description(run_));
  if (!panel->object().active_in_hierarchy())
    return StepResult::fail(
        "the inventory panel " + quoted(&panel->object()) + " is switched off" +
        (game::root::Input_blocked() ? " (" + blocked_reason(run_) + ")" : std::string()));
  return StepResult::ok();
}

// An open panel is not tapped again. The tap has to set `show_state` by the time it returns; the
// slide that follows is waited for separately.
StepResult PlayCommands::open_panel(game::Inventory_bh& panel) {
  platform::Ref<game::Inventory_bh> ref = &panel;
  if (!panel.show_state) {
    if (StepResult r = tap_object(panel.object(), "the inventory panel " + quoted(&panel.object()));
        !r.done())
      return r;
    if (!ref || !panel.show_state)
      return StepResult::fail("tapping the inventory panel " + quoted(&panel.object()) +
                              " did not open it");
  }
  // Slots move along with the panel, so their tap points count only once it has arrived. Running
  // out of time is no failure here: the next tap checks for itself what it reaches.
  Wait w = wait_for([&] { return !ref || ref->position == ref->target_position; }, kPanelSlide);
  if (w == Wait::cut_short) return StepResult::cut();
  if (!ref) return StepResult::fail("the inventory panel went away while it opened");
  return StepResult::ok();
}

// Opens the panel and turns its pages by taps until the item's slot shows. `slot` stays null
// unless the result is ok. An item that is not held fails before the panel is touched.
StepResult PlayCommands::page_to(game::Inventory_bh& panel, const std::string& item,
                                 game::item_inventory_bh*& slot) {
  slot = nullptr;
  const int index = inventory_index(item);
  if (index < 0) return StepResult::fail("'" + item + "' is not held (" + held_items() + ")");
  if (StepResult r = open_panel(panel); !r.done()) return r;
  // At least one per page, so the division below cannot be by zero.
  const int per_page = std::max(1, panel.items_per_page);
  // Pages count from 1: with 6 per page, index 5 is on page 1 and index 6 on page 2.
  const int page = index / per_page + 1;
  platform::Ref<game::Inventory_bh> ref = &panel;
  // One tap per turn, towards the wanted page. The button is fetched anew each time because the
  // direction decides which one is needed.
  while (ref && panel.actual_page != page) {
    const bool forward = panel.actual_page < page;
    game::btn_inv_change_page* button = forward ? panel.Nextbtn() : panel.Prevbtn();
    const std::string label =
        std::string(forward ? "the next-page button" : "the previous-page button");
    if (!button)
      return StepResult::fail("'" + item + "' is on page " + std::to_string(page) +
                              " and the inventory panel has no " +
                              (forward ? "next-page" : "previous-page") + " button");
    const int before = panel.actual_page;
    if (StepResult r = tap_object(button->object(), label + " " + quoted(&button->object()));
        !r.done())
      return r;
    if (!ref) return StepResult::fail("the inventory panel went away");
    // A tap that leaves the page as it was ends the command; without this test a dead button would
    // be tapped over and over.
    if (panel.actual_page == before)
      return StepResult::fail("tapping " + label + " left the inventory panel on page " +
                              std::to_string(before) + "; '" + item + "' is on page " +
                              std::to_string(page));
  }
  if (!ref) return StepResult::fail("the inventory panel went away");
  // The slot is found by the name it shows, not worked out from the index, and it must be active,
  // so an entry left in a hidden slot is not tapped.
  for (auto& slot_ref : panel.items) {
    game::item_inventory_bh* shown = slot_ref.get();
    if (shown && shown->info && shown->info->name == item &&
        shown->object().active_in_hierarchy()) {
      slot = shown;
      return StepResult::ok();
    }
  }
  return StepResult::fail("'" + item + "' is held but shows in no slot of page " +
                          std::to_string(panel.actual_page));
}

// The same tap selects an item, puts a selected one back, or combines it with the one selected,
// depending on the state of the panel. It does not check the outcome; callers that need a certain
// selection look at the panel afterwards.
StepResult PlayCommands::tap_slot(game::Inventory_bh& panel, const std::string& item) {
  game::item_inventory_bh* slot = nullptr;
  if (StepResult r = page_to(panel, item, slot); !r.done()) return r;
  return tap_object(slot->object(), "the slot of '" + item + "' " + quoted(&slot->object()));
}

// Clears the way for a tap on `target`. A target without a tap point is passed over here, since
// tap_object reports that itself.
StepResult PlayCommands::close_panel_over(game::Inventory_bh& panel, const Object& target,
                                          const std::string& label) {
  std::optional<Vec2> point = platform::tap_point(run_, target);
  if (!panel.show_state || !point) return StepResult::ok();
  const Object* reached = reached_at(run_, *point);
  // An open panel that does not cover the point is left open.
  if (!within(reached, panel.object())) return StepResult::ok();
  // Open over the target: a player's first tap there lands on the area around
  // the panel, which closes it; where the panel itself lies over the target,
  // the player closes it at its close sign (the selection rides along).
  Object* exit_area = panel.mouse_Exit_deteccion.get();
  // The exit area gets this far only if it lies below the panel in the object tree, because the
  // test above returns for anything else.
  Object* closer = exit_area && reached == exit_area ? exit_area : nullptr;
  Object* sign = panel.close_sign.get();
  if (!closer && sign && sign->active_in_hierarchy()) closer = sign;
  if (!closer)
    return StepResult::fail("the open inventory panel covers " + label + ": the press at " +
                            point_text(*point) + " reaches " + quoted(reached));
  platform::Ref<game::Inventory_bh> ref = &panel;
  // For the exit area the press goes to the target's own point, which was just found to reach it.
  // The close sign has a place of its own and goes through tap_object with its checks.
  if (closer == exit_area) {
    if (!driver_.tap_screen(*point)) return StepResult::cut();
  } else if (StepResult r = tap_object(*sign, "the close sign " + quoted(sign)); !r.done()) {
    return r;
  }
  if (ref && panel.show_state)
    return StepResult::fail("tapping " + quoted(closer) + " did not close the inventory panel");
  // Waits for the panel to slide out of the way. A timeout still counts as ok, because the
  // caller's tap on the target finds out whether something is in front.
  Wait w = wait_for([&] { return !ref || ref->position == ref->target_position; }, kPanelSlide);
  return w == Wait::cut_short ? StepResult::cut() : StepResult::ok();
}

// The target is looked up before the panel is touched, so a wrong name changes no selection. Then
// the item is selected, the panel is moved out of the way if it covers the target, and the target
// is tapped. Ok means that this last tap was made, not that the item had an effect.
StepResult PlayCommands::use_item(const std::string& item, const std::string& name) {
  std::string problem;
  Object* target = find(name, problem);
  if (!target) return StepResult::fail(problem);
  platform::Ref<Object> target_ref = target;
  game::Inventory_bh* panel = nullptr;
  if (StepResult r = panel_ready(panel); !r.done()) return r;
  platform::Ref<game::Inventory_bh> ref = panel;
  // When the item is already selected, its slot must not be tapped, as that would put it back.
  if (panel->Item_selected() != item) {
    // Comes before another item is put back, so asking for an item that is not held leaves the
    // present selection alone.
    if (inventory_index(item) < 0)
      return StepResult::fail("'" + item + "' is not held (" + held_items() + ")");
    // Another item held: tapping its slot again puts it back first.
    if (panel->has_item_selected()) {
      const std::string other = panel->Item_selected();
      if (StepResult r = tap_slot(*panel, other); !r.done()) return r;
      if (!ref) return StepResult::fail("the inventory panel went away");
      if (panel->has_item_selected())
        return StepResult::fail("tapping the slot of '" + other + "' did not put it back");
    }
    if (StepResult r = tap_slot(*panel, item); !r.done()) return r;
    if (!ref) return StepResult::fail("the inventory panel went away");
    if (panel->Item_selected() != item)
      return StepResult::fail("tapping the slot of '" + item +
                              "' did not select it (selected: " + panel->Item_selected() + ")");
  }
  // The taps on the panel may have removed the target, so its plain pointer is used again only
  // after this test.
  if (!target_ref) return StepResult::fail("'" + name + "' went away");
  if (!ref) return StepResult::fail("the inventory panel went away");
  const std::string label = "'" + name + "'";
  if (StepResult r = close_panel_over(*panel, *target, label); !r.done()) return r;
  // Closing the panel may have run more frames. The target must still be there and active as well,
  // as it was when find returned it.
  if (!target_ref || !target->active_in_hierarchy())
    return StepResult::fail(label + " went away when the inventory panel closed");
  return tap_object(*target, label);
}

// Selects the first item and taps the slot of the second while the first is selected. Both must be
// held before anything is tapped, so a missing second item does not leave the first selected.
StepResult PlayCommands::combine(const std::string& first, const std::string& second) {
  game::Inventory_bh* panel = nullptr;
  if (StepResult r = panel_ready(panel); !r.done()) return r;
  for (const std::string* item : {&first, &second})
    if (inventory_index(*item) < 0)
      return StepResult::fail("'" + *item + "' is not held (" + held_items() + ")");
  platform::Ref<game::Inventory_bh> ref = panel;
  if (panel->Item_selected() != first) {
    // Whether the other item really went back is not tested here; if it stayed selected, the check
    // after the tap on the first slot fails.
    if (panel->has_item_selected()) {
      const std::string other = panel->Item_selected();
      if (StepResult r = tap_slot(*panel, other); !r.done()) return r;
      if (!ref) return StepResult::fail("the inventory panel went away");
    }
    if (StepResult r = tap_slot(*panel, first); !r.done()) return r;
    if (!ref) return StepResult::fail("the inventory panel went away");
    if (panel->Item_selected() != first)
      return StepResult::fail("tapping the slot of '" + first +
                              "' did not select it (selected: " + panel->Item_selected() + ")");
  }
  return tap_slot(*panel, second);
}

// Puts a selected item back, pages to the wanted one and taps the button on its slot. Whether the
// item is held is checked in page_to, after any other item has gone back.
StepResult PlayCommands::examine(const std::string& item) {
  game::Inventory_bh* panel = nullptr;
  if (StepResult r = panel_ready(panel); !r.done()) return r;
  platform::Ref<game::Inventory_bh> ref = panel;
  // The examine buttons show only while nothing is selected.
  if (panel->has_item_selected()) {
    const std::string other = panel->Item_selected();
    if (StepResult r = tap_slot(*panel, other); !r.done()) return r;
    if (!ref) return StepResult::fail("the inventory panel went away");
    if (panel->has_item_selected())
      return StepResult::fail("tapping the slot of '" + other + "' did not put it back");
  }
  game::item_inventory_bh* slot = nullptr;
  if (StepResult r = page_to(*panel, item, slot); !r.done()) return r;
  // The button belongs to the slot that page_to just found, and no frame runs between that and the
  // tap.
  Object* button = slot->btn_exam.get();
  if (!button)
    return StepResult::fail("the slot of '" + item + "' " + quoted(&slot->object()) +
                            " has no examine button");
  return tap_object(*button, "the examine button of '" + item + "' " + quoted(button));
}

StepResult PlayCommands::choose(const std::string& key) {
  // A player waits for the menu: through the walk, the opening lines and any
  // line list of the last choice.
  double quiet_since = run_.time_exact();
  // Ends on shown choices or on a full second of quiet. A conversation or any busy state moves the
  // start of the quiet time forward, so if the last of them ends at 40 s, the wait gives up at
  // about 41 s instead of using up its 120 s.
  Wait w = wait_for(
      [&] {
        if (!shown_choices().empty()) return true;
        if (game::root::state().current_dialog_tree || !busy_reason(run_).empty())
          quiet_since = run_.time_exact();
        // Nothing runs and nothing is about to: no conversation will show choices.
        return run_.time_exact() + 1e-9 >= quiet_since + kIdleSeconds;
      },
      kChoicesShow);
  if (w == Wait::cut_short) return StepResult::cut();
  // The wait can end without choices, by quiet or by timeout, so the list itself decides. With
  // none shown, a conversation still open gets the busy reason in its message, and no conversation
  // gets a message of its own.
  std::vector<ShownChoice> shown = shown_choices();
  if (shown.empty()) {
    game::Dialog_tree* tree = game::root::state().current_dialog_tree.get();
    if (!tree) return StepResult::fail("no conversation is running, so no choices show");
    std::string busy = busy_reason(run_);
    return StepResult::fail("no choices showed within " + std::to_string(int(kChoicesShow)) +
                            " s (" + busy + ")");
  }
  std::string keys;
  for (const ShownChoice& c : shown) {
    // Keys must match exactly. Those passed over are gathered on the way, so when none matches,
    // the message lists every key on show.
    if (c.key == key) return tap_object(*c.object, "the choice '" + key + "' " + quoted(c.object));
    keys += (keys.empty() ? "" : ", ") + c.key;
  }
  return StepResult::fail("no shown choice has the key '" + key + "' (shown: " + keys + ")");
}

// Waits for a line to play and taps the click catcher, the way a player hurries a line along. Ok
// does not say that the line has gone.
StepResult PlayCommands::skip() {
  Wait w = wait_for(
      [&] {
        // A line whose sound is still loading does not count yet. The queue must hold something,
        // because front() is read after the wait.
        game::floating_text_manager* lines = line_player();
        return lines && lines->talking && !lines->loading_sound && !lines->conversation.empty();
      },
      kLineShows);
  if (w == Wait::cut_short) return StepResult::cut();
  game::floating_text_manager* lines = line_player();
  if (w == Wait::timed_out || !lines)
    return StepResult::fail("no line showed within " + std::to_string(int(kLineShows)) + " s");
  // No frame runs between the end of the wait and this read, so the line that met the condition is
  // still at the front.
  const game::Talk_item& line = lines->conversation.front();
  if (!line.skip_able) return StepResult::fail("the line '" + line.dialog + "' cannot be skipped");
  game::Control_Player_Input* catcher = game::root::state().player_input_controller.get();
  if (!catcher)
    return StepResult::fail("no click catcher in the scene " + scene_description(run_) + " to tap");
  // The tap skips only while input is blocked. With input free the line may well be showing, but
  // the same press would send the player walking, so nothing is tapped.
  if (!game::root::Input_blocked())
    return StepResult::fail("input is free: a tap walks the player, it does not skip the line '" +
                            line.dialog + "'");
  return tap_object(catcher->object(), "the click catcher " + quoted(&catcher->object()));
}

}  // namespace app
