// The content check's rule for the front end's screens: the voice-line checking
// screen's first key must be an entry of the text table. Every shipped scene
// passes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "localization/text_table_rows.h"
#include "scene_objects/lint/frontend_lint_rules.h"
#include "scene_objects/lint/general_rules.h"

namespace {

using ::testing::IsEmpty;

// The field text is spliced in straight after the class name, so it must be empty or begin with a
// comma. Passing , "indx_voice": 5 gives one object named screen whose single component carries
// that key.
std::string screen(const std::string& field) {
  return R"({"objects": [{"name": "screen", "components": [{"class": "voice_check_manager")" +
         field + "}]}]}";
}

TEST(FrontendLint, TheVoiceScreensFirstKeyLiesInTheTable) {
  game::lint::content_lint lint;
  // A table of 5 rows makes 0 to 4 the valid keys, which is why 4 passes and 5 is refused below.
  lint.add(game::frontend_lint_rules(5));
  struct Case {
    const char* field;
    const char* finding;  // "" for none
  };
  // Leaving the field out is accepted. The quoted "2" is refused for its type although the number
  // itself would be in range.
  const Case cases[] = {
      {"", ""},
      {R"(, "indx_voice": 0)", ""},
      {R"(, "indx_voice": 4)", ""},
      {R"(, "indx_voice": 5)", "must lie in 0..4, is 5"},
      {R"(, "indx_voice": -1)", "must lie in 0..4, is -1"},
      {R"(, "indx_voice": "2")", "must be a whole number, is \"2\""},
      {R"(, "indx_voice": 2.5)", "must be a whole number, is 2.5"},
  };
  for (const Case& c : cases) {
    const auto found = lint.check_text("scenes/check.json", screen(c.field));
    if (std::string(c.finding).empty()) {
      EXPECT_THAT(found, IsEmpty()) << c.field;
      continue;
    }
    // Stops the test here unless there is exactly one finding, so found[0] below is never read
    // from an empty list.
    ASSERT_EQ(found.size(), 1u) << c.field;
    EXPECT_EQ(found[0].text(),
              std::string("scenes/check.json: object 'screen', component 'voice_check_manager', "
                          "field 'indx_voice': ") +
                  c.finding + " [int_field_in_range]");
  }
}

TEST(FrontendLint, ShippedScenesPass) {
  game::lint::content_lint lint;
  // The limit is the row count of the real table, so shortening the table can make a shipped scene
  // fail here.
  lint.add(game::lint::general_rules())
      .add(game::frontend_lint_rules(static_cast<int>(game::text_table_rows().size())));
  const std::filesystem::path dir =
      std::filesystem::path(MURKMOOR_SOURCE_DIR) / "content" / "scenes";
  // Without this flag the test would also pass on a folder that lacks the screen's scene, having
  // checked nothing of the rule.
  bool saw_screen = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    saw_screen = saw_screen || entry.path().filename() == "dialog_check.json";
    for (const auto& f :
         lint.check_file(entry.path(), "scenes/" + entry.path().filename().string()))
      ADD_FAILURE() << f.text();
  }
  EXPECT_TRUE(saw_screen);
}

}  // namespace
