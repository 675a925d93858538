/*
 * Registers a component whose one operation, load_scene, passes the scene name it gets to the
 * run's scene loader.
 */
#include "demo_scene_switch.h"

#include "platform/core/run.h"

namespace app {

MURKMOOR_REGISTER_COMPONENT(DemoSceneSwitch)

void DemoSceneSwitch::describe(platform::ClassBuilder<DemoSceneSwitch>& c) {
  c.op("load_scene", &DemoSceneSwitch::load_scene);
}

void DemoSceneSwitch::load_scene(const std::string& name) {
  run().scenes().load(name);
}

}  // namespace app
