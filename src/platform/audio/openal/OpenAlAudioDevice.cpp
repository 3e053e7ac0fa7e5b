#include "audio/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

constexpr VoiceId kSilentVoice = -1;
constexpr float kLowestPitch = 1.0f / 64.0f;  // OpenAL rejects a pitch of 0

float SafeVolume(float volume) { return std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f; }
float SafePitch(float pitch) { return std::isfinite(pitch) ? std::max(pitch, kLowestPitch) : 1.0f; }

std::string AlcErrorText(ALCdevice* device) {
  const ALCenum code = alcGetError(device);
  const ALCchar* text = code == ALC_NO_ERROR ? nullptr : alcGetString(device, code);
  return text ? std::string(" (") + text + ")" : std::string();
}

// Names the backend list the user forced, since that is the usual reason a
// machine with a sound card still opens nothing.
std::string ForcedDrivers() {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  return drivers ? std::string(" with ALSOFT_DRIVERS=") + drivers : std::string();
}

class OpenAlAudioDevice final : public AudioDevice {
 public:
  OpenAlAudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
      pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
      resumeDevice_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    }
  }

  ~OpenAlAudioDevice() override {
    if (!sources_.empty()) {
      alSourceStopv(static_cast<ALsizei>(sources_.size()), sources_.data());
      alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    }
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  bool Available() const override { return true; }

  void Upload(AudioClip& clip) override {
    if (OwnedBuffer(clip) != 0 || clip.samples.empty()) return;
    if (clip.channels != 1 && clip.channels != 2) return;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return;
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return;
    }
    buffers_.push_back(buffer);
    clip.deviceBuffer = static_cast<int>(buffer);
    // OpenAL keeps its own copy: ours would double the memory the sounds take.
    clip.deviceFrames = clip.samples.size() / clip.channels;
    std::vector<int16_t>().swap(clip.samples);
  }

  VoiceId CreateVoice() override {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return kSilentVoice;
    // The game is flat: every voice sits on the listener, unattenuated.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    sources_.push_back(source);
    return static_cast<VoiceId>(sources_.size() - 1);
  }

  void Play(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override {
    const ALuint source = Source(voice);
    const ALuint buffer = OwnedBuffer(clip);
    if (source == 0 || buffer == 0) return;
    alSourceStop(source);  // a playing source refuses a new buffer
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, SafeVolume(volume));
    alSourcef(source, AL_PITCH, SafePitch(pitch));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
  }

  void Stop(VoiceId voice) override {
    if (const ALuint source = Source(voice)) alSourceStop(source);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (const ALuint source = Source(voice)) alSourcef(source, AL_GAIN, SafeVolume(volume));
  }

  void SetPitch(VoiceId voice, float pitch) override {
    if (const ALuint source = Source(voice)) alSourcef(source, AL_PITCH, SafePitch(pitch));
  }

  void SetPaused(bool paused) override {
    if (paused == paused_) return;
    paused_ = paused;
    if (pauseDevice_ && resumeDevice_) {
      if (paused) {
        pauseDevice_(device_);
      } else {
        resumeDevice_(device_);
      }
    } else {
      // Without the pause extension, muting keeps the device quiet; the
      // engine's own clock decides what is still playing afterwards.
      alListenerf(AL_GAIN, paused ? 0.0f : 1.0f);
    }
  }

 private:
  ALuint Source(VoiceId voice) const {
    return voice >= 0 && static_cast<size_t>(voice) < sources_.size() ? sources_[voice] : 0;
  }

  // The clip's buffer if this device made it; a clip uploaded to an earlier
  // device carries a name that means nothing here.
  ALuint OwnedBuffer(const AudioClip& clip) const {
    if (clip.deviceBuffer <= 0) return 0;
    const auto buffer = static_cast<ALuint>(clip.deviceBuffer);
    return std::find(buffers_.begin(), buffers_.end(), buffer) != buffers_.end() ? buffer : 0;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
  std::vector<ALuint> sources_;
  std::vector<ALuint> buffers_;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeOpenAlAudioDevice(std::string& whyNot) {
  // Our own one line says that there is no sound; OpenAL Soft's log would
  // say it again in its words. A user who sets the level keeps it.
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    // The error code after a failed open says nothing useful ("Out of Memory").
    whyNot = "OpenAL could not open the default output" + ForcedDrivers();
    return MakeSilentAudioDevice();
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || alcMakeContextCurrent(context) == ALC_FALSE) {
    whyNot = "OpenAL opened the output but could not start mixing on it" + AlcErrorText(device);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return MakeSilentAudioDevice();
  }
  whyNot.clear();
  return std::make_unique<OpenAlAudioDevice>(device, context);
}

}  // namespace eng
