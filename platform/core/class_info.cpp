/*
 * Looks up component classes by name, and their operations and fields along the chain of base
 * classes. Each search starts at the class itself and follows base until null, so the most derived
 * entry is found first.
 */
#include "platform/core/class_info.h"

#include <cstdio>

namespace platform {

const Operation* ClassInfo::find_operation(std::string_view op) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    auto it = c->operations.find(op);
    if (it != c->operations.end()) return &it->second;
  }
  return nullptr;
}

const FieldOf<Component>* ClassInfo::find_field(std::string_view field) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (const auto& f : c->fields)
      if (f.name == field) return &f;
  return nullptr;
}

bool ClassInfo::is_a(std::string_view class_name) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c->name == class_name) return true;
  return false;
}

ClassRegistry& ClassRegistry::instance() {
  // Built on first use, so classes can register from static initialisers in any order of source
  // files.
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::add(const ClassInfo& info) {
  // Only the pointer is stored, so info must outlive the registry's use of it. A second class
  // under a taken name is reported and the first one stays.
  auto [it, inserted] = classes_.emplace(info.name, &info);
  if (!inserted && it->second != &info) {
    // Two classes under one name would make scene data ambiguous.
    std::fprintf(stderr, "murkmoor: component class '%s' registered twice\n", info.name.c_str());
  }
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : classes_) out.push_back(name);
  return out;
}

}  // namespace platform
