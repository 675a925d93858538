/*
 * Builds the playable scene of the hotspot tests and turns player gestures into taps at world
 * positions. SetUp starts the game, hooks the recorder that fills spoken, and then builds the
 * parts in an order where later ones can use earlier ones: sprites before whatever looks them up,
 * the floor and the menu before the player that points to them. Gestures end in tap, so hotspots,
 * slots and buttons are reached through pointer input, and settle then runs frames until the walk,
 * the lines and the input block are over. The observers read the game's own state or what was
 * recorded.
 */
#include "hotspot_kit.h"

#include <deque>
#include <type_traits>

#include "engine/camera/camera_position.h"
#include "engine/hooks/engine_hooks.h"
#include "engine/interaction/btn_examine_item_bh.h"
#include "engine/interaction/btn_inv_change_page.h"
#include "engine/interaction/btn_inv_deselect_item.h"
#include "engine/interaction/inventory_mouse_Exit_bh.h"
#include "engine/interaction/show_item_bh.h"
#include "engine/lines/floating_text.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "engine/text/Localization_dictionary.h"
#include "path_grids.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"
#include "support/pointer_driver.h"

namespace hotspotkit {

namespace {

using platform::Object;
using platform::Run;

// The body: a base layer that plays the use animation and four facing layers.
std::shared_ptr<const platform::AnimatorController> body_controller() {
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = "hotspot_test_body";
  using K = platform::ParameterKind;
  // Only grab and end_grab drive a transition below. The other parameters are declared but change
  // no state of this controller.
  for (const char* t : {"talk", "stand", "emote", "grab", "end_grab"})
    c->parameters.push_back({t, K::trigger});
  c->parameters.push_back({"walking", K::boolean});
  c->parameters.push_back({"talk_indx", K::integer});
  c->parameters.push_back({"emote_indx", K::integer});

  platform::AnimatorLayer base;
  base.name = "Base";
  base.states.push_back({"idle", 1, true, 1, {}, {}});
  // The action point falls at 0.25 * 0.8 = 0.2 seconds, ahead of the clip's end, so it is reached
  // before the state can run out and return to idle.
  base.states.push_back(
      {"grab", kGrabClip, false, 1, {{kGrabClip * 0.8f, "complete_use_animation", {}}}, {}});
  base.states.push_back(
      {"end_grab", kEndGrabClip, false, 1, {{kEndGrabClip, "end_use_animation", {}}}, {}});
  using T = platform::ConditionTest;
  // This is the only transition into grab, so a body standing in idle leaves through it as well,
  // although no source state is named.
  base.transitions.push_back({"", "grab", {{"grab", T::trigger_set, 0}}, std::nullopt, true});
  base.transitions.push_back(
      {"grab", "end_grab", {{"end_grab", T::trigger_set, 0}}, std::nullopt, false});
  // These two carry no condition, so the body returns to idle when a clip has played out, even if
  // no further trigger arrives.
  base.transitions.push_back({"grab", "idle", {}, 1.0f, false});
  base.transitions.push_back({"end_grab", "idle", {}, 1.0f, false});
  c->layers.push_back(base);
  // The facing layers hold no events: the use animation's callbacks come from the base layer
  // alone, whichever way the body faces.
  for (const char* facing : {"Front", "Back", "Side", "Side_back"}) {
    platform::AnimatorLayer l;
    l.name = facing;
    l.states.push_back({"idle", 1, true, 1, {}, {}});
    c->layers.push_back(l);
  }
  return c;
}

platform::UiText* text_on(Run& run, const char* name, Object* parent) {
  return run.create_object(name, parent)->add_component<platform::UiText>();
}

// The verb menu's touch buttons: a holder of the use, look and talk buttons,
// each with its label, and the hotspot's name.
Object* build_verb_buttons(Run& run, Object* parent) {
  Object* root_object = run.create_object("mobile_btns", parent);
  Object* holder = run.create_object("buttons", root_object);
  // choose counts on this order: 0 is use, 1 is look and 2 is talk.
  for (const char* b : {"use", "look", "talk"}) {
    Object* button = run.create_object(b, holder);
    button->add_component<platform::UiText>();
  }
  // Created after the buttons, so the name label does not shift their positions among the holder's
  // children.
  text_on(run, "name", holder);
  return root_object;
}

// Accepts the repository's field either as a resource path or as an object pointer. It has to be a
// template: if constexpr drops the branch that does not fit only when the type is a template
// parameter, and otherwise both would have to compile.
template <class Field>
void set_verb_buttons(Field& field, Run& run) {
  if constexpr (std::is_same_v<Field, platform::ResourcePath>) {
    // The builder runs when the template is instantiated, not here, so it opens a build scope of
    // its own.
    run.scenes().register_template("ui/verb_buttons", [](Run& r, Object* parent) {
      Run::BuildScope scope(r);
      return build_verb_buttons(r, parent);
    });
    field.path = "ui/verb_buttons";
  } else {
    field = build_verb_buttons(run, nullptr);
  }
}

// Builds one slot of the panel, registered as "ui/slot". The slot component finds nothing by name:
// its picture, count, separator and examine button are handed to it here, and the button in turn
// gets its slot.
Object* build_slot(Run& run, Object* parent) {
  Run::BuildScope scope(run);
  Object* o = run.create_object("slot", parent);
  o->add_component<platform::SpriteRenderer>()->set_sprite(run.render().find_sprite("spr_slot"));
  o->add_component<platform::BoxCollider>()->set_size({2.4f, 1.6f});
  Object* picture = run.create_object("picture", o);
  Object* count = run.create_object("count", o);
  Object* separator = run.create_object("separator", o);
  Object* exam = run.create_object("examine", o);
  // The button covers x 0.5 to 1.1 and y 0.25 to 0.75 of a slot that reaches 1.2 and 0.8 from its
  // centre. The small negative z puts it nearer the camera, so a tap there hits the button and not
  // the slot behind it.
  exam->set_local_position({0.8f, 0.5f, -0.01f});
  exam->add_component<platform::BoxCollider>()->set_size({0.6f, 0.5f});
  auto* slot = o->add_component<game::item_inventory_bh>();
  slot->sp_render_item = picture->add_component<platform::SpriteRenderer>();
  slot->quantity_text = count->add_component<platform::UiText>();
  slot->separator = separator;
  slot->btn_exam = exam;
  slot->spr_selected = run.render().find_sprite("spr_slot_selected");
  exam->add_component<game::btn_examine_item_bh>()->parent = slot;
  return o;
}

Object* build_icon(Run& run, Object* parent) {
  Run::BuildScope scope(run);
  Object* o = run.create_object("flying_icon", parent);
  auto* r = o->add_component<platform::SpriteRenderer>();
  o->add_component<game::show_item_bh>()->sp_render = r;
  return o;
}

}  // namespace

// Runs before each test. The camera and the floor come first, then the parts that share one build
// scope, and two frames at the end let everything start before a test adds its hotspots.
void HotspotTest::SetUp() {
  start_game();
  // The hook sees more than lines, so the filter passes only calls that record no event and carry
  // no action. It captures this and writes to the fixture's spoken list.
  game::engine_hooks::current().event_execute = [this](const std::string& name, bool no_add,
                                                       const std::string& action) {
    if (no_add && action == "none") spoken.push_back(name);  // a line's voice key
  };
  Object* cam = run().create_object("main_camera");
  cam->set_tag("MainCamera");
  // Hotspots lie at z 0, in front of this camera. With size 5 the view spans y -5 to 5, which
  // holds the fixed points the gestures tap.
  cam->set_position({0, 0, -10});
  cam->add_component<platform::Camera>()->set_orthographic_size(5);
  // 17 by 9 nodes in steps of 0.5 from (-4, -2.5) reach (4, 1.5), which takes in the player's
  // start and the walk points the tests use.
  floor = testgrid::make_grid(run(), {17, 9, 0.5f, {-4, -2.5f}}, "floor");
  {
    Run::BuildScope scope(run());
    build_assets();
    Object* c = run().create_object("click_catcher", cam);
    // Relative to the camera at z -10 this is z 80, far behind the hotspots, so the catcher gets
    // just the taps that nothing nearer takes. Its 40 x 20 box is wider and higher than the view.
    c->set_local_position({0, 0, 90});
    c->add_component<platform::BoxCollider>()->set_size({40, 20});
    catcher = c->add_component<game::Control_Player_Input>();
    build_lines();
    build_menu();
    build_player();
    build_inventory();
  }
  frames(2);
}

void HotspotTest::build_assets() {
  // Registered first because the slots, the inventory and the hotspots fetch their sprites by
  // these names.
  for (const char* s :
       {"spr_hotspot", "spr_hotspot_taken", "hotspot_normal", "hotspot_arrow", "icon_hotspot",
        "spr_slot", "spr_slot_selected", "spr_vault_closed", "spr_vault_open", "spr_items_fallback",
        "spr_items_rope", "spr_items_coin", "spr_items_coin_2", "spr_items_feather"})
    run().render().register_sprite(s, 64, 64);
  repo = run().create_object("assets")->add_component<game::Obj_repository>();
  // Pairs a repository field with its clip path, so one loop can register and assign them all.
  struct Clip {
    platform::ClipRef game::Obj_repository::*field;
    const char* path;
  };
  const Clip clips[] = {{&game::Obj_repository::sfx_grab_item, "sfx/grab_item"},
                        {&game::Obj_repository::sfx_grab_diamond, "sfx/grab_diamond"},
                        {&game::Obj_repository::sfx_chain, "sfx/chain"},
                        {&game::Obj_repository::sfx_key, "sfx/key"},
                        {&game::Obj_repository::sfx_coin, "sfx/coin"},
                        {&game::Obj_repository::sfx_bottle, "sfx/bottle"},
                        {&game::Obj_repository::sfx_book, "sfx/book"},
                        {&game::Obj_repository::sfx_book_page, "sfx/book_page"},
                        {&game::Obj_repository::sfx_toy, "sfx/toy"},
                        {&game::Obj_repository::sfx_fart, "sfx/fart"}};
  for (const Clip& c : clips) repo->*(c.field) = run().audio().register_clip(c.path, 0.3f);
  repo->hotspot_normal = run().render().find_sprite("hotspot_normal");
  repo->hotspot_arrow = run().render().find_sprite("hotspot_arrow");
  set_verb_buttons(repo->mobile_btns, run());
}

void HotspotTest::build_lines() {
  Object* host = run().create_object("text_manager");
  lines = host->add_component<game::floating_text_manager>();
  // Without asynchronous loading, the moment a line starts does not depend on a load running in
  // the background.
  lines->load_voice_async = false;
  auto label = [&](const std::string& name) {
    Object* o = run().create_object(name, host);
    auto* text = o->add_component<platform::UiText>();
    text->set_size(2000, 2000);
    text->set_font_size(100);
    return o->add_component<game::floating_text>();
  };
  lines->txt_player = label("txt_player");
  lines->txt_mouse = label("txt_mouse");
  for (int i = 0; i < 3; ++i) lines->txt_extra.push_back(label("txt_extra" + std::to_string(i)));
}

void HotspotTest::build_menu() {
  Object* o = run().create_object("verb_menu");
  o->set_tag("verb_menu");
  o->add_component<platform::SpriteRenderer>();
  // All three boxes sit on one object, where a lookup by type could not tell them apart, so each
  // pointer is kept and assigned to its verb.
  auto* use = o->add_component<platform::BoxCollider>();
  auto* look = o->add_component<platform::BoxCollider>();
  auto* talk = o->add_component<platform::BoxCollider>();
  menu = o->add_component<game::verb_menu>();
  menu->use = use;
  menu->lookAt = look;
  menu->talkTo = talk;
}

// Needs floor and menu to be set already, as it copies both pointers. The animator sits on a child
// object, and its recorded calls are what the tests count through player->body.
void HotspotTest::build_player() {
  Object* o = run().create_object("player");
  o->set_tag("Player");
  o->set_position({0, -1, 0});
  Object* body = run().create_object("body", o);
  auto* anim = body->add_component<platform::Animator>();
  anim->set_controller(body_controller());
  auto* sprite = body->add_component<platform::SpriteRenderer>();
  Object* marker = run().create_object("camera_marker", o);
  marker->set_local_position({0, 2, 0});
  auto* framing = marker->add_component<game::camera_position>();
  player = o->add_component<game::Game_Character>();
  player->body = anim;
  player->sp_render = sprite;
  player->transform_body = body;
  player->PathFinder = floor;
  player->camera_properties = framing;
  player->verb_menu_instance = menu;
}

void HotspotTest::build_inventory() {
  // Registered before the inventory component is given these same paths further down.
  run().scenes().register_template("ui/slot", build_slot);
  run().scenes().register_template("ui/flying_icon", build_icon);
  Object* anchor = run().create_object("inventory_root");
  anchor->set_position({-8.889f, -12, 0});
  Object* panel = run().create_object("inventory", anchor);
  // The tab: a tap on it opens the panel; it rides at the bottom of the view.
  auto* tab_box = panel->add_component<platform::BoxCollider>();
  // With the anchor at (-8.889, -12) the box is centred on (8.111, -4.7) and spans y -5 to -4.4, a
  // strip just inside the lower edge of the view.
  tab_box->set_offset({17, 7.3f});
  tab_box->set_size({1.5f, 0.6f});
  tab = panel;
  Object* first = run().create_object("first_slot", panel);
  first->set_local_position({5, 8, 0});
  Object* exit_area = run().create_object("exit_area", panel);
  // Lies at z 0.5, behind the slots at 0, so it receives the taps that miss them. It starts
  // inactive, since its 40 x 30 box would otherwise catch taps while the panel is closed.
  exit_area->set_local_position({8.889f, 10, 0.5f});
  exit_area->add_component<platform::BoxCollider>()->set_size({40, 30});
  exit_area->add_component<game::inventory_mouse_Exit_bh>();
  exit_area->set_active(false);
  Object* vault = run().create_object("vault", panel);
  auto* vault_renderer = vault->add_component<platform::SpriteRenderer>();
  auto page_button = [&](const char* name, float y, bool next) {
    Object* b = run().create_object(name, panel);
    b->set_local_position({16.5f, y, 0});
    b->add_component<platform::SpriteRenderer>();
    b->add_component<platform::BoxCollider>()->set_size({0.8f, 0.8f});
    auto* button = b->add_component<game::btn_inv_change_page>();
    button->next_page = next;
    return button;
  };
  auto* next = page_button("next_page", 6, true);
  auto* prev = page_button("prev_page", 4, false);
  Object* deselect = run().create_object("deselect_item");
  // Not a child of the panel, so it stays put when the panel moves. Its z of -7 puts it in front
  // of the tab, which it partly overlaps. It covers x 7 to 8, so the tab's centre at 8.111 remains
  // free for open_inventory.
  deselect->set_position({7.5f, -4.5f, -7});
  deselect->add_component<platform::BoxCollider>()->set_size({1, 1});
  Object* deselect_picture = run().create_object("picture", deselect);
  auto* deselect_button = deselect->add_component<game::btn_inv_deselect_item>();
  deselect_button->sprend_item = deselect_picture->add_component<platform::SpriteRenderer>();
  deselect->set_active(false);
  Object* arrival = run().create_object("icon_target", panel);
  // The same point as the centre of the tab's box, so a picked-up item's icon heads for the tab.
  arrival->set_local_position({17, 7.3f, 0});

  inventory = panel->add_component<game::Inventory_bh>();
  inventory->first_item_position = first;
  inventory->item_inventory.path = "ui/slot";
  inventory->show_item_prefab.path = "ui/flying_icon";
  inventory->show_item_position = arrival;
  inventory->mouse_Exit_deteccion = exit_area;
  // The order counts: closed first, open second.
  inventory->vault_sprite = {run().render().find_sprite("spr_vault_closed"),
                             run().render().find_sprite("spr_vault_open")};
  inventory->vault_sprite_renderer = vault_renderer;
  for (const char* s : {"spr_items_fallback", "spr_items_rope", "spr_items_coin",
                        "spr_items_coin_2", "spr_items_feather"})
    inventory->item_graf.push_back(run().render().find_sprite(s));
  inventory->nextbtn = next;
  inventory->prevbtn = prev;
  inventory->btn_deselect_item = deselect_button;
}

// Makes the bare object that add_hotspot then puts the hotspot component on. Box and renderer are
// added before that component. The box is centred on the position, which is where tap aims.
Object* HotspotTest::hotspot_object(const std::string& name, Vec3 at) {
  Object* o = run().create_object(name);
  o->set_position(at);
  o->add_component<platform::BoxCollider>()->set_size({1, 1});
  o->add_component<platform::SpriteRenderer>()->set_sprite(
      run().render().find_sprite("spr_hotspot"));
  return o;
}

// Gives the hotspot its walk and look points as separate objects, so a test can place the walk
// point away from the picture. The look point lies on the hotspot itself. Tests may still change
// display_name afterwards.
void HotspotTest::wire(game::Interactable_object* h, const std::string& name, Vec3 at,
                       Vec3 walk_point) {
  Object* walk = run().create_object(name + "_walk");
  walk->set_position(walk_point);
  Object* look = run().create_object(name + "_look");
  look->set_position(at);
  h->walk_pointer = walk;
  h->center_pointer = look;
  h->display_name = name;
}

// Gestures.

void HotspotTest::tap(Vec2 world) {
  testkit::tap_world(run(), world);
}

void HotspotTest::tap(const game::Interactable_object* hotspot) {
  tap(hotspot->object().position().xy());
}

void HotspotTest::choose(const std::string& verb) {
  // Any word other than "grab" and "look" selects the talk button.
  const int index = verb == "grab" ? 0 : verb == "look" ? 1 : 2;
  ASSERT_TRUE(menu->object().active_self()) << "the verb menu is not open";
  // The button's position is read after these frames, because a tap aimed at a moving button could
  // miss it.
  frames(8);  // the buttons slide out
  // Guards the index below: talk, at 2, needs at least three buttons.
  ASSERT_GT(menu->mobile_btn.size(), static_cast<std::size_t>(index));
  tap(menu->mobile_btn[static_cast<std::size_t>(index)]->position().xy());
}

// Works only with no item selected, because a held item makes the first tap use that item and the
// menu does not open.
void HotspotTest::use_verb(const game::Interactable_object* hotspot, const std::string& verb) {
  tap(hotspot);
  choose(verb);
}

// All four conditions are needed. The path covers the walk, the block covers the use animation,
// and the conversation queue covers the gap between two lines, when nothing is talking but more is
// to come.
void HotspotTest::settle(int max_frames) {
  until(
      [&] { return !player->path && !lines->talking && lines->conversation.empty() && !blocked(); },
      max_frames);
}

void HotspotTest::open_inventory() {
  auto* box = tab->get_component<platform::BoxCollider>();
  // The centre is read from the box at the time of the tap, so it follows the panel. The frames
  // afterwards give the panel time to move.
  tap(box->bounds().center());
  frames(15);
}

void HotspotTest::close_inventory() {
  // A point near the lower left corner, which falls on the exit area and not on a slot.
  tap({-7.5f, -4.6f});
  frames(15);
}

game::item_inventory_bh* HotspotTest::slot_of(const std::string& item) {
  // Empty slots and slots without an item are skipped, and so are inactive ones, so an item on
  // another page counts as not found. The inventory keeps ownership of the returned slot.
  for (auto& s : inventory->items)
    if (s && s->info && s->info->name == item && s->object().active_in_hierarchy()) return s.get();
  return nullptr;
}

void HotspotTest::tap_slot(const std::string& item) {
  game::item_inventory_bh* s = slot_of(item);
  ASSERT_NE(s, nullptr) << item << " is not on the page";
  // Aims left of and below the centre, still inside the slot but clear of the examine button in
  // its upper right part.
  tap(s->object().position().xy() + Vec2{-0.5f, -0.3f});
}

void HotspotTest::examine(const std::string& item) {
  game::item_inventory_bh* s = slot_of(item);
  ASSERT_NE(s, nullptr) << item << " is not on the page";
  tap(s->btn_exam->position().xy());
}

// Observation.

std::vector<std::string> HotspotTest::sounds() const {
  std::vector<std::string> out;
  // run() is not const, so the cast is needed in this const method, which only reads the list of
  // plays.
  for (const platform::SoundPlay& p : const_cast<HotspotTest*>(this)->run().audio().plays())
    out.push_back(p.clip);
  return out;
}

bool HotspotTest::blocked() const {
  return game::root::Input_blocked();
}

void HotspotTest::give(const std::string& item, int q) {
  game::root::add_item(item, q, false);
}

int HotspotTest::held(const std::string& item) const {
  game::Inventory_item* e = game::root::get_item(item);
  // An item the player does not have has no entry, which counts as 0.
  return e ? e->quantity : 0;
}

void HotspotTest::key(const std::string& k) {
  // The table keeps views of its texts: they must outlive the run.
  static std::deque<std::string> texts;
  // A deque keeps its elements in place when it grows. In a vector, growth would move the strings,
  // and a view into a short one would then point at freed memory. The key serves as its own text.
  const std::string& text = texts.emplace_back(k);
  (void)game::Localization_dictionary::localizedText().Add(
      text, game::LocalizedString("cid", {text, "", "", "", "", ""}));
}

}  // namespace hotspotkit
