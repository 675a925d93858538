/*
 * Keeps behaviour classes by name, added through the registration macro at static initialisation,
 * and builds instances from them, setting each field from the JSON member of its name.
 */
#include "platform/animation/state_machine_behaviour.h"

#include <nlohmann/json.hpp>

#include "platform/core/message_text.h"

namespace platform {

const FieldOf<StateMachineBehaviour>* BehaviourInfo::find_field(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

// Created on first use, so registrations from other source files work in whatever order their
// static initialisers run.
BehaviourRegistry& BehaviourRegistry::instance() {
  static BehaviourRegistry registry;
  return registry;
}

// Keeps the pointer, not a copy, so `info` must outlive the registry's use; a second class with
// the same name replaces the first.
void BehaviourRegistry::add(const BehaviourInfo& info) {
  classes_[info.name] = &info;
}

const BehaviourInfo* BehaviourRegistry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

namespace {

// Behaviours belong to a controller, which is shared by scenes: no scene object to refer to.
class NoObjects : public FieldContext {
 public:
  Object* find_object(std::string_view) override { return nullptr; }
  // Only notes the attempt; create_behaviour turns it into an error once the members are read.
  void defer(std::function<std::string()>) override { refused = true; }
  bool refused = false;
};

}  // namespace

std::unique_ptr<StateMachineBehaviour> create_behaviour(std::string_view class_name,
                                                        const Json* fields, std::string& error) {
  const BehaviourInfo* info = BehaviourRegistry::instance().find(class_name);
  if (!info) {
    error = "unknown state behaviour class " + quote(std::string(class_name));
    return nullptr;
  }
  auto b = info->create();
  if (fields && !fields->is_null()) {
    NoObjects ctx;
    error = read_record_members(
        *fields, [&](const std::string& name) { return info->find_field(name) != nullptr; },
        [&](const std::string& name, const Json& v) {
          return info->find_field(name)->set(*b, v, ctx);
        });
    if (error.empty() && ctx.refused) error = "a state behaviour cannot refer to scene objects";
    if (!error.empty()) {
      // The half-filled instance is destroyed on return, so callers get a configured one or none.
      error = "state behaviour " + quote(info->name) + ": " + error;
      return nullptr;
    }
  }
  return b;
}

}  // namespace platform
