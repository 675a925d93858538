/*
 * Builds the rules that check a scene's components, each a name paired with a lambda that appends
 * its findings to a sink. The builders copy their arguments into the lambda, so a rule can outlive
 * the call that made it. Except in never_shipped, a lambda gets its components from targets(),
 * which may itself add a finding, then reads a field that can be absent and reports through at().
 * A broken component does not end the run: the lambda goes on to the next one.
 */
#include "scene_objects/lint/general_rules.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/animation/animator_controller.h"

namespace game::lint {

namespace {

using platform::Json;
using sink = std::vector<finding>;

// Leaves the finding's first two fields empty. An empty `field` means that the finding concerns
// the component as a whole, as in never_shipped.
finding at(const component_at& c, std::string field, std::string message) {
  return {"", "", c.object_path, c.class_name, std::move(field), std::move(message), c.written_in};
}

// The components a target names; a named object that lacks the class is a finding.
std::vector<const component_at*> targets(const scene_file& file, const target& where, sink& out) {
  std::vector<const component_at*> found;
  for (const component_at* c : file.of_class(where.class_name))
    if (where.object.empty() || c->object_path == where.object) found.push_back(c);
  // A target without an object may match nothing, so a scene that lacks the class passes; only a
  // named object makes absence a finding.
  if (found.empty() && !where.object.empty())
    out.push_back({"", "", where.object, where.class_name, "",
                   "the scene has no such component here, yet its rules expect one"});
  return found;
}

// The text "none" counts as unset, like an empty string or a value of another type. The type test
// comes first because get<std::string>() throws on anything but a string.
bool is_set_ref(const Json& v) {
  return v.is_string() && !v.get<std::string>().empty() && v.get<std::string>() != "none";
}

// A string comes back without the quotes that dump() would add, so it can be compared with an
// expected text. Other types give their JSON form: the flag true becomes "true".
std::string text_of(const Json& v) {
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

rule list_not_empty(target where, std::string field, std::string reason) {
  return {"list_not_empty",
          [where, field, reason](const scene_file& file, const context&, sink& out) {
            for (const component_at* c : targets(file, where, out)) {
              const Json* v = c->field(field);
              // An absent field counts as an empty list, while a value of another type gets the
              // second message.
              if (!v || (v->is_array() && v->empty()))
                out.push_back(at(*c, field, "the list is empty: " + reason));
              else if (!v->is_array())
                out.push_back(at(*c, field, "a list is needed here: " + reason));
            }
          }};
}

rule lines_waited_on(target where, std::string field) {
  // The check is list_not_empty with a fixed reason; only the name is replaced afterwards, so a
  // change to that rule changes this one too.
  rule r = list_not_empty(std::move(where), std::move(field),
                          "a script waits for these lines to end, and an empty list never ends");
  r.name = "lines_waited_on";
  return r;
}

rule first_entry_present(target where, std::string field) {
  return {"first_entry_present", [where, field](const scene_file& file, const context&, sink& out) {
            for (const component_at* c : targets(file, where, out)) {
              const Json* v = c->field(field);
              // Absent, non-list and empty values are ruled out first, because the next branch
              // reads element 0. Later entries are not looked at: ["a", 5] passes, ["", "b"] does
              // not.
              if (!v || !v->is_array() || v->empty())
                out.push_back(
                    at(*c, field, "its first entry is replaced or compared, but it has none"));
              else if (!(*v)[0].is_string() || (*v)[0].get<std::string>().empty())
                out.push_back(
                    at(*c, field, "its first entry is replaced or compared, but it is no text"));
            }
          }};
}

rule references_set(target where, std::vector<std::string> fields) {
  return {"references_set", [where, fields](const scene_file& file, const context&, sink& out) {
            for (const component_at* c : targets(file, where, out))
              for (const std::string& field : fields) {
                const Json* v = c->field(field);
                // A single reference is treated as a list of one, so both forms go through the
                // same checks.
                std::vector<const Json*> refs;
                if (v && v->is_array())
                  for (const Json& e : *v) refs.push_back(&e);
                else if (v)
                  refs.push_back(v);
                // An empty list counts as unset, and one unset entry fails the whole field: ["a",
                // "none"] gives a single finding.
                bool set = !refs.empty();
                for (const Json* r : refs) set = set && is_set_ref(*r);
                if (!set) {
                  out.push_back(at(*c, field, "the reference is not set"));
                  // The loop below reads every entry as a string, which would throw on another
                  // type, so an unset field must not reach it.
                  continue;
                }
                // Resolved as the loader does, into instances and inside them.
                for (const Json* r : refs)
                  if (file.resolve(*c, field, r->get<std::string>()).empty()) {
                    out.push_back(at(*c, field,
                                     "the reference '" + r->get<std::string>() +
                                         "' names no object of the scene"));
                    // One finding per field is enough: after the first name that does not resolve,
                    // the rest of the list is skipped.
                    break;
                  }
              }
          }};
}

// Goes through of_class directly, so each placed component is its own finding and a scene without
// the class passes.
rule never_shipped(std::string class_name, std::string reason) {
  return {"never_shipped", [class_name, reason](const scene_file& file, const context&, sink& out) {
            for (const component_at* c : file.of_class(class_name))
              out.push_back(at(*c, "", "this class never ships in a scene: " + reason));
          }};
}

rule text_field_is(target where, std::string field, std::string expected, std::string if_absent) {
  return {"text_field_is",
          [where, field, expected, if_absent](const scene_file& file, const context&, sink& out) {
            for (const component_at* c : targets(file, where, out)) {
              const Json* v = c->field(field);
              // An absent field is judged by the default, so leaving it out passes only if
              // `if_absent` equals `expected`. Numbers and flags compare by their JSON text: 3
              // matches "3".
              const std::string value = v ? text_of(*v) : if_absent;
              if (value != expected)
                out.push_back(at(*c, field, "must be \"" + expected + "\", is \"" + value + "\""));
            }
          }};
}

rule flag_field_is(target where, std::string field, bool expected, bool if_absent) {
  return {
      "flag_field_is",
      [where, field, expected, if_absent](const scene_file& file, const context&, sink& out) {
        for (const component_at* c : targets(file, where, out)) {
          const Json* v = c->field(field);
          const bool value = v && v->is_boolean() ? v->get<bool>() : if_absent;
          if (v && !v->is_boolean())
            out.push_back(at(*c, field, "must be a flag, is " + text_of(*v)));
          else if (value != expected)
            out.push_back(at(*c, field, std::string("must be ") + (expected ? "true" : "false")));
        }
      }};
}

rule int_field_in_range(target where, std::string field, long long min, long long max,
                        long long if_absent) {
  return {"int_field_in_range",
          [where, field, min, max, if_absent](const scene_file& file, const context&, sink& out) {
            for (const component_at* c : targets(file, where, out)) {
              const Json* v = c->field(field);
              // Wholeness is judged by value, not by JSON type: 3.0 passes, 3.5 and "3" do not.
              // The is_number() test must come first, since get<double>() throws on a string.
              if (v && (!v->is_number() || v->get<double>() != std::floor(v->get<double>()))) {
                out.push_back(at(*c, field, "must be a whole number, is " + v->dump()));
                continue;
              }
              // Both ends of the range are allowed, and an absent field is tested through its
              // default: in 0..9, a default of -1 is reported as "is -1".
              const double value = v ? v->get<double>() : static_cast<double>(if_absent);
              if (value < static_cast<double>(min) || value > static_cast<double>(max))
                out.push_back(at(*c, field,
                                 "must lie in " + std::to_string(min) + ".." + std::to_string(max) +
                                     ", is " + (v ? text_of(*v) : std::to_string(if_absent))));
            }
          }};
}

// Follows a chain from the component to its animator, then to the controller path and the
// controller's data. The first broken link gives one finding and ends the work on that component,
// so operations are compared only when the data is there.
rule animation_events(target where, std::string animator_field,
                      std::vector<std::string> operations) {
  return {"animation_events", [where, animator_field, operations](const scene_file& file,
                                                                  const context& ctx, sink& out) {
            for (const component_at* c : targets(file, where, out)) {
              const std::string field_name = animator_field.empty() ? "" : animator_field;
              // The component's own object is the starting point; a named animator field replaces
              // it with the object the reference resolves to.
              std::string holder = c->object_path;
              if (!animator_field.empty()) {
                const Json* v = c->field(animator_field);
                if (!v || !is_set_ref(*v)) {
                  out.push_back(at(*c, field_name, "the animator reference is not set"));
                  continue;
                }
                holder = file.resolve(*c, animator_field, v->get<std::string>());
                if (holder.empty()) holder = v->get<std::string>();  // names nothing: as written
              }
              const component_at* animator = nullptr;
              // If the object carries several animators, the last one listed is used.
              for (const component_at* on : file.on_object(holder))
                if (on->class_name == "Animator") animator = on;
              if (!animator) {
                out.push_back(at(*c, field_name, "there is no animator on '" + holder + "'"));
                continue;
              }
              const Json* path = animator->field("controller");
              if (!path || !is_set_ref(*path)) {
                // Reported on the animator, since that is the component whose field is unset, and
                // not on the one the search began from.
                out.push_back(at(*animator, "controller", "the animator has no controller"));
                continue;
              }
              const std::string resource = path->get<std::string>();
              const platform::AnimatorController* controller =
                  ctx.controllers ? ctx.controllers(resource) : nullptr;
              // A context without a lookup is handled like a lookup that finds nothing: data that
              // cannot be checked is a finding, not a silent pass.
              if (!controller) {
                out.push_back(at(*animator, "controller",
                                 "no controller data at '" + resource + "' to check against"));
                continue;
              }
              // Each operation that is not called gives its own finding. One call from any state
              // of any layer is enough; whether that state is ever entered is not examined.
              for (const std::string& op : operations) {
                bool called = false;
                for (const auto& layer : controller->layers)
                  for (const auto& state : layer.states)
                    for (const auto& event : state.events) called = called || event.operation == op;
                if (!called)
                  out.push_back(at(*c, field_name,
                                   "a script waits for the clip event '" + op +
                                       "', which no clip of '" + resource + "' calls"));
              }
            }
          }};
}

std::vector<rule> general_rules() {
  return {
      never_shipped("Interactable_achievement_test",
                    "it gives every item and jumps to the end of the game"),
  };
}

}  // namespace game::lint
