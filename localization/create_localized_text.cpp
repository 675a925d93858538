// The fill of the text table from the constant data generated at build time.
#include "engine/text/Localization_dictionary.h"
#include "localization/text_table_rows.h"

namespace game {

Localization_dictionary::FillResult Localization_dictionary::create_localized_text() {
  LocalizedTextTable& table = localizedText();
  const auto rows = text_table_rows();
  if (table.Count() == 0) table.reserve(rows.size());
  for (const TextTableRow& row : rows) {
    if (!table.Add(row.key, LocalizedString(row.actor, row.text))) return {false, row.key};
  }
  return {};
}

}  // namespace game
