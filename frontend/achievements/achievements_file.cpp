/*
 * Turns achievement records into an MS-NRBF byte stream and back. Encoding declares one class,
 * adds one object per record and makes their list the document's root; decoding walks that list
 * and reads the members back through the same name constants, so both directions depend on them.
 * Reader errors don't leave the decoder as exceptions but as text in its result.
 */
#include "frontend/achievements/achievements_file.h"

#include "engine/saves/save_file.h"
#include "nrbf/nrbf.h"

namespace game {

namespace {

constexpr const char* kClass = "AchievementGame";
constexpr const char* kName = "<name>k__BackingField";
constexpr const char* kId = "<id>k__BackingField";
constexpr const char* kSteps = "<steps>k__BackingField";
constexpr const char* kCurrentStep = "<currentStep>k__BackingField";
constexpr const char* kStepsSend = "<stepsSend>k__BackingField";

}  // namespace

std::vector<std::uint8_t> encode_achievements(const std::vector<AchievementGame>& achievements) {
  using nrbf::MemberType;
  using nrbf::PrimitiveType;
  nrbf::Document doc;
  nrbf::LibraryRef lib = doc.add_library(kGameLibrary);
  MemberType int32 = MemberType::primitive_of(PrimitiveType::Int32);
  // The values passed to add_object below follow this order. The last three are all Int32, so
  // swapping two of them on one side would store a count under another's name.
  nrbf::ClassRef type = doc.add_class(kClass, lib,
                                      {{kName, MemberType::string()},
                                       {kId, MemberType::string()},
                                       {kSteps, int32},
                                       {kCurrentStep, int32},
                                       {kStepsSend, int32}});
  std::vector<nrbf::Value> entries;
  entries.reserve(achievements.size());
  for (const AchievementGame& a : achievements) {
    // Each text is a string of its own, as the records' texts are at run time.
    entries.emplace_back(doc.add_object(
        type, {doc.add_string(a.name), doc.add_string(a.id), a.steps, a.currentStep, a.stepsSend}));
  }
  doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, type), std::move(entries)));
  return nrbf::write(doc);
}

DecodedAchievements decode_achievements(std::span<const std::uint8_t> bytes) {
  DecodedAchievements out;
  try {
    nrbf::Document doc = nrbf::read(bytes);
    std::vector<AchievementGame> list;
    for (const nrbf::ClassView& v : nrbf::class_list(doc, nrbf::Value(doc.root()), kClass)) {
      AchievementGame a(v.optional_text(kName).value_or(""), v.optional_text(kId).value_or(""),
                        v.get<std::int32_t>(kSteps));
      a.currentStep = v.get<std::int32_t>(kCurrentStep);
      a.stepsSend = v.get<std::int32_t>(kStepsSend);
      list.push_back(std::move(a));
    }
    // Filled in after the last record has been read, so an error halfway leaves it empty instead
    // of holding part of the list.
    out.achievements = std::move(list);
  } catch (const nrbf::Error& e) {
    out.error = e.what();
  }
  return out;
}

}  // namespace game
