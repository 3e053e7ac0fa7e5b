#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Component.h"

namespace eng {

// One voice that plays one clip at a time. Whether it is playing is worked
// out from the game clock (a clip of 0.5 s at pitch 1 plays for 0.5 s of game
// time), so the game hears the same thing with or without a sound device.
class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnCreate = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  void SetVolume(float v);
  void SetPitch(float p);
  // How much of `volume` is heard, for a while (the game paused), leaving
  // `volume` as the game set it. The next Play is heard in full again.
  void SetHeardShare(float share);

  void OnCreate() override;
  void Reflect(FieldReader& fields) override;
  void Methods(MethodTable& table) override;
  ~AudioSource() override;

 private:
  AudioDevice* device() const;
  VoiceId voice_ = -1;
  bool playing_ = false;
  double startedAt_ = 0;
  float startedPitch_ = 1;
  float heardShare_ = 1;
};

}  // namespace eng
