/*
 * Keeps the volumes, mute flags, tags, music source and voice buffer in one music_manager_state
 * per run, which the static methods read and write. Creating a manager settles which one stays,
 * loads the preferences and binds the source that the music calls use. Effects and voices go
 * through play_clip_at, which tags each temporary object so that change_volume and kill_sounds can
 * find it later. A voice key is looked up in the buffer first and loaded from the selected folder
 * on a miss. Volume and mute setters save the whole preference set each time.
 */
#include "engine/sound/music_manager.h"

#include <algorithm>

#include "engine/hooks/engine_hooks.h"
#include "engine/names/constNames.h"
#include "engine/names/preference_keys.h"
#include "engine/root/root.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/resource_path.h"
#include "platform/run.h"
#include "platform/services/preferences.h"

namespace game {

namespace {

platform::Run& the_run() {
  return platform::Run::current();
}

platform::AudioSource* music_source() {
  return music_manager::state().audio_sc.get();
}

// The key is compared with the clip's own name, so a buffered line is found only when the two are
// equal.
bool buffered(const std::string& name) {
  const auto& voices = music_manager::state().voices;
  return std::any_of(voices.begin(), voices.end(),
                     [&](const platform::ClipRef& c) { return c && c->name == name; });
}

// A key comes from scene data or from the voice-check screen's input; the path
// it makes must stay inside the resources root. The empty key of a silent line
// is simply no clip.
bool voice_path_ok(const std::string& key, const std::string& path) {
  if (key.empty()) return false;
  if (platform::is_safe_resource_path(path)) return true;
  the_run().log().warning("voice key '" + key + "' refused: not a resource path");
  return false;
}

}  // namespace

music_manager_state& music_manager::state() {
  return the_run().state<music_manager_state>();
}

music_manager* music_manager::instance() {
  return state().instance.get();
}
void music_manager::set_instance(music_manager* manager) {
  state().instance = manager;
}

void music_manager::on_create() {
  music_manager_state& s = state();
  music_manager* live = s.instance.get();
  // A manager that is already being destroyed does not count, so its successor can take over the
  // instance.
  if (live && live != this && !live->destroying()) {
    // A scene that brings its own manager keeps the first one.
    object().destroy();
  } else {
    s.instance = this;
    object().set_persistent(true);
  }
  // Loading must come before the setters below: each of them saves all eight values, so running
  // them first would overwrite the stored ones with the defaults.
  load_sound_prefs();
  // This is the manager that stays, so a duplicate binds audio_sc to the first manager's source
  // and not to one on its own object, which is going away.
  if (music_manager* m = instance()) {
    platform::AudioSource* source = m->get_component<platform::AudioSource>();
    if (!source) source = m->object().add_component<platform::AudioSource>();
    source->set_spatial(false);
    s.audio_sc = source;
  }
  set_music_volume(s.music_volume);
  set_fx_volume(s.fx_volume);
  set_voice_volume(s.voice_volume);
  set_ambience_volume(s.ambience_volume);
}

// Preferences.

void music_manager::load_sound_prefs() {
  platform::Preferences& p = the_run().prefs();
  // The music volume key stands for the whole set, since save_sound_prefs writes all eight values
  // together; without it the values already in the state remain.
  if (!p.has(pref::music_volume)) return;
  music_manager_state& s = state();
  s.music_volume = p.get_float(pref::music_volume, 0.0f);
  s.fx_volume = p.get_float(pref::fx_volume, 0.0f);
  s.voice_volume = p.get_float(pref::voice_volume, 0.0f);
  s.ambience_volume = p.get_float(pref::ambience_volume, 0.0f);
  s.mute_music = p.get_int(pref::mute_music, 0) != 0;
  s.mute_fx = p.get_int(pref::mute_fx, 0) != 0;
  s.mute_voice = p.get_int(pref::mute_voice, 0) != 0;
  s.mute_ambience = p.get_int(pref::mute_ambience, 0) != 0;
}

void music_manager::save_sound_prefs() {
  platform::Preferences& p = the_run().prefs();
  const music_manager_state& s = state();
  p.set_float(pref::music_volume, s.music_volume);
  p.set_float(pref::fx_volume, s.fx_volume);
  p.set_float(pref::voice_volume, s.voice_volume);
  p.set_float(pref::ambience_volume, s.ambience_volume);
  p.set_int(pref::mute_fx, s.mute_fx ? 1 : 0);
  p.set_int(pref::mute_music, s.mute_music ? 1 : 0);
  p.set_int(pref::mute_voice, s.mute_voice ? 1 : 0);
  p.set_int(pref::mute_ambience, s.mute_ambience ? 1 : 0);
  p.flush();
}

// Volumes and mutes.

void music_manager::set_music_volume(float _n) {
  music_manager_state& s = state();
  // The new level is stored even while muted; the source gets 0 until the mute is lifted.
  s.music_volume = _n;
  if (platform::AudioSource* source = music_source())
    source->set_volume(s.mute_music ? 0.0f : s.music_volume);
  save_sound_prefs();
}

void music_manager::set_fx_volume(float _n) {
  state().fx_volume = _n;
  change_volume(state().sound_fx_tag, _n, state().mute_fx);
}

void music_manager::set_voice_volume(float _n) {
  state().voice_volume = _n;
  change_volume(state().sound_voice_tag, _n, state().mute_voice);
}

void music_manager::set_ambience_volume(float _n) {
  state().ambience_volume = _n;
  change_volume(state().sound_ambience_tag, _n, state().mute_ambience);
}

// Callers must store their volume or flag in the state first: the save at the end writes the
// state, not these arguments.
void music_manager::change_volume(const std::string& _tag, float _volume_level, bool mute_flag) {
  for (platform::Object* o : the_run().find_all_with_tag(_tag)) {
    // A voice killed earlier has lost its source; the object lingers until its timer.
    auto* source = o->get_component<platform::AudioSource>();
    if (!source || source->destroying()) continue;
    source->set_volume(mute_flag ? 0.0f : _volume_level);
  }
  save_sound_prefs();
}

void music_manager::set_mute_music(bool _n) {
  music_manager_state& s = state();
  s.mute_music = _n;
  if (_n) {
    if (platform::AudioSource* source = music_source()) source->set_volume(0.0f);
  } else {
    // The flag is already cleared here, so this brings back the stored level instead of 0.
    set_music_volume(s.music_volume);
  }
  save_sound_prefs();
}

void music_manager::set_mute_fx(bool _n) {
  state().mute_fx = _n;
  change_volume(state().sound_fx_tag, state().fx_volume, _n);
}

void music_manager::set_mute_voice(bool _n) {
  state().mute_voice = _n;
  change_volume(state().sound_voice_tag, state().voice_volume, _n);
}

void music_manager::set_mute_ambience(bool _n) {
  state().mute_ambience = _n;
  change_volume(state().sound_ambience_tag, state().ambience_volume, _n);
}

float music_manager::get_music_volume() {
  return state().music_volume;
}

// With fx_volume at 0.5 and the channel muted, false gives 0 and true gives 0.5.
float music_manager::get_fx_volume(bool _real_volume) {
  return state().mute_fx && !_real_volume ? 0.0f : state().fx_volume;
}

float music_manager::get_voice_volume(bool _real_volume) {
  return state().mute_voice && !_real_volume ? 0.0f : state().voice_volume;
}

float music_manager::get_ambience_volume(bool _real_volume) {
  return state().mute_ambience && !_real_volume ? 0.0f : state().ambience_volume;
}

bool music_manager::get_music_mute() {
  return state().mute_music;
}
bool music_manager::get_fx_mute() {
  return state().mute_fx;
}
bool music_manager::get_voice_mute() {
  return state().mute_voice;
}
bool music_manager::get_ambience_mute() {
  return state().mute_ambience;
}

platform::ClipRef music_manager::Current_music() {
  platform::AudioSource* source = music_source();
  return source ? source->clip() : nullptr;
}

// Music.

void music_manager::play_music(const platform::ClipRef& _music_clip, bool _loop) {
  platform::AudioSource* source = music_source();
  if (!source) return;
  set_music_loop(_loop);
  if (!_music_clip) {
    // A missing track leaves the music that plays alone rather than silencing it.
    the_run().log().warning("music clip missing; the music playing goes on");
    return;
  }
  if (source->clip() != _music_clip) {
    source->set_clip(_music_clip);
    source->set_volume(state().mute_music ? 0.0f : state().music_volume);
    source->play();
  } else if (!source->is_playing()) {
    // Same clip but not playing, for instance after stop_music: it is started again with the clip
    // left in place.
    source->play();
  }
}

void music_manager::play_music(const std::string& /*_name*/) {}

void music_manager::set_music_loop(bool _loop) {
  if (platform::AudioSource* source = music_source()) source->set_loop(_loop);
}

void music_manager::stop_music() {
  if (platform::AudioSource* source = music_source()) source->stop();
}

void music_manager::resume_music() {
  if (platform::AudioSource* source = music_source()) source->play();
}

// Effects.

void music_manager::play_sound(const platform::ClipRef& _audio) {
  play_sound(_audio, {});
}

void music_manager::play_sound(const std::string& _audio) {
  play_sound(_audio, {});
}

void music_manager::play_sound(const std::string& _audio, platform::Vec3 _posi) {
  if (platform::ClipRef clip = load_clip(_audio)) play_sound(clip, _posi);
}

void music_manager::play_sound(const platform::ClipRef& _audio, platform::Vec3 _posi) {
  play_clip_at(_audio, _posi, true, state().sound_fx_tag, state().fx_volume, state().mute_fx);
}

platform::Object* music_manager::play_clip_at(const platform::ClipRef& _clip, platform::Vec3 _pos,
                                              bool _force_2d, const std::string& _tag,
                                              float _volume, bool _mute_flag) {
  if (!_clip) return nullptr;
  platform::Object* o = the_run().create_object("TempAudio");
  o->set_position(_pos);
  // The tag is how later volume changes, mutes and kill_sounds reach this source while it plays.
  o->set_tag(_tag);
  auto* source = o->add_component<platform::AudioSource>();
  source->set_clip(_clip);
  source->set_volume(_mute_flag ? 0.0f : _volume);
  source->set_doppler_level(0.0f);
  // Effects and voices pass _force_2d as true, so their sources are not spatial wherever _pos
  // lies.
  source->set_spatial(!_force_2d);
  source->play();
  // The timer belongs to the object, so it still goes after the clip's length when kill_sounds has
  // taken its source earlier.
  o->destroy(_clip->length);
  return o;
}

// Voices.

float music_manager::play_voice(const std::string& _voice, platform::Vec3 _posi) {
  // The event goes out before the lookup, so a key without a clip still raises it, and the call
  // then returns 0.
  engine_hooks::call_event_execute(_voice, true, "none");
  return play_voice(get_voice_from_buffer(_voice), _posi);
}

float music_manager::play_voice(const platform::ClipRef& _audio, platform::Vec3 _posi) {
  if (!_audio) return 0.0f;
  play_clip_at(_audio, _posi, true, state().sound_voice_tag, state().voice_volume,
               state().mute_voice);
  // A muted voice still plays at volume 0 and returns its full length, so timing built on the
  // result does not change.
  return _audio->length;
}

void music_manager::kill_current_voices() {
  kill_sounds(state().sound_voice_tag);
}

void music_manager::kill_sounds(const std::string& _tag) {
  for (platform::Object* o : the_run().find_all_with_tag(_tag)) {
    auto* source = o->get_component<platform::AudioSource>();
    if (!source || source->destroying()) continue;
    source->stop();
    // Only the source goes. A play_clip_at object keeps its tag until its timer ends, which is why
    // searches by tag must expect objects without a source.
    o->remove_component(source);
  }
}

platform::ClipRef music_manager::load_clip(const std::string& _clip_path) {
  return the_run().audio().load(_clip_path);
}

std::string music_manager::get_voice_path() {
  const auto& folders = constNames::voice_folders;
  int v = root::state().voice_selected;
  // An index outside the list falls back to the first folder: with three folders, -1 and 3 both
  // become 0. The list must hold at least one entry.
  if (v < 0 || v >= static_cast<int>(folders.size())) v = 0;
  return std::string(folders[static_cast<std::size_t>(v)]) + "/";
}

platform::ClipRef music_manager::load_voice(const std::string& _voice) {
  std::string path = get_voice_path() + _voice;
  // The joined path is checked before load_clip gets it; an empty or refused key gives null and
  // leaves the buffer unchanged.
  if (!voice_path_ok(_voice, path)) return nullptr;
  platform::ClipRef clip = load_clip(path);
  // Only clips that were found are kept, so a missing line is looked up again on each request.
  if (clip) state().voices.push_back(clip);
  return clip;
}

// A miss loads the clip within this call; load_clip_async fills the buffer ahead so that the line
// is found here instead.
platform::ClipRef music_manager::get_voice_from_buffer(const std::string& _voice) {
  for (const platform::ClipRef& c : state().voices)
    if (c && c->name == _voice) return c;
  return load_voice(_voice);
}

// The path is taken by value because the coroutine can outlive the caller's string; a reference
// could dangle after the first co_await.
platform::Routine music_manager::load_clip_async(std::string _clip_path) {
  // A line preloaded twice is loaded once.
  if (buffered(_clip_path)) co_return;
  // The folder is resolved once, before the wait, so a change of voice_selected during loading
  // does not affect this request.
  std::string path = get_voice_path() + _clip_path;
  if (!voice_path_ok(_clip_path, path)) co_return;
  auto request = the_run().audio().load_async(path);
  while (!request->done()) co_await platform::next_frame();
  // A synchronous lookup may have buffered it meanwhile.
  if (request->clip() && !buffered(request->clip()->name))
    state().voices.push_back(request->clip());
}

// Buffer matches ignore the folder, so after voice_selected changes, clearing is what makes
// buffered keys load from the new one.
void music_manager::clean_voice_buffer() {
  state().voices.clear();
}

void music_manager::clean_voice_buffer(int _max) {
  // Going over the limit drops everything, not just the excess: with _max 20, 20 clips stay and 21
  // leave none.
  if (static_cast<int>(state().voices.size()) > _max) {
    the_run().log().info("clean");
    state().voices.clear();
  }
}

MURKMOOR_REGISTER_COMPONENT(music_manager)

}  // namespace game
