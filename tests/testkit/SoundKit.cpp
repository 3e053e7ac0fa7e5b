/*
 * Builds a SoundManager in a test scene and records what it plays, so that a test can check sounds
 * without a speaker. AddSoundManager names each clip after its numeric sound id; the recording
 * device's Play turns that name back into the id and stores it, and Count searches that record.
 */
#include "testkit/SoundKit.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"

namespace Orvane::testkit {

using SoundId = SoundManager::SoundId;

int RecordingAudioDevice::Count(SoundId id) const {
  return static_cast<int>(
      std::count_if(played.begin(), played.end(), [id](const Played& p) { return p.id == id; }));
}

void RecordingAudioDevice::Play(eng::VoiceId, const eng::AudioClip& clip, float, float pitch,
                                bool loop) {
  // std::stoi throws on a name that does not begin with a number, so a clip played here needs a
  // name like "7", which becomes id 7.
  const auto id = static_cast<SoundId>(std::stoi(clip.name));
  played.push_back({id, pitch, loop});
  // Runs after the push, so the callback already finds this sound in `played`.
  if (onPlay) onPlay(id);
}

eng::SceneServices WithAudio(eng::AudioDevice& device) {
  eng::SceneServices services;
  services.audio = &device;
  return services;
}

SoundManager::SoundType EverySoundFx(SoundId) { return SoundManager::SoundType::FX; }

SoundManager::SoundType GameSoundKinds(SoundId id) {
  switch (id) {
    case SoundId::MUSIC_BOSS_LOOP:
    case SoundId::MUSIC_GAME_OVER:
    case SoundId::MUSIC_GAME:
    case SoundId::MUSIC_ORVANE_ESCAPES_TOWER:
    case SoundId::MUSIC_GAME_OVER_NEW_HIGH_SCORE:
    case SoundId::SOUND_MUSIC_PET_UNLOCK: return SoundManager::SoundType::MUSIC;
    default: return SoundManager::SoundType::FX;
  }
}

SoundManager* AddSoundManager(eng::Scene& scene, const SoundClips& clips) {
  eng::GameObject* object = scene.CreateObject("SoundManager");
  for (int i = 0; i < clips.sources; ++i) object->AddComponent<eng::AudioSource>();
  auto* manager = object->AddComponent<SoundManager>();
  for (int id = 0; id < static_cast<int>(SoundId::MAX_NUM_FX); ++id) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::to_string(id);
    // One channel at this rate makes the default 10 samples last 10 ms.
    clip->sampleRate = 1000;
    clip->channels = 1;
    clip->samples.assign(clips.samples, 0);
    manager->soundClips.push_back({clip, clips.kindOf(static_cast<SoundId>(id))});
  }
  return manager;
}

}  // namespace Orvane::testkit
