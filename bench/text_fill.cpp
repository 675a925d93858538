// The start-up fill of the text table, and lookups in the filled table.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/text/Localization_dictionary.h"
#include "platform/run.h"

namespace {

// Only create_localized_text and the Count call are timed. The Run is built while the clock is
// paused, so its set-up cost stays out of the figure.
void BM_TextFill(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      platform::Run run;
      game::LocalizedTextTable& table = game::Localization_dictionary::localizedText();
      state.ResumeTiming();
      const auto result = game::Localization_dictionary::create_localized_text();
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(table.Count());
      // The clock stops before the block closes, so the destruction of the Run isn't measured
      // either.
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TextFill)->Unit(benchmark::kMicrosecond);

// The table is filled once before the loop, so the loop measures lookups alone.
void BM_TextLookup(benchmark::State& state) {
  platform::Run run;
  (void)game::Localization_dictionary::create_localized_text();
  const game::LocalizedTextTable& table = game::Localization_dictionary::localizedText();
  constexpr std::string_view keys[] = {"btn_LOAD", "diag_monggrav_b_17", "rate_no", "no_such_key",
                                       "sotano_castle_trapdoor_mechanism__add_cogs"};
  std::size_t i = 0;
  for (auto _ : state) {
    // The index wraps over the five keys, so the sixth pass (i = 5) asks for btn_LOAD again and
    // the time is a mix over the whole list.
    const game::LocalizedString* entry = table.Find(keys[i++ % std::size(keys)]);
    benchmark::DoNotOptimize(entry);
  }
}
BENCHMARK(BM_TextLookup);

void BM_TextLookupAndShow(benchmark::State& state) {
  platform::Run run;
  (void)game::Localization_dictionary::create_localized_text();
  const game::LocalizedTextTable& table = game::Localization_dictionary::localizedText();
  for (auto _ : state) {
    const game::LocalizedString* entry = table.Find("btn_LOAD");
    // The entry is dereferenced directly, so btn_LOAD must be in the filled table.
    benchmark::DoNotOptimize(entry->get_text(1));
  }
}
BENCHMARK(BM_TextLookupAndShow);

}  // namespace
