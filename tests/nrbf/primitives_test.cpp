/*
 * Checks the primitive value types and the UTF-8 helpers directly, without a stream, with inputs
 * on both sides of their limits.
 */
#include <gtest/gtest.h>

#include "nrbf/primitives.h"
#include "nrbf/utf8.h"

namespace nrbf_test {
namespace {

// The largest magnitude is 2^96 - 1, which ends in 335, so the same number ending in 336 is
// refused. 28 decimal places pass and 29 do not.
TEST(Primitives, DecimalTextIsCheckedAgainstWhatADecimalHolds) {
  for (const char* good :
       {"0", "-1.50", "0.0000000001", "79228162514264337593543950335",
        "-7.9228162514264337593543950335", "0.0000000000000000000000000001", "00012.5"}) {
    EXPECT_TRUE(nrbf::Decimal::valid(good)) << good;
  }
  for (const char* bad :
       {"", "-", "1.", ".5", "1e5", "1,5", " 1", "+1", "79228162514264337593543950336",
        "0.00000000000000000000000000001", "1.2.3"}) {
    EXPECT_FALSE(nrbf::Decimal::valid(bad)) << bad;
  }
}

TEST(Primitives, DateTimeKeepsTicksAndKindApart) {
  auto d = nrbf::DateTime::from(nrbf::DateTime::kMaxTicks, nrbf::DateTimeKind::Local);
  EXPECT_EQ(d.ticks(), nrbf::DateTime::kMaxTicks);
  EXPECT_EQ(d.kind(), nrbf::DateTimeKind::Local);
  // The kind sits in the top two bits above the ticks, and Local is 2.
  EXPECT_EQ(d.raw >> 62, 2u);
  EXPECT_TRUE(d.valid());
  // from() takes ticks past the maximum without complaint; valid() is what reports them.
  EXPECT_FALSE(
      nrbf::DateTime::from(nrbf::DateTime::kMaxTicks + 1, nrbf::DateTimeKind::Utc).valid());
}

TEST(Primitives, Utf8IsStrict) {
  for (const char* good :
       {"", "plain", "caf\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_TRUE(nrbf::utf8::valid(good)) << good;
  }
  for (const char* bad : {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\xC3", "\xF0\x9F\x98", "\xFF"}) {
    EXPECT_FALSE(nrbf::utf8::valid(bad)) << bad;
  }
  // U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give 0xD83D and its low ten bits 0x200
  // give 0xDE00.
  EXPECT_EQ(nrbf::utf8::to_utf16("a\xF0\x9F\x98\x80"), (std::u16string{u'a', 0xD83D, 0xDE00}));
}

}  // namespace
}  // namespace nrbf_test
