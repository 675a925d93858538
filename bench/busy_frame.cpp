// A busy frame: 1,000 objects, 3,000 small components, 500 box colliders under
// the pointer router while the pointer moves (with and without a screen canvas
// of buttons over them); and lookups by tag.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"

namespace {

using platform::Object;
using platform::Run;

// A little arithmetic per frame, as a typical game component does.
class Ticker : public platform::Component {
 public:
  void frame_update() override {
    phase_ += run().delta_time() * 1.5f;
    if (phase_ > 10.0f) phase_ -= 10.0f;
    value_ = phase_ * 0.5f + value_ * 0.25f;
  }
  void pointer_over() override { ++overs_; }

 private:
  float phase_ = 0, value_ = 0;
  int overs_ = 0;
};

constexpr int objects = 1000;
constexpr int components_per_object = 3;

// Objects on a 40 x 25 grid over the camera's view; every other one carries a
// collider in place of one of its tickers.
void build(Run& run, bool colliders) {
  Object* cam = run.create_object("camera");
  cam->set_tag("MainCamera");
  cam->set_position({0, 0, -10});
  cam->add_component<platform::Camera>()->set_orthographic_size(5);
  for (int i = 0; i < objects; ++i) {
    Object* o = run.create_object("thing" + std::to_string(i));
    o->set_tag("tag" + std::to_string(i % 10));
    o->set_position({-8.5f + 0.43f * static_cast<float>(i % 40),
                     -4.5f + 0.37f * static_cast<float>(i / 40), static_cast<float>(i % 7)});
    int tickers = components_per_object;
    if (colliders && i % 2 == 0) {
      o->add_component<platform::BoxCollider>()->set_size({0.6f, 0.5f});
      --tickers;
    }
    for (int k = 0; k < tickers; ++k) o->add_component<Ticker>();
  }
  run.step();  // starts everything
}

void move_pointer(Run& run, long long frame) {
  float x = static_cast<float>((frame * 37) % 1920);
  float y = static_cast<float>((frame * 23) % 1080);
  run.input().move_pointer({x, y});
}

void BM_BusyFrame(benchmark::State& state) {
  Run run;
  build(run, true);
  long long frame = 0;
  for (auto _ : state) {
    move_pointer(run, ++frame);
    run.step();
  }
  state.counters["colliders"] = static_cast<double>(run.pointer().collider_count());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// The same frame without colliders: what the core's frame costs alone.
void BM_BusyFrameNoColliders(benchmark::State& state) {
  Run run;
  build(run, false);
  long long frame = 0;
  for (auto _ : state) {
    move_pointer(run, ++frame);
    run.step();
  }
}
BENCHMARK(BM_BusyFrameNoColliders)->Unit(benchmark::kMicrosecond);

// Input and routing alone, 500 colliders.
void BM_RouteOnly(benchmark::State& state) {
  Run run;
  build(run, true);
  long long frame = 0;
  for (auto _ : state) {
    move_pointer(run, ++frame);
    run.input().begin_frame();
    run.pointer().route();
  }
}
BENCHMARK(BM_RouteOnly)->Unit(benchmark::kMicrosecond);

// The same with a screen canvas of 20 buttons on top, as the game always has one.
void BM_RouteWithCanvas(benchmark::State& state) {
  Run run;
  build(run, true);
  Object* ui = run.create_object("canvas");
  ui->add_component<platform::Canvas>();
  for (int i = 0; i < 20; ++i) {
    Object* b = run.create_object("button" + std::to_string(i), ui);
    b->set_local_position({-900.0f + 90.0f * static_cast<float>(i), 480, 0});
    b->add_component<platform::BoxCollider>()->set_size({80, 60});
  }
  run.step();
  long long frame = 0;
  for (auto _ : state) {
    move_pointer(run, ++frame);
    run.input().begin_frame();
    run.pointer().route();
  }
}
BENCHMARK(BM_RouteWithCanvas)->Unit(benchmark::kMicrosecond);

void BM_FindWithTag(benchmark::State& state) {
  Run run;
  build(run, true);
  for (auto _ : state) benchmark::DoNotOptimize(run.find_with_tag("tag7"));
}
BENCHMARK(BM_FindWithTag);

void BM_FindAllWithTag(benchmark::State& state) {
  Run run;
  build(run, true);
  for (auto _ : state) benchmark::DoNotOptimize(run.find_all_with_tag("tag7"));
}
BENCHMARK(BM_FindAllWithTag);

}  // namespace
