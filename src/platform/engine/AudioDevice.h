#pragma once

#include <memory>

#include "engine/AudioClip.h"

namespace eng {

using VoiceId = int;

// The sound output. The engine tracks what is playing from game time, so a
// run sounds the same to the game with or without a device; this only makes
// it audible.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool Available() const = 0;        // false for the silent device
  virtual void Upload(AudioClip& clip) = 0;  // once per clip, before its first Play
  // One per engine audio source, made when the scene is built. A device that
  // has run out of voices returns a voice that stays silent.
  virtual VoiceId CreateVoice() = 0;
  // Restarts the voice from the clip's first sample.
  virtual void Play(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  // The whole device: window minimised or app sent to the background.
  virtual void SetPaused(bool paused) = 0;
  // Decodes more of the encoded clips that voices are playing, before they
  // run dry; called on every turn of the frame loop.
  virtual void Feed() {}
};

// Does nothing; Available() is false.
std::unique_ptr<AudioDevice> MakeSilentAudioDevice();

}  // namespace eng
