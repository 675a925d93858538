/*
 * Passes the bound operation straight on to the root's function of the same name, with no state
 * and no check of its own.
 */
#include "engine/cutscenes/animator_movie_controller.h"

#include "engine/root/root.h"

namespace game {

void animator_movie_controller::describe(platform::ClassBuilder<animator_movie_controller>& c) {
  c.op("continue_script", &animator_movie_controller::continue_script);
}

void animator_movie_controller::continue_script() {
  root::continue_script();
}

MURKMOOR_REGISTER_COMPONENT(animator_movie_controller)

}  // namespace game
