// What the speakers give out while the game is paused.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "audio/SoundManager.h"
#include "engine/AudioDevice.h"
#include "engine/Scene.h"
#include "testkit/SoundKit.h"

namespace Orvane {
namespace {

using Id = SoundManager::SoundId;

// The volume each voice is heard at now, by the sound it plays.
class LoudnessDevice : public eng::AudioDevice {
 public:
  // Gives -1 for a sound that no voice is playing, which keeps a stopped sound apart from one that
  // plays on at volume 0.
  float HeardOf(Id id) const {
    for (const auto& [voice, sound] : voices_)
      if (sound.id == id) return sound.volume;
    return -1;
  }

  bool Available() const override { return true; }
  void Upload(eng::AudioClip&) override {}
  eng::VoiceId CreateVoice() override { return next_++; }
  void Play(eng::VoiceId voice, const eng::AudioClip& clip, float volume, float, bool) override {
    // The clip's name is read as the number of its SoundId, so the clips in these tests must have
    // numeric names; std::stoi throws on others.
    voices_[voice] = {static_cast<Id>(std::stoi(clip.name)), volume};
  }
  void Stop(eng::VoiceId voice) override { voices_.erase(voice); }
  // For a voice that is not playing this adds an entry with the id SOUND_FX_NONE, which a lookup
  // of a real sound passes over.
  void SetVolume(eng::VoiceId voice, float volume) override { voices_[voice].volume = volume; }
  void SetPitch(eng::VoiceId, float) override {}
  void SetPaused(bool) override {}

 private:
  struct Sound {
    Id id = Id::SOUND_FX_NONE;
    float volume = 0;
  };
  std::map<eng::VoiceId, Sound> voices_;
  eng::VoiceId next_ = 0;
};

// Only the game tune counts as music here, so the laser loop stands for the effects.
SoundManager::SoundType GameMusicIsMusic(Id id) {
  return id == Id::MUSIC_GAME ? SoundManager::SoundType::MUSIC : SoundManager::SoundType::FX;
}

class SoundWhilePaused : public testing::Test {
 protected:
  SoundWhilePaused() {
    testkit::AddSoundManager(scene, {.sources = 4, .samples = 5000, .kindOf = GameMusicIsMusic});
    scene.Activate();
    SoundManager::PlaySoundFX(Id::MUSIC_GAME, true, 0.8f, 1.0f);
    SoundManager::PlaySoundFX(Id::SOUND_FX_ARGUS_LASER_LOOP, true);
    SoundManager::SetGamePaused(true);
  }
  // The pause is set through a static call, so it is lifted here to keep it from reaching the next
  // test. The scene still exists at this point, as members are destroyed after this body.
  ~SoundWhilePaused() override { SoundManager::SetGamePaused(false); }

  // Declared before the scene, which is built with it and is destroyed first.
  LoudnessDevice device;
  eng::Scene scene{testkit::WithAudio(device)};
};

TEST_F(SoundWhilePaused, TheMusicGoesOnQuietlyTheEffectsFallSilentAndTheButtonsAreHeard) {
  EXPECT_FLOAT_EQ(device.HeardOf(Id::MUSIC_GAME), 0.8f * SoundManager::kPausedMusicShare);
  EXPECT_FLOAT_EQ(device.HeardOf(Id::SOUND_FX_ARGUS_LASER_LOOP), 0);
  // Started during the pause, yet heard at full volume, unlike the laser loop that was already
  // playing.
  SoundManager::PlaySoundFX(Id::SOUND_FX_BUTTON_PRESS);
  EXPECT_FLOAT_EQ(device.HeardOf(Id::SOUND_FX_BUTTON_PRESS), 1);

  SoundManager::SetGamePaused(false);
  EXPECT_FLOAT_EQ(device.HeardOf(Id::MUSIC_GAME), 0.8f);
  EXPECT_FLOAT_EQ(device.HeardOf(Id::SOUND_FX_ARGUS_LASER_LOOP), 1);
}

TEST_F(SoundWhilePaused, TheMusicSwitchStillDecidesAndHoldsAfterTheResume) {
  SoundManager::MuteAllMusic();
  EXPECT_FLOAT_EQ(device.HeardOf(Id::MUSIC_GAME), 0);
  SoundManager::SetGamePaused(false);
  EXPECT_FLOAT_EQ(device.HeardOf(Id::MUSIC_GAME), 0) << "switched off while paused, it stays off";

  // Switched on again during a pause, the music must come back at its reduced share and not at the
  // full 0.8.
  SoundManager::SetGamePaused(true);
  SoundManager::UnMuteAllMusic();
  EXPECT_FLOAT_EQ(device.HeardOf(Id::MUSIC_GAME), 0.8f * SoundManager::kPausedMusicShare);
}

}  // namespace
}  // namespace Orvane
