/*
 * Registers the test components and gives their fields and operations the names that scene data
 * uses. Operations called on a target all pass through one note function, which appends a line of
 * text to a list shared by every target.
 */
#include "scene_data/sd_components.h"

#include "platform/core/object.h"

namespace sdtest {

MURKMOOR_REGISTER_COMPONENT(SdTarget)
MURKMOOR_REGISTER_COMPONENT(SdEveryField)
MURKMOOR_REGISTER_COMPONENT(SdAbstract)

std::vector<std::string>& SdTarget::calls() {
  // One list for the whole process, created on first use. It keeps growing until a caller clears
  // it, whichever object did the noting.
  static std::vector<std::string> list;
  return list;
}

void SdTarget::describe(platform::ClassBuilder<SdTarget>& c) {
  c.op("poke", &SdTarget::poke)
      .op("count", &SdTarget::count)
      .op("scale", &SdTarget::scale)
      .op("say", &SdTarget::say)
      .op("point", &SdTarget::point);
}

void SdTarget::point(platform::Object* o) {
  // A null object is noted as "none" instead of being dereferenced.
  note("point", o ? o->path() : "none");
}

void SdTarget::note(const std::string& op, const std::string& arg) {
  // A count of 4 on an object at room/panel gives "room/panel.count(4)".
  calls().push_back(object().path() + "." + op + "(" + arg + ")");
}

// These strings are the keys looked for in the data, so renaming one means changing the test
// documents with it.
void SdEveryField::describe(platform::ClassBuilder<SdEveryField>& c) {
  c.field("flag", &SdEveryField::flag)
      .field("number", &SdEveryField::number)
      .field("amount", &SdEveryField::amount)
      .field("label", &SdEveryField::label)
      .field("offset", &SdEveryField::offset)
      .field("spot3", &SdEveryField::spot3)
      .field("tint", &SdEveryField::tint)
      .field("mood", &SdEveryField::mood)
      .field("numbers", &SdEveryField::numbers)
      .field("spots", &SdEveryField::spots)
      .field("prefab", &SdEveryField::prefab)
      .field("buddy", &SdEveryField::buddy)
      .field("target", &SdEveryField::target)
      .field("actions", &SdEveryField::actions);
}

}  // namespace sdtest
