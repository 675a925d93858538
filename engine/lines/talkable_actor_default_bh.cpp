/*
 * Lets a character speak through a label borrowed from the scene's `text_manager`. `on_create`
 * registers the name and settles the text point and colour that `talk` relies on. `talk` gets a
 * label through `set_text`, writes the line and then drives the animator; `stop_talk` ends only
 * the animation, and the text is emptied by the manager.
 */
#include "engine/lines/talkable_actor_default_bh.h"

#include <algorithm>

#include "engine/lines/floating_text_manager.h"
#include "engine/lines/speaker_colors.h"
#include "engine/math/qmere_colors.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void talkable_actor_default_bh::describe(platform::ClassBuilder<talkable_actor_default_bh>& c) {
  c.field("body", &talkable_actor_default_bh::body)
      .field("text_color", &talkable_actor_default_bh::text_color)
      .field("text_center", &talkable_actor_default_bh::text_center)
      .field("max_talk_indx", &talkable_actor_default_bh::max_talk_indx)
      .field("actor_name", &talkable_actor_default_bh::actor_name)
      .field("auto_talk", &talkable_actor_default_bh::auto_talk)
      .field("auto_emote", &talkable_actor_default_bh::auto_emote)
      .field("emote_max", &talkable_actor_default_bh::emote_max)
      .field("emote_chance", &talkable_actor_default_bh::emote_chance)
      .field("prevent_stop", &talkable_actor_default_bh::prevent_stop)
      .field("auto_talk_animations", &talkable_actor_default_bh::auto_talk_animations)
      .op("animate", &talkable_actor_default_bh::animate_call)
      .op("stop_talk", &talkable_actor_default_bh::stop_talk_call);
}

void talkable_actor_default_bh::on_create() {
  if (actor_name != "none") {
    auto& actors = root::state().scene_actors;
    auto it = actors.find(actor_name);
    // A speaker hidden before this one was shown (a stand-in for a later
    // chapter's character) gives its name up.
    auto* earlier =
        it != actors.end() ? dynamic_cast<platform::Component*>(it->second.get()) : nullptr;
    // Tested first, because a hidden holder of the name would also match the next branch and keep
    // it. The last branch takes a name that is free, whose holder is gone, or that is already this
    // speaker's.
    if (earlier && earlier != this && !earlier->object().active_in_hierarchy()) {
      actors[actor_name] = this;
    } else if (it != actors.end() && it->second && it->second.get() != this) {
      // One speaker per name: the first keeps it.
      run().log().error("speaker \"" + actor_name + "\" on " + object().path() +
                        " is already registered in this scene");
    } else {
      actors[actor_name] = this;
    }
  }
  // `set_text` both compares and follows this point, so it falls back on the speaker's own object.
  if (!text_center) text_center = &object();
  check_default_color();
}

// A colour from the table replaces the one set in the scene; a name the table lacks keeps its
// `text_color`.
void talkable_actor_default_bh::check_default_color() {
  if (const char* hex = speaker_color_hex(actor_name)) text_color = qmere_colors::hexToColor(hex);
}

bool talkable_actor_default_bh::is_talk_animation(const std::string& _anim) const {
  return _anim == "talk" || std::find(auto_talk_animations.begin(), auto_talk_animations.end(),
                                      _anim) != auto_talk_animations.end();
}

void talkable_actor_default_bh::talk(const std::string& _text, const std::string& _anim) {
  // Comes before the text is written, so that `text_obj` is a label following this speaker and
  // already has its colour.
  set_text();
  if (floating_text* label = text_obj.get()) label->set_Text(_text);
  platform::Animator* animator = body.get();
  if (!animator) return;
  platform::Random& random = run().random();
  if (auto_emote) {
    // Reset before the roll, so an emote from an earlier line does not carry over: with a chance
    // of 0.25, a roll of 0.3 leaves it at 0.
    animator->set_int(emote_bool_name, 0);
    if (random.value() <= emote_chance)
      animator->set_int(emote_bool_name, random.range(0, emote_max + 1));
  }
  if (auto_talk)
    animator->set_bool(talk_bool_name, is_talk_animation(_anim));
  else
    animator->set_int(emote_indx_name, random.range(1, max_talk_indx));
  // Fired last, so the state machine sees this line's parameters when it reacts to the trigger.
  animator->set_trigger(_anim);
}

void talkable_actor_default_bh::stop_talk() {
  if (prevent_stop) return;
  if (auto_talk) {
    if (platform::Animator* animator = body.get()) animator->set_bool(talk_bool_name, false);
  } else {
    // There is no flag to lower in this mode, so the idle state is asked for by trigger.
    animate("stand");
  }
}

// Keeps the current label while it still follows this speaker; asking again would move the
// manager's turn on and take another one. A label that has since gone to someone else is replaced.
// Without a manager or a free slot `text_obj` becomes null, and `talk` then only animates.
void talkable_actor_default_bh::set_text() {
  floating_text* label = text_obj.get();
  if (label && label->is_target(text_center.get())) {
    label->set_Color(text_color);
    return;
  }
  floating_text_manager* manager = root::state().text_manager.get();
  label = manager ? manager->get_text(false) : nullptr;
  text_obj = label;
  if (!label) return;
  label->set_Color(text_color);
  label->set_target(text_center.get());
}

void talkable_actor_default_bh::animate(const std::string& _state) {
  if (platform::Animator* animator = body.get())
    animator->set_trigger(_state);
  else
    run().log().info("no animator found");
}

MURKMOOR_REGISTER_COMPONENT(talkable_actor_default_bh)

}  // namespace game
