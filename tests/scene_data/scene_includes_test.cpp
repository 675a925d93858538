// Scene and template files include templates: each instance gets the template's
// objects under the entry's name, with the entry's values set on them; the
// template's own references stay inside each instance, the values' references
// resolve from the including file's top-level objects. Bad includes are refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/object.h"
#include "platform/scene_data/content_folder.h"
#include "scene_data/sd_components.h"
#include "support/run_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Object;
using sdtest::SdEveryField;
using sdtest::SdTarget;
using ::testing::Contains;
using ::testing::HasSubstr;

// Loads a folder with a lamp template, a post template that includes it and a scene with two
// posts, then looks at the live objects. The first test checks where each value and reference of
// the good scene comes from; the second adds bad files beside it and expects them refused while
// the good scene still loads.
class SceneIncludes : public testkit::RunTest {
 protected:
  // Called by the framework and again for each bad include, so it has to give the same folder each
  // time. The base class's SetUp is not called from it.
  void SetUp() override {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "scene_includes" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears out the bad files of the case before, such as a template that includes itself, which
    // would go on giving errors in later cases.
    fs::remove_all(dir_);
    write("content.json", R"({"first_scene": "street"})");
    // Its own references point inside it; the bulb has one class twice.
    write("resources/templates/lamp.json", R"({"kind": "template", "objects": [
      {"name": "lamp", "position": [0, 2], "components": [
         {"class": "SdEveryField", "number": 1, "label": "lamp", "buddy": "lamp/bulb",
          "target": "lamp/bulb"}],
       "children": [
         {"name": "bulb", "position": [0, 1], "components": [
            {"class": "SdTarget"}, {"class": "SdEveryField", "number": 10},
            {"class": "SdEveryField", "number": 20}]}]}]})");
    // A template including another, with a value of its own.
    write("resources/templates/post.json", R"({"kind": "template", "objects": [
      {"name": "post", "components": [{"class": "SdEveryField", "label": "post",
                                       "buddy": "post/light/bulb"}],
       "children": [
         {"include": "templates/lamp", "name": "light", "position": [0, 3],
          "values": {"lamp": {"components": {"SdEveryField": {"label": "post lamp"}}}}}]}]})");
    // West gets values at three depths, east gets none and adds a component, a tag and a child
    // instead, so a value that leaks from one instance to the other shows up. References cross in
    // both directions: sign points into both posts, west's post points out to sign and west's lamp
    // into east.
    write("scenes/street.json", R"({"objects": [
      {"name": "sign", "components": [
         {"class": "SdTarget"},
         {"class": "SdEveryField", "buddy": "east/light/bulb", "target": "west/light/bulb"}]},
      {"include": "templates/post", "name": "west", "position": [-4, 0],
       "values": {
         "post": {"components": {"SdEveryField": {"number": 7, "target": "sign"}}},
         "post/light": {"components": {"SdEveryField": {"target": "east/light/bulb"}}},
         "post/light/bulb": {"active": false,
                             "components": {"SdEveryField[1]": {"number": 21, "buddy": "west"}}}
       }},
      {"include": "templates/post", "name": "east", "position": [4, 0], "tag": "Finish",
       "components": [{"class": "SdTarget"}],
       "children": [{"name": "flag"}]}]})");
  }
  // Creates missing folders and replaces an existing file. The path is relative to dir_, so
  // "resources/templates/lamp.json" is the file that includes name as "templates/lamp".
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
  }
  fs::path dir_;
};

TEST_F(SceneIncludes, InstancesGetTheirValuesAndTheirOwnReferences) {
  auto report = platform::load_content(run(), dir_);
  ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  // Both templates are listed by resource path, in sorted order; the including scene is not among
  // them.
  EXPECT_THAT(report.templates, ::testing::ElementsAre("templates/lamp", "templates/post"));
  run().scenes().load("street");
  frames(2);

  Object* sign = run().find("sign");
  Object* west = run().find("west");
  Object* east = run().find("east");
  // Stops the test here if a name is missing, because the pointers are followed from now on
  // without another check.
  ASSERT_TRUE(sign && west && east);
  // The path is relative to west and uses the entry's name light; inside the values of the scene's
  // entry the same object is post/light/bulb.
  Object* west_bulb = west->find_child("light/bulb");
  Object* east_bulb = east->find_child("light/bulb");
  ASSERT_TRUE(west_bulb && east_bulb);

  // The entry's transform and fields; the template's positions below it.
  EXPECT_EQ(west->local_position(), (platform::Vec3{-4, 0, 0}));
  // Again replaced, not added: lamp.json has its root at [0, 2], and the entry in post.json puts
  // it at [0, 3].
  EXPECT_EQ(west->find_child("light")->local_position(), (platform::Vec3{0, 3, 0}));
  // The world position adds up the chain: (-4, 0) of west, (0, 3) of light and (0, 1) of the bulb
  // give (-4, 4). Had the lamp's own [0, 2] been added as well, y would be 6.
  EXPECT_EQ(west_bulb->position(), (platform::Vec3{-4, 4, 0}));
  EXPECT_FALSE(west_bulb->active_self());
  EXPECT_TRUE(east_bulb->active_self());
  EXPECT_EQ(east->tag(), "Finish");

  // Values: one instance's, out of it into the scene, into the other instance.
  auto* post_w = west->get_component<SdEveryField>();
  // Four fields with different sources: number and target come from the scene's values, label and
  // buddy from post.json. The buddy path "post/light/bulb" must find west's own bulb although the
  // root is no longer called post, and "sign" is looked up in the scene.
  EXPECT_EQ(post_w->number, 7);
  EXPECT_EQ(post_w->label, "post");
  EXPECT_EQ(post_w->buddy.get(), west_bulb);
  EXPECT_EQ(post_w->target.get(), sign->get_component<SdTarget>());
  // Values pile up over two includes. The label was set by post.json and the target by the scene;
  // number and buddy are still what lamp.json wrote. Setting one field must not disturb the other
  // fields of the component, and here the target leads into the other instance.
  auto* lamp_w = west->find_child("light")->get_component<SdEveryField>();
  EXPECT_EQ(lamp_w->label, "post lamp");
  EXPECT_EQ(lamp_w->number, 1);
  EXPECT_EQ(lamp_w->buddy.get(), west_bulb);
  EXPECT_EQ(lamp_w->target.get(), east_bulb->get_component<SdTarget>());
  // The index in SdEveryField[1] counts components of that class alone. The bulb holds SdTarget,
  // 10 and 20 in that order, so [1] is the third component: 20 becomes 21 and 10 stays.
  auto bulb_fields = west_bulb->get_components<SdEveryField>();
  ASSERT_EQ(bulb_fields.size(), 2u);
  EXPECT_EQ(bulb_fields[0]->number, 10);
  EXPECT_EQ(bulb_fields[1]->number, 21);
  // "west" is a top-level name of the scene, which a path inside the lamp template could not
  // reach; the value's reference resolves where it was written.
  EXPECT_EQ(bulb_fields[1]->buddy.get(), west);
  EXPECT_TRUE(post_w->refs_set_at_create);

  // The other instance keeps the template's own values and references.
  auto* post_e = east->get_component<SdEveryField>();
  // post.json writes no number, so the default 0 shows that west's 7 did not end up in the shared
  // template.
  EXPECT_EQ(post_e->number, 0);
  // The same text, "post/light/bulb", as in west, yet it finds east's bulb: template paths are
  // resolved anew for each instance.
  EXPECT_EQ(post_e->buddy.get(), east_bulb);
  // post.json gives no target, and sign was set for west alone, so the reference is empty.
  EXPECT_FALSE(post_e->target);
  auto* lamp_e = east->find_child("light")->get_component<SdEveryField>();
  // The lamp's own "lamp/bulb" still holds here, where west had it replaced.
  EXPECT_EQ(lamp_e->target.get(), east_bulb->get_component<SdTarget>());
  EXPECT_EQ(east_bulb->get_components<SdEveryField>()[1]->number, 20);

  // What the entry adds comes after the template's own.
  ASSERT_EQ(east->components().size(), 2u);
  EXPECT_TRUE(dynamic_cast<SdTarget*>(east->components()[1]));
  // Children follow the same rule: light from the template first, then flag from the entry.
  ASSERT_EQ(east->child_count(), 2);
  EXPECT_EQ(east->child(1)->name(), "flag");

  // The scene's references into the instances.
  auto* sign_f = sign->get_component<SdEveryField>();
  // sign is written before both posts, so references can be settled only after the objects of the
  // whole scene are known. One field names an object, the other a component, and both are written
  // as the path of an object.
  EXPECT_EQ(sign_f->buddy.get(), east_bulb);
  EXPECT_EQ(sign_f->target.get(), west_bulb->get_component<SdTarget>());

  // An instance made at run time is the template as its file has it.
  Object* fresh = run().scenes().instantiate("templates/post");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->name(), "post");
  EXPECT_EQ(fresh->get_component<SdEveryField>()->number, 0);
  EXPECT_TRUE(fresh->find_child("light/bulb")->active_self());
}

// One folder that must be refused: the files are written over the good folder, in the given order,
// and message has to be part of at least one error. A case may give several errors; a second one
// worth checking gets an entry of its own with the same files.
struct BadInclude {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // written before loading
  std::string message;                                     // one of the refusals
};

// The plain object comes first, so the entry under test has index 1. A message that cannot use the
// entry's name falls back to that index, as in include '[1]'.
std::string scene_with(const std::string& entry) {
  return R"({"objects": [{"name": "holder"}, )" + entry + "]}";
}

// Adds to an otherwise good include of the lamp, so the members given are the only thing to
// refuse. They are pasted after a comma and must not be empty.
std::string lamp_with(const std::string& members) {
  return scene_with(R"({"include": "templates/lamp", "name": "x", )" + members + "}");
}

// A template whose objects nest `levels` deep.
std::string deep_template(int levels) {
  // The bad case hangs a template of 60 levels under the objects a to e. The template's root takes
  // the place of the include entry at level 6, so the deepest object is at 5 + 60 = 65, one past
  // the limit of 64.
  std::string s = R"({"kind": "template", "objects": [)";
  for (int i = 0; i < levels; ++i) s += R"({"name": "d", "children": [)";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s + "]}";
}

// The count includes the root: the loop starts at 1 and adds count - 1 children, so 1000 gives
// heap and 999 others. A count below 1 still gives the root.
std::string many_objects_template(int count) {
  std::string s = R"({"kind": "template", "objects": [{"name": "heap", "children": [)";
  for (int i = 1; i < count; ++i) s += std::string(i > 1 ? "," : "") + R"({"name": "o"})";
  return s + "]}]}";
}

// Small files that grow by multiplying: heap has 1000 objects, heaps has 1 + 16 * 1000 = 16001,
// and hills, which includes heaps 16 times, would have 1 + 16 * 16001 = 256017, over the limit of
// 250000. No scene is needed to trigger it, as the template itself is refused.
std::string many_includes_template(const std::string& of, int count) {
  std::string s = R"({"kind": "template", "objects": [{"name": "heaps", "children": [)";
  for (int i = 0; i < count; ++i)
    s += std::string(i ? "," : "") + R"({"include": ")" + of + R"(", "name": "h"})";
  return s + "]}]}";
}

// Built at the first call and kept until the program ends, so the reference handed out stays
// valid. Full messages are given where the file and path matter, as with ping and pong: the error
// belongs to the file whose include closes the loop, and the chain lists the templates on the way
// round.
const std::vector<BadInclude>& bad_includes() {
  static const std::vector<BadInclude> cases = {
      {"unknown template",
       {{"scenes/bad.json", scene_with(R"({"include": "templates/nope", "name": "x"})")}},
       "scenes/bad.json: include 'x': unknown template 'templates/nope'"},
      {"a template that includes itself",
       {{"resources/templates/selfie.json",
         R"({"kind": "template", "objects": [{"name": "s", "children": [
             {"include": "templates/selfie", "name": "again"}]}]})"},
        {"scenes/bad.json", scene_with(R"({"include": "templates/selfie", "name": "x"})")}},
       "resources/templates/selfie.json: include 's/again': template 'templates/selfie' includes "
       "itself: templates/selfie -> templates/selfie"},
      {"and the scene that includes it",
       {{"resources/templates/selfie.json",
         R"({"kind": "template", "objects": [{"name": "s", "children": [
             {"include": "templates/selfie", "name": "again"}]}]})"},
        {"scenes/bad.json", scene_with(R"({"include": "templates/selfie", "name": "x"})")}},
       "scenes/bad.json: include 'x': template 'templates/selfie' is refused"},
      {"templates that include each other",
       {{"resources/templates/ping.json",
         R"({"kind": "template", "objects": [{"name": "ping", "children": [
             {"include": "templates/pong", "name": "on"}]}]})"},
        {"resources/templates/pong.json",
         R"({"kind": "template", "objects": [{"name": "pong", "children": [
             {"include": "templates/ping", "name": "back"}]}]})"},
        {"scenes/bad.json", scene_with(R"({"include": "templates/pong", "name": "x"})")}},
       "resources/templates/pong.json: include 'pong/back': template 'templates/ping' includes "
       "itself: templates/ping -> templates/pong -> templates/ping"},
      {"an object the template lacks",
       {{"scenes/bad.json", lamp_with(R"("values": {"lamp/ghost": {"active": false}})")}},
       "scenes/bad.json: include 'x' of 'templates/lamp', object 'lamp/ghost': the template has "
       "no such object"},
      {"a path that does not start at the template's root",
       {{"scenes/bad.json", lamp_with(R"("values": {"bulb": {"active": false}})")}},
       "object 'bulb': the template has no such object (its paths start with 'lamp')"},
      {"a component the object lacks",
       {{"scenes/bad.json", lamp_with(R"("values": {"lamp": {"components": {"SdTarget": {}}}})")}},
       "scenes/bad.json: include 'x' of 'templates/lamp', object 'lamp', component 'SdTarget': "
       "the object has no component 'SdTarget'"},
      {"a repeated class without its index",
       {{"scenes/bad.json",
         lamp_with(R"("values": {"lamp/bulb": {"components": {"SdEveryField": {"number": 1}}}})")}},
       "object 'lamp/bulb', component 'SdEveryField': the object has 2 components "
       "'SdEveryField': say which, 'SdEveryField[0]' to 'SdEveryField[1]'"},
      {"an index past the repeats",
       {{"scenes/bad.json",
         lamp_with(R"("values": {"lamp/bulb": {"components": {"SdEveryField[2]": {}}}})")}},
       "component 'SdEveryField[2]': the object has 2 components 'SdEveryField', so no index 2"},
      {"a bad value",
       {{"scenes/bad.json", lamp_with(R"("values": {"lamp/bulb": {"components":
             {"SdEveryField[1]": {"number": "many"}}}})")}},
       "scenes/bad.json: include 'x' of 'templates/lamp', object 'lamp/bulb', component "
       "'SdEveryField[1]', field 'number': expected an integer, got string"},
      {"a value's reference to nothing",
       {{"scenes/bad.json",
         lamp_with(R"("values": {"lamp": {"components": {"SdEveryField": {"buddy": "lamp"}}}})")}},
       "scenes/bad.json: include 'x' of 'templates/lamp', object 'lamp', component "
       "'SdEveryField', field 'buddy': missing reference 'lamp'"},
      {"an unknown field among the values",
       {{"scenes/bad.json", lamp_with(R"("values": {"lamp": {"colour": 1}})")}},
       "include 'x' of 'templates/lamp', object 'lamp', unknown field 'colour'"},
      {"values that are not keyed by paths",
       {{"scenes/bad.json", lamp_with(R"("values": [1])")}},
       "include 'x' of 'templates/lamp', field 'values': expected an object"},
      {"an unknown field of the entry",
       {{"scenes/bad.json", lamp_with(R"("colour": 1)")}},
       "scenes/bad.json: include 'x': unknown field 'colour'"},
      {"an unsafe resource path",
       {{"scenes/bad.json", scene_with(R"({"include": "../lamp", "name": "x"})")}},
       "include 'x': resource path '../lamp' must be relative to the resources root"},
      {"an include without a name",
       {{"scenes/bad.json", scene_with(R"({"include": "templates/lamp"})")}},
       "scenes/bad.json: include '[1]': 'name' must be a non-empty text"},
      {"a persistent include below the top level",
       {{"scenes/bad.json", R"({"objects": [{"name": "holder", "children": [
             {"include": "templates/lamp", "name": "x", "persistent": true}]}]})"}},
       "object 'holder/x', field 'persistent': only a top-level object can be persistent"},
      {"an include that nests too deep",
       {{"resources/templates/deep.json", deep_template(60)},
        {"scenes/bad.json", R"({"objects": [{"name": "a", "children": [{"name": "b", "children": [
             {"name": "c", "children": [{"name": "d", "children": [{"name": "e", "children": [
             {"include": "templates/deep", "name": "x"}]}]}]}]}]}]})"}},
       "include 'a/b/c/d/e/x': template 'templates/deep' nests its objects 60 levels deep, which "
       "here goes deeper than 64 levels"},
      {"includes that multiply",
       {{"resources/templates/heap.json", many_objects_template(1000)},
        {"resources/templates/heaps.json", many_includes_template("templates/heap", 16)},
        {"resources/templates/hills.json", many_includes_template("templates/heaps", 16)}},
       "resources/templates/hills.json: the templates it includes would make more than 250000 "
       "objects"},
  };
  return cases;
}

// The order in the loop is fixed: SetUp empties the folder, the case's files go in, the run is
// restarted and then the folder is loaded. Writing before SetUp would lose the case's files.
TEST_F(SceneIncludes, BadIncludesAreRefusedWithTheirMessages) {
  for (const BadInclude& c : bad_includes()) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const auto& [file, text] : c.files) write(file, text);
    restart({});
    auto report = platform::load_content(run(), dir_);
    // Looks for the message anywhere in the list, since one bad template can also bring down the
    // scene that includes it, with an error for each.
    EXPECT_THAT(report.errors, Contains(HasSubstr(c.message)));
    // A scene with a bad include is not registered even in part, while street, which uses lamp and
    // post from the same folder, must be there after each case.
    EXPECT_FALSE(run().scenes().has_scene("bad"));
    EXPECT_TRUE(run().scenes().has_scene("street"));
  }
}

}  // namespace
