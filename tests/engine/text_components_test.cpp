// The components that take their text from the table: localized labels, font
// sizes, animated captions and the language arrow buttons.
#include <gtest/gtest.h>

#include "engine/text/Localization_dictionary.h"
#include "engine/text/animation_set_loc_text.h"
#include "engine/text/btn_change_language.h"
#include "engine/text/localize_font_size.h"
#include "engine/text/localize_text.h"
#include "platform/services/preferences.h"
#include "support/game_fixture.h"

namespace {

using game::LocalizedString;
using game::root;

// Checks the components that show texts from the localization table, on a few entries added in
// SetUp. An entry holds up to six texts by language, with English at index 0, Spanish at 2 and
// Italian at 5, and a component reads the one that language_selected points to. The language
// buttons change that selection, store it in the preferences and refresh the labels that are
// active. Caption tests extend the same fixture and step a numbered series of keys through time.
class TextComponentTest : public testkit::GameTest {
 protected:
  void SetUp() override {
    auto& table = game::Localization_dictionary::localizedText();
    ASSERT_TRUE(
        table.Add("title", LocalizedString("t", {"title", "", "titulo", "", "", "titolo"})));
    // The three filled texts serve the font size test: a number with a sign and spaces, a word,
    // and a number with a unit.
    ASSERT_TRUE(table.Add("size", LocalizedString("t", {" +96 ", "", "abc", "", "", "12px"})));
    // The key doubles as its English text, so cap_1 is shown as "Cap_1" once the first letter is
    // raised.
    for (const char* k : {"cap_1", "cap_2", "cap_3"})
      ASSERT_TRUE(table.Add(k, LocalizedString("t", {k})));
  }
  // A text object whose components are set before it starts.
  template <class C>
  std::pair<platform::UiText*, C*> labelled(const std::string& name, const std::string& key) {
    platform::Object* o = run().create_object(name);
    // The component reads its key when the object becomes active. Building it switched off leaves
    // time to set the key; on an active object the first read would come too early.
    o->set_active(false);
    auto* text = o->add_component<platform::UiText>();
    auto* c = o->add_component<C>();
    c->localization_id = key;
    o->set_active(true);
    return {text, c};
  }
};

TEST_F(TextComponentTest, LabelsShowTheirKeyWhenEnabledAndWhenTheTextLanguageChanges) {
  auto [text, label] = labelled<game::localize_text>("label", "title");
  EXPECT_EQ(text->text(), "Title");
  auto [hidden_text, hidden] = labelled<game::localize_text>("hidden", "title");
  hidden->object().set_active(false);

  auto* back = add<game::btn_change_language>("back");
  back->next_language = false;
  // There are six languages, so a step back from 0 wraps to 5, and a step forward from 5 wraps to
  // 0.
  back->pointer_click();
  EXPECT_EQ(g().language_selected, 5) << "back from English is Italian";
  EXPECT_EQ(text->text(), "Titolo");
  EXPECT_EQ(hidden_text->text(), "Title") << "an inactive label is not refreshed";
  hidden->object().set_active(true);
  EXPECT_EQ(hidden_text->text(), "Titolo") << "but is when it shows again";

  auto* forward = add<game::btn_change_language>("forward");
  forward->pointer_click();
  EXPECT_EQ(g().language_selected, 0) << "forward from Italian is English";
  // The -1 would come back if the choice had not been stored.
  EXPECT_EQ(run().prefs().get_int("text_language", -1), 0);
}

TEST_F(TextComponentTest, TheVoiceButtonWrapsOverTheTwoVoiceLanguages) {
  auto* voice = add<game::btn_change_language>("voice");
  voice->change_voice = true;
  // With two voices, a step forward from 1 wraps to 0 and a step back from 0 wraps to 1. The text
  // language must not move along.
  g().voice_selected = 1;
  voice->pointer_click();
  EXPECT_EQ(g().voice_selected, 0);
  voice->next_language = false;
  voice->pointer_click();
  EXPECT_EQ(g().voice_selected, 1);
  EXPECT_EQ(g().language_selected, 0);
  EXPECT_EQ(run().prefs().get_int("voice_language", -1), 1);
}

TEST_F(TextComponentTest, FontSizesTakeOnlyWholeNumbers) {
  struct Case {
    int language;
    int size;
  };
  // " +96 " is read as 96. "abc" and "12px" are not whole numbers, so the text keeps its size of
  // 14.
  for (Case c : {Case{0, 96}, Case{2, 14}, Case{5, 14}}) {
    g().language_selected = c.language;
    auto [text, sizer] = labelled<game::localize_font_size>("sized", "size");
    EXPECT_EQ(text->font_size(), c.size) << c.language;
  }
  int n = 0;
  struct Parse {
    const char* text;
    bool ok;
    int value;
  };
  // Space around the number and a single sign are accepted. A lone sign, an empty text, a gap
  // between digits, two signs and a number beyond the range of int are refused; 99999999999 is
  // well above 2147483647.
  for (Parse p :
       {Parse{"-7", true, -7}, Parse{" 12\t", true, 12}, Parse{"+", false, 0}, Parse{"", false, 0},
        Parse{"1 2", false, 0}, Parse{"99999999999", false, 0}, Parse{"+-3", false, 0}}) {
    n = 0;
    EXPECT_EQ(game::parse_whole_number(p.text, n), p.ok) << p.text;
    // The value counts only after a success, so nothing is asked of n when the text is refused.
    if (p.ok) {
      EXPECT_EQ(n, p.value) << p.text;
    }
  }
}

// Puts the caption and the text it writes to on one object. The tests supply the key prefix later,
// through set_autotext.
class CaptionTest : public TextComponentTest {
 protected:
  void SetUp() override {
    TextComponentTest::SetUp();
    platform::Object* o = run().create_object("caption");
    text = o->add_component<platform::UiText>();
    caption = o->add_component<game::animation_set_loc_text>();
    caption->text = text;
  }
  platform::UiText* text = nullptr;
  game::animation_set_loc_text* caption = nullptr;
};

TEST_F(CaptionTest, ASeriesAdvancesWhenEachCaptionClears) {
  caption->auto_text_timing = 0.5f;
  caption->set_max(3);
  // The prefix and i_auto make the key, so "cap_" and 1 give cap_1. Each caption clears after 0.5
  // seconds and that clearing shows the next one. After the third, the text is empty, i_auto is
  // back at 1 and the series is off.
  caption->set_autotext("cap_");
  EXPECT_EQ(text->text(), "Cap_1");
  seconds(0.5f);
  EXPECT_EQ(text->text(), "Cap_2");
  seconds(0.5f);
  EXPECT_EQ(text->text(), "Cap_3");
  seconds(0.5f);
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(caption->i_auto, 1);
  EXPECT_FALSE(caption->auto_text);
}

TEST_F(CaptionTest, WithoutAVoiceOrAPauseTheCaptionStays) {
  caption->set_max(3);
  caption->set_autotext("cap_");
  // No pause is set and no voice plays, so nothing ends the first caption, however many frames
  // pass.
  seconds(5);
  EXPECT_EQ(text->text(), "Cap_1");
  EXPECT_EQ(caption->i_auto, 1) << "the series never advances";
  caption->clear_text();
  EXPECT_EQ(text->text(), "");
}

}  // namespace
