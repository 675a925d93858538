#pragma once
// Holder of the game's one text table, per run. It has no instances.
#include <string_view>

#include "engine/text/LocalizedTextTable.h"

namespace game {

class Localization_dictionary {
 public:
  Localization_dictionary() = delete;

  // The table of the current run: empty until the fill, never replaced.
  static LocalizedTextTable& localizedText();

  struct FillResult {
    bool ok = true;
    std::string_view refused_key;  // the first key the table refused, when not ok
  };
  // Adds every entry of the constant text data (built in localization/), in fill
  // order; called once by
  // the start-up. It stops at the first key the table already holds, so a
  // second fill fails at "none" and changes nothing.
  static FillResult create_localized_text();
};

}  // namespace game
