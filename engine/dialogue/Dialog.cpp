/*
 * Shows dialogue choices as lines stacked on a background and passes a chosen index to the joined
 * tree. The panel registers itself with the root and starts switched off; Init fills it but does
 * not switch it on. Init also appends to the lines it holds, so Clear, which destroys them and
 * switches the panel off, belongs between two fillings. The mouse pointer is hidden while the
 * panel is enabled.
 */
#include "engine/dialogue/Dialog.h"

#include "engine/characters/Mouse_pointer_bh.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_item.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace game {

void Dialog::describe(platform::ClassBuilder<Dialog>& c) {
  c.field("prefDialogItem", &Dialog::prefDialogItem)
      .field("padding", &Dialog::padding)
      .field("background", &Dialog::background)
      .op("Clear", &Dialog::Clear)
      .op("Unselect", &Dialog::Unselect)
      .op("Click", &Dialog::Click);
}

void Dialog::on_create() {
  object().set_persistent(true);
  if (root::state().dialog && root::state().dialog.get() != this)
    run().log().warning("a second choice panel on " + object().path() + " takes over");
  root::state().dialog = this;
  canvas = object().get_component_in_parent<platform::Canvas>();
  // A canvas above the panel wins; the children are searched only when there is none.
  if (!canvas) canvas = object().get_component_in_children<platform::Canvas>(true);
  rectTransform = background.get();
  object().set_active(false);
}

void Dialog::on_enabled() {
  if (Mouse_pointer_bh* pointer = root::state().mouse_pointer.get())
    pointer->object().set_active(false);
  if (platform::Canvas* c = canvas.get()) {
    // The panel outlives scene changes but the main camera may not, so the camera is taken anew at
    // each opening.
    c->set_render_camera(platform::Camera::main(run()));
    c->set_plane_distance(0);
  }
}

void Dialog::on_disabled() {
  if (Mouse_pointer_bh* pointer = root::state().mouse_pointer.get())
    pointer->object().set_active(true);
}

void Dialog::Init(const std::vector<std::shared_ptr<Dialog_item>>& inDialogItems) {
  platform::UiElement* back = rectTransform.get();
  if (!back) {
    run().log().error("Dialog on " + object().path() + " has no background");
    return;
  }
  const platform::Rect r = back->rect();
  float y = padding;
  for (std::size_t i = 0; i < inDialogItems.size(); ++i) {
    platform::Object* made = run().scenes().instantiate(prefDialogItem.path, &back->object());
    DialogItem* line = made ? made->get_component_in_children<DialogItem>(true) : nullptr;
    if (!line) {
      run().log().error("Dialog on " + object().path() + ": the line template \"" +
                        prefDialogItem.path + "\" gives no DialogItem");
      if (made) made->destroy();
      // The same template serves every item, so the loop stops at the first failure; lines already
      // built stay and are still laid out.
      break;
    }
    line->rootDialog = this;
    // Cat mode swaps only the shown text; the index still matches the item.
    line->SetText(root::state().cat_mode ? root::get_cat_text() : inDialogItems[i]->Title());
    line->itemIndex = static_cast<int>(i);
    line->Resize(r);
    line->SetY(y);
    y += line->GetHeight();
    itemsObject.push_back(line);
  }
  back->set_height(y + padding);
  // Points at the last line built, or is -1 when there is none.
  currentItem = static_cast<int>(itemsObject.size()) - 1;
}

void Dialog::Clear() {
  for (auto it = itemsObject.rbegin(); it != itemsObject.rend(); ++it)
    if (*it) (*it)->object().destroy();
  itemsObject.clear();
  object().set_active(false);
}

void Dialog::Join(Dialog_tree* inDialogTree) {
  dialogTree = inDialogTree;
}

void Dialog::Click(int index) {
  // Without a joined tree the click is ignored.
  if (Dialog_tree* tree = dialogTree.get()) tree->select_item(index);
}

void Dialog::Unselect() {
  for (auto& line : itemsObject)
    if (line) line->UnSelect();
}

MURKMOOR_REGISTER_COMPONENT(Dialog)

}  // namespace game
