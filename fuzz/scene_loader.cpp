// Scene data from arbitrary bytes: either refused with messages or built, never a crash.
// Two fixed templates, one including the other, give includes something to find.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/run.h"
#include "platform/scene_data/scene_data.h"

namespace {

// The button's operation names bulb by path, and bulb carries two UiText components, so the lookup
// by class meets a duplicate.
constexpr std::string_view kLamp = R"({"kind": "template", "objects": [
  {"name": "lamp", "components": [
     {"class": "OperationListButton", "on_click": [
        {"target": "lamp/bulb", "component": "UiText", "operation": "set_text", "argument": "on"}]},
     {"class": "BoxCollider", "size": [1, 1]}],
   "children": [{"name": "bulb", "components": [{"class": "UiText"}, {"class": "UiText"}]}]}]})";

// The override is keyed by lamp/bulb, the path inside the included template, although this copy is
// named light.
constexpr std::string_view kPost = R"({"kind": "template", "objects": [
  {"name": "post", "children": [
     {"include": "lamp", "name": "light", "values": {"lamp/bulb": {"active": false}}}]}]})";

// Parsed on the first call and shared by later inputs, which keeps the cost of each input to its
// own text.
platform::TemplateSet& templates() {
  static platform::TemplateSet set = [] {
    platform::TemplateSet s;
    std::vector<std::string> errors;
    platform::Run run;
    // lamp goes in first because post includes it and is parsed against the same set.
    s.add("lamp",
          platform::SceneData::parse_text(
              "lamp.json", kLamp, platform::SceneData::Kind::template_tree, errors, &run, &s));
    s.add("post",
          platform::SceneData::parse_text(
              "post.json", kPost, platform::SceneData::Kind::template_tree, errors, &run, &s));
    if (!errors.empty()) __builtin_trap();  // the fixed templates must load
    return s;
  }();
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::TemplateSet& set = templates();
  // A new Run for each input, so scenes and objects from one do not carry over to the next.
  platform::Run run;
  for (auto kind : {platform::SceneData::Kind::scene, platform::SceneData::Kind::template_tree}) {
    std::vector<std::string> errors;
    auto data = platform::SceneData::parse_text("fuzz.json", text, kind, errors, nullptr, &set);
    // Refusal is a valid outcome, so the messages are not looked at.
    if (!data) continue;
    if (kind == platform::SceneData::Kind::scene) {
      data->register_scene(run, "fuzz");
      run.scenes().load("fuzz");
    } else {
      data->register_template(run, "fuzz");
      run.scenes().instantiate("fuzz");
    }
    // Running frames reaches the code that acts only after loading.
    run.run_frames(3);
  }
  return 0;
}
