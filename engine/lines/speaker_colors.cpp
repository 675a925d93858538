/*
 * Looks a speaker's colour up by scanning a constant table from the top for an exact,
 * case-sensitive name. The result points to a string literal, so it stays valid for the whole run
 * and must not be freed.
 */
#include "engine/lines/speaker_colors.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The size is part of the type and must follow the entries: one too many does not compile, one too
// few leaves an empty name with a null colour.
constexpr std::array<std::pair<std::string_view, const char*>, 40> kSpeakerColors{{
    {"betsy", "19E6A1"},    {"steve", "F5C735"},     {"jack", "EB47EB"},    {"foxy", "E08585"},
    {"vm", "1BD54E"},       {"jessy", "83CD73"},     {"missj", "B4639F"},   {"jean", "E0B152"},
    {"jeff", "B68766"},     {"gio", "9F7F6A"},       {"toad", "FAE0C5"},    {"pig", "ffc3da"},
    {"spider", "FAE0C5"},   {"tito", "fecbff"},      {"voice", "BC6939"},   {"merk", "fffca4"},
    {"gill", "b4ffe7"},     {"bob", "FDA796"},       {"martine", "FAE0C5"}, {"imp", "fcb4ff"},
    {"pelican", "ECD1FA"},  {"pedro", "E5FF66"},     {"beto", "aff5ff"},    {"croc", "b4ffce"},
    {"gerard", "BC6939"},   {"walrus", "EDDB82"},    {"voice2", "FF99BB"},  {"vigo", "D06265"},
    {"moongose", "EB7E47"}, {"dark", "FAE0C5"},      {"dog", "999999"},     {"jeffrey", "CC8800"},
    {"pidgeon", "8386BE"},  {"dom", "826085"},       {"dan", "F7F1D4"},     {"rino", "ffe597"},
    {"mayor", "E0B152"},    {"vigo_book", "D06265"}, {"frank", "9C907C"},   {"bernard", "57314B"},
}};

}  // namespace

const char* speaker_color_hex(std::string_view actor_name) {
  for (const auto& [name, hex] : kSpeakerColors)
    if (name == actor_name) return hex;
  return nullptr;
}

}  // namespace game
