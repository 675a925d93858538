/*
 * Plays one seeded session: a random player acts on a running game while watchers check each
 * frame, and the outcome comes back as a Result. run() prepares the work folder, start_run()
 * builds a game instance and opens its slot, and act() picks actions until the time is up or a
 * failure is recorded. Frames go through step(), which PlayCommands also reaches through the
 * driver interface, so game time and the watchers move together. The callbacks from watch() report
 * items, saves and trace lines meanwhile. Kills, quits and due reloads replace the instance but
 * keep the data folder, the clock and the counts.
 */
#include "tools/soak/soak_session.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "app/game_state.h"
#include "app/play_commands.h"
#include "app/play_driver.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/btn_examine_item_bh.h"
#include "engine/interaction/item_inventory_bh.h"
#include "engine/interaction/verb_menu.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/saves/Game.h"
#include "engine/saves/save_file.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/options/btn_create_options_ingame.h"
#include "platform/core/layers.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/collider.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "tools/soak/cost_watch.h"
#include "tools/soak/game_instance.h"
#include "tools/soak/item_ledger.h"
#include "tools/soak/stall_watch.h"

namespace soak {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKept = 50;  // actions and trace lines kept for a report
// The leading slash belongs to the name in the trace and in fault injection. It has to be cut off
// before joining with a folder, as appending an absolute path replaces the folder.
const std::string kSaveName = "/quillMere_murkmoorKeep_.gd";

// The current slot's record, read without the side effect of the game's own
// getter, which makes a record when there is none yet (before the start-up).
const game::Game* current_game() {
  const game::saveload_state& s = game::saveload_bh::state();
  // Null when no slot is current or the index is outside the list. Otherwise the pointer leads
  // into the live list, so use it at once and do not keep it across frames.
  if (s.current_save < 0 || s.current_save >= static_cast<int>(s.savedGames.size())) return nullptr;
  return &s.savedGames[static_cast<std::size_t>(s.current_save)];
}

// Scenes without a game in play: the ledger is suspended in them and save() does nothing.
bool menu_scene(const std::string& scene) {
  return scene == "main_menu" || scene == "difficulty" || scene.rfind("splash", 0) == 0;
}

// What a fresh run must find of a save: the slot's record as it was written.
std::string difference(const game::Game& want, const game::Game& got) {
  // Goes from the most telling field to the least, as only the first difference is reported; the
  // comparison of whole records at the end catches what the others leave.
  if (want.pantalla_actual != got.pantalla_actual)
    return "the scene is '" + got.pantalla_actual + "', not '" + want.pantalla_actual + "'";
  if (want.saved_events != got.saved_events) return "the events differ";
  if (!(want.inventory == got.inventory)) return "the items differ";
  if (want.variables() != got.variables()) return "the variables differ";
  if (want.char_position_x != got.char_position_x || want.char_position_y != got.char_position_y)
    return "the position differs";
  if (!(want == got)) return "the record differs in its date, time played or chapter";
  return {};
}

// One object lasts for the whole session, across restarts. instance_ and commands_ are replaced by
// each restart, while the clock, the result and the random generator carry on.
class Session : public app::PlayDriver {
 public:
  explicit Session(const SessionConfig& config)
      : config_(config), random_(config.seed), cost_(config.max_frame_ms) {
    result_.start = config.start.name;
    result_.seed = config.seed;
  }

  Result run() {
    std::error_code ec;
    // Empties the folder first, so it must belong to this session alone.
    fs::remove_all(config_.work, ec);
    fs::create_directories(config_.work / "data", ec);
    fs::create_directories(config_.work / "config", ec);
    if (!config_.start.save_file.empty()) {
      fs::copy_file(config_.start.save_file, config_.work / "data" / kSaveName.substr(1),
                    fs::copy_options::overwrite_existing, ec);
      if (ec) return fail_now("start", "cannot copy " + config_.start.save_file.string());
      std::ifstream in(config_.start.save_file, std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
      // Remembering the start's own save lets open_slot() check the first launch as well. If the
      // file does not decode, saved_ stays empty and that check is skipped.
      if (auto decoded = game::decode_save_list(bytes); decoded.games) saved_ = *decoded.games;
    }
    slot_ = config_.start.slot;
    if (!start_run()) return finish();
    // The time is looked at between actions, so the last one may run past the limit.
    while (!failed() && time_ < config_.seconds) {
      act();
      if (failed()) break;
      // Restarts happen here, between actions, and not where their cause arises: callbacks and
      // commands are still using the instance at that moment.
      if (instance_->run().files().killed()) {
        ++result_.kills;
        if (!restart("the save killed before its rename")) break;
      } else if (instance_->run().application().quit_requested()) {
        if (!restart("the game quit")) break;
      } else if (reload_due_) {
        reload_due_ = false;
        if (!restart("a reload of the saved slot")) break;
      }
    }
    return finish();
  }

  // PlayDriver: one frame of the soaked run, with every watcher after it.
  bool step() override {
    // False tells the waiting loops and commands to stop. A killed or quit run is no failure;
    // control unwinds to run(), which restarts it.
    if (failed() || !instance_) return false;
    platform::Run& run = instance_->run();
    if (run.files().killed() || run.application().quit_requested()) return false;
    // Times the game's frame alone, leaving the watchers' own work out of the frame cost.
    const auto t0 = std::chrono::steady_clock::now();
    instance_->step();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Adds up game time, so the waits and limits of the session do not depend on how fast the
    // machine runs.
    time_ += run.delta_time();
    ++result_.frames;
    const std::string& scene = instance_->scene();
    // The name can be empty between scenes; last_scene_ then still tells fail() where the player
    // was.
    if (!scene.empty()) {
      result_.scenes.insert(scene);
      last_scene_ = scene;
    }

    game::root_state& s = game::root::state();
    // A slot opened from the menus brings its own inventory.
    const game::Game* current = current_game();
    // The ledger rests in menus, while loading and without a record. On the first frame back in
    // play it takes the current record as its new base, so the items of two slots are not compared
    // with each other.
    if (menu_scene(scene) || run.scenes().loading() || !current) {
      ledger_.suspend();
    } else if (!ledger_.active()) {
      ledger_.rebase(*current);
    }
    const bool idle = app::busy_reason(run).empty();
    ledger_.frame(idle, time_);
    if (current) ledger_.check(*current);
    // fail() returns false, so a report from any watcher also ends the step and the action that
    // asked for it.
    if (ledger_.loss()) return fail("lost item", *ledger_.loss());

    stall_.frame(run, time_);
    if (!stall_.locked().empty()) return fail("soft-lock", stall_.locked());

    cost_.frame(run, ms);
    if (cost_.frame_problem()) return fail("frame cost", *cost_.frame_problem());
    if (cost_.memory_problem()) return fail("memory", *cost_.memory_problem());

    // The hook runs once in a session, not once in a run, on the first frame where the player has
    // control. It comes after the watchers, so they see its effect from the next frame on.
    if (config_.plant && !planted_ && s.player_input_controller && !game::root::Input_blocked() &&
        !run.scenes().loading()) {
      planted_ = true;
      config_.plant(run);
    }
    return true;
  }

  // Classifies before pressing, because the tap may change or destroy what lies under the pointer.
  // Press and release are a frame apart, so the game sees the button held for one frame.
  bool tap_screen(platform::Vec2 pixels) override {
    classify(pixels);
    instance_->run().input().move_pointer(pixels);
    instance_->run().input().press();
    if (!step()) return false;
    instance_->run().input().release();
    return step();
  }

 private:
  bool failed() const { return !result_.failures.empty(); }

  // Records only the first failure, as later ones may merely follow from it, and returns false so
  // that callers can write return fail(...).
  bool fail(const std::string& kind, const std::string& what) {
    if (failed()) return false;
    Failure f;
    f.kind = kind;
    f.what = what;
    // Between two scenes, the one the player was last in.
    f.scene = instance_ && !instance_->scene().empty() ? instance_->scene() : last_scene_;
    f.time = time_;
    // Copies the last actions and trace lines now, before later ones push them out.
    f.actions.assign(actions_.begin(), actions_.end());
    f.trace.assign(trace_.begin(), trace_.end());
    result_.failures.push_back(std::move(f));
    return false;
  }

  Result fail_now(const std::string& kind, const std::string& what) {
    fail(kind, what);
    return finish();
  }

  // The errors are copied before the instance goes, so what it logs while being destroyed is left
  // out. commands_ goes first because it was built on the instance's run.
  Result finish() {
    result_.seconds = time_;
    result_.max_frame_ms = cost_.slowest_ms();
    result_.slowest_scene = cost_.slowest_scene();
    result_.errors.assign(errors_.begin(), errors_.end());
    commands_.reset();
    instance_.reset();
    return result_;
  }

  // Waits, restarts and the tap on the slot are noted here too, so the count of actions includes
  // them. An entry reads like "12.34 harbour: skip".
  void note(std::string action) {
    ++result_.actions;
    char at[32];
    std::snprintf(at, sizeof at, "%.2f ", time_);
    actions_.push_back(at + std::string(instance_ ? instance_->scene() : "") + ": " + action);
    if (actions_.size() > kKept) actions_.pop_front();
  }

  // Builds the callbacks through which the game reports to this session. They capture this, so the
  // Session must outlive the instance. Item changes, events and lines all count as progress for
  // the stall watch.
  Watch watch() {
    Watch w;
    w.item = [this](std::string_view name, int change, int) {
      const game::root_state& s = game::root::state();
      ledger_.traced(std::string(name), change,
                     s.current_cutscene_director || s.current_dialog_tree);
      stall_.progress(time_);
    };
    w.event = [this](std::string_view, bool) { stall_.progress(time_); };
    w.line = [this](std::string_view) { stall_.progress(time_); };
    w.save = [this](int slot, std::string_view, std::string_view) { saved(slot); };
    // The space after the file name in the compared text keeps a longer name with the same
    // beginning from matching.
    w.trace = [this](const platform::TraceLine& line) {
      // Whatever path wrote the save file (a save, a slot deleted in the menu),
      // a fresh run must find what it wrote.
      if (line.kind == "file" && line.text.rfind("wrote " + kSaveName + " ", 0) == 0)
        saved_ = game::saveload_bh::state().savedGames;
      char at[32];
      std::snprintf(at, sizeof at, "%.2f ", time_);
      trace_.push_back(at + line.kind + " " + line.text);
      if (trace_.size() > kKept) trace_.pop_front();
    };
    // instance_ is still null while a new GameInstance is being built, so it is tested before use.
    w.log = [this](const platform::LogLine& line) {
      // What a planted kill makes the game log is no finding.
      if (instance_ && instance_->run().files().killed()) return;
      if (line.level == platform::LogLevel::error && errors_.size() < 40) errors_.insert(line.text);
      // Keeps the last five warnings and errors; open_slot() adds them to its message when the
      // wrong scene opens.
      if (line.level != platform::LogLevel::info) {
        warnings_.push_back(line.text);
        if (warnings_.size() > 5) warnings_.pop_front();
      }
    };
    return w;
  }

  // A save the game wrote (or tried to): what a fresh run must find from now on.
  void saved(int slot) {
    platform::Run& run = instance_->run();
    // A killed or failing save is not counted and brings no reload closer.
    if (run.files().killed() || game::root::state().save_failing) return;
    ++result_.saves;
    // A restart opens the slot that was saved last, which need not be the one the session began
    // with.
    slot_ = slot;
    // With saves_per_reload at 3, the third good save sets the flag and the count begins again.
    if (++saves_since_reload_ >= config_.saves_per_reload) {
      saves_since_reload_ = 0;
      reload_due_ = true;
    }
  }

  // Builds the next instance on the same data and config folders, so a restart finds the files the
  // run before it left.
  bool start_run() {
    InstanceConfig ic;
    ic.content = config_.content;
    ic.data = config_.work / "data";
    ic.config = config_.work / "config";
    // Gives each run a seed of its own that still follows from the session's: seed 1 yields 1,
    // then 7920, then 15839.
    ic.seed = config_.seed + static_cast<std::uint64_t>(runs_) * 7919;
    ic.startup_scene = config_.start.scene;
    ic.prepare = config_.prepare;
    ++runs_;
    cost_.new_run();
    stall_.reset();
    // Counts the launch as progress, so quiet time from the run before is not held against this
    // one.
    stall_.progress(time_);
    ledger_.suspend();
    instance_ = std::make_unique<GameInstance>(ic, watch());
    if (!instance_->problem().empty()) return fail("start", instance_->problem());
    commands_ = std::make_unique<app::PlayCommands>(instance_->run(), *this);
    // A start with a scene of its own skips the menu and the slot, after a restart too, so saved_
    // is not compared there.
    if (!config_.start.scene.empty()) return true;
    return open_slot();
  }

  // The main menu, then the slot: a saved one opens where it was saved.
  bool open_slot() {
    const double give_up = time_ + 90;
    double idle_since = -1;
    while (time_ < give_up) {
      if (!step()) return false;
      if (instance_->scene() != "main_menu" || instance_->run().scenes().loading() ||
          !app::busy_reason(instance_->run()).empty()) {
        idle_since = -1;
        continue;
      }
      // The menu must stay idle for a full second without a break; a busy or loading frame sets
      // the count back.
      if (idle_since < 0) idle_since = time_;
      if (time_ - idle_since >= 1.0) break;
    }
    // Only the scene decides here: a main menu that was never idle for a whole second is still
    // tried.
    if (instance_->scene() != "main_menu")
      return fail("start", "no idle main menu within 90 s of game time (the scene is '" +
                               instance_->scene() + "')");
    const auto& games = game::saveload_bh::state().savedGames;
    if (!saved_.empty()) {
      if (games.size() != saved_.size())
        return fail("reload", "the fresh run holds " + std::to_string(games.size()) +
                                  " slots, not the " + std::to_string(saved_.size()) + " saved");
      // Compares all the slots, not just the one about to be opened, so damage to a neighbouring
      // slot is found as well.
      for (std::size_t i = 0; i < games.size(); ++i)
        if (std::string d = difference(saved_[i], games[i]); !d.empty())
          return fail(runs_ > 1 ? "reload" : "start",
                      "slot " + std::to_string(i) + " loads other than it was saved: " + d);
      // The first launch only loads the start's save, so a round trip counts from the second run
      // on.
      if (runs_ > 1) ++result_.round_trips;
    }
    // Worked out before the tap, since games refers to the live list. A slot beyond its end counts
    // as a new game.
    const bool new_game =
        slot_ >= static_cast<int>(games.size()) || games[static_cast<std::size_t>(slot_)].new_game;
    note("tap slot" + std::to_string(slot_));
    app::StepResult r = commands_->tap("slot" + std::to_string(slot_));
    if (r.kind == app::StepResult::Kind::failed) return fail("start", "tap slot: " + r.found);
    // Neither failed nor done means the command was cut short. After a quit or a kill this returns
    // true, and run() does the restart.
    if (!r.done()) return !failed();
    if (new_game) return true;
    // The saved scene comes back.
    const std::string want = games[static_cast<std::size_t>(slot_)].pantalla_actual;
    const double until = time_ + 30;
    while (time_ < until && (instance_->scene() != want || instance_->run().scenes().loading()))
      if (!step()) return !failed();
    if (instance_->scene() != want) {
      std::string why;
      for (const std::string& w : warnings_) why += "; the game warned: " + w;
      return fail(runs_ > 1 ? "reload" : "start",
                  "the slot saved in '" + want + "' opens '" + instance_->scene() + "'" + why);
    }
    return true;
  }

  // Notes the restart first, while the old instance can still name its scene.
  bool restart(const std::string& why) {
    note("restart: " + why);
    ++result_.restarts;
    commands_.reset();
    instance_.reset();
    return start_run();
  }

  // --- the actions ---

  int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double uniform(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random_);
  }
  // The vector must not be empty, as roll(0) would have no valid range; callers test for that
  // first.
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(roll(static_cast<int>(v.size())))];
  }

  // Lists the objects with a usable collider, whether or not something covers them; a tap that
  // cannot be done is counted as refused. An object with two colliders appears twice.
  std::vector<platform::Object*> tappable() {
    std::vector<platform::Object*> out;
    for (platform::Collider* c : instance_->run().find_objects_of_type<platform::Collider>()) {
      platform::Object& o = c->object();
      if (o.destroying() || !o.active_in_hierarchy() || !c->enabled()) continue;
      if (o.layer() == platform::layers::ignore_raycast) continue;
      out.push_back(&o);
    }
    return out;
  }

  // The flag chooses one group or the other: doors, or everything that is not a door.
  std::vector<game::Interactable_object*> hotspots(bool doors) {
    std::vector<game::Interactable_object*> out;
    for (auto* h : instance_->run().find_objects_of_type<game::Interactable_object>())
      if (!h->object().destroying() && h->object().active_in_hierarchy() && h->is_door == doors)
        out.push_back(h);
    return out;
  }

  // Returns copies of the names, since the action that follows may change the inventory. Without a
  // record the list is empty.
  std::vector<std::string> held() {
    std::vector<std::string> out;
    if (const game::Game* g = current_game())
      for (const game::Inventory_item& i : g->inventory)
        if (i.quantity > 0) out.push_back(i.name);
    return out;
  }

  // Both an empty id and "none" stand for no item: "key" and "none" give a list with only "key".
  static std::vector<std::string> items_of(const game::Interactable_object& h) {
    std::vector<std::string> out;
    for (const std::string& i : {h.grab_id, h.combine_id})
      if (!i.empty() && i != "none") out.push_back(i);
    return out;
  }

  // What a tap at `pixels` starts, as the router sees it and by the item held.
  void classify(platform::Vec2 pixels) {
    platform::Collider* c = instance_->run().pointer().hit_test_screen(pixels);
    if (!c) return;
    platform::Object& o = c->object();
    const game::Inventory_bh* panel = game::root::state().inventory.get();
    const std::string selected =
        panel && panel->has_item_selected() ? panel->Item_selected() : std::string();
    if (auto* h = o.get_component_in_parent<game::Interactable_object>()) {
      // Kept for a later tap on the verb menu, which does not say by itself which hotspot it
      // belongs to.
      last_hotspot_ = items_of(*h);
      Operation op;
      op.kind = h->is_door ? Operation::Kind::door : Operation::Kind::verb;
      op.items = last_hotspot_;
      op.words = "tap " + o.path();
      if (!selected.empty()) {
        op.kind = Operation::Kind::use_item;
        op.items.push_back(selected);
        op.words = "use " + selected + " on " + o.path();
      }
      ledger_.open(op);
    } else if (o.get_component_in_parent<game::verb_menu>()) {
      ledger_.open({Operation::Kind::verb, last_hotspot_, "a verb of the hotspot before"});
    } else if (auto* slot = o.get_component_in_parent<game::item_inventory_bh>()) {
      // With nothing selected, a plain tap on a slot opens no operation; it takes the examine
      // button or a selected item to combine.
      if (o.get_component_in_parent<game::btn_examine_item_bh>() || !selected.empty()) {
        Operation op = !selected.empty() ? ledger_.combination(selected, slot->Name())
                                         : Operation{Operation::Kind::examine, {}, ""};
        op.items.push_back(slot->Name());
        if (!selected.empty()) op.items.push_back(selected);
        op.words = "tap the slot of " + slot->Name() + " holding " + selected;
        ledger_.open(op);
      }
    } else if (o.get_component_in_parent<game::btn_examine_item_bh>()) {
      ledger_.open({Operation::Kind::examine, {selected}, "examine " + selected});
    } else if (!app::shown_choices().empty()) {
      ledger_.open({Operation::Kind::choose, {}, "a choice"});
    }
  }

  void count(const app::StepResult& r) {
    if (r.kind == app::StepResult::Kind::failed) ++result_.refused;
  }

  // Does one turn. The order and number of random draws decide what a seed plays, so a change to
  // them makes old seeds play differently.
  void act() {
    platform::Run& run = instance_->run();
    // With actions_per_save at 50, every fiftieth turn goes to save(). The count begins again even
    // if save() finds the moment unfit.
    if (++actions_since_save_ >= config_.actions_per_save) {
      actions_since_save_ = 0;
      save();
      return;
    }
    // The limits are cumulative: a roll of 45 fails < 38 and passes < 52, so verbs on hotspots get
    // 14 turns in 100. A branch without a target waits instead, which keeps game time moving so
    // that the session ends.
    const int dice = roll(100);
    if (dice < 3) {
      // The options button of the interface; the panel's own buttons and escape
      // are among the taps that follow.
      auto buttons = instance_->run().find_objects_of_type<game::btn_create_options_ingame>();
      if (buttons.empty()) return pause(0.3);
      const std::string path = pick(buttons)->object().path();
      note("tap the options " + path);
      count(commands_->tap(path));
    } else if (dice < 18) {
      const platform::Vec2 p{static_cast<float>(uniform(0, run.config().screen_width)),
                             static_cast<float>(uniform(0, run.config().screen_height))};
      note("tap screen " + std::to_string(static_cast<int>(p.x)) + " " +
           std::to_string(static_cast<int>(p.y)));
      tap_screen(p);
    } else if (dice < 38) {
      std::vector<platform::Object*> all = tappable();
      if (all.empty()) return pause(0.5);
      // The path is copied out, because the object may be destroyed before the command is done
      // with it.
      const std::string path = pick(all)->path();
      note("tap " + path);
      count(commands_->tap(path));
    } else if (dice < 52) {
      auto spots = hotspots(false);
      if (spots.empty()) return pause(0.5);
      const std::string path = pick(spots)->object().path();
      static const std::vector<std::string> verbs{"look", "use", "talk"};
      const std::string& verb = pick(verbs);
      note(verb + " " + path);
      count(commands_->verb(verb, path));
    } else if (dice < 62) {
      auto spots = hotspots(false);
      auto items = held();
      if (spots.empty() || items.empty()) return pause(0.5);
      const std::string item = pick(items);
      const std::string path = pick(spots)->object().path();
      note("use " + item + " on " + path);
      count(commands_->use_item(item, path));
    } else if (dice < 64) {
      auto items = held();
      if (items.empty()) return pause(0.5);
      const std::string item = pick(items);
      note("examine " + item);
      // Opened before the command, as the items may change during its first frame.
      ledger_.open({Operation::Kind::examine, {item}, "examine " + item});
      count(commands_->examine(item));
    } else if (dice < 66) {
      auto items = held();
      if (items.size() < 2) return pause(0.5);
      // Two independent draws, so an item may also be combined with itself.
      const std::string a = pick(items), b = pick(items);
      note("combine " + a + " with " + b);
      ledger_.open(ledger_.combination(a, b));
      count(commands_->combine(a, b));
    } else if (dice < 75) {
      auto choices = app::shown_choices();
      if (choices.empty()) return pause(0.3);
      const std::string key = pick(choices).key;
      note("choose " + key);
      count(commands_->choose(key));
    } else if (dice < 80) {
      // A skip waits for a line; with none under way it would only be a pause.
      const game::floating_text_manager* lines = game::root::state().text_manager.get();
      if (!lines || lines->conversation.empty()) return pause(0.3);
      note("skip");
      count(commands_->skip());
    } else if (dice < 83) {
      note("key escape");
      run.input().press_key("escape");
      if (!step()) return;
      run.input().release_key("escape");
      step();
    } else if (dice < 89) {
      auto doors = hotspots(true);
      if (doors.empty()) return pause(0.5);
      const std::string path = pick(doors)->object().path();
      note("tap the exit " + path);
      count(commands_->tap(path));
    } else {
      // Mostly short breaks; now and then a long one, to let sequences run out.
      const double s = roll(6) == 0 ? uniform(10, 40) : uniform(0.05, 4);
      pause(s);
    }
  }

  void pause(double seconds) {
    // Cuts the text to five characters without rounding: 12.345678 is noted as 12.34.
    note("wait " + std::to_string(seconds).substr(0, 5));
    const double until = time_ + seconds;
    while (time_ < until)
      if (!step()) return;
  }

  // The game's automatic save; now and then killed before its rename.
  void save() {
    platform::Run& run = instance_->run();
    const game::root_state& s = game::root::state();
    // Holds back where there is no player, in menus, and during a cutscene, a dialog or blocked
    // input.
    if (!s.player_input_controller || menu_scene(instance_->scene())) return;
    if (s.current_cutscene_director || s.current_dialog_tree || game::root::Input_blocked()) return;
    // The draw is at least 0, so a kill_chance of 0 never kills a save.
    const bool kill = uniform(0, 1) < config_.kill_chance;
    if (kill) run.files().inject(platform::FileFault::killed_before_rename, kSaveName);
    note(kill ? "save (killed before its rename)" : "save");
    game::saveload_bh::get_currentGame().set_change(true);
    game::root::auto_save();
    // Removes a fault that was not used up, so that it cannot strike a later write. run() asks for
    // killed() after this.
    run.files().clear_faults();
  }

  SessionConfig config_;
  std::mt19937_64 random_;
  Result result_;
  std::unique_ptr<GameInstance> instance_;
  // Declared after instance_, so it is also destroyed before it.
  std::unique_ptr<app::PlayCommands> commands_;
  StallWatch stall_;
  ItemLedger ledger_;
  CostWatch cost_;
  std::deque<std::string> actions_;
  std::deque<std::string> trace_;
  std::deque<std::string> warnings_;  // the last few, for a start that goes nowhere
  std::set<std::string> errors_;
  // The slots as last written to the save file; a fresh run must load the same.
  std::vector<game::Game> saved_;
  std::vector<std::string> last_hotspot_;
  std::string last_scene_;
  int slot_ = 0;
  // Runs begun so far. Above 1 means a restart, which turns a "start" failure into a "reload" one.
  int runs_ = 0;
  int actions_since_save_ = 0;
  int saves_since_reload_ = 0;
  bool reload_due_ = false;
  bool planted_ = false;
  // Game seconds over all the runs; a restart does not set it back.
  double time_ = 0;
};

}  // namespace

Result run_session(const SessionConfig& config) {
  return Session(config).run();
}

}  // namespace soak
