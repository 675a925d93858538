// Every widget, effect and relay placed from scene data by the field names the
// scenes use: the document must pass the loader's check and set each field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/effects/Effect_alpha_on_mouse_over.h"
#include "frontend/effects/Effect_grow_and_shrink.h"
#include "frontend/effects/Effect_malfunctioning_lights.h"
#include "frontend/effects/Effect_start_invisible.h"
#include "frontend/effects/Effect_up_down_movement.h"
#include "frontend/effects/goto_alpha.h"
#include "frontend/effects/text_copy_sprender_alpha.h"
#include "frontend/relays/animation_change_scene.h"
#include "frontend/relays/animation_change_sprite.h"
#include "frontend/relays/animation_go_appear.h"
#include "frontend/relays/animation_particle_burst.h"
#include "frontend/relays/animation_prevent_walking.h"
#include "frontend/relays/animation_setTrigger_bh.h"
#include "frontend/widgets/Btn_turn_object_enabled.h"
#include "frontend/widgets/btn_change_color_on_mouse_over.h"
#include "frontend/widgets/btn_change_gameobject_active.h"
#include "frontend/widgets/btn_create_gameObject.h"
#include "frontend/widgets/btn_destroy_gameObject.h"
#include "frontend/widgets/btn_mouse_over_color.h"
#include "platform/scene_data/scene_data.h"
#include "support/game_fixture.h"

namespace {

// Scene text goes through SceneData::parse_text, is built into the run, and the resulting
// components are read back with find and get_component. The text holds two objects, lamp and tab,
// whose components name objects as their targets, both their own and each other. Parsing has to
// succeed before anything is built, and its complaints arrive in an error list. One test follows a
// good document up to running frames; the other ends at the parse of a document with a single
// unknown field.
constexpr const char* kScene = R"({"objects": [
  {"name": "lamp", "components": [
    {"class": "SpriteRenderer"},
    {"class": "Effect_malfunctioning_lights", "number_of_blinks": 3, "inverse_effect": true,
     "effect_time_frecuency": 2, "effect_time_variation": 0.5, "fliker_time": 0.2,
     "sp_render": "lamp"},
    {"class": "Effect_grow_and_shrink", "random_start_multipiler": 0.25,
     "cushion_multipiler": 2, "random_start": false, "scale_max": 3},
    {"class": "Effect_up_down_movement", "y_max": 1, "y_min": -1, "cushioned_movement": false},
    {"class": "Effect_light_breath", "relative_min_scale": 0.7, "speed_effect": 2},
    {"class": "Effect_fly_movement", "amp_x": 0.5, "speed_multiplier": 3},
    {"class": "Effect_scrollHorizontal_and_loop", "max_x": 20, "random_pos": true},
    {"class": "Effect_alpha_on_mouse_over", "sp_render": "lamp"},
    {"class": "Effect_start_invisible"},
    {"class": "Effect_randomize_animation"},
    {"class": "goto_alpha", "target_alpha": 0.5, "speed_rate": 2, "sp_render": ["lamp"]},
    {"class": "romeros_hover_shader_controler", "_alpha_limit": 1},
    {"class": "animation_change_scene"},
    {"class": "animation_change_sprite", "sp_render": "lamp"},
    {"class": "animation_go_appear", "go": "tab"},
    {"class": "animation_particle_burst", "busrt_q": 12},
    {"class": "animation_prevent_walking"},
    {"class": "animation_setTrigger_bh", "trigger_name": "open"}
  ]},
  {"name": "tab", "components": [
    {"class": "BoxCollider"},
    {"class": "UiText"},
    {"class": "UiImage"},
    {"class": "text_copy_sprender_alpha", "parent_obj": "lamp"},
    {"class": "btn_mouse_over_color", "_main_text": "tab", "_color_over": [0, 1, 0, 1]},
    {"class": "btn_change_color_on_mouse_over", "_main_text": "tab", "enable_list": ["tab"],
     "disable_list": [], "_color_on": [0, 0, 1, 1]},
    {"class": "Btn_turn_object_enabled", "enable_list": ["lamp"], "disable_list": ["tab"]},
    {"class": "btn_change_gameobject_active", "target": "lamp", "active": true},
    {"class": "btn_create_gameObject", "parent": "lamp", "pos_local": [1, 2, 3]},
    {"class": "btn_destroy_gameObject", "target": "lamp", "keycode": "escape"},
    {"class": "ButtonImage", "on_click": [
      {"target": "tab", "component": "btn_create_gameObject", "operation": "click"}]},
    {"class": "UI_set_image_width_to_match_text", "target": "tab"},
    {"class": "set_text_outline_and_shadow"}
  ]}
]})";

// Adds nothing to the game fixture and only gives both tests their suite name; run(), start_game()
// and frames() are inherited.
class SceneDataPlacement : public testkit::GameTest {};

// Only a sample of the fields is read back. For the other components the test shows just that
// their names and fields are accepted and that they build, so a component left out of kScene is
// not covered at all.
TEST_F(SceneDataPlacement, EveryPieceTakesItsFields) {
  start_game();
  std::vector<std::string> errors;
  auto data = platform::SceneData::parse_text("scenes/pieces.json", kScene,
                                              platform::SceneData::Kind::scene, errors);
  // Ends the test on failure, because data is dereferenced next. front() on an empty vector is
  // undefined, hence the check before the message is taken.
  ASSERT_TRUE(data) << (errors.empty() ? "" : errors.front());
  // Lamp's animation_go_appear names tab, which stands later in the text, so a reference must also
  // work when its object is declared after the component using it.
  data->build(run());
  platform::Object* lamp = run().find("lamp");
  platform::Object* tab = run().find("tab");
  ASSERT_TRUE(lamp && tab);
  auto* lights = lamp->get_component<game::Effect_malfunctioning_lights>();
  EXPECT_EQ(lights->number_of_blinks, 3);
  EXPECT_TRUE(lights->inverse_effect);
  // 0.2 has no exact binary form, so the comparison allows a few units of rounding.
  EXPECT_FLOAT_EQ(lights->fliker_time, 0.2f);
  // Has to be read before any frame runs. The same field is 1 after the two frames below, and the
  // pair of checks tells a start-time value from a loaded one.
  EXPECT_EQ(lamp->get_component<game::Effect_up_down_movement>()->cushion_step, 0)
      << "set at the start, not by data";
  // Here sp_render is a list of names, while Effect_malfunctioning_lights takes a single name
  // under the same field name. One name in the list must give one entry.
  EXPECT_EQ(lamp->get_component<game::goto_alpha>()->sp_render.size(), 1u);
  EXPECT_EQ(lamp->get_component<game::animation_particle_burst>()->busrt_q, 12);
  // The text holds only the name "tab"; the field must end up pointing at that very object.
  EXPECT_EQ(lamp->get_component<game::animation_go_appear>()->go.get(), tab);
  EXPECT_EQ(tab->get_component<game::btn_mouse_over_color>()->_color_over,
            (platform::Color{0, 1, 0, 1}));
  // The disable_list beside it is written as [], so an empty list has to pass the parse too.
  EXPECT_EQ(tab->get_component<game::btn_change_color_on_mouse_over>()->enable_list.size(), 1u);
  EXPECT_EQ(tab->get_component<game::btn_create_gameObject>()->pos_local,
            (platform::Vec3{1, 2, 3}));
  EXPECT_EQ(tab->get_component<game::btn_destroy_gameObject>()->keycode, "escape");
  frames(2);
  EXPECT_EQ(lamp->get_component<game::Effect_up_down_movement>()->cushion_step, 1);
}

// The accepted spelling is busrt_q, as in kScene. The ordinary word order, burst_q, is the one
// refused here, so tidying the name in the component alone would break scenes that use it.
TEST_F(SceneDataPlacement, MisspelledFieldIsRefusedByName) {
  std::vector<std::string> errors;
  auto data = platform::SceneData::parse_text("scenes/bad.json",
                                              R"({"objects": [{"name": "fx", "components": [
          {"class": "animation_particle_burst", "burst_q": 3}]}]})",
                                              platform::SceneData::Kind::scene, errors);
  EXPECT_FALSE(data);
  // Without an entry there is no front() to search below, so the test stops here.
  ASSERT_FALSE(errors.empty());
  // The message has to contain the offending field name itself; its other wording is left free.
  EXPECT_NE(errors.front().find("burst_q"), std::string::npos) << errors.front();
}

}  // namespace
