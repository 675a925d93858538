// The achievements file's stream: the shape the reference runtime reads into a
// List<AchievementGame>, and what the reader refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/achievements/achievements_file.h"
#include "nrbf/nrbf.h"

using game::AchievementGame;

namespace {

// Checks the stream that encode_achievements writes and decode_achievements reads, using the nrbf
// reader and writer as a second view of the bytes. One test opens an encoded sample as an nrbf
// document and compares class names, members and values; one sends lists through both functions
// and back; one builds documents by hand that decode_achievements has to refuse with an error
// text. The library name must match the encoder's exactly, as it is part of the list's type name.
constexpr const char* kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<AchievementGame> sample() {
  // The entries cover a name with a two-byte UTF-8 letter, an empty id, and in Gizmo a record
  // whose steps, currentStep and stepsSend are 3, 2 and 1, so swapped fields would show.
  std::vector<AchievementGame> list = {
      {"LoverOfSecrets", "CgkI_a", 1}, {"Gizmo", "CgkI_b", 3}, {"Caf\xc3\xa9", "", 1}};
  list[1].currentStep = 2;
  list[1].stepsSend = 1;
  return list;
}

TEST(AchievementsStream, HoldsAGenericListOfTheRecordClassWithItsBackingFieldMembers) {
  nrbf::Document doc = nrbf::read(game::encode_achievements(sample()));
  nrbf::ClassView list(doc, doc.root());
  EXPECT_EQ(list.name(),
            "System.Collections.Generic.List`1[[AchievementGame, " + std::string(kLibrary) + "]]");
  EXPECT_EQ(list.get<std::int32_t>("_size"), 3);
  std::vector<std::string> list_members;
  for (const nrbf::Member& m : list.type().members) list_members.push_back(m.name);
  EXPECT_THAT(list_members, ::testing::ElementsAre("_items", "_size", "_version"));
  // A List's array may be longer than _size, since it can hold spare capacity, so only the lower
  // bound is fixed.
  EXPECT_GE(nrbf::array_of(doc, list.value("_items")).items.size(), 3u);

  std::vector<nrbf::ClassView> entries =
      nrbf::class_list(doc, nrbf::Value(doc.root()), "AchievementGame");
  ASSERT_EQ(entries.size(), 3u);
  const nrbf::ClassType& type = entries[0].type();
  EXPECT_EQ(entries[0].library(), kLibrary);
  using nrbf::MemberType;
  using nrbf::PrimitiveType;
  MemberType int32 = MemberType::primitive_of(PrimitiveType::Int32);
  // Order and types are compared as well as names, so a reordered or widened member fails.
  EXPECT_EQ(type.members,
            (std::vector<nrbf::Member>{{"<name>k__BackingField", MemberType::string()},
                                       {"<id>k__BackingField", MemberType::string()},
                                       {"<steps>k__BackingField", int32},
                                       {"<currentStep>k__BackingField", int32},
                                       {"<stepsSend>k__BackingField", int32}}));
  EXPECT_EQ(entries[1].text("<name>k__BackingField"), "Gizmo");
  EXPECT_EQ(entries[1].get<std::int32_t>("<currentStep>k__BackingField"), 2);
}

TEST(AchievementsStream, RoundTripsEveryValue) {
  // The empty list must come back as a list with no entries, which differs from no list at all,
  // the sign of a refusal.
  for (const std::vector<AchievementGame>& list : {sample(), std::vector<AchievementGame>{}}) {
    game::DecodedAchievements back = game::decode_achievements(game::encode_achievements(list));
    ASSERT_TRUE(back.achievements) << back.error;
    EXPECT_EQ(*back.achievements, list);
  }
}

// Streams that are sound MS-NRBF but not a list of achievement records.
nrbf::ClassRef record_class(nrbf::Document& doc, nrbf::MemberType steps_type) {
  using nrbf::MemberType;
  MemberType int32 = MemberType::primitive_of(nrbf::PrimitiveType::Int32);
  // Matches the members checked above except for steps, whose type the caller picks: Int32 gives
  // the right class, a string a wrong one.
  return doc.add_class("AchievementGame", doc.add_library(kLibrary),
                       {{"<name>k__BackingField", MemberType::string()},
                        {"<id>k__BackingField", MemberType::string()},
                        {"<steps>k__BackingField", steps_type},
                        {"<currentStep>k__BackingField", int32},
                        {"<stepsSend>k__BackingField", int32}});
}

TEST(AchievementsStream, RefusesOtherShapesWithAReason) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  {
    nrbf::Document doc;
    nrbf::ClassRef type =
        record_class(doc, nrbf::MemberType::primitive_of(nrbf::PrimitiveType::Int32));
    // The class is the right one here, and the single entry is null.
    doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, type), {nrbf::Value()}));
    cases.push_back({"a null entry", nrbf::write(doc)});
  }
  {
    nrbf::Document doc;
    nrbf::ClassRef type = record_class(doc, nrbf::MemberType::string());
    // "one" fits the member declared as a string, so the stream is consistent in itself and only
    // the record's shape is wrong.
    nrbf::ObjectRef a = doc.add_object(type, {doc.string("Weak"), doc.string("w"),
                                              doc.string("one"), std::int32_t{0}, std::int32_t{0}});
    doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, type), {a}));
    cases.push_back({"steps held as a text", nrbf::write(doc)});
  }
  {
    nrbf::Document doc;
    // Member names without the backing-field form, and just two of them, must not be taken for a
    // record.
    nrbf::ClassRef type =
        doc.add_class("AchievementGame", doc.add_library(kLibrary),
                      {{"name", nrbf::MemberType::string()},
                       {"steps", nrbf::MemberType::primitive_of(nrbf::PrimitiveType::Int32)}});
    nrbf::ObjectRef a = doc.add_object(type, {doc.string("Weak"), std::int32_t{1}});
    doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, type), {a}));
    cases.push_back({"plain member names", nrbf::write(doc)});
  }
  for (const Case& c : cases) {
    game::DecodedAchievements back = game::decode_achievements(c.bytes);
    EXPECT_FALSE(back.achievements) << c.what;
    EXPECT_FALSE(back.error.empty()) << c.what;
  }
}

}  // namespace
