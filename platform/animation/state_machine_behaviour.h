#pragma once
// Behaviours attached to animator states. Each animator gets its own instances,
// created by class name from a registry, so game code registers its own classes
// the way components register:
//
//   class my_behaviour : public platform::StateMachineBehaviour {
//     MURKMOOR_STATE_BEHAVIOUR(my_behaviour)
//    public:
//     static void describe(platform::BehaviourBuilder<my_behaviour>& b) {
//       b.field("chance", &my_behaviour::chance);
//     }
//     void on_state_enter(platform::Animator& a, const platform::AnimatorStateInfo& s,
//                         int layer) override;
//     float chance = 1;
//   };
//   // in its .cpp, inside the namespace:
//   MURKMOOR_REGISTER_STATE_BEHAVIOUR(my_behaviour)
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/fields.h"

namespace platform {

class Animator;

// What a behaviour is told of the state it is attached to.
struct AnimatorStateInfo {
  std::string_view name;
  int layer = 0;
  float length = 0;
  bool loop = false;
  float normalized_time = 0;
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void on_state_enter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layer*/) {}
  // Every advance while the state plays, after its events, before its transitions.
  virtual void on_state_update(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layer*/) {}
  virtual void on_state_exit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int /*layer*/) {}
};

struct BehaviourInfo {
  std::string name;
  std::function<std::unique_ptr<StateMachineBehaviour>()> create;
  std::vector<FieldOf<StateMachineBehaviour>> fields;
  const FieldOf<StateMachineBehaviour>* find_field(std::string_view field) const;
};

class BehaviourRegistry {
 public:
  static BehaviourRegistry& instance();
  void add(const BehaviourInfo& info);
  const BehaviourInfo* find(std::string_view name) const;

 private:
  std::map<std::string, const BehaviourInfo*, std::less<>> classes_;
};

template <class B>
class BehaviourBuilder {
 public:
  explicit BehaviourBuilder(BehaviourInfo& info) : info_(info) {}
  template <class M>
  BehaviourBuilder& field(std::string name, M B::*member) {
    info_.fields.push_back(
        {std::move(name), [member](StateMachineBehaviour& b, const Json& v, FieldContext& ctx) {
           return FieldCodec<M>::read(static_cast<B&>(b).*member, v, ctx);
         }});
    return *this;
  }

 private:
  BehaviourInfo& info_;
};

template <class B>
concept DescribesBehaviour = requires(BehaviourBuilder<B>& b) {
  static_cast<void (*)(BehaviourBuilder<B>&)>(&B::describe);
};

template <class B>
const BehaviourInfo& make_behaviour_info(const char* name) {
  static BehaviourInfo info = [&] {
    BehaviourInfo i;
    i.name = name;
    i.create = [] { return std::unique_ptr<StateMachineBehaviour>(new B()); };
    if constexpr (DescribesBehaviour<B>) {
      BehaviourBuilder<B> builder(i);
      B::describe(builder);
    }
    return i;
  }();
  return info;
}

// Creates a behaviour by class name and sets its fields from a JSON object (or
// null for the defaults). Returns null and an error text when either fails.
std::unique_ptr<StateMachineBehaviour> create_behaviour(std::string_view class_name,
                                                        const Json* fields, std::string& error);

}  // namespace platform

// In a behaviour class body.
#define MURKMOOR_STATE_BEHAVIOUR(Class)                  \
 public:                                                 \
  static const ::platform::BehaviourInfo& static_info(); \
                                                         \
 private:

// In the class's .cpp file: defines and registers it (by its unqualified name).
#define MURKMOOR_REGISTER_STATE_BEHAVIOUR(Class)                           \
  const ::platform::BehaviourInfo& Class::static_info() {                  \
    return ::platform::make_behaviour_info<Class>(#Class);                 \
  }                                                                        \
  namespace {                                                              \
  [[maybe_unused]] const bool murkmoor_behaviour_registered_##Class = [] { \
    ::platform::BehaviourRegistry::instance().add(Class::static_info());   \
    return true;                                                           \
  }();                                                                     \
  }
