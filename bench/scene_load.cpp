// Loading a 2,000-object scene file: parsing, the full check and the build; and
// tearing flat scenes of 8k to 100k objects down at a scene change.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/run.h"
#include "platform/physics/box_collider.h"
#include "platform/scene_data/scene_data.h"

namespace {

// 200 rooms of a parent and 9 children; every object has a collider, every child a
// text, and every room a button whose bound operations reach into the room.
std::string scene_text() {
  std::string s = R"({"objects": [)";
  for (int room = 0; room < 200; ++room) {
    std::string r = "room" + std::to_string(room);
    if (room) s += ",";
    s += R"({"name": ")" + r + R"(", "position": [)" + std::to_string(room) + R"(, 0, 0],
      "components": [{"class": "BoxCollider", "size": [2, 2]},
        {"class": "OperationListButton", "on_click": [
          {"target": ")" +
         r + R"(/item3", "component": "UiText", "operation": "set_text",
           "argument": "open"},
          {"target": ")" +
         r + R"(/item7", "component": "UiText", "operation": "set_text",
           "argument": "shut"}]}],
      "children": [)";
    for (int i = 0; i < 9; ++i) {
      if (i) s += ",";
      s += R"({"name": "item)" + std::to_string(i) + R"(", "tag": "Item", "position": [)" +
           std::to_string(i * 0.5) + R"(, 1], "components": [{"class": "BoxCollider",
          "offset": [0.1, 0], "size": [0.5, 0.5]}, {"class": "UiText", "text": "item",
          "font_size": 20}]})";
    }
    s += "]}";
  }
  return s + "]}";
}

std::shared_ptr<const platform::SceneData> parse(const std::string& text) {
  std::vector<std::string> errors;
  return platform::SceneData::parse_text("bench.json", text, platform::SceneData::Kind::scene,
                                         errors);
}

void BM_CheckSceneFile(benchmark::State& state) {
  const std::string text = scene_text();
  for (auto _ : state) {
    auto data = parse(text);
    if (!data || data->object_count() != 2000) state.SkipWithError("the scene was refused");
    benchmark::DoNotOptimize(data);
  }
}
// Done once per file when the content folder loads: parse and the full check.
BENCHMARK(BM_CheckSceneFile)->Unit(benchmark::kMillisecond);

// Done at each activation of the scene: the build of the checked data, with hooks.
void BM_BuildScene(benchmark::State& state) {
  auto data = parse(scene_text());
  if (!data) {
    state.SkipWithError("the scene was refused");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<platform::Run>();
    state.ResumeTiming();
    auto roots = data->build(*run);
    benchmark::DoNotOptimize(roots);
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

// Both: from the file's text to the built objects with their hooks.
void BM_LoadSceneFile(benchmark::State& state) {
  const std::string text = scene_text();
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<platform::Run>();
    state.ResumeTiming();
    auto data = parse(text);
    if (!data) {
      state.SkipWithError("the scene was refused");
      break;
    }
    auto roots = data->build(*run);
    benchmark::DoNotOptimize(roots);
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

// A scene change out of a flat scene: every object goes, each with its collider's
// hooks. The time should grow with the count, not with its square.
void BM_TearDownFlatScene(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<platform::Run>();
    run->scenes().register_scene("next", [](platform::Run&) {});
    {
      platform::Run::BuildScope scope(*run);
      for (int i = 0; i < count; ++i)
        run->create_object("thing" + std::to_string(i))->add_component<platform::BoxCollider>();
    }
    run->step();
    run->scenes().load("next");
    state.ResumeTiming();
    while (run->scenes().active_scene_name() != "next") run->step();
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_TearDownFlatScene)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
