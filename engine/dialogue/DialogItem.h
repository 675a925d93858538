/*
 * Ties the look of a choice line to pointer events: entering or pressing highlights it, leaving
 * restores the normal colour, and a click hands its index to the tree. Resize computes the height
 * that GetHeight returns, so it has to run before a layout reads it.
 */
#pragma once
// One choice line of the choice panel: its text, its highlight colours and the
// pointer area that picks it.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class BoxCollider;
class UiText;
struct Rect;
}  // namespace platform

namespace game {

class Dialog;

class DialogItem : public platform::Component {
  MURKMOOR_COMPONENT(DialogItem, platform::Component)

 public:
  static void describe(platform::ClassBuilder<DialogItem>& c);

  platform::Color colorHightlight{1, 1, 0, 1};
  platform::Color colorNormal{1, 1, 1, 1};
  platform::Ref<platform::UiText> text;
  platform::Ref<platform::UiText> rectTransform;
  float margin = 15;
  platform::Ref<platform::BoxCollider> collider;
  // Passed as is to Dialog_tree::select_item, so it must be the position in the tree's
  // current_items.
  int itemIndex = 0;
  platform::Ref<Dialog> rootDialog;

  void on_create() override;
  void Resize(const platform::Rect& rect);
  void SetY(float y);
  float GetHeight() const { return height_; }
  void SetText(const std::string& inText);
  void SetIndex(int index) { itemIndex = index; }
  void Select();
  void UnSelect();

  void pointer_click() override;
  void pointer_enter() override { Select(); }
  void pointer_down() override { Select(); }
  void pointer_exit() override { UnSelect(); }

 private:
  float height_ = 0;
  // Set by the first accepted click and not reset by this class.
  bool picked_ = false;
};

}  // namespace game
