#include "engine/AudioDevice.h"

namespace eng {

namespace {

// Stands in when there is no sound card, in headless runs and in tests.
class SilentAudioDevice final : public AudioDevice {
 public:
  bool Available() const override { return false; }
  void Upload(AudioClip&) override {}
  VoiceId CreateVoice() override { return nextVoice_++; }
  void Play(VoiceId, const AudioClip&, float, float, bool) override {}
  void Stop(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
  void SetPitch(VoiceId, float) override {}
  void SetPaused(bool) override {}

 private:
  VoiceId nextVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

}  // namespace eng
