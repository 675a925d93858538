#pragma once
// The persistent screen-space choice panel: one line per offered choice,
// stacked upward from its bottom edge, the panel growing to fit them; a pick
// is reported to the tree by its position in the offer.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/resource_path.h"

namespace platform {
class Canvas;
class UiElement;
class UiImage;
}  // namespace platform

namespace game {

class Dialog_item;
class Dialog_tree;
class DialogItem;

class Dialog : public platform::Component {
  MURKMOOR_COMPONENT(Dialog, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Dialog>& c);

  platform::ResourcePath prefDialogItem;
  std::vector<std::string> itemsDialog;
  std::vector<platform::Ref<DialogItem>> itemsObject;
  platform::Ref<platform::UiElement> rectTransform;
  float padding = 15;
  platform::Ref<platform::UiImage> background;
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<Dialog_tree> dialogTree;
  int currentItem = 0;

  void on_create() override;
  void on_enabled() override;
  void on_disabled() override;

  void Init(const std::vector<std::shared_ptr<Dialog_item>>& inDialogItems);
  void Clear();
  void Join(Dialog_tree* inDialogTree);
  void Click(int index);
  void Unselect();
};

}  // namespace game
