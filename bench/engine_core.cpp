// The engine core's own costs: a shown-text lookup through root (selected
// language, fallback, first letter), and a save of the six slots.
#include <benchmark/benchmark.h>

#include "engine/root/root.h"
#include "engine/saves/save_file.h"
#include "engine/saves/saveload_bh.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/run.h"

namespace {

void BM_RootTextLookup(benchmark::State& state) {
  platform::Run run;
  (void)game::Localization_dictionary::create_localized_text();
  auto keys = game::Localization_dictionary::localizedText().Keys();
  game::root::state().language_selected = 2;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::root::get_localized_text(keys[i]));
    i = (i + 97) % keys.size();
  }
}
BENCHMARK(BM_RootTextLookup);

// Six slots of a game well into the story.
void fill_slots() {
  auto& s = game::saveload_bh::state();
  s.savedGames.assign(6, game::Game());
  for (game::Game& g : s.savedGames) {
    for (int e = 0; e < 120; ++e) g.add_event("story_event_" + std::to_string(e));
    for (int i = 0; i < 25; ++i) g.add_item("item_" + std::to_string(i), 1 + i % 3);
    for (int v = 0; v < 60; ++v) g.AddVariable("line_key_" + std::to_string(v));
    g.pantalla_actual = "town_square";
    g.save_date();
  }
}

void BM_SaveSixSlots(benchmark::State& state) {
  platform::Run run;  // files in memory: the encoding and the write call
  fill_slots();
  for (auto _ : state) benchmark::DoNotOptimize(game::saveload_bh::Save());
}
BENCHMARK(BM_SaveSixSlots)->Unit(benchmark::kMicrosecond);

void BM_LoadSixSlots(benchmark::State& state) {
  platform::Run run;
  fill_slots();
  game::saveload_bh::Save();
  for (auto _ : state) {
    game::saveload_bh::Load();
    benchmark::DoNotOptimize(game::saveload_bh::state().savedGames.size());
  }
}
BENCHMARK(BM_LoadSixSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
