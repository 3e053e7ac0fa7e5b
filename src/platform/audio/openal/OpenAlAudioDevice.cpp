#include "audio/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#if __has_include(<AL/efx.h>)
#include <AL/efx.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/OggDecoder.h"

namespace eng {

namespace {

constexpr VoiceId kSilentVoice = -1;
constexpr float kLowestPitch = 1.0f / 64.0f;  // OpenAL rejects a pitch of 0
// An encoded clip plays from a few buffers that are refilled as they finish:
// at 32 kHz four of 8192 frames hold a second, ahead of any stall of the
// frame loop short of that.
constexpr int kStreamBuffers = 4;
constexpr size_t kStreamBufferFrames = 8192;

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
    for (const Stream& stream : streams_)
      if (stream.buffers[0] != 0) alDeleteBuffers(kStreamBuffers, stream.buffers.data());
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
    clip.frames = clip.samples.size() / clip.channels;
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
    streams_.emplace_back();
    return static_cast<VoiceId>(sources_.size() - 1);
  }

  void Play(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override {
    const ALuint source = Source(voice);
    if (source == 0) return;
    if (clip.encoded) {
      StartStream(voice, clip, loop);
    } else {
      const ALuint buffer = OwnedBuffer(clip);
      if (buffer == 0) return;
      Stop(voice);  // a playing source refuses a new buffer
      alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    alSourcef(source, AL_GAIN, SafeVolume(volume));
    alSourcef(source, AL_PITCH, SafePitch(pitch));
    alSourcePlay(source);
  }

  void Stop(VoiceId voice) override {
    const ALuint source = Source(voice);
    if (source == 0) return;
    alSourceStop(source);
    Stream& stream = streams_[voice];
    if (!stream.reader) return;
    alSourcei(source, AL_BUFFER, 0);  // hands the stream's buffers back
    stream.reader.reset();
    stream.bytes.reset();
  }

  void Feed() override {
    for (size_t voice = 0; voice < streams_.size(); ++voice) {
      Stream& stream = streams_[voice];
      if (!stream.reader) continue;
      const ALuint source = sources_[voice];
      ALint finished = 0;
      alGetSourcei(source, AL_BUFFERS_PROCESSED, &finished);
      for (; finished > 0; --finished) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (Fill(stream, buffer)) alSourceQueueBuffers(source, 1, &buffer);
      }
      ALint queued = 0, state = 0;
      alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (queued == 0) {
        Stop(static_cast<VoiceId>(voice));  // played to its end
      } else if (state == AL_STOPPED) {
        alSourcePlay(source);  // ran dry during a stall, with more to come
      }
    }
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

  // A voice playing an encoded clip: the decoder and the buffers it cycles.
  struct Stream {
    std::shared_ptr<const std::vector<uint8_t>> bytes;  // what the reader reads
    std::unique_ptr<OggVorbisStream> reader;
    bool loop = false;
    std::array<ALuint, kStreamBuffers> buffers{};
  };

  void StartStream(VoiceId voice, const AudioClip& clip, bool loop) {
    Stop(voice);
    Stream& stream = streams_[voice];
    if (stream.buffers[0] == 0) {
      alGetError();
      alGenBuffers(kStreamBuffers, stream.buffers.data());
      if (alGetError() != AL_NO_ERROR) {
        stream.buffers = {};
        return;
      }
    }
    std::string problem;  // the file was read whole when it loaded
    stream.reader = OggVorbisStream::Open(*clip.encoded, problem);
    if (!stream.reader) return;
    stream.bytes = clip.encoded;
    stream.loop = loop;
    const ALuint source = sources_[voice];
    alSourcei(source, AL_BUFFER, 0);  // a source that held one clip takes no queue
    alSourcei(source, AL_LOOPING, AL_FALSE);  // the reader loops, seamlessly
    for (const ALuint buffer : stream.buffers)
      if (Fill(stream, buffer)) alSourceQueueBuffers(source, 1, &buffer);
  }

  // Decodes the stream's next frames into `buffer`; false once it has ended.
  bool Fill(Stream& stream, ALuint buffer) {
    const auto channels = static_cast<size_t>(stream.reader->channels());
    streamBlock_.resize(kStreamBufferFrames * channels);
    const size_t frames = stream.reader->Read(streamBlock_, stream.loop);
    if (frames == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, streamBlock_.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(int16_t)), stream.reader->sampleRate());
    return true;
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
  std::vector<Stream> streams_;  // one per voice
  std::vector<ALuint> buffers_;
  std::vector<int16_t> streamBlock_;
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
  ALCcontext* context = nullptr;
#ifdef ALC_MAX_AUXILIARY_SENDS
  // The game sends nothing to effects: a context without their sends is
  // 0.7 MB smaller. (A browser's OpenAL has no effects to ask this of.)
  const ALCint noEffectSends[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  context = alcCreateContext(device, noEffectSends);
#endif
  if (!context) context = alcCreateContext(device, nullptr);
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
