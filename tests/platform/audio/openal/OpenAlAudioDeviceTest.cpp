#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>

#include "audio/openal/OpenAlAudioDevice.h"

namespace eng {
namespace {

// OpenAL Soft's null output mixes like a real card without one, so the whole
// device path runs on any machine. The backend list is read once per process.
std::unique_ptr<AudioDevice> OpenNullOutput(std::string& whyNot) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  return MakeOpenAlAudioDevice(whyNot);
}

AudioClip Tone(int channels, int frames) {
  AudioClip clip;
  clip.name = "tone";
  clip.sampleRate = 22050;
  clip.channels = channels;
  for (int i = 0; i < frames * channels; ++i) {
    clip.samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.1)));
  }
  return clip;
}

TEST(OpenAlAudioDevice, UploadsPlaysAndControlsVoicesOnTheNullOutput) {
  std::string whyNot;
  const auto device = OpenNullOutput(whyNot);
  ASSERT_TRUE(device->Available()) << whyNot;
  EXPECT_EQ(whyNot, "");

  AudioClip mono = Tone(1, 2205);
  AudioClip stereo = Tone(2, 1000);
  device->Upload(mono);
  device->Upload(stereo);
  ASSERT_GT(mono.deviceBuffer, 0);
  ASSERT_GT(stereo.deviceBuffer, 0);
  EXPECT_NE(mono.deviceBuffer, stereo.deviceBuffer);
  // The device holds the only copy of the samples; the clips keep their length.
  EXPECT_TRUE(mono.samples.empty());
  EXPECT_DOUBLE_EQ(mono.Seconds(), 2205 / 22050.0);
  EXPECT_DOUBLE_EQ(stereo.Seconds(), 1000 / 22050.0);
  const int firstBuffer = mono.deviceBuffer;
  device->Upload(mono);
  EXPECT_EQ(mono.deviceBuffer, firstBuffer) << "a clip is uploaded once";

  ALint size = 0, frequency = 0, channels = 0;
  alGetBufferi(static_cast<ALuint>(stereo.deviceBuffer), AL_SIZE, &size);
  alGetBufferi(static_cast<ALuint>(stereo.deviceBuffer), AL_FREQUENCY, &frequency);
  alGetBufferi(static_cast<ALuint>(stereo.deviceBuffer), AL_CHANNELS, &channels);
  EXPECT_EQ(size, 1000 * 2 * 2);
  EXPECT_EQ(frequency, 22050);
  EXPECT_EQ(channels, 2);

  const VoiceId music = device->CreateVoice();
  const VoiceId effect = device->CreateVoice();
  EXPECT_NE(music, effect);
  device->Play(music, stereo, 0.8f, 1.0f, true);
  device->Play(effect, mono, 1.0f, 1.5f, false);
  device->SetVolume(music, 0.25f);
  device->SetPitch(music, 0.5f);
  device->Play(effect, stereo, 0.5f, 1.0f, false);  // restart on another clip while playing
  device->SetPaused(true);
  device->SetPaused(true);
  device->Play(effect, mono, 1.0f, 1.0f, false);
  device->SetPaused(false);
  device->Stop(music);
  device->Stop(effect);
  device->Stop(effect);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST(OpenAlAudioDevice, IgnoresValuesAndHandlesOpenAlWouldReject) {
  std::string whyNot;
  const auto device = OpenNullOutput(whyNot);
  ASSERT_TRUE(device->Available()) << whyNot;
  AudioClip clip = Tone(1, 100);
  AudioClip neverUploaded = Tone(1, 100);
  AudioClip empty;
  empty.sampleRate = 22050;
  empty.channels = 1;
  device->Upload(clip);
  device->Upload(empty);
  EXPECT_EQ(empty.deviceBuffer, -1);
  const VoiceId voice = device->CreateVoice();
  const float nan = std::numeric_limits<float>::quiet_NaN();

  device->Play(voice, clip, -1.0f, 0.0f, false);
  device->Play(voice, clip, nan, nan, true);
  device->SetPitch(voice, -2.0f);
  device->SetVolume(voice, std::numeric_limits<float>::infinity());
  device->Play(voice, neverUploaded, 1.0f, 1.0f, false);
  device->Play(voice, empty, 1.0f, 1.0f, false);
  for (const VoiceId stranger : {-1, voice + 1, 1000}) {
    device->Play(stranger, clip, 1.0f, 1.0f, false);
    device->SetVolume(stranger, 1.0f);
    device->SetPitch(stranger, 1.0f);
    device->Stop(stranger);
  }
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

// The one source of a device that has made one voice: each device has a
// context of its own.
ALuint OnlySource() {
  ALuint found = 0;
  for (ALuint name = 1; name < 4096; ++name)
    if (alIsSource(name)) {
      EXPECT_EQ(found, 0u) << "one source";
      found = name;
    }
  return found;
}

ALint SourceValue(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

// Feeds the device every few milliseconds for a while, as the frame loop does.
void FeedFor(AudioDevice& device, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    device.Feed();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
}

TEST(OpenAlAudioDevice, StreamsAnEncodedClipThroughStallsToItsEndOrAroundItsLoop) {
  std::string whyNot;
  const auto device = OpenNullOutput(whyNot);
  ASSERT_TRUE(device->Available()) << whyNot;
  std::string error;
  const auto music =
      LoadAudioClip(std::filesystem::path(ORVANE_ASSET_DIR) / "sounds" / "music_pet_unlock.ogg", error);
  ASSERT_NE(music, nullptr) << error;
  ASSERT_NE(music->encoded, nullptr);
  device->Upload(*music);
  EXPECT_EQ(music->deviceBuffer, -1) << "nothing to upload: it is decoded as it plays";

  const VoiceId voice = device->CreateVoice();
  const ALuint source = OnlySource();
  ASSERT_NE(source, 0u);
  // At 40 times its speed the clip lasts under 0.2 s and the few queued
  // buffers about 25 ms, so only a fed voice plays on.
  constexpr float kFast = 40.0f;
  device->Play(voice, *music, 1.0f, kFast, /*loop=*/true);
  EXPECT_EQ(SourceValue(source, AL_BUFFERS_QUEUED), 4);
  FeedFor(*device, std::chrono::milliseconds(500));
  device->Feed();  // a moment's stall of this test's own thread is mended here
  EXPECT_EQ(SourceValue(source, AL_SOURCE_STATE), AL_PLAYING) << "looped on past its end";

  // Left unfed it runs dry, and the next feed starts it again.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(SourceValue(source, AL_SOURCE_STATE), AL_STOPPED);
  device->Feed();
  EXPECT_EQ(SourceValue(source, AL_SOURCE_STATE), AL_PLAYING);

  // Played once, it ends and hands its buffers back.
  device->Play(voice, *music, 1.0f, kFast, /*loop=*/false);
  FeedFor(*device, std::chrono::milliseconds(500));
  EXPECT_EQ(SourceValue(source, AL_SOURCE_STATE), AL_STOPPED);
  EXPECT_EQ(SourceValue(source, AL_BUFFERS_QUEUED), 0);

  // The same voice takes a decoded clip after a stream, and a stream after it.
  AudioClip tone = Tone(1, 2205);
  device->Upload(tone);
  device->Play(voice, *music, 1.0f, 1.0f, true);
  device->Play(voice, tone, 1.0f, 1.0f, false);
  EXPECT_EQ(SourceValue(source, AL_BUFFER), tone.deviceBuffer);
  device->Play(voice, *music, 1.0f, 1.0f, true);
  device->Stop(voice);
  EXPECT_EQ(SourceValue(source, AL_BUFFERS_QUEUED), 0);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

// Runs in a fresh process, since OpenAL Soft settles its backend list on first use.
TEST(OpenAlAudioDeviceDeathTest, FallsBackToSilenceWithAReasonWhenNoOutputOpens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        std::string whyNot;
        const auto device = MakeOpenAlAudioDevice(whyNot);
        std::fprintf(stderr, "available=%d reason=[%s]\n", device->Available(), whyNot.c_str());
        AudioClip clip = Tone(1, 10);
        device->Upload(clip);
        device->Play(device->CreateVoice(), clip, 1.0f, 1.0f, false);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "available=0 reason=\\[OpenAL.*none-such.*\\]");
}

}  // namespace
}  // namespace eng
