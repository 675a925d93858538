// root's text lookup: the shown text of a key, its speaker, and the languages.
#include "engine/characters/Game_Character.h"
#include "engine/names/constNames.h"
#include "engine/root/root.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/run.h"
#include "platform/services/random.h"

#include <algorithm>

namespace game {

namespace {
// Null when the table lacks the key; both callers test for that.
const LocalizedString* entry(std::string_view key) {
  return Localization_dictionary::localizedText().Find(key);
}
}  // namespace

std::string root::get_localized_text(std::string_view key) {
  if (state().debug_localization) return std::string(key);
  if (const LocalizedString* e = entry(key)) return e->get_text(state().language_selected);
  return "???";
}

// A missing key is credited to "cid", so the lookup by actor always has a name to work with.
std::string root::get_localized_text_actor(std::string_view key) {
  if (const LocalizedString* e = entry(key)) return std::string(e->get_actor());
  return "cid";
}

std::string root::get_destination_name(std::string_view key) {
  return get_localized_text(key);
}

// Resolves in two steps, from key to actor name and from name to the scene's registered speaker.
// An unregistered or emptied entry falls back to the player, so the result is null only when there
// is no player either.
Italkable* root::lookup_for_actor(std::string_view key) {
  std::string name = get_localized_text_actor(key);
  auto it = state().scene_actors.find(name);
  if (it != state().scene_actors.end() && it->second) return it->second.get();
  Game_Character* player = state().player_script.get();
  // Reached only when no scene actor answers to "inv". The player then speaks the line, and its
  // text is also collected in Inv_diags.
  if (name == "inv" && player) {
    std::string text = get_localized_text(key);
    auto& lines = player->Inv_diags();
    // Compares the shown text, not the key, so each text is kept once, but the same line met again
    // in another language is added as a new one.
    if (std::find(lines.begin(), lines.end(), text) == lines.end()) lines.push_back(text);
  }
  return player;
}

std::string root::get_cat_text(std::string_view) {
  // The argument is ignored. The index is valid only if range leaves out its upper bound and
  // cat_texts holds at least one text.
  int i =
      platform::Run::current().random().range(0, static_cast<int>(constNames::cat_texts.size()));
  return constNames::cat_texts[static_cast<std::size_t>(i)];
}

// Each half checks the index against its own limit, so the two can end up different: with three
// voice folders, a valid text language 4 keeps its texts but gets voice 0.
void root::change_language(int language) {
  change_text_language(language);
  change_voice_language(language);
}

// Indices the game has no language for read as the default, so no lookup
// reaches outside the table's columns or the voice folders.
void root::change_text_language(int language) {
  state().language_selected =
      language >= 0 && language < constNames::lang_max ? language : constNames::DEFAULT_LANGUAGE;
}

void root::change_voice_language(int language) {
  state().voice_selected =
      language >= 0 && language < static_cast<int>(constNames::voice_folders.size()) ? language : 0;
}

}  // namespace game
