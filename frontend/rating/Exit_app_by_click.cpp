/*
 * A click asks the application to quit, then writes a log line.
 */
#include "frontend/rating/Exit_app_by_click.h"

#include "platform/run.h"
#include "platform/services/application.h"

namespace game {

void Exit_app_by_click::pointer_click() {
  run().application().request_quit();
  run().log().info("exit app");
}

MURKMOOR_REGISTER_COMPONENT(Exit_app_by_click)

}  // namespace game
