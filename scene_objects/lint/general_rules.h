#pragma once
// The rules a scene's content turns on: each names the class (and, when only
// one placement is meant, the object) it checks.
#include <string>
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game::lint {

// Every component of `class_name`, or only the one on `object` (which must
// then be in the scene).
struct target {
  std::string class_name;
  std::string object{};
};

// A list field that must hold at least one entry, for `reason`.
rule list_not_empty(target where, std::string field, std::string reason);
// A line list a script waits on: an empty one never ends, so the script hangs.
rule lines_waited_on(target where, std::string field);
// A list whose first entry is replaced or compared: it needs one, and a text.
rule first_entry_present(target where, std::string field);
// Reference fields that must be set (a path, or a list of paths, none empty).
rule references_set(target where, std::vector<std::string> fields);
// A class that is for trying things out and never ships in a scene.
rule never_shipped(std::string class_name, std::string reason);
// A text or flag field with a required value; `if_absent` is the class's default.
rule text_field_is(target where, std::string field, std::string expected, std::string if_absent);
rule flag_field_is(target where, std::string field, bool expected, bool if_absent);
// A whole-number field that must lie in min..max; `if_absent` is the class's default.
rule int_field_in_range(target where, std::string field, long long min, long long max,
                        long long if_absent);
// The animator the component's `animator_field` points at (or, when empty,
// the animator on its own object) has clip events calling each operation.
rule animation_events(target where, std::string animator_field,
                      std::vector<std::string> operations);

// The rules every scene gets.
std::vector<rule> general_rules();

}  // namespace game::lint
