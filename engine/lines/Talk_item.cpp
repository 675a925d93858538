/*
 * Fixes the speaker when the line is built, but looks up its text only when it is spoken.
 */
#include "engine/lines/Talk_item.h"

#include "engine/root/root.h"

namespace game {

// The key serves both lookup and text, so it is copied, not moved.
Talk_item::Talk_item(std::string _diag, std::string _anim, bool _skip_able, float _time)
    : Talk_item(root::lookup_for_actor(_diag), _diag, std::move(_anim), _skip_able, _time) {}

void Talk_item::talk(bool _localize) const {
  Italkable* speaker = actor.get();
  if (!speaker) return;
  speaker->talk(_localize ? root::get_localized_text(dialog) : dialog, talk_animation);
}

}  // namespace game
