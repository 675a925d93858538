/*
 * Keeps the text table in the current run's state, so separate runs do not share entries.
 */
#include "engine/text/Localization_dictionary.h"

#include "platform/run.h"

namespace game {

namespace {
struct TextTableState {
  LocalizedTextTable table;
};
}  // namespace

LocalizedTextTable& Localization_dictionary::localizedText() {
  return platform::Run::current().state<TextTableState>().table;
}

}  // namespace game
