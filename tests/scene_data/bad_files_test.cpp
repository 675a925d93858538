// Bad scene data is refused whole, with a message naming the file, the object path,
// the component and the field; nothing of it reaches the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene_data/scene_data.h"
#include "scene_data/sd_components.h"
#include "support/run_fixture.h"

namespace {

using platform::SceneData;

// One input that must be refused and the message it must give. The kind comes last and has a
// default, so a row names it only when it asks for something other than a scene.
struct BadFile {
  // Shown with a failure through SCOPED_TRACE, since all rows run inside a single test.
  const char* what;
  // A std::string rather than a literal, because many rows build their text with one() or
  // nested(), or from 100000 repeated brackets.
  std::string text;
  // Looked for as a substring of the first error, so a row can leave out the path in front or the
  // JSON parser's own wording behind.
  std::string message;  // the whole first message, or a fragment of it
  // What the caller asks for, not what the text claims. The row "scene given as a template" keeps
  // the default while its text says "template", and that clash is the error. The row with two
  // roots asks for template_tree, so that the number of roots is what gets refused.
  SceneData::Kind kind = SceneData::Kind::scene;
};

// Puts the component into object "a" of a small scene the rows share. "b" has no components, for
// references that need one, and "row" has two children named "tile", so "row/tile" is ambiguous.
// The text is pasted between the list's brackets as it is, so a row can pass two components
// separated by a comma, as those that need an SdTarget on "a" do.
std::string one(const std::string& component) {
  return R"({"objects": [{"name": "a", "components": [)" + component +
         R"(]}, {"name": "b"}, {"name": "row", "children": [{"name": "tile"}, {"name": "tile"}]}]})";
}

// Builds a chain of objects, each the only child of the one before; the second loop closes what
// the first opened. Each object adds two JSON levels, itself and its children list, so depth 70
// makes 2 + 140 = 142 levels. That is below the JSON limit of 256, so the refusal comes from the
// limit of 64 on objects.
std::string nested(int depth) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s + "]}";
}

const std::vector<BadFile>& bad_files() {
  // The large integers sit on the edges of the 64-bit types: 18446744073709551615 is 2^64 - 1,
  // which read as signed would be -1, and 9223372036854775808 is 2^63, one more than a signed
  // 64-bit integer holds. In the row with control characters the raw string leaves the escapes to
  // the JSON parser, so the class name really holds a NUL, a tab and a newline, while the expected
  // message has them written out with backslashes.
  static const std::vector<BadFile> cases = {
      {"bad JSON, with its line", "{\n  \"objects\": [\n    {\"name\": \"a\",}\n  ]\n}",
       "test.json: bad JSON at line 3, column 18: "},
      {"number too large for a double", R"({"objects": [{"name": "a", "rotation": 4e4444}]})",
       "test.json: bad JSON: number overflow parsing '4e4444'"},
      {"not an object", "[1, 2]", "test.json: expected a JSON object with 'objects', got array"},
      {"unknown top-level field", R"({"objects": [], "extra": 1})",
       "test.json: unknown field 'extra'"},
      {"unknown class", one(R"({"class": "Nope"})"),
       "test.json: object 'a', component 'Nope': unknown class 'Nope'"},
      {"abstract class", one(R"({"class": "SdAbstract"})"),
       "test.json: object 'a', component 'SdAbstract': class 'SdAbstract' is abstract"},
      {"component without class", one(R"({"number": 1})"),
       "test.json: object 'a', component [0]: 'class' must be a text"},
      {"unknown field", one(R"({"class": "SdEveryField", "colour": 1})"),
       "test.json: object 'a', component 'SdEveryField', field 'colour': unknown field of "
       "SdEveryField"},
      {"wrong type", one(R"({"class": "SdEveryField", "number": "seven"})"),
       "test.json: object 'a', component 'SdEveryField', field 'number': expected an integer, got "
       "string"},
      {"wrong type inside a record", one(R"({"class": "SdEveryField", "spots": [{"at": "x"}]})"),
       "test.json: object 'a', component 'SdEveryField', field 'spots': [0]: at: expected a "
       "vector"},
      {"unknown enum value", one(R"({"class": "SdEveryField", "mood": "happy"})"),
       "field 'mood': unknown value 'happy' (one of: calm, angry, sleepy)"},
      {"enabled not a bool", one(R"({"class": "SdTarget", "enabled": 1})"),
       "test.json: object 'a', component 'SdTarget', field 'enabled': expected true or false"},
      {"missing reference", one(R"({"class": "SdEveryField", "buddy": "a/ghost"})"),
       "test.json: object 'a', component 'SdEveryField', field 'buddy': missing reference "
       "'a/ghost'"},
      {"component reference to an object without it",
       one(R"({"class": "SdEveryField", "target": "b"})"),
       "field 'target': reference 'b': the object has no component of the referenced type"},
      {"duplicate sibling name on a reference's path",
       one(R"({"class": "SdEveryField", "buddy": "row/tile"})"),
       "field 'buddy': reference 'row/tile' is ambiguous"},
      {"absolute resource path", one(R"({"class": "SdEveryField", "prefab": "/etc/passwd"})"),
       "field 'prefab': resource path '/etc/passwd' must be relative to the resources root"},
      {"resource path with ..", one(R"({"class": "SdEveryField", "prefab": "a/../../b"})"),
       "field 'prefab': resource path 'a/../../b' must be relative"},
      {"operation on an unknown class",
       one(R"({"class": "SdEveryField", "actions": [{"target": "b", "component": "Ghost",
             "operation": "poke"}]})"),
       "field 'actions': [0]: unknown class 'Ghost'"},
      {"unknown operation",
       one(R"({"class": "SdEveryField", "actions": [{"target": "a", "component": "SdEveryField",
             "operation": "jump"}]})"),
       "field 'actions': [0]: class 'SdEveryField' has no operation 'jump'"},
      {"argument of the wrong kind",
       one(R"({"class": "SdTarget"}, {"class": "SdEveryField", "actions": [{"target": "a",
             "component": "SdTarget", "operation": "count", "argument": "four"}]})"),
       "field 'actions': [0]: operation 'count' takes an integer, got string"},
      {"argument to an operation that takes none",
       one(R"({"class": "SdTarget"}, {"class": "SdEveryField", "actions": [{"target": "a",
             "component": "SdTarget", "operation": "poke", "argument": 1}]})"),
       "field 'actions': [0]: operation 'poke' takes no argument"},
      {"operation target without that component",
       one(R"({"class": "SdEveryField", "actions": [{"target": "b", "component": "SdTarget",
             "operation": "poke"}]})"),
       "field 'actions': [0]: reference 'b': the object has no component 'SdTarget'"},
      {"object argument that is missing",
       one(R"({"class": "SdTarget"}, {"class": "SdEveryField", "actions": [{"target": "a",
             "component": "SdTarget", "operation": "point", "argument": "nowhere"}]})"),
       "field 'actions': [0]: missing reference 'nowhere'"},
      {"object without a name", R"({"objects": [{"tag": "x"}]})",
       "test.json: object '[0]': 'name' must be a non-empty text"},
      {"name with a slash", R"({"objects": [{"name": "a/b"}]})", "name 'a/b' must not contain '/'"},
      {"unknown object field", R"({"objects": [{"name": "a", "colour": 1}]})",
       "test.json: object 'a': unknown field 'colour'"},
      {"unknown layer", R"({"objects": [{"name": "a", "layer": "Sky"}]})",
       "test.json: object 'a', field 'layer': unknown layer 'Sky'"},
      {"position of the wrong type", R"({"objects": [{"name": "a", "position": "here"}]})",
       "test.json: object 'a', field 'position': expected a vector [x, y, z], got string"},
      {"persistent child", R"({"objects": [{"name": "a", "children": [{"name": "b",
             "persistent": true}]}]})",
       "object 'a/b', field 'persistent': only a top-level object can be persistent"},
      {"template with two roots", R"({"kind": "template", "objects": [{"name": "a"},
             {"name": "b"}]})",
       "test.json: a template has exactly one top-level object, found 2",
       SceneData::Kind::template_tree},
      {"scene given as a template", R"({"kind": "template", "objects": []})",
       "test.json: 'kind' must be \"scene\""},
      {"nesting too deep", nested(70), "objects nested deeper than 64 levels"},
      {"lists nested deeper than any content needs",
       std::string(100000, '[') + std::string(100000, ']'),
       "test.json: bad JSON at line 1, column 257: lists and objects nested deeper than 256 "
       "levels"},
      {"an integer above 2^63, which must not wrap to -1",
       one(R"({"class": "SdEveryField", "number": 18446744073709551615})"),
       "field 'number': integer out of range"},
      {"a layer above 2^63", R"({"objects": [{"name": "a", "layer": 18446744073709551615}]})",
       "test.json: object 'a', field 'layer': layer number out of range 0..31"},
      {"an integer of 2^63", one(R"({"class": "SdEveryField", "number": 9223372036854775808})"),
       "field 'number': integer out of range"},
      {"a whole number beyond an int", one(R"({"class": "SdEveryField", "numbers": [1, -3e10]})"),
       "field 'numbers': [1]: integer out of range"},
      {"an operation's integer above 2^63",
       one(R"({"class": "SdTarget"}, {"class": "SdEveryField", "actions": [{"target": "a",
             "component": "SdTarget", "operation": "count", "argument": 18446744073709551615}]})"),
       "field 'actions': [0]: operation 'count' takes an integer, got number"},
      {"control characters and a NUL in a name, shown escaped",
       one(R"({"class": "Bad\u0000Na\tme\n"})"),
       "test.json: object 'a', component 'Bad\\0Na\\tme\\n': unknown class 'Bad\\0Na\\tme\\n'"},
      {"buttons clicking each other",
       R"({"objects": [
           {"name": "a", "components": [{"class": "OperationListButton", "on_click": [
              {"target": "b", "component": "OperationListButton", "operation": "click"}]}]},
           {"name": "b", "components": [{"class": "OperationListButton", "on_click": [
              {"target": "c", "component": "OperationListButton", "operation": "click"}]}]},
           {"name": "c", "components": [{"class": "SdTarget"}, {"class": "OperationListButton",
              "on_click": [{"target": "c", "component": "SdTarget", "operation": "poke"},
                           {"target": "a", "component": "OperationListButton",
                            "operation": "click"}]}]}]})",
       "test.json: object 'a', component 'OperationListButton', field 'on_click': clicks call "
       "each other in a loop: 'a' -> 'b' -> 'c' -> 'a'"},
      {"a button clicking itself",
       R"({"objects": [{"name": "row", "children": [{"name": "knob", "components": [
           {"class": "OperationListButton", "on_click": [
              {"target": "row/knob", "component": "OperationListButton", "operation": "click"}]}
           ]}]}]})",
       "test.json: object 'row/knob', component 'OperationListButton', field 'on_click': clicks "
       "call each other in a loop: 'row/knob' -> 'row/knob'"},
  };
  // The table is static, so it is built on the first call and the returned reference stays valid.
  return cases;
}

class BadFiles : public testkit::RunTest {};

// Each row starts with an empty error list, so no message can carry over from the row before.
TEST_F(BadFiles, EachIsRefusedWholeWithItsMessage) {
  for (const BadFile& c : bad_files()) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    auto data = SceneData::parse_text("test.json", c.text, c.kind, errors);
    EXPECT_FALSE(data);
    // Has to stop the test, because front() on an empty vector is undefined; the rows after it are
    // then not tried. The other checks in the loop let it go on.
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared; a row may cause more.
    EXPECT_THAT(errors.front(), ::testing::HasSubstr(c.message));
  }
  // Checked once after all the rows: a single object or trace line left by any of them would fail
  // here.
  EXPECT_EQ(run().object_count(), 0u);
  EXPECT_TRUE(log().trace_lines().empty());
}

TEST_F(BadFiles, MessagesShortenLongUserTexts) {
  // 1 << 20 is 1048576, the byte count the message must end with.
  const std::string name(1 << 20, 'x');
  std::vector<std::string> errors;
  auto data = SceneData::parse_text("test.json", one(R"({"class": ")" + name + R"("})"),
                                    SceneData::Kind::scene, errors);
  EXPECT_FALSE(data);
  // The one unknown class must give one error, with no others following from it.
  ASSERT_EQ(errors.size(), 1u);
  // The limit covers the whole message, path included, though the name alone is over a million
  // bytes. The message keeps the start of the name and puts "..." and the full length in place of
  // the rest.
  EXPECT_LT(errors[0].size(), 300u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("unknown class 'xxxxxxxx"));
  EXPECT_THAT(errors[0], ::testing::EndsWith("...' (1048576 bytes)"));
}

// One component has two faults of different kinds: a text where an integer belongs, and a
// reference to "ghost", which is not among the objects one() makes. Finding the first must not
// keep the second from being looked for.
TEST_F(BadFiles, EveryFaultOfAFileIsReportedNotJustTheFirst) {
  std::vector<std::string> errors;
  auto data = SceneData::parse_text(
      "room.json", one(R"({"class": "SdEveryField", "number": "x", "buddy": "ghost"})"),
      SceneData::Kind::scene, errors);
  EXPECT_FALSE(data);
  // ElementsAre wants exactly these two errors in this order, the wrong type before the missing
  // reference.
  EXPECT_THAT(errors, ::testing::ElementsAre(::testing::HasSubstr("field 'number'"),
                                             ::testing::HasSubstr("missing reference 'ghost'")));
}

}  // namespace
