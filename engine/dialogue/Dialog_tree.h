#pragma once
// The base of every conversation tree. A tree builds its choices when its
// scene starts; the talk verb starts it, it plays its opening lines, and after
// every line list it recomputes its open branches and either ends (at its
// final level) or shows the choices of its current level. A pick opens and
// closes branches, moves the tree to the choice's next level and plays its lines.
#include <memory>
#include <string>
#include <vector>

#include "engine/dialogue/Dialog_item.h"
#include "engine/dialogue/Dialog_row.h"
#include "platform/core/component.h"
#include "platform/core/resource_path.h"

namespace game {

class btn_dialog_bh;
class talkable_actor_default_bh;

class Dialog_tree : public platform::Component {
  MURKMOOR_COMPONENT(Dialog_tree, platform::Component)

 public:
  using item_ref = std::shared_ptr<Dialog_item>;

  static void describe(platform::ClassBuilder<Dialog_tree>& c);

  item_ref selected_item;
  std::vector<item_ref> items;
  std::vector<item_ref> current_items;
  item_ref starting_dialog;
  item_ref secondary_start_dialog;
  std::vector<std::string> branches;
  std::string actual_level = "none";
  std::string final_level = "exit";
  std::string any_level = "any_level";
  platform::ResourcePath btn_item_prefab_override;
  platform::ResourcePath btn_item_prefab;
  platform::Ref<btn_dialog_bh> _instance;
  std::vector<platform::Ref<btn_dialog_bh>> btn_items;
  float y_offset = 0;
  platform::Ref<talkable_actor_default_bh> dialog_actor;
  bool oldDialog = false;

  // Trees override these and call the base first where the base has a body.
  void scene_start() override;
  virtual void start_conversation();
  virtual void continue_conversation();
  virtual void check_branches_events();
  virtual void end_conversation();
  virtual void create_tree();
  virtual void create_UI();
  virtual void clear_UI();
  virtual void select_item(int _indx);
  virtual void start_dialog(Dialog_item& _diag);

  void set_current_items();
  void set_branch(const std::string& _name, bool _open);
  void set_branches(const std::vector<std::string>& _branches, bool _open);
  void reset_branches() { branches.clear(); }
  bool branch_open(const std::string& _name) const;
  void create_exit_link(const std::string& title, const std::vector<Talk_item>& _diags);
  bool reproduce_starting_dialog() const;
  void check_new_branches();

  // Builds the rows in order: choices are appended to `items` (the last one
  // built is `selected_item`), opening rows become the opening items.
  void build_rows(const std::vector<Dialog_row>& rows);
  item_ref build_row(const Dialog_row& row);

 private:
  void start_conversation_call() { start_conversation(); }
  void continue_conversation_call() { continue_conversation(); }
  void end_conversation_call() { end_conversation(); }
  void select_item_call(int i) { select_item(i); }
  void resolve_button_template();
  void create_buttons();
};

}  // namespace game
