#pragma once
// Mrs Johnson's conversation, which follows her agenda: on the desk she reads
// it, fallen she has lost it, and with the modified agenda back she lets the
// player into the office. A conversation that ends with the office open plays a
// short scene: the door opens and shuts, Foxy walks back to his place, and the
// player goes through the office door.
#include <string>

#include "conversations/kit/data_dialog_tree.h"
#include "engine/cutscenes/Idirectable.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace game {

class Game_Character;
class Interactable_foxy_mh;
class Interactable_mayor_office_door;

class Dialog_missj : public data_dialog_tree, public Idirectable {
  MURKMOOR_COMPONENT(Dialog_missj, data_dialog_tree)

 public:
  static void describe(platform::ClassBuilder<Dialog_missj>& c);

  std::string agenda_fell = "agendafell";
  std::string agenda_desk = "agendad";
  std::string agenda_mod = "agendamod";
  std::string see_trofy = "st";
  std::string read_book = "read";
  std::string stop_read_book = "noread";         // not read
  platform::Ref<platform::Object> agenda_desc;   // on her desk
  platform::Ref<platform::Object> agenda_floor;  // fallen
  platform::Ref<Interactable_mayor_office_door> door;
  int movie_step = 0;
  platform::ClipRef sfx_open, sfx_close;
  platform::Ref<Game_Character> foxy;
  platform::Ref<Interactable_foxy_mh> foxy_script;
  platform::Ref<platform::Object> step_foxy;  // where Foxy comes back from
  platform::Vec2 foxy_dest_walk;

  void scene_start() override;
  void check_branches_events() override;
  void create_tree() override;
  void continue_script() override;

  void check_door();
  void start_movie();
  void set_timer(float t);

 private:
  void body_flag(const char* name, bool value);
};

}  // namespace game
