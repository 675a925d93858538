#include "engine/dialogue/DialogItem.h"

#include "engine/dialogue/Dialog.h"
#include "engine/dialogue/Dialog_tree.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/ui_text.h"

namespace game {

void DialogItem::describe(platform::ClassBuilder<DialogItem>& c) {
  c.field("colorHightlight", &DialogItem::colorHightlight)
      .field("colorNormal", &DialogItem::colorNormal)
      .field("margin", &DialogItem::margin)
      .op("Select", &DialogItem::Select)
      .op("UnSelect", &DialogItem::UnSelect);
}

void DialogItem::on_create() {
  platform::Object* top = &object();
  while (top->parent()) top = top->parent();
  if (Dialog* panel = top->get_component<Dialog>()) rootDialog = panel;
  text = get_component<platform::UiText>();
  rectTransform = text.get();
  collider = object().add_component<platform::BoxCollider>();
}

void DialogItem::Resize(const platform::Rect& rect) {
  platform::UiText* t = text.get();
  const float preferred = t ? t->preferred_height() : 0.0f;
  height_ = preferred + margin;
  if (t) t->set_height(height_);
  if (platform::BoxCollider* box = collider.get()) {
    // Centred on the line's own rectangle, so that every row of a wrapped text
    // picks this line and no other (a centre at the text's height would hang
    // over the next line and leave this one's lower rows to the line below).
    const float pivot_y = t ? t->pivot().y : 0.0f;
    box->set_offset({-object().local_position().x, (0.5f - pivot_y) * height_});
    box->set_size({rect.width, height_});
  }
}

void DialogItem::SetY(float y) {
  if (platform::UiText* t = text.get()) {
    platform::Vec2 p = t->anchored_position();
    t->set_anchored_position({p.x, y});
  }
}

void DialogItem::SetText(const std::string& inText) {
  if (platform::UiText* t = text.get()) t->set_text(inText);
}

void DialogItem::Select() {
  if (platform::UiText* t = text.get()) t->set_color(colorHightlight);
}

void DialogItem::UnSelect() {
  if (platform::UiText* t = text.get()) t->set_color(colorNormal);
}

void DialogItem::pointer_click() {
  // One pick per line: the line lives on until the end of the frame.
  if (picked_) return;
  Dialog* panel = rootDialog.get();
  Dialog_tree* tree = panel ? panel->dialogTree.get() : nullptr;
  if (!tree) return;
  picked_ = true;
  tree->select_item(itemIndex);
}

MURKMOOR_REGISTER_COMPONENT(DialogItem)

}  // namespace game
