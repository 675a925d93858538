/*
 * Offers two independent operations: one gives the basement key, the other moves the
 * conversation's text manager on to its next item.
 */
#include "scene_objects/relays/script_animator_dan_teapot_blocking.h"

#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"

namespace game {

void script_animator_dan_teapot_blocking::describe(
    platform::ClassBuilder<script_animator_dan_teapot_blocking>& c) {
  using D = script_animator_dan_teapot_blocking;
  c.op("get_keys", &D::get_keys).op("continue_conversation", &D::continue_conversation);
}

void script_animator_dan_teapot_blocking::get_keys() {
  root::add_item("basement_key", 1, true);
}

void script_animator_dan_teapot_blocking::continue_conversation() {
  // The manager is looked up on each call, and without one the call does nothing.
  if (floating_text_manager* lines = root::state().text_manager.get()) lines->next_item();
}

MURKMOOR_REGISTER_COMPONENT(script_animator_dan_teapot_blocking)

}  // namespace game
