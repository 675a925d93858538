#pragma once
// One slot of the inventory panel: the item's picture, its count, the frame of
// the selected item and the examine button.
#include <optional>
#include <string>

#include "engine/saves/Inventory_item.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
class UiText;
}  // namespace platform

namespace game {

class Inventory_bh;

class item_inventory_bh : public platform::Component {
  MURKMOOR_COMPONENT(item_inventory_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<item_inventory_bh>& c);

  platform::Ref<platform::UiText> quantity_text;
  platform::Ref<platform::SpriteRenderer> sp_render_item;
  platform::Ref<platform::Object> separator;
  platform::Ref<platform::Object> btn_exam;
  platform::SpriteRef spr_selected;
  platform::Ref<platform::SpriteRenderer> sp_render_box;  // the slot's own, found at creation
  platform::SpriteRef spr_normal;                         // its own sprite at creation
  std::optional<Inventory_item> info;                     // none for an empty slot
  platform::Ref<Inventory_bh> panel;                      // the panel that made the slot

  void init(const Inventory_item& entry, platform::SpriteRef sprite);
  void disable();
  void hide_separator();
  // Frame and examine button by the panel's selection.
  void update_selection(const std::string& selected);
  void examine_item();

  std::string Name() const { return info ? info->name : std::string(); }
  std::string LocalizedName() const;
  std::string Description() const { return Name() + "_desc"; }
  std::string LocalizedDescription() const;

  void on_create() override;
  void pointer_enter() override;
  void pointer_exit() override;
  void pointer_click() override;

 private:
  Inventory_bh* owner() const;
};

}  // namespace game
