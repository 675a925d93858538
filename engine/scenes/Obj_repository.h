#pragma once
// The shared assets of a scene, set in scene data; registers itself as
// root.Obj_repo when its scene starts.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/resource_path.h"
#include "platform/render/sprite.h"

namespace game {

class Obj_repository : public platform::Component {
  MURKMOOR_COMPONENT(Obj_repository, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Obj_repository>& c);

  platform::ResourcePath btn_dialog_item;  // template of a choice button
  platform::ResourcePath biology_book;     // book templates of the book reader
  platform::ResourcePath ghost_book;
  platform::Ref<platform::Object> mobile_btns;  // touch buttons of the verb menu
  platform::ClipRef normal_step_1;
  platform::ClipRef normal_step_2;
  platform::ClipRef sfx_grab_item;
  platform::ClipRef sfx_grab_diamond;
  platform::ClipRef sfx_chain;
  platform::ClipRef sfx_key;
  platform::ClipRef sfx_coin;
  platform::ClipRef sfx_bottle;
  platform::ClipRef sfx_book;
  platform::ClipRef sfx_book_page;
  platform::ClipRef sfx_toy;
  platform::ClipRef sfx_fart;
  platform::SpriteRef hotspot_normal;  // marker pictures of hotspots and doors
  platform::SpriteRef hotspot_arrow;

  void scene_start() override;
};

}  // namespace game
