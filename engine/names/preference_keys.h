#pragma once
// Every key of the preference store with its default when absent.

namespace game::pref {

inline constexpr const char* text_language = "text_language";    // int 0..5, default 0
inline constexpr const char* voice_language = "voice_language";  // int 0..1, default 0
inline constexpr const char* subtitles = "subtitles";            // int, non-zero = on, default 1
inline constexpr const char* vsync = "vsync";  // int 0 or 1, default the display's count
inline constexpr const char* rate_us_state = "rate_us_state";  // int 0..3, default 0

// Volumes are reals: music 0.35 (not read at all while absent); the other three
// 0.5, but 0 when "music_volume" exists and the key does not.
inline constexpr const char* music_volume = "music_volume";
inline constexpr const char* fx_volume = "fx_volume";
inline constexpr const char* voice_volume = "voice_volume";
inline constexpr const char* ambience_volume = "ambience_volume";
inline constexpr float default_music_volume = 0.35f;
inline constexpr float default_channel_volume = 0.5f;

// Mutes are ints, non-zero = muted, default 0.
inline constexpr const char* mute_music = "mute_music";
inline constexpr const char* mute_fx = "mute_fx";
inline constexpr const char* mute_voice = "mute_voice";
inline constexpr const char* mute_ambience = "mute_ambience";

// A one-time notice is a text entry whose key and value are the notice's name.

inline constexpr int default_text_language = 0;
inline constexpr int default_voice_language = 0;
inline constexpr int default_subtitles = 1;
inline constexpr int default_rate_us_state = 0;

}  // namespace game::pref
