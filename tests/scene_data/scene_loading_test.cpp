// Scenes and templates from scene data: every field kind, the object settings,
// references across the tree and inside a template's own tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/layers.h"
#include "platform/core/object.h"
#include "platform/scene_data/scene_data.h"
#include "scene_data/sd_components.h"
#include "support/run_fixture.h"

namespace {

using platform::Object;
using platform::SceneData;
using sdtest::SdEveryField;
using sdtest::SdTarget;

// Parses a document and reports the parser's messages when it yields nothing. The check here does
// not stop the test and the returned pointer may be null, so a caller asserts on it before using
// it.
std::shared_ptr<const SceneData> parse_ok(std::string_view text,
                                          SceneData::Kind kind = SceneData::Kind::scene) {
  std::vector<std::string> errors;
  auto data = SceneData::parse_text("test.json", text, kind, errors);
  EXPECT_TRUE(data) << ::testing::PrintToString(errors);
  return data;
}

// Five objects under two roots. Reference paths start at a root's name, and the room's buddy names
// a leaf in the second root, which comes later in the text, so it can be bound only once that tree
// exists too. Several values are left short on purpose (two numbers for the scale, three for the
// tint, no y in spot3) because the test checks what fills the gaps.
constexpr std::string_view kEveryField = R"({
  "objects": [
    {"name": "room", "tag": "Room", "layer": "Ignore Raycast", "position": [1, 2, 3],
     "rotation": 90, "scale": [-1, 2], "persistent": true,
     "components": [
       {"class": "SdEveryField", "flag": true, "number": 7, "amount": 0.25, "label": "hello",
        "offset": [0.5, -0.5], "spot3": {"x": 1, "z": 3}, "tint": [0.1, 0.2, 0.3],
        "mood": "sleepy", "numbers": [3, 1, 2],
        "spots": [{"label": "a", "at": [1, 1], "weights": [5]}, {"label": "b"}],
        "prefab": "templates/door", "buddy": "other/deep/leaf", "target": "room/panel",
        "actions": [{"target": "room/panel", "component": "SdTarget", "operation": "count",
                     "argument": 4}]}],
     "children": [
       {"name": "panel", "active": false, "components": [{"class": "SdTarget", "enabled": false}]}
     ]},
    {"name": "other", "children": [{"name": "deep", "children": [{"name": "leaf", "layer": 5}]}]}
  ]})";

class SceneLoading : public testkit::RunTest {};

TEST_F(SceneLoading, SetsEveryFieldKindAndObjectSetting) {
  auto data = parse_ok(kEveryField);
  ASSERT_TRUE(data);
  // Nested objects count as well as roots: room, panel, other, deep and leaf.
  EXPECT_EQ(data->object_count(), 5u);
  // Building directly returns the roots in the order of the data, so roots[0] is the room and
  // roots[1] is the other tree.
  auto roots = data->build(run());
  ASSERT_EQ(roots.size(), 2u);

  Object* room = roots[0];
  EXPECT_EQ(room->tag(), "Room");
  EXPECT_EQ(room->layer(), platform::layers::ignore_raycast);
  EXPECT_EQ(room->local_position(), (platform::Vec3{1, 2, 3}));
  EXPECT_EQ(room->local_rotation(), 90.0f);
  // The data gives only [-1, 2]; the missing z of a scale becomes 1, whereas the y missing from
  // spot3 below becomes 0.
  EXPECT_EQ(room->local_scale(), (platform::Vec3{-1, 2, 1}));
  EXPECT_TRUE(room->persistent());
  Object* panel = room->find_child("panel");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->active_self());
  // The lookup has to find the component although both it and its object are switched off.
  EXPECT_FALSE(panel->get_component<SdTarget>()->enabled());
  // This layer was written as the number 5, while the room's was written by name; both forms must
  // be accepted.
  EXPECT_EQ(roots[1]->find_child("deep/leaf")->layer(), platform::layers::ui);

  auto* f = room->get_component<SdEveryField>();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->number, 7);
  EXPECT_EQ(f->amount, 0.25f);
  EXPECT_EQ(f->label, "hello");
  EXPECT_EQ(f->offset, (platform::Vec2{0.5f, -0.5f}));
  EXPECT_EQ(f->spot3, (platform::Vec3{1, 0, 3}));
  // Three numbers make an opaque colour: the alpha left out becomes 1.
  EXPECT_EQ(f->tint, (platform::Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_EQ(f->mood, sdtest::Mood::sleepy);
  EXPECT_THAT(f->numbers, ::testing::ElementsAre(3, 1, 2));
  ASSERT_EQ(f->spots.size(), 2u);
  EXPECT_EQ(f->spots[0].label, "a");
  EXPECT_EQ(f->spots[0].at, (platform::Vec2{1, 1}));
  EXPECT_THAT(f->spots[0].weights, ::testing::ElementsAre(5));
  EXPECT_EQ(f->spots[1].label, "b");
  // The path is kept as plain text. No template is registered under it in this test, so loading
  // the field must not depend on one.
  EXPECT_EQ(f->prefab.path, "templates/door");
  EXPECT_EQ(f->buddy.get(), roots[1]->find_child("deep/leaf"));
  // The data gives only an object path; the type of the field picks which component on that object
  // is bound.
  EXPECT_EQ(f->target.get(), panel->get_component<SdTarget>());
  ASSERT_EQ(f->actions.calls.size(), 1u);
  EXPECT_EQ(f->actions.calls[0].receiver.get(), panel->get_component<SdTarget>());
  // Hooks come after the whole build, so the create hook already sees its references.
  EXPECT_TRUE(f->refs_set_at_create);
}

TEST_F(SceneLoading, RegisteredSceneBuildsOnActivationAndTracesIt) {
  auto data = parse_ok(kEveryField);
  ASSERT_TRUE(data);
  data->register_scene(run(), "every_field");
  // Loading only files a request. The objects appear during the frames that follow, so the scene's
  // name and content are checked after those.
  run().scenes().load("every_field");
  EXPECT_EQ(run().find("room"), nullptr);  // never inside the request
  frames(2);
  EXPECT_EQ(run().scenes().active_scene_name(), "every_field");
  // Finding the deepest leaf by its full path shows that the whole second tree was built, not just
  // its root.
  EXPECT_NE(run().find("other/deep/leaf"), nullptr);
  ASSERT_FALSE(log().trace_lines().empty());
  EXPECT_EQ(log().trace_lines().back().kind, "scene");
  EXPECT_EQ(log().trace_lines().back().text, "every_field");
}

// Paths in a template start at its own root, so "door/handle" is the child and the argument "door"
// is the root itself. That argument belongs to an operation taking an object, so it must arrive as
// an object and not as text.
constexpr std::string_view kTemplate = R"({
  "kind": "template",
  "objects": [
    {"name": "door", "components": [
       {"class": "SdEveryField", "buddy": "door/handle", "target": "door/handle",
        "actions": [{"target": "door/handle", "component": "SdTarget", "operation": "point",
                     "argument": "door"}]}],
     "children": [{"name": "handle", "position": [0.5, 0], "components": [{"class": "SdTarget"}]}]}
  ]})";

TEST_F(SceneLoading, TemplateReferencesPointIntoEachOwnInstance) {
  auto data = parse_ok(kTemplate, SceneData::Kind::template_tree);
  ASSERT_TRUE(data);
  data->register_template(run(), "templates/door");
  Object* holder = run().create_object("holder");
  // The position given is local to the holder. The handle sits at 0.5 inside the door, so its
  // world x is 5 + 0.5 = 5.5.
  Object* a = run().scenes().instantiate("templates/door", holder, platform::Vec3{5, 0, 0});
  Object* b = run().scenes().instantiate("templates/door");
  ASSERT_TRUE(a && b);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->parent(), holder);
  EXPECT_EQ(a->local_position(), (platform::Vec3{5, 0, 0}));
  EXPECT_EQ(a->find_child("handle")->position(), (platform::Vec3{5.5f, 0, 0}));
  // Both copies get the same checks against their own handle. References bound once and shared
  // between copies would fail for at least one door.
  for (Object* door : {a, b}) {
    auto* f = door->get_component<SdEveryField>();
    Object* handle = door->find_child("handle");
    EXPECT_EQ(f->buddy.get(), handle);
    EXPECT_EQ(f->target.get(), handle->get_component<SdTarget>());
    EXPECT_EQ(f->actions.calls[0].receiver.get(), handle->get_component<SdTarget>());
    EXPECT_EQ(platform::arg_as_object(f->actions.calls[0].argument), door);
    EXPECT_TRUE(f->refs_set_at_create);
  }
}

// Two siblings called "tile" make a path to either ambiguous, but no reference here goes through
// them. The one path used, "row", names a single root even though "row2" begins with the same
// letters.
TEST_F(SceneLoading, DuplicateSiblingNamesAreFineWhereNoPathNeedsThem) {
  auto data = parse_ok(R"({"objects": [
      {"name": "row", "children": [{"name": "tile"}, {"name": "tile"}]},
      {"name": "row2", "components": [{"class": "SdEveryField", "buddy": "row"}]}]})");
  ASSERT_TRUE(data);
  auto roots = data->build(run());
  EXPECT_EQ(roots[0]->child_count(), 2);
}

// Parsing alone must not create objects, write trace lines or leave another run installed as the
// current one; the last check compares addresses to prove that.
TEST_F(SceneLoading, CheckingAFileRunsNoHookAndLeavesTheRunUntouched) {
  auto data = parse_ok(kEveryField);
  ASSERT_TRUE(data);
  EXPECT_EQ(run().object_count(), 0u);
  EXPECT_TRUE(log().trace_lines().empty());
  EXPECT_EQ(&platform::Run::current(), &run());
}

}  // namespace
