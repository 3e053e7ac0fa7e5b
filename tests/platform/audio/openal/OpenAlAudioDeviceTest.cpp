#include <AL/al.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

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
