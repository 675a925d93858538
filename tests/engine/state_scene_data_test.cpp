// The engine core's components as scene data sets them: every field by its name.
#include <gtest/gtest.h>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/dev/hide_dev_tools.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/switches/Disable_on_events.h"
#include "engine/switches/Enable_on_event.h"
#include "engine/text/animation_set_loc_text.h"
#include "engine/text/btn_change_language.h"
#include "engine/text/localize_font_size.h"
#include "engine/text/localize_text.h"
#include "platform/scene_data/scene_data.h"
#include "support/run_fixture.h"

namespace {

// Builds a scene from JSON text and checks that component fields receive the values written under
// their names, then calls a component's methods by name. The text is parsed into scene data, built
// into the run, and the resulting objects are found again by name or by slash-separated path.
// References are written as plain strings, and the type of the field decides what they become: an
// object, a component on it, or a resource path. The second test needs no scene text and puts its
// caption together by hand.
constexpr std::string_view kScene = R"({
  "objects": [
    {"name": "keeper", "components": [{"class": "root", "rate_us": "ui/rate_us"}]},
    {"name": "assets", "components": [
      {"class": "Obj_repository", "btn_dialog_item": "ui/choice", "biology_book": "books/bio",
       "ghost_book": "books/ghost", "mobile_btns": "assets/touch", "sfx_key": null,
       "hotspot_normal": null}],
     "children": [{"name": "touch"}]},
    {"name": "hole", "components": [{"class": "HoleNodeGrid"}]},
    {"name": "switches", "components": [
      {"class": "Disable_on_events", "events_disable": ["a", "b"], "enamble": true,
       "hole": "hole"},
      {"class": "Enable_on_event", "go": "assets/touch", "event_name": "door_open"},
      {"class": "hide_dev_tools", "hide_this": false}]},
    {"name": "label", "components": [
      {"class": "UiText"},
      {"class": "localize_text", "txt_localization": "label", "localization_id": "title"},
      {"class": "localize_font_size", "localization_id": "size"},
      {"class": "animation_set_loc_text", "text": "label", "auto_text_timing": 0.5,
       "max_auto_text": 3, "i_auto": 2, "auto_text_str": "cap_"},
      {"class": "btn_change_language", "change_voice": true, "next_language": false}]}
  ]
})";

class SceneDataTest : public testkit::RunTest {};

TEST_F(SceneDataTest, EveryFieldIsSetByItsName) {
  std::vector<std::string> errors;
  auto data = platform::SceneData::parse_text("core.json", kScene, platform::SceneData::Kind::scene,
                                              errors);
  // A failed parse tests as false, so the assertion prints the collected errors and stops before
  // data is dereferenced.
  ASSERT_TRUE(data) << ::testing::PrintToString(errors);
  data->build(run());

  EXPECT_EQ(run().find("keeper")->get_component<game::root>()->rate_us.path, "ui/rate_us");
  auto* repo = run().find("assets")->get_component<game::Obj_repository>();
  EXPECT_EQ(repo->btn_dialog_item.path, "ui/choice");
  EXPECT_EQ(repo->ghost_book.path, "books/ghost");
  // The path names the child under assets, which is the repository's own object, so the reference
  // points back into the tree that holds the component.
  EXPECT_EQ(repo->mobile_btns.get(), run().find("assets/touch"));
  // An explicit null is accepted in the text and leaves the field null; it does not count as a
  // reference that could not be found.
  EXPECT_EQ(repo->sfx_key, nullptr);

  platform::Object* switches = run().find("switches");
  auto* disable = switches->get_component<game::Disable_on_events>();
  EXPECT_EQ(disable->events_disable, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(disable->enamble);
  // The text names only the object "hole". This field refers to a component, so it must hold the
  // HoleNodeGrid found on that object.
  EXPECT_EQ(disable->hole.get(), run().find("hole")->get_component<game::HoleNodeGrid>());
  auto* enable = switches->get_component<game::Enable_on_event>();
  EXPECT_EQ(enable->go.get(), run().find("assets/touch"));
  EXPECT_EQ(enable->event_name, "door_open");
  EXPECT_FALSE(switches->get_component<game::hide_dev_tools>()->hide_this);

  platform::Object* label = run().find("label");
  EXPECT_EQ(label->get_component<game::localize_text>()->localization_id, "title");
  // The label names itself: the field must find the UiText on the same object that carries the
  // localize_text.
  EXPECT_EQ(label->get_component<game::localize_text>()->txt_localization.get(),
            label->get_component<platform::UiText>());
  EXPECT_EQ(label->get_component<game::localize_font_size>()->localization_id, "size");
  auto* caption = label->get_component<game::animation_set_loc_text>();
  // 0.5 has an exact binary form, so comparing the parsed number for equality is sound.
  EXPECT_EQ(caption->auto_text_timing, 0.5f);
  EXPECT_EQ(caption->max_auto_text, 3);
  EXPECT_EQ(caption->i_auto, 2);
  EXPECT_EQ(caption->auto_text_str, "cap_");
  auto* button = label->get_component<game::btn_change_language>();
  EXPECT_TRUE(button->change_voice);
  // A button steps forward unless told otherwise, so false here can only come from the scene text.
  EXPECT_FALSE(button->next_language);
}

TEST_F(SceneDataTest, CaptionOperationsAreCalledByName) {
  platform::Object* o = run().create_object("caption");
  auto* text = o->add_component<platform::UiText>();
  auto* caption = o->add_component<game::animation_set_loc_text>();
  caption->text = text;
  // A true result alone would not show that the argument arrived, so each call is followed by a
  // check of its effect.
  EXPECT_TRUE(caption->call("set_max", 4));
  EXPECT_EQ(caption->max_auto_text, 4);
  EXPECT_TRUE(caption->call("set_text", std::string("missing_key")));
  EXPECT_EQ(text->text(), "???");
  EXPECT_TRUE(caption->call("clear_text"));
  EXPECT_EQ(text->text(), "");
}

}  // namespace
