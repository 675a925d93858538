// User texts inside messages: short, escaped, never cut by a NUL.
#include <gtest/gtest.h>

#include "platform/core/message_text.h"

namespace {

TEST(MessageText, QuotesEscapesAndShortens) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const std::vector<Case> cases = {
      {"door/knob", "'door/knob'"},
      {"", "''"},
      {std::string("a\0b", 3), "'a\\0b'"},
      {"line\nnext\ttab\r", "'line\\nnext\\ttab\\r'"},
      {"back\\slash", "'back\\\\slash'"},
      {"\x01\x7f", "'\\x01\\x7f'"},
      {"caf\xc3\xa9", "'caf\xc3\xa9'"},       // UTF-8 stays as it is
      {"bad \xc3 byte", "'bad \\xc3 byte'"},  // a broken sequence is shown byte by byte
      {std::string(80, 'x'), "'" + std::string(80, 'x') + "'"},
      {std::string(81, 'x'), "'" + std::string(80, 'x') + "...' (81 bytes)"},
      // Cut on a character boundary: the two-byte character would pass the limit.
      {std::string(79, 'x') + "\xc3\xa9", "'" + std::string(79, 'x') + "...' (81 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    EXPECT_EQ(platform::quote(c.text), c.quoted);
  }
  EXPECT_EQ(platform::printable(std::string(300, 'y'), 4), "yyyy... (300 bytes)");
}

}  // namespace
