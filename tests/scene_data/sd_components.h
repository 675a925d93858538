/*
 * Component classes that scene data can fill in and call. One holds a field of each kind under
 * test and notes in its create hook whether its references were already bound; another records the
 * operations it receives. The enum and the record serve as field types, and each supplies the
 * names by which its values or members are read.
 */
#pragma once
// Small component classes with one field of every kind, for the loader's tests.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fields.h"
#include "platform/scene_data/operation_list.h"

namespace sdtest {

enum class Mood { calm, angry, sleepy };

struct Spot {
  std::string label;
  platform::Vec2 at;
  std::vector<int> weights;
  // A record describes itself as a component does, which lets a list of them be read, including
  // the list of numbers nested inside each one.
  static void describe(platform::RecordBuilder<Spot>& r) {
    r.field("label", &Spot::label).field("at", &Spot::at).field("weights", &Spot::weights);
  }
};

// Receives bound operations and records them as "<object>.<op>(<arg>)".
class SdTarget : public platform::Component {
  MURKMOOR_COMPONENT(SdTarget, platform::Component)
 public:
  static void describe(platform::ClassBuilder<SdTarget>& c);
  static std::vector<std::string>& calls();

  void poke() { note("poke", ""); }
  void count(int n) { note("count", std::to_string(n)); }
  // std::to_string writes six decimals, so 0.5 is noted as "scale(0.500000)".
  void scale(float f) { note("scale", std::to_string(f)); }
  void say(const std::string& s) { note("say", s); }
  void point(platform::Object* o);

 private:
  void note(const std::string& op, const std::string& arg);
};

// The plain defaults differ from the values in the test data, so a field the loader skipped shows
// up as a failed check.
class SdEveryField : public platform::Component {
  MURKMOOR_COMPONENT(SdEveryField, platform::Component)
 public:
  static void describe(platform::ClassBuilder<SdEveryField>& c);

  bool flag = false;
  int number = 0;
  float amount = 0;
  std::string label;
  platform::Vec2 offset;
  platform::Vec3 spot3;
  platform::Color tint;
  Mood mood = Mood::calm;
  std::vector<int> numbers;
  std::vector<Spot> spots;
  platform::ResourcePath prefab;
  platform::Ref<platform::Object> buddy;
  platform::Ref<SdTarget> target;
  platform::OperationList actions;

  // What the references looked like when the create hook ran.
  bool refs_set_at_create = false;
  // Taken once, when the hook runs. It stays false if either reference was still unbound then,
  // even if it is bound later.
  void on_create() override { refs_set_at_create = bool(buddy) && bool(target); }
};

// A class that only exists as a base.
class SdAbstract : public platform::Component {
  MURKMOOR_COMPONENT(SdAbstract, platform::Component)
 public:
  // Being pure virtual, this keeps the class from being created although it is registered like the
  // others.
  virtual void must() = 0;
};

}  // namespace sdtest

// Specialized outside sdtest because the template belongs to platform. It has to be seen before
// any code that needs the names of Mood.
template <>
struct platform::EnumNames<sdtest::Mood> {
  static constexpr std::pair<const char*, sdtest::Mood> values[] = {
      {"calm", sdtest::Mood::calm},
      {"angry", sdtest::Mood::angry},
      {"sleepy", sdtest::Mood::sleepy}};
};
