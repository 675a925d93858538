#pragma once
// The text keys of the people named in the end credits: who is listed under
// each heading, who voices each role, and the translator. Their texts are in
// the text table, with speaker "t".
#include <array>
#include <string_view>

namespace game::credits_people {

struct Section {
  std::string_view heading;                 // key of the heading
  std::array<std::string_view, 2> persons;  // person keys; the second may be empty
};

struct VoiceRole {
  std::string_view role;    // key of the role's name
  std::string_view person;  // key of the person who voices it
};

// The fourteen heading sections, in the order the credits show them.
inline constexpr std::array<Section, 14> kSections = {{
    {"cred_14", {{"Crew_GameDesignerA", "Crew_GameDesignerB"}}},
    {"cred_2", {{"Crew_Programmer", ""}}},
    {"cred_15", {{"Crew_ScriptWriter", ""}}},
    {"cred_7", {{"Crew_ArtDirector", ""}}},
    {"cred_3", {{"Crew_BackgroundArtist", ""}}},
    {"digital_art", {{"Crew_DigitalArtist", ""}}},
    {"cred_6", {{"Crew_VectorArtist", ""}}},
    {"cred_5", {{"Crew_AnimatorA", "Crew_AnimatorB"}}},
    {"cred_9", {{"Crew_VoiceDirector", ""}}},
    {"cred_11", {{"Crew_VoiceEditorA", "Crew_VoiceEditorB"}}},
    {"music_comp", {{"Crew_Composer", ""}}},
    {"sound_fx", {{"Crew_SoundDesignerA", "Crew_SoundDesignerB"}}},
    {"special_thanks", {{"Crew_SpecialThanks", ""}}},
    {"cred_12", {{"Crew_TestTeam", ""}}},
}};

// The forty voice-acting lines, in the order the credits show them.
inline constexpr std::array<VoiceRole, 40> kVoiceRoles = {{
    {"cred_17", "Cast_VoiceActorA"},
    {"dan_teapot", "Cast_VoiceActorB"},
    {"walrus_name", "Cast_VoiceActorC"},
    {"mongoose_romero_name_2", "Cast_VoiceActorD"},
    {"susp_voice1", "Crew_VoiceDirector"},
    {"susp_voice2", "Crew_VoiceEditorA"},
    {"giant_veg_monst", "Crew_VoiceEditorB"},
    {"mayor", "Crew_GameDesignerA"},
    {"demons", "Crew_GameDesignerB"},
    {"gill_man", "Crew_ScriptWriter"},
    {"tito_name", "Cast_VoiceActorA"},
    {"outtab_someguy_name_2", "Cast_VoiceActorB"},
    {"dark_alberto", "Cast_VoiceActorC"},
    {"vulture_man", "Cast_VoiceActorD"},
    {"imp_scout_name", "Crew_VoiceDirector"},
    {"jeff", "Crew_VoiceEditorA"},
    {"jessy", "Crew_VoiceEditorB"},
    {"steve", "Crew_GameDesignerA"},
    {"king_vigo", "Crew_GameDesignerB"},
    {"ugly_fly_name", "Crew_ScriptWriter"},
    {"mhouse_foxy_romero_name", "Cast_VoiceActorA"},
    {"mhouse_mrs_johnson_name", "Cast_VoiceActorB"},
    {"bingo", "Cast_VoiceActorC"},
    {"missdelamorte", "Cast_VoiceActorD"},
    {"hellgateactor", "Crew_VoiceDirector"},
    {"giovanny_name", "Crew_VoiceEditorA"},
    {"sail_demon_name", "Crew_VoiceEditorB"},
    {"narrator", "Crew_GameDesignerA"},
    {"Jeffrey_badsock_name", "Crew_GameDesignerB"},
    {"croco_guard", "Crew_ScriptWriter"},
    {"rino", "Cast_VoiceActorA"},
    {"paulo_name", "Cast_VoiceActorB"},
    {"giant_pig_name", "Cast_VoiceActorC"},
    {"jhonybreakbone", "Cast_VoiceActorD"},
    {"giant_spider", "Crew_VoiceDirector"},
    {"werewolf", "Crew_VoiceEditorA"},
    {"smiling_demon", "Crew_VoiceEditorB"},
    {"classy_demon", "Crew_GameDesignerA"},
    {"town_alley_pedro_name", "Crew_GameDesignerB"},
    {"newpassguy", "Crew_ScriptWriter"},
}};

inline constexpr std::string_view kTranslator = "Crew_Translator";

}  // namespace game::credits_people
