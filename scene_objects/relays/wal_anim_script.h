#pragma once
// On the sleeping walrus: he wakes and stands up.
#include "platform/core/component.h"

namespace game {

class wal_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(wal_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<wal_anim_script>& c);

  platform::Ref<platform::Object> walstand;
  platform::Ref<platform::Object> walsleep;

  void set_awake();
};

}  // namespace game
