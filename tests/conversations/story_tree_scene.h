#pragma once
// A story tree on its character, with the choice panel and the line player:
// the player talks, hears the lines, sees the choices by their title keys and
// picks one on the panel, as the talk verb and a tap would. The player has a
// body whose "grab" and "end_grab" a hand-over plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dialog_scene.h"
#include "engine/saves/Inventory_item.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"

namespace trees {

using strings = std::vector<std::string>;

class StoryTreeTest : public lines_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    platform::AnimatorController body;
    for (const char* t : {"talk", "stand", "grab", "end_grab", "pills", "change", "bike",
                          "change_notalk", "boat", "give", "notalk", "drink"})
      body.parameters.push_back({t, platform::ParameterKind::trigger});
    body.parameters.push_back({"item", platform::ParameterKind::boolean});
    platform::AnimatorLayer layer;
    layer.name = "Front";
    platform::AnimatorState stand;
    stand.name = "stand";
    stand.length = 1.0f;
    stand.loop = true;
    layer.states.push_back(stand);
    body.layers.push_back(layer);
    run().animation().register_controller("trees/body", body);
    platform::Run::BuildScope build(run());
    platform::Object* b = run().create_object("body", &player->object());
    player_body = b->add_component<platform::Animator>();
    player_body->controller = {"trees/body"};
    player->body = player_body;
    player->layered_animation = false;
  }

  // The tree of type T on a character speaking as `speaker`, built now (its
  // rows read the events recorded so far).
  template <class T>
  T* place(const std::string& speaker = "them") {
    platform::Object* o = run().create_object(speaker);
    T* t = nullptr;
    {
      platform::Run::BuildScope build(run());
      actor_body = o->add_component<platform::Animator>();
      actor_body->controller = {"trees/body"};
      actor = o->add_component<game::talkable_actor_default_bh>();
      actor->actor_name = speaker;
      actor->body = actor_body;
      t = o->add_component<T>();
      t->dialog_actor = actor;
    }
    frames(1);
    tree_ = t;
    return t;
  }

  // Starts the talk and plays its opening; gives the keys heard.
  strings talk() {
    tree_->start_conversation();
    return lines_until_menu();
  }
  // Picks the offered choice by its title key; gives the keys heard until the
  // next choices (or the end of the talk). The line's handler is called here to
  // walk many paths quickly; the plays tap the same choices through the router.
  strings choose(const std::string& title) {
    for (auto& line : panel->itemsObject)
      if (line && title_of(line->itemIndex) == title) {
        line->pointer_click();
        return lines_until_menu();
      }
    ADD_FAILURE() << "no choice " << title
                  << " offered (offered: " << ::testing::PrintToString(offered()) << ")";
    return {};
  }
  // The offered choices by their title keys, top to bottom.
  strings offered() const {
    strings keys;
    if (!panel->object().active_self()) return keys;
    for (auto it = panel->itemsObject.rbegin(); it != panel->itemsObject.rend(); ++it)
      if (*it) keys.push_back(title_of((*it)->itemIndex));
    return keys;
  }
  bool offers(const std::string& title) const {
    const strings shown = offered();
    return std::find(shown.begin(), shown.end(), title) != shown.end();
  }
  bool talking() const { return game::root::state().current_dialog_tree.get() != nullptr; }

  // The built choice (or opening) with that title, and the keys it plays.
  const game::Dialog_item* item(const std::string& title, int nth = 0) const {
    for (const auto& i : tree_->items)
      if (i->title == title && nth-- == 0) return i.get();
    return nullptr;
  }
  static strings keys_of(const game::Dialog_item& i) {
    strings out;
    for (const game::Talk_item& t : i.dialog_sequence) out.push_back(t.dialog);
    return out;
  }
  int held(const std::string& name) const {
    game::Inventory_item* e = game::root::get_item(name);
    return e ? e->quantity : 0;
  }
  int player_plays(const std::string& trigger) const {
    return player_body->count("set_trigger", trigger);
  }

  game::Dialog_tree* tree_ = nullptr;
  game::talkable_actor_default_bh* actor = nullptr;
  platform::Animator* actor_body = nullptr;
  platform::Animator* player_body = nullptr;

 private:
  std::string title_of(int index) const {
    if (index < 0 || index >= static_cast<int>(tree_->current_items.size())) return "?";
    return tree_->current_items[static_cast<std::size_t>(index)]->title;
  }
};

inline strings series(const std::string& stem, int first, int last) {
  strings out;
  for (int n = first; n <= last; ++n) out.push_back(stem + std::to_string(n));
  return out;
}

inline strings operator+(strings a, const strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace trees
