/*
 * Keeps the state of one opened menu, from the tap to the chosen verb. on_create collects buttons
 * and labels; show copies the hotspot's texts and activates the object, and enabling it picks the
 * slide targets and holds the camera. frame_update then waits for a press or moves the buttons
 * with their colliders. Each way out ends in close, but cancel first clears the player's pending
 * action, while hide leaves it alone.
 */
#include "engine/interaction/verb_menu.h"

#include <cmath>
#include <type_traits>

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/display/resolution_manager.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/math/calculation.h"
#include "engine/math/motion.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"

namespace game {

using motion::move_towards;

void verb_menu::describe(platform::ClassBuilder<verb_menu>& c) {
  c.field("use", &verb_menu::use)
      .field("lookAt", &verb_menu::lookAt)
      .field("talkTo", &verb_menu::talkTo)
      .op("hide", &verb_menu::hide)
      .op("cancel", &verb_menu::cancel);
}

namespace {

// The buttons' template: made under the menu from its resource path, or, when
// the scene names an object of its own, that object moved under the menu.
template <class Field>
platform::Object* make_buttons(const Field& field, platform::Object& menu) {
  // Chosen at compile time by the field's type, so the branch that does not suit that type is
  // never compiled for it.
  if constexpr (std::is_same_v<Field, platform::ResourcePath>) {
    if (field.empty()) return nullptr;
    return menu.run().scenes().instantiate(field.path, &menu, platform::Vec3{});
  } else {
    platform::Object* buttons = field.get();
    if (!buttons) return nullptr;
    buttons->set_parent(&menu, false);
    buttons->set_local_position({});
    return buttons;
  }
}

Obj_repository* scene_assets(platform::Run& run) {
  // The scene's asset holder registers at its scene start, after every creation;
  // the menu is created before that, so it finds the holder itself.
  if (Obj_repository* repo = root::state().Obj_repo.get()) return repo;
  return run.find_object_of_type<Obj_repository>();
}

floating_text* pointer_label() {
  floating_text_manager* manager = root::state().text_manager.get();
  return manager ? manager->txt_mouse.get() : nullptr;
}

}  // namespace

void verb_menu::on_create() {
  main_sprite_disable = true;
  if (auto* own = get_component<platform::SpriteRenderer>()) own->set_sprite(nullptr);
  Obj_repository* repo = scene_assets(run());
  platform::Object* buttons = repo ? make_buttons(repo->mobile_btns, object()) : nullptr;
  if (!buttons) {
    run().log().error("verb menu " + object().path() + ": no touch buttons to show");
    return;
  }
  // The template's first child must hold the three buttons as its first children, in the order
  // use, look, talk. That index also picks the slide target and the collider in frame_update, so
  // reordering the children would swap verbs.
  if (platform::Object* holder = buttons->child(0)) {
    mobile_btn.clear();
    for (int i = 0; i < 3 && i < holder->child_count(); ++i)
      mobile_btn.emplace_back(holder->child(i));
    mobile_text.clear();
    for (platform::UiText* text : holder->get_components_in_children<platform::UiText>(true))
      mobile_text.emplace_back(text);
  }
  // Logged but not fatal: the later loops stop at the shorter length, so a partial template shows
  // what it has.
  if (mobile_btn.size() < 3 || mobile_text.size() < 4)
    run().log().error("verb menu " + object().path() +
                      ": the touch buttons need three buttons and four texts");
  auto* back = buttons->add_component<platform::BoxCollider>();
  back->set_offset({0, 0});
  back->set_size({50, 50});
  mobile_back_collider = back;
}

void verb_menu::scene_start() {
  if (platform::Camera* cam = platform::Camera::main(run())) {
    platform::Vec3 p = object().local_position();
    object().set_local_position({p.x, p.y, cam->object().position().z + 2});
  }
  // Calls close directly instead of the virtual hide, so an override of hide plays no part in
  // scene start.
  close();
}

void verb_menu::on_enabled() {
  layout(resolution_manager::mouse_position_as_percentage());
  if (camera_movement* cam = root::state().main_camera_script.get()) {
    // Remembers whether the camera was free to move, so that on_disabled releases it only if this
    // menu stopped it. A camera already held by something else stays held.
    camera_move_state = cam->can_move;
    if (camera_move_state) cam->can_move = false;
  }
}

void verb_menu::on_disabled() {
  if (!camera_move_state) return;
  if (camera_movement* cam = root::state().main_camera_script.get()) cam->can_move = true;
}

// Sends the buttons back to the centre and chooses their targets from the pointer's place in the
// view. At fraction (0.2, 0.5) they go to (0, 3), (3, 3) and (3, 0); at (0.2, 0.8) the first two
// turn to (0, -3) and (3, -3). The third has y 0 in all three layouts, so it needs no flip.
void verb_menu::layout(platform::Vec2 fraction) {
  for (auto& button : mobile_btn)
    if (button) button->set_local_position({0, 0, z_btn_mobile});
  const float d = btn_distance_to_center;
  if (fraction.x < min_mouse_center_x)
    btn_position = {{{0, d, z_btn_mobile}, {d, d, z_btn_mobile}, {d, 0, z_btn_mobile}}};
  else if (fraction.x > max_mouse_center_x)
    btn_position = {{{0, d, z_btn_mobile}, {-d, d, z_btn_mobile}, {-d, 0, z_btn_mobile}}};
  else
    btn_position = {{{-d, 0, z_btn_mobile}, {0, d, z_btn_mobile}, {d, 0, z_btn_mobile}}};
  // Near the top the use and look buttons open downward.
  if (fraction.y > max_mouse_center_y) {
    btn_position[0].y = -btn_position[0].y;
    btn_position[1].y = -btn_position[1].y;
  }
}

void verb_menu::show(Game_Character* _player) {
  const platform::Vec2 fraction = resolution_manager::mouse_position_as_percentage();
  // Must be tested before set_active, which would make the answer true on a first opening as well.
  if (object().active_self()) layout(fraction);  // already open: no enable to lay it out
  object().set_active(true);
  platform::Vec3 pointer = calculation::get_mouse_position();
  object().set_position({pointer.x, pointer.y, object().position().z});
  player = _player;
  // Without a player or a selected hotspot the texts of the previous opening stay in place.
  if (Interactable_object* hotspot = _player ? _player->script_obj_selected.get() : nullptr) {
    use_text = hotspot->Text_command_display_use();
    look_text = hotspot->Text_command_display_lookat();
    talk_text = hotspot->Text_command_display_talkto();
    display_name = hotspot->Display_name();
  }
  apply_screen_margin();
  // Same order as mobile_text: the three verb labels, then the hotspot's name.
  const std::string texts[4] = {use_text, look_text, talk_text, display_name};
  for (std::size_t i = 0; i < mobile_text.size() && i < 4; ++i)
    if (platform::UiText* t = mobile_text[i].get()) t->set_text(texts[i]);
}

// Camera width and height count from the centre to the edge, so the view spans c.x - w to c.x + w.
// With c.x 0, w 10 and margin 0.25 the menu stays within -7.5 to 7.5, and a tap at 9 opens it at
// 7.5. This moves the menu's centre; the slide directions still follow the actual tap.
void verb_menu::apply_screen_margin() {
  const platform::Vec2 c = resolution_manager::camera_position();
  const float w = resolution_manager::camera_width();
  const float h = resolution_manager::camera_height();
  platform::Vec3 p = object().position();
  const float mx = w * mobile_screen_margin;
  const float my = h * mobile_screen_margin;
  p.x = std::fmin(std::fmax(p.x, c.x - w + mx), c.x + w - mx);
  p.y = std::fmin(std::fmax(p.y, c.y - h + my), c.y + h - my);
  object().set_position(p);
}

void verb_menu::frame_update() {
  // Input blocked under an open menu (a sequence took over): no verb may be
  // handed from it any more. The player's pending action is the sequence's now.
  if (root::Input_blocked()) {
    hide();
    return;
  }
  platform::Input& input = run().input();
  if (input.released(platform::PointerButton::secondary)) {
    cancel();
    return;
  }
  if (input.pressed(platform::PointerButton::primary)) {
    _posi_pointer = calculation::get_mouse_position();
    const platform::Vec2 at = _posi_pointer.xy();
    // Cleared first, so that "none" after the three tests means the press missed every button.
    // Where colliders overlap, the later test wins: talk over look, look over use.
    action_selected = "none";
    hit(use.get(), "grab", use_text, at);
    hit(lookAt.get(), "look", look_text, at);
    hit(talkTo.get(), "talk", talk_text, at);
    if (action_selected == "none") {
      cancel();
      return;
    }
    // A copy, so the verb passed on stays the same even if the action changes action_selected
    // while it runs.
    const std::string verb = action_selected;
    if (Game_Character* p = player.get()) p->verb_coin_action(verb);
    // Not cancel, which would clear the action the player was just given.
    hide();
    return;
  }
  // At 50 units a second a straight slide of 3 units takes about 0.06 seconds, the diagonal one
  // about 0.085.
  const float step = btn_mobile_move_speed * run().delta_time();
  platform::BoxCollider* boxes[3] = {use.get(), lookAt.get(), talkTo.get()};
  for (std::size_t i = 0; i < mobile_btn.size() && i < 3; ++i) {
    platform::Object* button = mobile_btn[i].get();
    if (!button) continue;
    button->set_local_position(move_towards(button->local_position(), btn_position[i], step));
    if (platform::BoxCollider* box = boxes[i]) {
      // The collider follows its button, so a press during the slide is tested near the place
      // where the button is drawn.
      box->set_offset(button->local_position().xy());
      box->set_size({colluder_mobile_sizex, colluder_mobile_sizey});
    }
  }
}

void verb_menu::hit(platform::BoxCollider* box, const char* verb, const std::string& label,
                    platform::Vec2 point) {
  if (!box || !box->overlap_point(point)) return;
  action_selected = verb;
  // Kept because the label can be blanked only by naming the text last set on it.
  last_text = label + " " + display_name;
  set_pointer_label(last_text);
}

void verb_menu::pointer_exit() {
  // Has to come before last_text is reset: clearing with "none" would not match the label, and the
  // old words would stay. close keeps the same order.
  clear_pointer_label();
  last_text = "none";
  action_selected = "none";
}

void verb_menu::set_pointer_label(const std::string& text) {
  floating_text* label = pointer_label();
  if (label && label->Text() != text) label->set_Text(text);
}

void verb_menu::clear_pointer_label() {
  if (floating_text* label = pointer_label()) label->clear(last_text);
}

void verb_menu::hide() {
  close();
}

void verb_menu::close() {
  clear_pointer_label();
  last_text = "none";
  object().set_active(false);
}

void verb_menu::cancel() {
  action_selected = "none";
  // Uses the player stored by show and comes before hide, so the selection is dropped while the
  // menu is still active.
  if (Game_Character* p = player.get()) p->clean_character_actions();
  hide();
}

MURKMOOR_REGISTER_COMPONENT(verb_menu)

}  // namespace game
