#include "story_cutscenes/chapter_end/ch2_end_loader.h"

#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

// After the player character: the sequence it brings in moves and reads him.
void ch2_end_loader::describe(platform::ClassBuilder<ch2_end_loader>& c) {
  c.order(20).field("template_path", &ch2_end_loader::template_path);
}

void ch2_end_loader::on_create() {
  if (!root::get_event("ch2_end_movie")) return;
  if (!run().scenes().instantiate(template_path.path))
    run().log().error("ch2_end_loader on " + object().path() + ": no template '" +
                      template_path.path + "'");
}

MURKMOOR_REGISTER_COMPONENT(ch2_end_loader)

}  // namespace game
