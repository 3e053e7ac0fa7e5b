#pragma once

#include <functional>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/AudioDevice.h"
#include "engine/Scene.h"

namespace Orvane::testkit {

// Every sound that reaches the speakers, with its pitch, in order. It reads
// the sound id from the clip's name, as the clips of AddSoundManager carry it.
class RecordingAudioDevice : public eng::AudioDevice {
 public:
  struct Played {
    SoundManager::SoundId id;
    float pitch;
    bool loop;
  };
  std::vector<Played> played;
  // Called as each sound starts, to look at the game at that moment.
  std::function<void(SoundManager::SoundId)> onPlay;

  // How often the sound has been started so far.
  int Count(SoundManager::SoundId id) const;

  bool Available() const override { return true; }
  void Upload(eng::AudioClip&) override {}
  eng::VoiceId CreateVoice() override { return nextVoice_++; }
  void Play(eng::VoiceId, const eng::AudioClip& clip, float, float pitch, bool loop) override;
  void Stop(eng::VoiceId) override {}
  void SetVolume(eng::VoiceId, float) override {}
  void SetPitch(eng::VoiceId, float) override {}
  void SetPaused(bool) override {}

 private:
  eng::VoiceId nextVoice_ = 0;
};

// Scene services that play through `device` and offer nothing else.
eng::SceneServices WithAudio(eng::AudioDevice& device);

using SoundKind = SoundManager::SoundType (*)(SoundManager::SoundId);
SoundManager::SoundType EverySoundFx(SoundManager::SoundId);
// Music or effect, as the game's own sound table has them.
SoundManager::SoundType GameSoundKinds(SoundManager::SoundId id);

// A sound manager's sources and clips: a silent clip for every sound id,
// `samples` long at 1000 Hz (the default ends within its frame).
struct SoundClips {
  int sources = 8;
  int samples = 10;
  SoundKind kindOf = EverySoundFx;
};

// An object "SoundManager" with the sources and clips.
SoundManager* AddSoundManager(eng::Scene& scene, const SoundClips& clips);

}  // namespace Orvane::testkit
