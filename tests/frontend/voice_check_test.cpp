// The voice-line checking screen over a small text table: stepping with and
// without a speaker filter (both ends included), the shown line, the search, the
// two clip checks with their results and their refusal, the first key a scene
// gives, and the voice played.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "engine/text/Localization_dictionary.h"
#include "frontend/devtools/voice_check_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/object.h"
#include "support/run_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One line of the text table. The position of a row is the index that indx_voice counts in, so
// moving a row changes the expected keys in the tests.
struct Row {
  const char* key;
  const char* speaker;
  const char* text;
};
// Narration, the player's own line (no speaker), the player, another speaker,
// an interface text.
constexpr Row kTable[] = {{"none", "t", ""},
                          {"a", "", "Hi"},
                          {"b", "cid", "Yo"},
                          {"c", "foxy", "Hey"},
                          {"d", "t", "Menu"}};

class VoiceCheck : public testkit::RunTest {
 protected:
  void SetUp() override {
    // Rows are added in order, which gives them the indexes 0 to 4. The text fills the first of
    // the six text slots and the others stay empty.
    for (const Row& r : kTable)
      ASSERT_TRUE(game::Localization_dictionary::localizedText().Add(
          r.key, game::LocalizedString(r.speaker, {r.text, "", "", "", "", ""})));
  }
  // The screen with its fields and texts, started.
  game::voice_check_manager* screen(int first_index = 0) {
    platform::Object* o = run().create_object("screen");
    auto* m = o->add_component<game::voice_check_manager>();
    // Has to be set before the first frame, because the screen takes its first key from it when it
    // starts.
    m->indx_voice = first_index;
    m->txt_filter = run().create_object("filter")->add_component<platform::UiInputField>();
    m->txt_search = run().create_object("search")->add_component<platform::UiInputField>();
    m->txt_loc_string = run().create_object("line")->add_component<platform::UiText>();
    m->txt_missing = run().create_object("status")->add_component<platform::UiText>();
    m->txt_nr_missing = run().create_object("count")->add_component<platform::UiText>();
    m->txt_result_missing_list = run().create_object("results")->add_component<platform::UiText>();
    frames(1);
    return m;
  }
  static void filter(game::voice_check_manager* m, const std::string& f) {
    // Changes just the field. The selection stays where it is until a step or a check reads the
    // filter.
    m->txt_filter->set_text(f);
  }
  // Makes a one-second clip known under this path. The folder decides which check finds it: voice/
  // for missing clips, voice_test/ for present ones.
  void clip(const std::string& path) { run().audio().register_clip(path, 1.0f); }
};

TEST_F(VoiceCheck, StepsFollowTheFilterAndStopAtTheEnds) {
  struct Case {
    const char* name;
    int from;
    const char* filter;
    std::vector<int> steps;  // +1 next, -1 previous
    std::vector<std::string> selected;
  };
  // With "cid" the empty speaker also counts as the player, so from index 0 the steps reach a and
  // b. No later row matches, so the next step lands on d, the last key, and stays there. Going
  // back from b gives a and then the first key in the same way.
  const Case cases[] = {
      {"the player's lines, then the last key though it is no match",
       0,
       "cid",
       {1, 1, 1, 1},
       {"a", "b", "d", "d"}},
      {"back past the first match lands on the first key",
       2,
       "cid",
       {-1, -1, -1},
       {"a", "none", "none"}},
      {"no filter: every key, kept at both ends",
       3,
       "",
       {1, 1, -1, -1, -1, -1, -1},
       {"d", "d", "c", "b", "a", "none", "none"}},
      {"'other' is nobody's name while browsing", 0, "other", {1}, {"d"}},
      {"an exact speaker", 0, "foxy", {1, 1}, {"c", "d"}},
  };
  for (const Case& c : cases) {
    game::voice_check_manager* m = screen(c.from);
    filter(m, c.filter);
    std::vector<std::string> selected;
    for (int s : c.steps) {
      if (s > 0)
        m->next_entry();
      else
        m->prev_entry();
      selected.push_back(m->id_selected);
    }
    EXPECT_EQ(selected, c.selected) << c.name;
    // Each case gets a new screen with its own fields, so neither the filter nor the index carries
    // over to the next one.
    m->object().destroy();
    frames(1);
  }
}

TEST_F(VoiceCheck, TheFilterIsReadAnewAtEachStep) {
  game::voice_check_manager* m = screen(0);
  filter(m, "foxy");
  m->next_entry();
  EXPECT_EQ(m->id_selected, "c");
  filter(m, "t");
  EXPECT_EQ(m->id_selected, "c") << "the key stays until a step moves";
  m->next_entry();
  EXPECT_EQ(m->id_selected, "d");
}

TEST_F(VoiceCheck, TheShownLineHasItsKeySpeakerAndText) {
  game::voice_check_manager* m = screen(1);
  EXPECT_EQ(m->txt_loc_string->text(), "(a): Hi") << "no speaker: the colon follows at once";
  // Two steps without a filter move from a over b to c, whose speaker stands between the key and
  // the colon.
  m->next_entry();
  m->next_entry();
  EXPECT_EQ(m->localiced_string, "(c)foxy: Hey");
  EXPECT_EQ(m->txt_loc_string->text(), "(c)foxy: Hey");
}

TEST_F(VoiceCheck, ASearchTakesOnlyAnExactKey) {
  game::voice_check_manager* m = screen(0);
  // Taken after the screen has started, so that loads at its start do not count against the
  // searches.
  const int loads = run().audio().load_count();
  // Differences in case, added spaces, path pieces and empty text must all leave both the key and
  // the index as they were.
  for (const char* typed : {"A", " a", "a ", "../a", "/a", "voice/a", ""}) {
    m->txt_search->set_text(typed);
    m->search_voice();
    EXPECT_EQ(m->id_selected, "none") << "'" << typed << "' is no key";
    EXPECT_EQ(m->indx_voice, 0);
  }
  EXPECT_EQ(run().audio().load_count(), loads) << "typed text never becomes a path";
  m->txt_search->set_text("c");
  m->search_voice();
  EXPECT_EQ(m->id_selected, "c");
  EXPECT_EQ(m->indx_voice, 3);
  EXPECT_EQ(m->txt_loc_string->text(), "(c)foxy: Hey");
  // The search moves the index to 3 as well as the key, so stepping back gives row 2.
  m->prev_entry();
  EXPECT_EQ(m->id_selected, "b") << "steps go on from the key found";
}

TEST_F(VoiceCheck, TheWholeTableCheckListsTheKeysWithoutAClipAndThenRefuses) {
  clip("voice/a");
  // This clip lies in the other folder, so c still counts as missing and the result has four keys.
  clip("voice_test/c");
  game::voice_check_manager* m = screen(0);
  m->check_missing_ogg();
  EXPECT_THAT(m->missing(), ElementsAre("none", "b", "c", "d"));
  EXPECT_EQ(m->txt_nr_missing->text(), "4");
  EXPECT_EQ(m->txt_missing->text(), "FINISHED TESTING PRESS PASTE THE LIST ON A TXT!");
  // One line for each key in the form key#speaker#text. The first row has no text, so its line
  // ends after the second separator.
  EXPECT_EQ(m->txt_result_missing_list->text(), "none#t#\nb#cid#Yo\nc#foxy#Hey\nd#t#Menu\n");
  EXPECT_TRUE(m->checked_whole_table());
  // One finished run over the whole table blocks both checks, and a refused call must leave the
  // earlier list and count alone.
  for (auto check : {&game::voice_check_manager::check_missing_ogg,
                     &game::voice_check_manager::validate_russian_voice}) {
    (m->*check)();
    EXPECT_EQ(m->txt_missing->text(), "Already searched the whole list!");
    EXPECT_THAT(m->missing(), ElementsAre("none", "b", "c", "d")) << "the results stay";
    EXPECT_EQ(m->txt_nr_missing->text(), "4");
  }
}

TEST_F(VoiceCheck, FilteredChecksRepeatAndReplaceTheirResults) {
  clip("voice/a");
  clip("voice_test/c");
  clip("voice_test/b");
  game::voice_check_manager* m = screen(0);
  struct Case {
    const char* filter;
    bool present_check;
    std::vector<std::string> found;
  };
  // In the checks "other" stands for all speakers except the player and narration, here just foxy,
  // although it is taken as a plain name while browsing. For "cid" the missing check looks at a
  // and b and finds only b, since a has a clip in voice/. The present check finds b because that
  // one lies in voice_test/.
  const Case cases[] = {
      {"other", false, {"c"}},                              // neither the player nor narration
      {"cid", false, {"b"}},                                // a has its clip
      {"t", false, {"none", "d"}}, {"other", true, {"c"}},  // present in voice_test/
      {"cid", true, {"b"}},        {"foxy", true, {"c"}},
  };
  for (const Case& c : cases) {
    filter(m, c.filter);
    if (c.present_check)
      m->validate_russian_voice();
    else
      m->check_missing_ogg();
    // An exact comparison, so results left over from the case before would fail it. A filtered run
    // never marks the whole table as checked, which is what allows the next one.
    EXPECT_EQ(m->missing(), c.found) << c.filter << (c.present_check ? " present" : " missing");
    EXPECT_FALSE(m->checked_whole_table());
  }
}

TEST_F(VoiceCheck, AWholeTableCheckFindingNothingStillRefusesTheNext) {
  for (const Row& r : kTable) clip(std::string("voice/") + r.key);
  game::voice_check_manager* m = screen(0);
  m->check_missing_ogg();
  EXPECT_TRUE(m->missing().empty());
  EXPECT_EQ(m->txt_nr_missing->text(), "0");
  // Even a filtered check is refused now: the block depends on the whole table having been run,
  // not on anything having been found.
  filter(m, "cid");
  m->check_missing_ogg();
  EXPECT_EQ(m->txt_missing->text(), "Already searched the whole list!");
}

TEST_F(VoiceCheck, ChecksCanBeRefusedByTheScene) {
  game::voice_check_manager* m = screen(0);
  m->prevent_missing_check = true;
  m->check_missing_ogg();
  EXPECT_EQ(m->txt_missing->text(), "Already searched the whole list!");
  // The count is still empty, not "0", because the refusal comes before any result is written.
  EXPECT_EQ(m->txt_nr_missing->text(), "");
}

TEST_F(VoiceCheck, AFirstKeyOutsideTheTableIsKeptInIt) {
  struct Case {
    int scene_value;
    int shown;
  };
  // Values past the end go to the last index, so both 99 and 5 become 4, and -3 becomes 0. The 2
  // is valid and stays.
  for (const Case c : {Case{99, 4}, Case{5, 4}, Case{-3, 0}, Case{2, 2}}) {
    const std::size_t lines = log().lines().size();
    game::voice_check_manager* m = screen(c.scene_value);
    EXPECT_EQ(m->indx_voice, c.shown) << c.scene_value;
    EXPECT_EQ(m->id_selected, kTable[c.shown].key);
    bool warned = false;
    // Searches only the lines logged since this case began, as the log keeps the warnings of
    // earlier cases.
    for (std::size_t i = lines; i < log().lines().size(); ++i)
      warned = warned || log().lines()[i].text.find("outside the text table") != std::string::npos;
    EXPECT_EQ(warned, c.scene_value != c.shown) << c.scene_value;
    m->object().destroy();
    frames(1);
  }
}

TEST_F(VoiceCheck, PlayingTheSelectedLineUsesTheVoiceLanguageAndKeepsTheBufferSmall) {
  run().create_object("sound_manager")->add_component<game::music_manager>();
  clip("voice/b");
  clip("russian/b");
  clip("voice/a");
  game::voice_check_manager* m = screen(2);
  m->load_ogg();
  EXPECT_EQ(run().audio().plays().back().clip, "b");
  EXPECT_EQ(run().audio().load_count("voice/b"), 1);
  game::root::state().voice_selected = 1;
  // Empties the buffer so that the clip loaded from voice/ under the same key is no longer held
  // when the language changes.
  game::music_manager::clean_voice_buffer();
  m->load_ogg();
  EXPECT_EQ(run().audio().load_count("russian/b"), 1) << "the selected voice language's clip";
  // The buffer is emptied once it holds more than three clips.
  auto& buffer = game::music_manager::state().voices;
  // Four entries are one over the limit. The next load empties the buffer and then adds its own
  // clip, which leaves one.
  buffer.resize(4, buffer.front());
  m->load_ogg();
  EXPECT_EQ(buffer.size(), 1u);
  EXPECT_TRUE(log().contains("clean"));
}

}  // namespace
