#pragma once
// The kit room (tests/data/kit_room.json) entered through the story kit, with
// Dark Alberto's small tree as data: "Who are you?" (back to the same choices)
// and "What's the thing with two heads?" (the end of the talk). Readers of the
// choices as offered, by their title keys.
#include <string>
#include <vector>

#include "conversations/kit/data_dialog_tree.h"
#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/btn_dialog_bh.h"
#include "engine/interaction/Interactable_actor.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "platform/audio/audio_system.h"
#include "support/story_kit.h"

namespace kitroom {

class KitRoomTest : public testkit::StoryKitTest {
 protected:
  // Enters the room; `world_buttons` gives Alberto's tree the world-space
  // choice buttons; `rows` replaces its two choices.
  void enter(bool world_buttons = false, std::vector<game::Dialog_row> rows = {}) {
    if (rows.empty()) rows = {choice("darkalb_a_", "none"), choice("darkalb_c_", "exit")};
    enter_room("kit_room.json", [this, world_buttons, rows] {
      if (zoom != 5) {
        run().find("Main Camera")->get_component<game::camera_movement>()->target_zoom = zoom;
        run().find("cid/framing")->get_component<game::camera_position>()->new_zoom = zoom;
      }
      platform::Object* alberto = run().find("alberto");
      tree = alberto->add_component<game::data_dialog_tree>();
      for (const game::Dialog_row& r : rows) tree->data.rows.push_back({r});
      tree->oldDialog = world_buttons;
      tree->dialog_actor = alberto->get_component<game::talkable_actor_default_bh>();
      alberto->get_component<game::Interactable_actor>()->dialog_tree = tree;
    });
  }

  // A choice that shows and speaks the keys series1, series2.
  static game::Dialog_row choice(const std::string& series, const std::string& next) {
    game::Dialog_row r;
    r.title = series;
    r.series = "none";
    r.first = 1;
    r.last = 2;
    r.next_level = next;
    return r;
  }
  // A choice that shows `title` and speaks series1.
  static game::Dialog_row titled(const std::string& title, const std::string& series,
                                 const std::string& next) {
    game::Dialog_row r = choice(series, next);
    r.title = title;
    r.series = series;
    r.last = 1;
    return r;
  }

  // The title keys of the choices on the panel, top to bottom.
  std::vector<std::string> shown_choices() const {
    std::vector<std::string> keys;
    game::Dialog* p = panel();
    if (!p || !p->object().active_self() || !tree) return keys;
    for (auto it = p->itemsObject.rbegin(); it != p->itemsObject.rend(); ++it)
      if (*it) keys.push_back(title_of((*it)->itemIndex));
    return keys;
  }
  // The panel's line of the offered choice with that title key.
  platform::Object& choice_line(const std::string& title) const {
    for (auto& line : panel()->itemsObject)
      if (line && title_of(line->itemIndex) == title) return line->object();
    ADD_FAILURE() << "no choice " << title << " on the panel";
    return panel()->object();
  }
  // The tap area (the background) of the world-space button of the offered
  // choice with that title key.
  platform::Object& choice_button(const std::string& title) const {
    for (auto& button : tree->btn_items)
      if (button && button->background && title_of(button->item_indx) == title)
        return *button->background;
    ADD_FAILURE() << "no choice button " << title;
    return tree->object();
  }

  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const platform::SoundPlay& p : run().audio().plays()) out.push_back(p.clip);
    return out;
  }

  game::data_dialog_tree* tree = nullptr;
  float zoom = 5;  // the view's orthographic size in the room

 private:
  std::string title_of(int index) const {
    if (index < 0 || index >= static_cast<int>(tree->current_items.size())) return "?";
    return tree->current_items[static_cast<std::size_t>(index)]->title;
  }
};

}  // namespace kitroom
