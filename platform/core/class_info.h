#pragma once
// What the platform knows of a component class: its name, base, execution order,
// factory, settable fields and operations callable by name (delayed calls,
// animation events, messages and bound operation lists).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/fields.h"

namespace platform {

class Component;

struct Operation {
  ArgKind takes = ArgKind::none;
  std::function<void(Component&, const Arg&)> call;
};

struct ClassInfo {
  std::string name;
  const ClassInfo* base = nullptr;
  int execution_order = 0;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
  std::vector<FieldOf<Component>> fields;
  // Fields a scene must set (not left out, not none), each with why.
  std::vector<std::pair<std::string, std::string>> required;
  std::map<std::string, Operation, std::less<>> operations;

  // Both search the base classes too; a class's own entry hides its base's.
  const Operation* find_operation(std::string_view op) const;
  const FieldOf<Component>* find_field(std::string_view field) const;
  bool is_a(std::string_view class_name) const;
};

// All registered classes by name.
class ClassRegistry {
 public:
  static ClassRegistry& instance();
  void add(const ClassInfo& info);
  const ClassInfo* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, const ClassInfo*, std::less<>> classes_;
};

template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M>
  ClassBuilder& field(std::string name, M C::*member) {
    info_.fields.push_back(
        {std::move(name), [member](Component& c, const Json& v, FieldContext& ctx) {
           return FieldCodec<M>::read(static_cast<C&>(c).*member, v, ctx);
         }});
    return *this;
  }

  // A field (declared above) without which the class cannot work: a scene that
  // leaves it out, or sets it to none, is refused at load, saying `why`.
  ClassBuilder& required(std::string name, std::string why) {
    info_.required.emplace_back(std::move(name), std::move(why));
    return *this;
  }

  ClassBuilder& order(int execution_order) {
    info_.execution_order = execution_order;
    return *this;
  }

  ClassBuilder& op(std::string name, void (C::*method)()) {
    return add(std::move(name), ArgKind::none,
               [method](Component& c, const Arg&) { (static_cast<C&>(c).*method)(); });
  }
  ClassBuilder& op(std::string name, void (C::*method)(int)) {
    return add(std::move(name), ArgKind::integer, [method](Component& c, const Arg& a) {
      (static_cast<C&>(c).*method)(arg_as_int(a));
    });
  }
  ClassBuilder& op(std::string name, void (C::*method)(float)) {
    return add(std::move(name), ArgKind::real, [method](Component& c, const Arg& a) {
      (static_cast<C&>(c).*method)(arg_as_float(a));
    });
  }
  ClassBuilder& op(std::string name, void (C::*method)(const std::string&)) {
    return add(std::move(name), ArgKind::text, [method](Component& c, const Arg& a) {
      (static_cast<C&>(c).*method)(arg_as_text(a));
    });
  }
  ClassBuilder& op(std::string name, void (C::*method)(std::string)) {
    return add(std::move(name), ArgKind::text, [method](Component& c, const Arg& a) {
      (static_cast<C&>(c).*method)(arg_as_text(a));
    });
  }
  ClassBuilder& op(std::string name, void (C::*method)(Object*)) {
    return add(std::move(name), ArgKind::object, [method](Component& c, const Arg& a) {
      (static_cast<C&>(c).*method)(arg_as_object(a));
    });
  }

 private:
  ClassBuilder& add(std::string name, ArgKind takes,
                    std::function<void(Component&, const Arg&)> call) {
    info_.operations[std::move(name)] = Operation{takes, std::move(call)};
    return *this;
  }
  ClassInfo& info_;
};

template <class C>
concept DescribesItself = requires(ClassBuilder<C>& b) {
  static_cast<void (*)(ClassBuilder<C>&)>(&C::describe);
};

template <class C>
const ClassInfo& make_class_info(const char* name, const ClassInfo* base) {
  static ClassInfo info = [&] {
    ClassInfo i;
    i.name = name;
    i.base = base;
    if (base) i.execution_order = base->execution_order;
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
      i.create = [] { return std::unique_ptr<Component>(new C()); };
    }
    if constexpr (DescribesItself<C>) {
      ClassBuilder<C> builder(i);
      C::describe(builder);
    }
    return i;
  }();
  return info;
}

}  // namespace platform

// In a component class body: names the class and its base for the registry.
#define MURKMOOR_COMPONENT(Class, Base)                      \
 public:                                                     \
  using base_component = Base;                               \
  static const ::platform::ClassInfo& static_class();        \
  const ::platform::ClassInfo& class_info() const override { \
    return static_class();                                   \
  }                                                          \
                                                             \
 private:

// In the class's .cpp file: defines and registers it (by its unqualified name).
#define MURKMOOR_REGISTER_COMPONENT(Class)                                              \
  const ::platform::ClassInfo& Class::static_class() {                                  \
    return ::platform::make_class_info<Class>(#Class, &base_component::static_class()); \
  }                                                                                     \
  namespace {                                                                           \
  [[maybe_unused]] const bool murkmoor_registered_##Class = [] {                        \
    ::platform::ClassRegistry::instance().add(Class::static_class());                   \
    return true;                                                                        \
  }();                                                                                  \
  }
