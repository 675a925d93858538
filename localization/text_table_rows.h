#pragma once
// The game's texts as constant data, generated at build time from
// localization/text_table.tsv; rows are in fill order.
#include <span>
#include <string_view>

#include "engine/text/LocalizedString.h"

namespace game {

struct TextTableRow {
  std::string_view key;
  std::string_view actor;
  LocalizedString::Texts text;
};

std::span<const TextTableRow> text_table_rows();

}  // namespace game
