/*
 * Requires `indx_voice` to index the text table: with 10 texts, 0 to 9 pass.
 */
#include "scene_objects/lint/frontend_lint_rules.h"

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> frontend_lint_rules(int text_keys) {
  return {lint::int_field_in_range({"voice_check_manager"}, "indx_voice", 0, text_keys - 1, 0)};
}

}  // namespace game
