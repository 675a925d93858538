// Examining an item, and the flying icon of a received item.
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/show_item_bh.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"

namespace game {

namespace {

// A book reader template placed before the camera; it runs from there.
void open_book(platform::Run& run, const platform::ResourcePath& book) {
  platform::Camera* cam = platform::Camera::main(run);
  if (book.empty()) {
    run.log().error("inventory: the scene has no book to open");
    return;
  }
  // With no main camera the book is still created, only without a parent.
  run.scenes().instantiate(book.path, cam ? &cam->object() : nullptr, platform::Vec3{0, 0, 0.5f});
}

}  // namespace

// Names with special handling are picked out first, and the others end in the description
// monologue at the bottom. The two books and the wallet return early, because falling through
// would start a description for the books and a second one for the wallet.
void Inventory_bh::examine(const std::string& name, std::string key) {
  Obj_repository* repo = root::state().Obj_repo.get();
  if (name == "biology_book") {
    if (repo) {
      open_book(run(), repo->biology_book);
      music_manager::play_sound(repo->sfx_book);
    }
    return;
  }
  if (name == "ghost_book") {
    if (repo) open_book(run(), repo->ghost_book);
    return;
  }
  if (name == "mongoose_wallet") {
    root::create_description_monologue(key, "_");
    // One wallet is swapped for its empty form plus the keys. Since the empty wallet has another
    // name, examining it later takes the ordinary path and cannot give the keys again.
    root::remove_item("mongoose_wallet", 1);
    root::add_item("mongoose_wallet_empty", 1, false);
    root::add_item("romkeys", 1, false);
    return;
  }
  if (name == "empty_glass_long") {
    key = "empty_glass_desc";
  } else if (name == "surv_mag") {
    // The event marks the coupon as already given, so a second look at the magazine adds nothing
    // and speaks the key the caller passed.
    if (!root::get_event("cid_gets_discount")) {
      root::add_item("disc_coupon", 1, true);
      root::add_event("cid_gets_discount");
      key = "surv_mag_desc_item";
    }
  } else if (name == "bone") {
    key = "cant_look";
  }
  root::create_description_monologue(key, "_");
}

void Inventory_bh::show_item_grab(const std::string& name) {
  if (show_item_prefab.empty()) return;
  platform::Object* o =
      run().scenes().instantiate(show_item_prefab.path, nullptr, platform::Vec3{0, 0, 0});
  if (!o) return;
  // A negative delay left from earlier calls counts as no delay.
  if (delay_show_item_grab < 0) delay_show_item_grab = 0;
  auto* icon = o->get_component<show_item_bh>();
  if (!icon) {
    run().log().error("flying icon template " + show_item_prefab.path + " carries no show_item_bh");
    o->destroy();
    return;
  }
  // The delay returned by init is kept for the next call, so icons of items received in a row are
  // chained one after another.
  delay_show_item_grab =
      icon->init(get_item_sprite(name, 1), delay_show_item_grab, delay_show_item_grab_inc);
}

}  // namespace game
