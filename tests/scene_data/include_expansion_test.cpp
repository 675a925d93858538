// A file's includes written out as plain objects hold what the loader builds of
// the same file: the same objects, components and values, and references that
// resolve to the same objects; a bad include is refused with the loader's message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/scene_data/content_folder.h"
#include "platform/scene_data/include_expansion.h"
#include "platform/scene_data/scene_data.h"
#include "scene_data/sd_components.h"
#include "support/run_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::ExpandedComponent;
using platform::ExpandedFile;
using platform::ExpandedObject;
using platform::Object;
using sdtest::SdEveryField;
using ::testing::Contains;
using ::testing::HasSubstr;

// Its own references point inside it; the bulb has one class twice.
const char* kLamp = R"({"kind": "template", "objects": [
  {"name": "lamp", "position": [0, 2], "components": [
     {"class": "SdEveryField", "number": 1, "label": "lamp", "buddy": "lamp/bulb",
      "target": "lamp/bulb", "offset": {"x": 1, "y": 2}}],
   "children": [
     {"name": "bulb", "position": [0, 1], "components": [
        {"class": "SdTarget"}, {"class": "SdEveryField", "number": 10},
        {"class": "SdEveryField", "number": 20}]}]}]})";

// A template including another, with values of its own (one a reference in its paths).
const char* kPost = R"({"kind": "template", "objects": [
  {"name": "post", "components": [{"class": "SdEveryField", "label": "post",
                                   "buddy": "post/light/bulb"}],
   "children": [
     {"include": "templates/lamp", "name": "light", "position": [0, 3],
      "values": {"lamp": {"components": {"SdEveryField": {"label": "post lamp",
                                                          "buddy": "post"}}}}}]}]})";

// Two instances of templates/post, each with a lamp nested in it. The keys under "values" are
// paths in the template, starting at post, not at the instance's name west; the references written
// inside the values, such as "sign" and "west", start at the scene's top-level objects. West's
// lamp thus mixes fields of three files: number from lamp.json, label from post.json and target
// from here. Its offset is merged by member: {"x": 1, "y": 2} with {"y": 5} gives x 1 and y 5.
const char* kStreet = R"({"objects": [
  {"name": "sign", "components": [
     {"class": "SdTarget"},
     {"class": "SdEveryField", "buddy": "east/light/bulb", "target": "west/light/bulb"}]},
  {"include": "templates/post", "name": "west", "position": [-4, 0],
   "values": {
     "post": {"components": {"SdEveryField": {"number": 7, "target": "sign"}}},
     "post/light": {"components": {"SdEveryField": {"target": "east/light/bulb",
                                                    "offset": {"y": 5}}}},
     "post/light/bulb": {"active": false,
                         "components": {"SdEveryField[1]": {"number": 21, "buddy": "west"}}}
   }},
  {"include": "templates/post", "name": "east", "position": [4, 0], "tag": "Finish",
   "components": [{"class": "SdTarget"}],
   "children": [{"name": "flag"}]}]})";

// Runs the same scene through two paths and compares them: load_content builds live objects from
// the folder on disk, and expand_includes turns the same text into plain data. The expansion takes
// its templates from the load's report, so a test must load first and keep the report while it
// expands.
class IncludeExpansion : public testkit::RunTest {
 protected:
  // Written from the constants above, because the tests parse kStreet again for the expansion; the
  // file and the parsed text must be the same for the comparison to mean anything.
  void SetUp() override {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "include_expansion" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    write("content.json", R"({"first_scene": "street"})");
    write("resources/templates/lamp.json", kLamp);
    write("resources/templates/post.json", kPost);
    write("scenes/street.json", kStreet);
  }
  // Makes the folders on the way, so SetUp need not create dir_ after removing it. Writing to a
  // path again replaces the file, which the loop over bad scenes relies on.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
  }
  fs::path dir_;
};

// The path of the object a reference field names, as the expansion resolves it.
std::string referenced(const ExpandedFile& file, const ExpandedComponent& c, const char* field) {
  const json& entry = *c.entry;
  // A field that is not written gives the empty text, the same text expect_same uses for a null
  // reference on the built component.
  if (!entry.contains(field)) return "";
  // The scope is asked for by field, not by component: values from an including file can replace
  // one reference of a component and leave its neighbour as the template wrote it. In west's lamp,
  // buddy "post" starts in post.json and target "east/light/bulb" in the scene.
  const ExpandedObject* o = file.resolve(c.scope_of(field), entry[field].get<std::string>());
  // A reference that is written but resolves to nothing must not look like an absent one. "(none)"
  // differs from the empty text of a null reference, so the comparison fails instead of passing.
  return o ? o->path : "(none)";
}

// Walks the expanded tree and the built one together, by position, so the order of components and
// children is compared as well. A failed ASSERT returns from this call only, and the callers go on
// with the next sibling; the nested traces then show the chain of paths down to the object that
// differs.
void expect_same(const ExpandedFile& file, const ExpandedObject& x, const Object& o) {
  SCOPED_TRACE(x.path);
  EXPECT_EQ(x.path, o.path());
  // The expansion holds only what the files write, while a built object has a value for
  // everything. The fallbacks here and below must therefore equal the defaults of the engine and
  // of SdEveryField: active, "Untagged", 0 and empty text.
  EXPECT_EQ(x.fields->value("active", true), o.active_self());
  EXPECT_EQ(x.fields->value("tag", std::string("Untagged")), o.tag());
  // Stops before the loop, which indexes both lists with one counter.
  ASSERT_EQ(x.components.size(), o.components().size());
  for (std::size_t i = 0; i < x.components.size(); ++i) {
    const ExpandedComponent& c = x.components[i];
    EXPECT_EQ(c.class_name(), o.components()[i]->class_info().name);
    // SdEveryField is the class with fields to compare; a component of another class, such as
    // SdTarget, is checked by class name and position alone.
    auto* f = dynamic_cast<const SdEveryField*>(o.components()[i]);
    if (!f) continue;
    const json& e = *c.entry;
    EXPECT_EQ(e.value("number", 0), f->number);
    EXPECT_EQ(e.value("label", std::string()), f->label);
    // An absent offset becomes an empty object, so x and y both fall back to 0; one that writes a
    // single member gets 0 for the other.
    const json offset = e.value("offset", json::object());
    EXPECT_EQ(offset.value("x", 0.0f), f->offset.x);
    EXPECT_EQ(offset.value("y", 0.0f), f->offset.y);
    EXPECT_EQ(referenced(file, c, "buddy"), f->buddy ? f->buddy->path() : "");
    // The built field refers to a component, the expansion resolves to an object. The path of the
    // component's object is what the two have in common.
    EXPECT_EQ(referenced(file, c, "target"), f->target ? f->target->object().path() : "");
  }
  // The built side reports its count as a signed number, hence the cast. The check must stop a
  // mismatch, as the loop below asks o for a child at each index of x.
  ASSERT_EQ(x.children.size(), static_cast<std::size_t>(o.child_count()));
  for (std::size_t i = 0; i < x.children.size(); ++i) expect_same(file, x.children[i], *o.child(i));
}

TEST_F(IncludeExpansion, HoldsWhatTheLoaderBuilds) {
  auto report = platform::load_content(run(), dir_);
  ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  run().scenes().load("street");
  frames(2);
  // Takes the list under "objects", not the whole file; the name is passed along because errors
  // and the file fields are expressed with it.
  ExpandedFile file = platform::expand_includes(
      "scenes/street.json", json::parse(kStreet)["objects"], report.template_set.get());
  ASSERT_TRUE(file.errors.empty()) << ::testing::PrintToString(file.errors);
  // Three for sign, west and east: an include stands for one object, the template's root under the
  // entry's name.
  ASSERT_EQ(file.objects.size(), 3u);
  for (const ExpandedObject& top : file.objects) {
    const Object* built = run().find(top.name);
    ASSERT_TRUE(built) << top.name;
    expect_same(file, top, *built);
  }
  // Each object and component knows the file that writes it.
  const ExpandedObject* west_light = file.find("west/light");
  ASSERT_TRUE(west_light);
  // The lamp's object counts as lamp.json's, although post.json holds the include entry that puts
  // it there and gives it a new name.
  EXPECT_EQ(west_light->file, "resources/templates/lamp.json");
  EXPECT_EQ(file.find("west")->components[0].file, "resources/templates/post.json");
  // Index 0 is the component from post.json; the one the scene's entry adds follows it at index 1
  // and belongs to the scene.
  EXPECT_EQ(file.find("east")->components[1].file, "scenes/street.json");
  EXPECT_EQ(file.find("east/flag")->file, "scenes/street.json");
}

// Checks the written-out form itself, where the test above compares it with built objects.
// scenes/x.json is not on disk: the entry goes straight to the expansion, and the load is needed
// just for the template set.
TEST_F(IncludeExpansion, GivesPlainObjectsWithTheValuesSet) {
  auto report = platform::load_content(run(), dir_);
  ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  // The entry's position replaces the root's [0, 2]. SdEveryField[0] counts within its class: the
  // bulb's components are SdTarget, number 10 and number 20, so [0] is the second of them and 10
  // becomes 11.
  const json objects = json::parse(R"([
    {"include": "templates/lamp", "name": "l1", "position": [5, 0],
     "values": {"lamp/bulb": {"active": false,
                              "components": {"SdEveryField[0]": {"number": 11}}},
                "lamp": {"components": {"SdEveryField": {"offset": {"y": 5}}}}},
     "children": [{"name": "shade"}]}])");
  ExpandedFile file =
      platform::expand_includes("scenes/x.json", objects, report.template_set.get());
  ASSERT_TRUE(file.errors.empty()) << ::testing::PrintToString(file.errors);
  // JSON objects compare without regard to the order of keys, lists with it: shade must come after
  // the template's bulb. Neither "include" nor "values" may remain. References stay as the
  // template wrote them, "lamp/bulb" although the object is now l1, so the plain form needs the
  // scopes checked below to resolve them.
  EXPECT_EQ(file.to_json(), json::parse(R"([
    {"name": "l1", "position": [5, 0],
     "components": [{"class": "SdEveryField", "number": 1, "label": "lamp", "buddy": "lamp/bulb",
                     "target": "lamp/bulb", "offset": {"x": 1, "y": 5}}],
     "children": [
       {"name": "bulb", "position": [0, 1], "active": false,
        "components": [{"class": "SdTarget"}, {"class": "SdEveryField", "number": 11},
                       {"class": "SdEveryField", "number": 20}]},
       {"name": "shade"}]}])"));

  // The template's paths start at its root's own name and stay inside the instance.
  const ExpandedComponent& lamp = file.objects[0].components[0];
  // In the scope of lamp.json the root is still called lamp, so the path leads to the object that
  // the file knows as l1/bulb.
  EXPECT_EQ(file.resolve(lamp.scope_of("buddy"), "lamp/bulb"), file.find("l1/bulb"));
  EXPECT_EQ(file.resolve(lamp.scope_of("buddy"), "l1/bulb"), nullptr);
  // An empty scope means the top level of the expanded file, where the instance's name holds and
  // the template's root name does not.
  EXPECT_EQ(file.resolve({}, "l1/bulb"), file.find("l1/bulb"));
  EXPECT_EQ(file.resolve({}, "lamp/bulb"), nullptr);
}

// The plain object in front puts the entry at index 1, which is the [1] in the message about an
// include without a name.
std::string scene_with(const std::string& entry) {
  return R"({"objects": [{"name": "holder"}, )" + entry + "]}";
}

// The members are pasted in after a comma, so the text must hold at least one member and no comma
// at its end.
std::string lamp_with(const std::string& members) {
  return scene_with(R"({"include": "templates/lamp", "name": "x", )" + members + "}");
}

// A template whose objects nest `levels` deep.
std::string deep_template(int levels) {
  // Each pass of the first loop opens an object and its list of children, and the second loop
  // closes as many; the innermost object has an empty list. For 1 level the result is a single d.
  std::string s = R"({"kind": "template", "objects": [)";
  for (int i = 0; i < levels; ++i) s += R"({"name": "d", "children": [)";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s + "]}";
}

// Joins copies with commas, none before the first; a count of 0 gives an empty text, which is
// still valid between two brackets.
std::string list_of(int count, const std::string& entry) {
  std::string s;
  for (int i = 0; i < count; ++i) s += (i ? "," : "") + entry;
  return s;
}

// Feeds one bad scene at a time to the loader and to the expansion and expects the same message
// from both. A change to the wording in one of them has to be made in the other.
TEST_F(IncludeExpansion, RefusesBadIncludesAsTheLoaderDoes) {
  struct Case {
    const char* what;
    std::string scene;
    std::string message;
  } cases[] = {
      {"unknown template", scene_with(R"({"include": "templates/nope", "name": "x"})"),
       "scenes/bad.json: include 'x': unknown template 'templates/nope'"},
      {"an object the template lacks", lamp_with(R"("values": {"lamp/ghost": {"active": false}})"),
       "include 'x' of 'templates/lamp', object 'lamp/ghost': the template has no such object"},
      {"a path that does not start at the template's root",
       lamp_with(R"("values": {"bulb": {"active": false}})"), "(its paths start with 'lamp')"},
      {"a component the object lacks",
       lamp_with(R"("values": {"lamp": {"components": {"SdTarget": {}}}})"),
       "object 'lamp', component 'SdTarget': the object has no component 'SdTarget'"},
      {"a repeated class without its index",
       lamp_with(R"("values": {"lamp/bulb": {"components": {"SdEveryField": {"number": 1}}}})"),
       "say which, 'SdEveryField[0]' to 'SdEveryField[1]'"},
      {"an index past the repeats",
       lamp_with(R"("values": {"lamp/bulb": {"components": {"SdEveryField[2]": {}}}})"),
       "the object has 2 components 'SdEveryField', so no index 2"},
      {"a class among the values' fields",
       lamp_with(R"("values": {"lamp": {"components": {"SdEveryField": {"class": "SdTarget"}}}})"),
       "field 'class': the class is the key and cannot be changed"},
      {"an unknown field among the values", lamp_with(R"("values": {"lamp": {"colour": 1}})"),
       "object 'lamp', unknown field 'colour'"},
      {"values that are not keyed by paths", lamp_with(R"("values": [1])"),
       "field 'values': expected an object"},
      {"an unknown field of the entry", lamp_with(R"("colour": 1)"),
       "scenes/bad.json: include 'x': unknown field 'colour'"},
      {"an unsafe resource path", scene_with(R"({"include": "../lamp", "name": "x"})"),
       "resource path '../lamp' must be relative to the resources root"},
      {"an include without a name", scene_with(R"({"include": "templates/lamp"})"),
       "scenes/bad.json: include '[1]': 'name' must be a non-empty text"},
      {"an include that nests too deep",
       R"({"objects": [{"name": "a", "children": [{"name": "b", "children": [{"name": "c",
           "children": [{"name": "d", "children": [{"name": "e", "children": [
           {"include": "templates/deep", "name": "x"}]}]}]}]}]}]})",
       "include 'a/b/c/d/e/x': template 'templates/deep' nests its objects 60 levels deep"},
      {"includes that multiply",
       R"({"objects": [)" + list_of(16, R"({"include": "templates/heaps", "name": "h"})") + "]}",
       "scenes/bad.json: the templates it includes would make more than 250000 objects"},
  };
  // These three load without complaint by themselves; a scene that includes them breaks the limit.
  // Deep has 60 levels, and under the five holders a to e it reaches 5 + 60 = 65.
  write("resources/templates/deep.json", deep_template(60));
  // A root and 999 children make 1000 objects. One heaps is then 1 + 16 * 1000 = 16001, and the
  // scene's 16 of them make 256016, over the limit of 250000; 15 would still fit with 240015.
  write("resources/templates/heap.json",
        R"({"kind": "template", "objects": [{"name": "heap", "children": [)" +
            list_of(999, R"({"name": "o"})") + "]}]}");
  write("resources/templates/heaps.json",
        R"({"kind": "template", "objects": [{"name": "heaps", "children": [)" +
            list_of(16, R"({"include": "templates/heap", "name": "h"})") + "]}]}");
  // SetUp is not repeated here: a case changes nothing but scenes/bad.json, and the next one
  // overwrites it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("scenes/bad.json", c.scene);
    restart({});
    auto report = platform::load_content(run(), dir_);
    ASSERT_THAT(report.errors, Contains(HasSubstr(c.message)));
    // Uses the template set of the very load that reported the errors, so both sides see the same
    // templates.
    ExpandedFile file = platform::expand_includes(
        "scenes/bad.json", json::parse(c.scene)["objects"], report.template_set.get());
    EXPECT_THAT(file.errors, Contains(HasSubstr(c.message)));
    // Each error of the expansion must appear word for word in the load's report. The reverse is
    // not asked, as the loader may report more.
    for (const std::string& e : file.errors) EXPECT_THAT(report.errors, Contains(e));
    // One bad include leaves no objects at all, not even the good holder beside it, so a caller
    // cannot take a partial result for the whole file.
    EXPECT_TRUE(file.objects.empty());
  }
}

}  // namespace
