// The options menu's volume sliders and mute toggles, driven by the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/sound/btn_mute.h"
#include "engine/sound/btn_mute_ambience.h"
#include "engine/sound/btn_mute_fx.h"
#include "engine/sound/btn_mute_voice.h"
#include "engine/sound/change_ambience_volume.h"
#include "engine/sound/change_fx_heredado.h"
#include "engine/sound/change_music_volume.h"
#include "engine/sound/change_voice_volume.h"
#include "engine/sound/music_manager.h"
#include "platform/camera/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/preferences.h"
#include "sound_kit.h"
#include "support/pointer_driver.h"

namespace {

using game::music_manager;

// Drives the volume sliders and mute toggles through the pointer, running each test once per row
// of kChannels. A row carries lambdas that add the channel's components and read or set its state
// through music_manager, so the tests share one body for all four channels. The fixture makes the
// manager and a camera first; a test then places a slider or toggle and runs one frame before it
// looks at the component, the manager and the flushed preferences.
struct Channel {
  const char* name;
  // The components convert to change_music_volume, so the tests reach bar, ancho and volumen
  // through that one type.
  std::function<game::change_music_volume*(platform::Object*)> add_slider;
  std::function<game::btn_mute*(platform::Object*)> add_toggle;
  const char* volume_key;
  const char* mute_key;
  std::function<float()> stored_volume;
  std::function<bool()> muted;
  std::function<void(bool)> set_muted;
};

// gtest finds this by argument type and prints the row's name in failures; without it the struct
// would appear as raw bytes.
void PrintTo(const Channel& c, std::ostream* os) {
  *os << c.name;
}

// The names become test-name suffixes, so they must be unique and hold only letters, digits or
// underscores. "music" is also compared in the muted test.
const Channel kChannels[] = {
    {"music", [](platform::Object* o) { return o->add_component<game::change_music_volume>(); },
     [](platform::Object* o) { return o->add_component<game::btn_mute>(); }, "music_volume",
     "mute_music", [] { return music_manager::get_music_volume(); },
     [] { return music_manager::get_music_mute(); },
     [](bool b) { music_manager::set_mute_music(b); }},
    {"fx", [](platform::Object* o) { return o->add_component<game::change_fx_heredado>(); },
     [](platform::Object* o) { return o->add_component<game::btn_mute_fx>(); }, "fx_volume",
     "mute_fx", [] { return music_manager::get_fx_volume(true); },
     [] { return music_manager::get_fx_mute(); }, [](bool b) { music_manager::set_mute_fx(b); }},
    {"voice", [](platform::Object* o) { return o->add_component<game::change_voice_volume>(); },
     [](platform::Object* o) { return o->add_component<game::btn_mute_voice>(); }, "voice_volume",
     "mute_voice", [] { return music_manager::get_voice_volume(true); },
     [] { return music_manager::get_voice_mute(); },
     [](bool b) { music_manager::set_mute_voice(b); }},
    {"ambience",
     [](platform::Object* o) { return o->add_component<game::change_ambience_volume>(); },
     [](platform::Object* o) { return o->add_component<game::btn_mute_ambience>(); },
     "ambience_volume", "mute_ambience", [] { return music_manager::get_ambience_volume(true); },
     [] { return music_manager::get_ambience_mute(); },
     [](bool b) { music_manager::set_mute_ambience(b); }},
};

class VolumeControls : public soundkit::SoundTest, public ::testing::WithParamInterface<Channel> {
 protected:
  // Also called by hand after a restart, to put the manager and camera into the new run.
  void SetUp() override {
    make_manager();
    platform::Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->add_component<platform::Camera>();
    cam->set_position({0, 0, -10});
  }

  // A slider whose 4-unit bar starts at x = -2, with a collider wider than the bar.
  game::change_music_volume* make_slider() {
    platform::Object* o = run().create_object("slider");
    // One unit past the bar at each end, so presses at -2.5 and 2.5 still hit the slider and test
    // the clamp.
    o->add_component<platform::BoxCollider>()->set_size({6, 1});
    platform::Object* bar = run().create_object("bar", o);
    bar->set_local_position({-2, 0, 0});
    auto sprite = std::make_shared<platform::Sprite>();
    // 400 pixels give the 4 units expected in ancho, at 100 pixels a unit.
    sprite->width = 400;
    sprite->height = 50;
    // With the pivot on the left edge, the bar's left end stays put while its x scale follows the
    // volume.
    sprite->pivot = {0, 0.5f};
    bar->add_component<platform::SpriteRenderer>()->set_sprite(sprite);
    auto* slider = GetParam().add_slider(o);
    slider->bar = bar;
    return slider;
  }

  // Reads what was flushed, not the manager's value; std::get throws if it is not held as a float.
  float stored(const char* key) { return std::get<float>(run().prefs().flushed().at(key)); }
};

TEST_P(VolumeControls, ASliderShowsTheStoredVolumeAndADragSetsAndStoresIt) {
  const Channel& c = GetParam();
  game::change_music_volume* slider = make_slider();
  frames(1);
  EXPECT_FLOAT_EQ(slider->ancho, 4.0f);
  EXPECT_FLOAT_EQ(slider->bar->local_scale().x, c.stored_volume());

  struct Press {
    float x;
    float volume;
  };
  // The volume is (x + 2) / 4 held within 0 and 1: -1 gives 0.25, while -2.5 gives -0.125 and ends
  // at 0. The last press leaves 0.25 for the check after the loop.
  for (Press p : {Press{-2.5f, 0.0f}, Press{2.5f, 1.0f}, Press{0.0f, 0.5f}, Press{-1.0f, 0.25f}}) {
    SCOPED_TRACE(p.x);
    testkit::press_world(run(), {p.x, 0});
    EXPECT_NEAR(slider->volumen, p.volume, 1e-4f);
    EXPECT_NEAR(slider->bar->local_scale().x, p.volume, 1e-4f);
    EXPECT_NEAR(c.stored_volume(), p.volume, 1e-4f);
    EXPECT_NEAR(stored(c.volume_key), p.volume, 1e-4f);
    testkit::release_world(run(), {p.x, 0});
  }
  // Released: moving the pointer no longer moves the volume.
  testkit::hover_world(run(), {2.5f, 0});
  EXPECT_NEAR(c.stored_volume(), 0.25f, 1e-4f);
}

TEST_P(VolumeControls, ADragFollowsThePointerAndEndsWhereverThePressEnds) {
  const Channel& c = GetParam();
  make_slider();
  frames(1);
  testkit::press_world(run(), {-2, 0});
  testkit::hover_world(run(), {1, 0});
  EXPECT_NEAR(c.stored_volume(), 0.75f, 1e-4f);
  testkit::release_world(run(), {5, 3});  // off the slider: the release still ends the drag
  // Would give 0.25 if the drag were still alive; the release at x = 5 would have given 1 had it
  // counted as a move.
  testkit::hover_world(run(), {-1, 0});
  EXPECT_NEAR(c.stored_volume(), 0.75f, 1e-4f);
}

TEST_P(VolumeControls, AMutedChannelsSliderShowsAndChangesTheStoredVolumeInSilence) {
  const Channel& c = GetParam();
  // Muted before the slider exists, so its first frame must already show the stored volume rather
  // than 0.
  c.set_muted(true);
  game::change_music_volume* slider = make_slider();
  frames(1);
  EXPECT_FLOAT_EQ(slider->volumen, c.stored_volume());
  EXPECT_GT(slider->volumen, 0.0f);
  testkit::press_world(run(), {0, 0});
  EXPECT_NEAR(c.stored_volume(), 0.5f, 1e-4f);
  EXPECT_TRUE(c.muted());
  if (std::string(c.name) == "music") {
    EXPECT_FLOAT_EQ(music()->volume(), 0.0f);
  }
}

TEST_P(VolumeControls, EachClickFlipsTheMuteAndItsIndicatorAndTheStateSurvivesARestart) {
  const Channel& c = GetParam();
  auto place_toggle = [&] {
    platform::Object* o = run().create_object("toggle");
    o->set_position({0, 3, 0});
    o->add_component<platform::BoxCollider>();
    platform::Object* indicator = run().create_object("indicator", o);
    game::btn_mute* toggle = c.add_toggle(o);
    toggle->indicator = indicator;
    frames(1);
    return indicator;
  };
  platform::Object* indicator = place_toggle();
  EXPECT_FALSE(indicator->active_self());
  // An odd number of clicks ends muted, the state that differs from the start and so proves the
  // restore.
  for (bool expected : {true, false, true}) {
    testkit::tap_world(run(), {0, 3});
    EXPECT_EQ(c.muted(), expected);
    EXPECT_EQ(indicator->active_self(), expected);
    EXPECT_EQ(std::get<int>(run().prefs().flushed().at(c.mute_key)), expected ? 1 : 0);
  }

  platform::PrefMap kept = run().prefs().flushed();
  restart({});
  // The preferences go back before SetUp makes the manager, so the mute is there when it starts.
  run().prefs().restore(kept);
  SetUp();
  indicator = place_toggle();
  EXPECT_TRUE(c.muted());
  EXPECT_TRUE(indicator->active_self());
}

INSTANTIATE_TEST_SUITE_P(Channels, VolumeControls, ::testing::ValuesIn(kChannels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
