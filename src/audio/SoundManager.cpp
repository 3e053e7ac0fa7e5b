/*
 * Starts, stops, fades and mutes sounds by putting clips on pooled sources and later finding those
 * sources again by comparing clip pointers. OnCreate has to run first: it gathers the pool and
 * sets the instance that the static calls go through. A play request goes from table lookup
 * through the mute check and the choice of a source to Play. No handle to a started sound is kept,
 * so stopping by id, fading, muting and pausing all judge a source by the clip it carries, which
 * is why stopping also clears the clip.
 */
#include "audio/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace Orvane {

using eng::AudioSource;

void SoundManager::SoundClipClass::Reflect(eng::FieldReader& fields) {
  fields.Required("audioClip", audioClip);
  fields.Required("type", type);
}

void SoundManager::Reflect(eng::FieldReader& fields) { fields.Required("soundClips", soundClips); }

void SoundManager::OnCreate() {
  // The live manager's object is kept across scenes, so a second manager can meet it here. The
  // newcomer removes its own object and returns before it gathers any sources.
  if (instance && instance != this) {
    scene().Remove(&gameObject());
    return;
  }
  instance = this;
  // Sources set to loop in the scene belong to something else on this object.
  for (const auto& component : gameObject().components())
    if (auto* source = dynamic_cast<AudioSource*>(component.get()); source && !source->loop)
      audioSources.emplace_back(source);
  // Shares its indexes with audioSources, so the two must stay the same length.
  volumes.assign(audioSources.size(), 0.0f);
  soundFXMuted = false;
  musicMuted = false;
  scene().KeepAcrossScenes(&gameObject());
}

SoundManager::~SoundManager() {
  // A rejected duplicate is destroyed too, and must not clear the pointer to the live manager.
  if (instance == this) instance = nullptr;
}

const SoundManager::SoundClipClass* SoundManager::Entry(SoundId id) const {
  const auto index = static_cast<int32_t>(id);
  if (index < 0 || index >= static_cast<int32_t>(SoundId::MAX_NUM_FX)) return nullptr;
  // The table comes from scene data and may be shorter than the enum.
  if (static_cast<size_t>(index) >= soundClips.size()) return nullptr;
  return &soundClips[static_cast<size_t>(index)];
}

// Two entries that share one clip cannot be told apart here.
AudioSource* SoundManager::FirstPlayingSourceOf(const SoundClipClass& entry) const {
  for (const auto& source : audioSources)
    if (source->clip == entry.audioClip && source->isPlaying()) return source.Get();
  return nullptr;
}

// Takes the first idle source and clears the clip of each later idle one, so that finished sounds
// there no longer match lookups by clip. With source 0 busy and 1 and 2 idle, it returns 1 and
// clears 2.
int SoundManager::ChooseSource() {
  int chosen = -1;
  for (size_t i = 0; i < audioSources.size(); ++i) {
    AudioSource& source = *audioSources[i];
    if (source.isPlaying()) continue;
    if (chosen < 0)
      chosen = static_cast<int>(i);
    else
      source.clip = nullptr;
  }
  if (chosen < 0 && !audioSources.empty())
    chosen = scene().random().Range(0, static_cast<int>(audioSources.size()));
  return chosen;
}

// A clip listed under both types counts as either.
bool SoundManager::UsesClipOfType(const AudioSource& source, SoundType type) const {
  if (!source.clip) return false;
  for (const SoundClipClass& entry : soundClips)
    if (entry.type == type && entry.audioClip == source.clip) return true;
  return false;
}

void SoundManager::PlaySoundFX(SoundId id) { PlaySoundFX(id, false, 1.0f, 1.0f); }

void SoundManager::PlaySoundFX(SoundId id, bool loop) { PlaySoundFX(id, loop, 1.0f, 1.0f); }

void SoundManager::PlaySoundFX(SoundId id, float pitch) { PlaySoundFX(id, false, 1.0f, pitch); }

void SoundManager::PlaySoundFX(SoundId id, bool loop, float volume, float pitch) {
  if (!instance) return;
  SoundManager& manager = *instance;
  const SoundClipClass* entry = manager.Entry(id);
  if (!entry) return;
  switch (entry->type) {
    case SoundType::FX:
      if (manager.soundFXMuted) return;
      break;
    case SoundType::MUSIC:
      if (manager.musicMuted) return;
      break;
    case SoundType::MAX_NUM_SOUND_TYPES: return;
  }
  const int chosen = manager.ChooseSource();
  if (chosen < 0) return;
  AudioSource& source = *manager.audioSources[static_cast<size_t>(chosen)];
  // Set before Play, which hands them to the device: a stolen source must not
  // glide its old sound to the new settings first.
  source.clip = entry->audioClip;
  source.volume = volume;
  source.pitch = pitch;
  // Kept apart from the source's own volume, which muting sets to 0, so that unmuting has a value
  // to restore.
  manager.volumes[static_cast<size_t>(chosen)] = volume;
  source.loop = loop;
  source.Play();
}

void SoundManager::StopSoundFX(SoundId id) {
  if (instance) instance->StopSound(id);
}

void SoundManager::StopSound(SoundId id) {
  const SoundClipClass* entry = Entry(id);
  if (!entry) return;
  if (AudioSource* source = FirstPlayingSourceOf(*entry)) {
    source->Stop();
    // Stopping leaves the loop flag set, and IsSoundPlaying would go on reporting a looping source
    // while it held the clip.
    source->clip = nullptr;
  }
}

void SoundManager::FadeOutSoundFX(SoundId id, float duration) {
  if (!instance) return;
  const SoundClipClass* entry = instance->Entry(id);
  if (!entry) return;
  if (AudioSource* source = instance->FirstPlayingSourceOf(*entry))
    instance->StartRoutine(instance->FadeSource(source, duration, 0.0f, id));
}

void SoundManager::FadeInSoundFX(SoundId id, float duration, float end_volume) {
  if (!instance) return;
  const SoundClipClass* entry = instance->Entry(id);
  if (!entry) return;
  if (AudioSource* source = instance->FirstPlayingSourceOf(*entry))
    instance->StartRoutine(
        instance->FadeSource(source, duration, end_volume, SoundId::SOUND_FX_NONE));
}

eng::Routine SoundManager::FadeSource(eng::Ref<AudioSource> source, float duration,
                                         float endVolume, SoundId stopWhenDone) {
  const double startTime = Now();
  const float startVolume = source->volume;
  bool done = false;
  while (!done) {
    const double elapsed = Now() - startTime;
    done = eng::ElapsedReaches(elapsed, duration);
    // Using exactly 1 at the end makes the volume land on endVolume even when the last frame
    // overshoots the duration.
    const float t = done ? 1.0f : static_cast<float>(elapsed / duration);
    source->SetVolume(startVolume + (endVolume - startVolume) * t);
    co_await eng::NextFrame{};
  }
  if (stopWhenDone != SoundId::SOUND_FX_NONE) StopSoundFX(stopWhenDone);
}

bool SoundManager::IsSoundPlaying(SoundId id) {
  if (!instance) return false;
  const SoundClipClass* entry = instance->Entry(id);
  if (!entry) return false;
  // The first source holding the clip decides the answer.
  for (const auto& source : instance->audioSources)
    if (source->clip == entry->audioClip) return source->loop || source->isPlaying();
  return false;
}

void SoundManager::StopAllSounds() {
  if (!instance) return;
  for (const auto& source : instance->audioSources) {
    source->Stop();
    source->clip = nullptr;
  }
}

void SoundManager::MuteSounds(SoundType type) {
  for (const auto& source : audioSources)
    if (UsesClipOfType(*source, type)) source->SetVolume(0.0f);
}

void SoundManager::UnMuteSounds(SoundType type) {
  for (size_t i = 0; i < audioSources.size(); ++i)
    if (UsesClipOfType(*audioSources[i], type)) audioSources[i]->SetVolume(volumes[i]);
}

void SoundManager::MuteAllSoundFX() {
  if (!instance) return;
  instance->soundFXMuted = true;
  instance->MuteSounds(SoundType::FX);
}

void SoundManager::MuteAllMusic() {
  if (!instance) return;
  instance->musicMuted = true;
  instance->MuteSounds(SoundType::MUSIC);
}

void SoundManager::UnMuteAllSoundFX() {
  if (!instance) return;
  instance->soundFXMuted = false;
  instance->UnMuteSounds(SoundType::FX);
}

void SoundManager::UnMuteAllMusic() {
  if (!instance) return;
  instance->musicMuted = false;
  instance->UnMuteSounds(SoundType::MUSIC);
}

void SoundManager::SetGamePaused(bool paused) {
  if (!instance) return;
  for (const auto& source : instance->audioSources) {
    float share = 1;
    // An idle source keeps a full share, so a sound started on it during the pause is heard. The
    // share is set apart from the volume, which leaves the mute and fade levels untouched.
    if (paused && source->isPlaying())
      share = instance->UsesClipOfType(*source, SoundType::MUSIC) ? kPausedMusicShare : 0.0f;
    source->SetHeardShare(share);
  }
}

bool SoundManager::IsMusicMuted() { return instance && instance->musicMuted; }

bool SoundManager::IsSoundFXMuted() { return instance && instance->soundFXMuted; }

}  // namespace Orvane
